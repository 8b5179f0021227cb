// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "facedata/face_image.h"
#include "scripted_prompts.h"
#include "support/temp_folder.h"
#include "ui/face_editor_dlg.h"
#include "ui/face_editor_ids.h"

// One editor window on its own folders: a temporary program folder (settings file and names
// list) with the game folder "game" inside it, scripted prompts, and helpers that drive the
// window as a user does and look at what it shows.
class EditorTest : public ::testing::Test {
protected:
    EditorTest();
    ~EditorTest() override;

    std::string ProgramFile(const std::string& name) const;
    std::string GameFolder() const;
    std::string GameFile(const std::string& name) const;
    // XDG_STATE_HOME while the test runs (a folder of its own beside the program folder), and
    // the folder of the editor's draft journals in it.
    std::string StateFolder() const;
    std::string JournalFolder() const;

    // Stores `folder` as the game folder in the settings file.
    void StoreGameFolder(const std::string& folder);
    // The value stored in the settings file, or nothing when there is none.
    std::optional<std::string> StoredGameFolder() const;
    // Writes a face file of `faceCount` demo faces into the game folder; returns its bytes.
    std::vector<std::uint8_t> WriteFaceFile(const std::string& fileName, int faceCount,
                                            std::uint32_t seed = kSeed);
    // Writes the names list next to the program.
    void WriteNames(const std::string& bytes);
    // The picture of face `id` in files written by WriteFaceFile.
    static marvkao::IndexedFaceImage FaceImage(int id, std::uint32_t seed = kSeed);

    // Opens the editor as the program does, runs the events it queued and lets it paint.
    // The editor as the program starts it, with the command line's path when one is given.
    CFaceEditorDlg& OpenEditor(const std::string& startPath = {});
    CFaceEditorDlg& Editor() { return *m_editor; }
    void CloseEditor() { m_editor.reset(); }
    // Runs pending events: queued commands and painting.
    void Settle();
    // A painting of the whole client area, as RGB32.
    QImage Shot();

    void ClickAt(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void ClickButton(ControlId id);
    // Confirms entry `index` of the source combo box, as picking it from the list does.
    void ConfirmSource(int index);
    // The object name every control carries: the name of its identifier.
    static QString ControlName(ControlId id);
    QWidget* ControlWidget(ControlId id) const;
    QString Text(ControlId id) const;
    bool IsEnabled(ControlId id) const;
    QStringList SourceLabels() const;

    static constexpr std::uint32_t kSeed = 0x1234u;

    marvkao::test::TempFolder m_folder;
    marvkao::test::TempFolder m_state;
    bool m_stateHomeWasSet = false;
    QByteArray m_savedStateHome;
    ScriptedPrompts m_prompts;
    std::unique_ptr<CFaceEditorDlg> m_editor;
};

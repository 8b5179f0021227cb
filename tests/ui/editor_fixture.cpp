// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <filesystem>

#include "demo/demo_faces.h"
#include "settings/program_folder.h"
#include "settings/settings_file.h"

// Gives each editor test a world of its own: a temporary program folder with the game folder
// inside it, a separate state folder reached through XDG_STATE_HOME, and one editor window driven
// by scripted answers. The constructor redirects both locations before an editor can exist, and
// the destructor closes the editor before it puts the variable back. Tests write settings, names
// and face files first, then call OpenEditor; the helpers that click, grab or look up controls go
// through m_editor and need that call. Input helpers end in Settle, so a test can look at the
// result straight away.
EditorTest::EditorTest()
    : m_stateHomeWasSet(qEnvironmentVariableIsSet("XDG_STATE_HOME")),
      m_savedStateHome(qgetenv("XDG_STATE_HOME")) {
    marvkao::SetProgramFolderForTesting(m_folder.path().string());
    std::filesystem::create_directory(GameFolder());
    // The editor's state (the draft journals) stays in the test's folder.
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString(StateFolder()));
}

EditorTest::~EditorTest() {
    // The editor must go while XDG_STATE_HOME still names the test's folder. Left to the members'
    // own destruction, it would close after the variable had been restored.
    m_editor.reset();
    QApplication::processEvents();
    // qgetenv gives an empty array both for an unset variable and for an empty one, so the flag
    // decides between restoring and removing it.
    if (m_stateHomeWasSet) {
        qputenv("XDG_STATE_HOME", m_savedStateHome);
    } else {
        qunsetenv("XDG_STATE_HOME");
    }
}

std::string EditorTest::StateFolder() const { return m_state.text(); }

std::string EditorTest::JournalFolder() const { return m_state.file("marvkao/drafts"); }

std::string EditorTest::ProgramFile(const std::string& name) const { return m_folder.file(name); }

std::string EditorTest::GameFolder() const { return m_folder.file("game"); }

std::string EditorTest::GameFile(const std::string& name) const {
    return (std::filesystem::path(GameFolder()) / name).string();
}

void EditorTest::StoreGameFolder(const std::string& folder) {
    marvkao::test::WriteText(ProgramFile("MarvKao.ini"),
                             "[GENERAL]\r\nMarvPath=" + folder + "\r\n");
}

std::optional<std::string> EditorTest::StoredGameFolder() const {
    const std::string text = [this] {
        // A settings file not written yet is looked up as empty text instead of being read.
        if (!std::filesystem::exists(ProgramFile("MarvKao.ini"))) return std::string();
        const auto bytes = marvkao::test::ReadAllBytes(ProgramFile("MarvKao.ini"));
        return std::string(bytes.begin(), bytes.end());
    }();
    return marvkao::FindProfileValue(text, "GENERAL", "MarvPath");
}

std::vector<std::uint8_t> EditorTest::WriteFaceFile(const std::string& fileName, int faceCount,
                                                    std::uint32_t seed) {
    std::vector<std::uint8_t> bytes = marvkao::demo::BuildDemoFaceFile(faceCount, seed);
    marvkao::test::WriteAllBytes(GameFile(fileName), bytes);
    return bytes;
}

void EditorTest::WriteNames(const std::string& bytes) {
    marvkao::test::WriteText(ProgramFile("MarvData.txt"), bytes);
}

marvkao::IndexedFaceImage EditorTest::FaceImage(int id, std::uint32_t seed) {
    // The seed must match the one the file was written with; a file made with 0x77 does not hold
    // the default seed's pictures.
    return marvkao::demo::DrawDemoFace(id, seed);
}

CFaceEditorDlg& EditorTest::OpenEditor(const std::string& startPath) {
    m_editor = std::make_unique<CFaceEditorDlg>(m_prompts, nullptr, startPath);
    m_editor->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_editor.get()));
    Settle();
    // The picture is dropped: grab() is called because it makes the window paint now, before the
    // test goes on.
    Shot();
    return *m_editor;
}

void EditorTest::Settle() {
    // One round may queue more work, so three are run; a longer chain of queued events is not
    // waited for.
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
}

QImage EditorTest::Shot() {
    return m_editor->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void EditorTest::ClickAt(QPoint point, Qt::MouseButton button) {
    // Through the window, so the click reaches whichever widget lies under the point.
    QTest::mouseClick(m_editor->windowHandle(), button, Qt::NoModifier, point);
    Settle();
}

void EditorTest::ClickButton(ControlId id) {
    auto* button = qobject_cast<QAbstractButton*>(ControlWidget(id));
    // A fatal assertion leaves only this helper, and the calling test runs on.
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
}

void EditorTest::ConfirmSource(int index) {
    auto* combo = qobject_cast<QComboBox*>(ControlWidget(IDC_SOURCE_COMBO));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand.
    emit combo->activated(index);
    Settle();
}

QString EditorTest::ControlName(ControlId id) { return QString::fromLatin1(ControlObjectName(id)); }

QWidget* EditorTest::ControlWidget(ControlId id) const {
    // Only direct children count, so a control of the same name inside a nested window is not
    // picked up.
    return m_editor->findChild<QWidget*>(ControlName(id), Qt::FindDirectChildrenOnly);
}

QString EditorTest::Text(ControlId id) const {
    auto* label = qobject_cast<QLabel*>(ControlWidget(id));
    // A missing control and one that is no label also give an empty string.
    return label != nullptr ? label->text() : QString();
}

bool EditorTest::IsEnabled(ControlId id) const { return ControlWidget(id)->isEnabled(); }

QStringList EditorTest::SourceLabels() const {
    auto* combo = qobject_cast<QComboBox*>(ControlWidget(IDC_SOURCE_COMBO));
    QStringList labels;
    for (int i = 0; i < combo->count(); ++i) labels << combo->itemText(i);
    return labels;
}

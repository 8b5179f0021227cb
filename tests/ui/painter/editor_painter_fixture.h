// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <cstdint>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "painter_fixture.h"
#include "support/temp_folder.h"
#include "ui/editor_actions.h"
#include "ui/face_painter_link.h"
#include "ui/painter/painter_canvas.h"
#include "ui/painter/painter_window.h"

// Pencil (the default tool, colour 7) across row `row`.
inline std::vector<QPoint> RowStroke(int row) { return {{0, row}, {31, row}, {63, row}}; }

inline marvkao::IndexedFaceImage WithRowDrawn(marvkao::IndexedFaceImage face, int row) {
    for (int x = 0; x < marvkao::kFaceWidth; ++x) PixelOf(face, x, row) = 7;
    return face;
}

// The editor with the painter opened from it, on a face file "KAOEX.MV" of the game folder, and
// helpers that draw, press keys in either window and look at what the painter shows.
class EditorPainterTest : public EditorTest {
protected:
    void OpenWithFaces(int count) {
        m_original = WriteFaceFile("KAOEX.MV", count);
        StoreGameFolder(GameFolder());
        OpenEditor();
    }

    marvkao::painter::PainterWindow* Painter() { return Editor().PainterLink().Window(); }
    // The painter windows there are, shown or not.
    static int PainterWindowCount() {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<marvkao::painter::PainterWindow*>(widget) != nullptr) ++count;
        }
        return count;
    }
    const marvkao::IndexedFaceImage& PainterPicture() {
        return Editor().PainterLink().Document()->Picture();
    }
    // Keys go to the active window, as a user's do.
    static void Activate(QWidget& window) {
        window.activateWindow();
        // Shortcuts follow the application's active window, which can change a little after
        // the platform window does.
        EXPECT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
    }
    void EditorKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Activate(Editor());
        QTest::keyClick(&Editor(), static_cast<Qt::Key>(key), modifiers);
        Settle();
    }

    void DoubleClickAt(QPoint point) {
        QTest::mouseDClick(Editor().windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
        Settle();
    }
    void Draw(const std::vector<QPoint>& facePoints) {
        StrokeOn(Painter()->Canvas(), facePoints);
        Settle();
    }
    void PainterKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Activate(*Painter());
        QTest::keyClick(Painter(), static_cast<Qt::Key>(key), modifiers);
        Settle();
    }
    // The painter's "그림 교체" button.
    void ClickPainterWrite() {
        auto* button = Painter()->findChild<QToolButton*>(QStringLiteral("PainterWriteButton"));
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->defaultAction(),
                  Editor().Actions().Action(EditorCommand::ReplacePicture));
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }
    std::vector<std::uint8_t> FaceFile() const {
        return marvkao::test::ReadAllBytes(GameFile("KAOEX.MV"));
    }
    std::string BackupFile() const { return GameFile("KAOEX.MV.bak"); }

    std::vector<std::uint8_t> m_original;
};

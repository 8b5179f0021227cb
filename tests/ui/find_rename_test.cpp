// SPDX-License-Identifier: GPL-3.0-or-later
// The find field over the grid (Ctrl+F, Enter, F3, Shift+F3, Esc) and "이름 바꾸기" (F2) on the
// real window, driven with keys: the faces found are selected and outlined, the name typed is
// written to the names list, shown under its tile at once, and taken back with Ctrl+Z.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "editor_fixture.h"
#include "image_compare.h"
#include "modal_capture.h"
#include "ui/editor_actions.h"
#include "ui/face_find_bar.h"
#include "ui/face_grid_geometry.h"
#include "ui/ui_texts.h"

namespace {

// 김철수 = 2, Kael = 3, 박철수 = 17, 철수 = 31 (code page 949, CR LF).
const std::string kNames =
    "\xB1\xE8\xC3\xB6\xBC\xF6=2\r\nKael=3\r\n\xB9\xDA\xC3\xB6\xBC\xF6=17\r\n\xC3\xB6\xBC\xF6="
    "31\r\n";

const QColor kOutline(255, 150, 0);

// Types `text` into `widget` as key presses; characters beyond ASCII come as key events that
// carry only their text, as a keyboard layout for them sends.
void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

std::string TextOf(const std::string& path) {
    const auto bytes = marvkao::test::ReadAllBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

class FindRenameTest : public EditorTest {
protected:
    void OpenNamedFaces() {
        WriteFaceFile("KAODATA.MV", 40);
        WriteNames(kNames);
        StoreGameFolder(GameFolder());
        OpenEditor();
        Activate();
    }
    // Shortcuts act in the active window only; a closed modal window leaves none active here.
    void Activate() {
        Editor().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : &Editor(), key, modifiers);
        Settle();
    }
    QLineEdit* FindField() { return Editor().findChild<QLineEdit*>(QStringLiteral("findField")); }
    QString FindStatus() {
        return Editor().findChild<QLabel*>(QStringLiteral("findStatus"))->text();
    }
    int SelectedId() { return (Editor().Page() - 1) * 15 + Editor().SelectedSlot() + 1; }
    // The pixel on the outline of a found face in `slot`: above the middle of its tile.
    QColor OutlinePixel(const QImage& shot, int slot) {
        const QRect tile = face_grid::TileRect(slot);
        return shot.pixelColor(tile.center().x(), tile.top() - 1);
    }
};

TEST_F(FindRenameTest, FindFieldSelectsStepsOutlinesAndClosesWithoutAMark) {
    OpenNamedFaces();
    // Face 2 is selected where the steps below end, so that the window then looks the same.
    ClickAt(face_grid::CellRect(1).center());
    Settle();
    const QImage before = Shot();
    EXPECT_FALSE(Editor().FindBar().isVisible());

    Press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(Editor().FindBar().isVisible());
    ASSERT_EQ(QApplication::focusWidget(), FindField());
    Type(FindField(), QStringLiteral("철수"));
    Settle();
    EXPECT_EQ(FindStatus(), QStringLiteral("- / 3"));
    // Face 2 on page 1 is found and outlined; face 1 is not.
    QImage shot = Shot();
    EXPECT_EQ(OutlinePixel(shot, 1), kOutline);
    EXPECT_NE(OutlinePixel(shot, 0), kOutline);

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int id;
        int page;
        const char* status;
    };
    const Step steps[] = {
        {Qt::Key_Return, Qt::NoModifier, 2, 1, "1 / 3"},
        {Qt::Key_Return, Qt::NoModifier, 17, 2, "2 / 3"},
        {Qt::Key_F3, Qt::NoModifier, 31, 3, "3 / 3"},
        {Qt::Key_F3, Qt::NoModifier, 2, 1, "1 / 3"},  // round to the first
        {Qt::Key_F3, Qt::ShiftModifier, 31, 3, "3 / 3"},
        {Qt::Key_Enter, Qt::NoModifier, 2, 1, "1 / 3"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.status);
        Press(step.key, step.modifiers);
        EXPECT_EQ(SelectedId(), step.id);
        EXPECT_EQ(Editor().Page(), step.page);
        EXPECT_EQ(FindStatus(), QString::fromUtf8(step.status));
        EXPECT_TRUE(Editor().FindBar().isVisible());
    }

    // An id, a range, initials, and nothing: said in the field, without a message box.
    for (const auto& [text, status] : {std::pair{"17", "- / 1"}, std::pair{"30-40", "- / 11"},
                                       std::pair{"ㅊㅅ", "- / 3"}, std::pair{"Orin", "없음"}}) {
        FindField()->selectAll();
        Type(FindField(), QString::fromUtf8(text));
        Settle();
        EXPECT_EQ(FindStatus(), QString::fromUtf8(status)) << text;
    }
    Press(Qt::Key_Return);
    EXPECT_EQ(SelectedId(), 2);
    EXPECT_TRUE(m_prompts.messages.empty());

    Press(Qt::Key_Escape);
    EXPECT_FALSE(Editor().FindBar().isVisible());
    EXPECT_TRUE(Editor().isVisible());  // Esc closed the field, not the window
    EXPECT_EQ(Shot(), before);
}

TEST_F(FindRenameTest, RenameWindowWritesTheNameShowsItAndUndoPutsTheOldOneBack) {
    OpenNamedFaces();
    ClickAt(face_grid::CellRect(2).center());  // face 3, "Kael"
    m_prompts.realNameWindow = true;
    bool seen = false;
    WhileOpen([&] { Press(Qt::Key_F2); }, [] { return QApplication::activeModalWidget(); },
              [&](QWidget* window) {
                  seen = true;
                  auto* field = window->findChild<QLineEdit*>(QStringLiteral("nameField"));
                  ASSERT_NE(field, nullptr);
                  EXPECT_EQ(field->selectedText(), QStringLiteral("Kael"));
                  const auto* note = window->findChild<QLabel*>(QStringLiteral("bothFilesNote"));
                  ASSERT_NE(note, nullptr);
                  EXPECT_TRUE(note->text().contains(QStringLiteral("MarvolenDX 얼굴")));
                  Type(field, QStringLiteral("가람"));
                  QTest::keyClick(field, Qt::Key_Return);
              });
    ASSERT_TRUE(seen);
    Settle();
    Activate();
    const std::string renamed =
        "\xB1\xE8\xC3\xB6\xBC\xF6=2\r\n\xB0\xA1\xB6\xF7=3\r\n\xB9\xDA\xC3\xB6\xBC\xF6=17\r\n"
        "\xC3\xB6\xBC\xF6=31\r\n";
    EXPECT_EQ(TextOf(ProgramFile("MarvData.txt")), renamed);
    EXPECT_EQ(TextOf(ProgramFile("MarvData.txt.bak")), kNames);
    EXPECT_EQ(Editor().DisplayName(2), QStringLiteral("가람"));
    EXPECT_EQ(Text(IDC_FACE_NAME), QStringLiteral("가람"));

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TextOf(ProgramFile("MarvData.txt")), kNames);
    EXPECT_EQ(Editor().DisplayName(2), QStringLiteral("Kael"));
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(TextOf(ProgramFile("MarvData.txt")), renamed);

    // Esc cancels: nothing written.
    WhileOpen([&] { Press(Qt::Key_F2); }, [] { return QApplication::activeModalWidget(); },
              [&](QWidget* window) {
                  auto* field = window->findChild<QLineEdit*>(QStringLiteral("nameField"));
                  Type(field, QStringLiteral("Nox"));
                  QTest::keyClick(field, Qt::Key_Escape);
              });
    Settle();
    EXPECT_EQ(TextOf(ProgramFile("MarvData.txt")), renamed);
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(FindRenameTest, ARefusedNameIsSaidInOneMessageAndNothingIsWritten) {
    OpenNamedFaces();
    for (const auto& [name, message] :
         {std::pair{QStringLiteral("Ka el"), ui_text::NameHasWhiteSpace()},
          std::pair{QStringLiteral("a=b"), ui_text::NameHasEquals()},
          std::pair{QStringLiteral("ก"), ui_text::NameNotEncodable()},
          std::pair{QString(), ui_text::NameEmpty()},
          std::pair{QString(80, QChar('n')), ui_text::NameTooLong()}}) {
        m_prompts.messages.clear();
        m_prompts.faceNameAnswers.push_back(name);
        Press(Qt::Key_F2);
        EXPECT_EQ(m_prompts.MessageTexts(), std::vector<QString>{message}) << name.toStdString();
    }
    EXPECT_EQ(TextOf(ProgramFile("MarvData.txt")), kNames);
    EXPECT_FALSE(std::filesystem::exists(ProgramFile("MarvData.txt.bak")));
}

TEST_F(FindRenameTest, RenameIsOffForTheFileWithoutNames) {
    WriteFaceFile("KAOEX.MV", 5);
    WriteNames(kNames);
    StoreGameFolder(GameFolder());
    OpenEditor();
    EXPECT_FALSE(Editor().Actions().Action(EditorCommand::RenameFace)->isEnabled());
    Press(Qt::Key_F2);
    EXPECT_TRUE(m_prompts.faceNameQuestions.empty());
}

}  // namespace

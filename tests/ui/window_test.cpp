// SPDX-License-Identifier: GPL-3.0-or-later
// Keys the window ignores, how it closes, and its window menu with the About item.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

#include "editor_fixture.h"
#include "modal_capture.h"
#include "ui/about_dialog.h"
#include "ui/face_grid_geometry.h"

namespace {

// Drives the editor through the shared fixture to check which keys it swallows, what closes it,
// and how its window menu and About box come up. The two capture helpers hand an action to
// `WhileOpen` along with a way to find the popup or modal widget; a callback copies what the test
// needs and closes the widget. They return an empty optional when that callback never ran, so the
// tests assert `has_value()` before reading a captured menu or dialog. The expected menu text
// lives in one list that the menu tests share.
struct SeenMenu {
    QString objectName;
    QStringList items;  // the separator as "-"
};

// Runs `open`, which may show a popup menu and wait for it; looks at the menu and closes it.
// Nothing when no menu came up.
std::optional<SeenMenu> CaptureMenu(const std::function<void()>& open) {
    std::optional<SeenMenu> seen;
    WhileOpen(
        open, [] { return QApplication::activePopupWidget(); },
        [&seen](QWidget* popup) {
            auto* menu = qobject_cast<QMenu*>(popup);
            SeenMenu found{popup->objectName(), {}};
            // A popup that is not a `QMenu` still counts as seen, but with an empty item list, so
            // the comparison with the expected items fails instead of a null pointer being
            // followed.
            for (QAction* action : menu != nullptr ? menu->actions() : QList<QAction*>()) {
                found.items << (action->isSeparator() ? QStringLiteral("-") : action->text());
            }
            seen = found;
            // Closing the popup is what lets an `open` that waits for its menu return.
            popup->close();
        });
    return seen;
}

struct SeenDialog {
    QString className;
    // Kept as an address to compare with the editor.
    QWidget* owner;
};

// Runs `open`, which may run a modal dialog; notes the dialog's class and owner and closes it.
// Nothing when no modal dialog came up.
std::optional<SeenDialog> CaptureModalDialog(const std::function<void()>& open) {
    std::optional<SeenDialog> seen;
    WhileOpen(
        open, [] { return QApplication::activeModalWidget(); },
        [&seen](QWidget* modal) {
            // Copied before `close()`, since a dialog may be destroyed once it closes.
            seen = SeenDialog{QString::fromLatin1(modal->metaObject()->className()),
                              modal->parentWidget()};
            modal->close();
        });
    return seen;
}

// Counts the key presses that reach the widget it watches, for as long as it lives.
class KeyPressCounter : public QObject {
public:
    // Qt drops the filter when this object is destroyed, so a counter made inside a loop stops
    // watching its control at the end of that pass.
    explicit KeyPressCounter(QWidget& watched) { watched.installEventFilter(this); }
    int count = 0;

protected:
    // Runs ahead of the widget's own key handling, so a count of zero means the key was stopped
    // even earlier. Returning false lets the key go on, so counting does not alter the behaviour
    // under test.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++count;
        return false;
    }
};

// Order matters as well as text: tests also take the first item as close and the last as About.
// The tab sets the key hint apart from the label, and `&` marks the mnemonic letter.
const QStringList kWindowMenu = {QStringLiteral("닫기(&C)\tAlt+F4"),
                                 QStringLiteral("그림 저장..."),
                                 QStringLiteral("다른 그림 가져오기..."),
                                 QStringLiteral("얼굴 그리기..."),
                                 QStringLiteral("게임 폴더 바꾸기..."),
                                 QStringLiteral("얼굴 찾기..."),
                                 QStringLiteral("이름 바꾸기..."),
                                 QStringLiteral("-"),
                                 QStringLiteral("실행 취소"),
                                 QStringLiteral("다시 실행"),
                                 QStringLiteral("모든 초안 쓰기"),
                                 QStringLiteral("바뀐 얼굴 보기"),
                                 QStringLiteral("-"),
                                 QStringLiteral("얼굴 묶음 적용..."),
                                 QStringLiteral("얼굴 묶음 만들기..."),
                                 QStringLiteral("-"),
                                 QStringLiteral("Marvolen 얼굴 에디터 정보(&A)...")};

}  // namespace

// Starts each test on 31 faces. A page holds 15, so there are three pages, and both the next and
// last page buttons would visibly leave page 1. The face file and the stored folder must be in
// place before the editor opens.
class WindowTest : public EditorTest {
protected:
    void SetUp() override {
        WriteFaceFile("KAOEX.MV", 31);
        StoreGameFolder(GameFolder());
        OpenEditor();
    }
};

TEST_F(WindowTest, EscAndEnterChangeNothingWhereverTheFocusIs) {
    // Selects a slot first, so that a key which clears or moves the selection shows up below.
    ClickAt(face_grid::CellRect(3).center());
    for (ControlId id :
         {IDC_OPEN_PICTURE, IDC_NEXT_PAGE, IDC_LAST_PAGE, IDC_SOURCE_COMBO, IDC_PAGE_TEXT}) {
        SCOPED_TRACE(ControlName(id).toStdString());
        QWidget* target = ControlWidget(id);
        target->setFocus();
        const auto counter = std::make_unique<KeyPressCounter>(*target);
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(target, key);
            Settle();
        }
        // The keys are taken away before any control sees them.
        EXPECT_EQ(counter->count, 0);
        // Each check catches a different leak: Esc closing the dialog, Enter pressing a page
        // button, a moved selection, a file prompt from the open button, or a reloaded face file.
        EXPECT_TRUE(Editor().isVisible());
        EXPECT_EQ(Editor().Page(), 1);
        EXPECT_EQ(Editor().SelectedSlot(), 3);
        EXPECT_TRUE(m_prompts.openFileFilters.empty());
        EXPECT_EQ(Editor().FaceCount(), 31);
    }
    // Sent to the dialog itself as well, where a plain `QDialog` would close on Esc and press its
    // default button on Return.
    QTest::keyClick(&Editor(), Qt::Key_Escape);
    QTest::keyClick(&Editor(), Qt::Key_Return);
    Settle();
    EXPECT_TRUE(Editor().isVisible());
}

TEST_F(WindowTest, OtherKeysStillReachTheControls) {
    QWidget* next = ControlWidget(IDC_NEXT_PAGE);
    next->setFocus();
    // Space presses a focused button in Qt, so the page goes from 1 to 2 unless the key filtering
    // takes too much.
    QTest::keyClick(next, Qt::Key_Space);
    Settle();
    EXPECT_EQ(Editor().Page(), 2);
}

TEST_F(WindowTest, RejectKeepsTheWindowOpenAndTheCloseCommandEndsIt) {
    // `QDialog::reject()` would normally hide the dialog; here it must leave the editor open,
    // while `close()` must still work.
    Editor().reject();
    Settle();
    EXPECT_TRUE(Editor().isVisible());
    EXPECT_TRUE(Editor().close());
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(Editor().result(), QDialog::Rejected);
}

TEST_F(WindowTest, WindowMenuHoldsCloseThePictureCommandsASeparatorAndTheAboutItemLast) {
    const std::unique_ptr<QMenu> menu = Editor().BuildWindowMenu();
    EXPECT_EQ(menu->objectName(), QStringLiteral("windowMenu"));
    QStringList items;
    for (QAction* action : menu->actions()) {
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    EXPECT_EQ(items, kWindowMenu);
    // The label alone does not show which command the item stands for; its data carries the id.
    EXPECT_EQ(menu->actions().back()->data().toUInt(), IDM_ABOUT);
}

TEST_F(WindowTest, RightClickOnTheFreeAreaAndAltSpaceOpenTheWindowMenu) {
    const auto rightClick = CaptureMenu([this] {
        // Clicks through the native window instead of a widget, so Qt itself works out what lies
        // under the point.
        QTest::mouseClick(Editor().windowHandle(), Qt::RightButton, Qt::NoModifier,
                          QPoint(520, 300));
    });
    ASSERT_TRUE(rightClick.has_value());
    EXPECT_EQ(rightClick->objectName, QStringLiteral("windowMenu"));
    EXPECT_EQ(rightClick->items, kWindowMenu);

    const auto altSpace = CaptureMenu([this] {
        // With the focus on the next page button, a Space that slipped through would turn to page
        // 2.
        ControlWidget(IDC_NEXT_PAGE)->setFocus();
        QTest::keyClick(ControlWidget(IDC_NEXT_PAGE), Qt::Key_Space, Qt::AltModifier);
    });
    ASSERT_TRUE(altSpace.has_value());
    EXPECT_EQ(altSpace->objectName, QStringLiteral("windowMenu"));
    EXPECT_EQ(Editor().Page(), 1) << "Alt+Space must not press the focused button";
}

// Shift+F10 and the Menu key, which desktops that take Alt+Space for themselves leave to the
// program, open the same menu whichever control has the focus, and press nothing; so does the
// keyboard's context menu event that a platform makes of the Menu key.
TEST_F(WindowTest, ShiftF10AndTheMenuKeyOpenTheWindowMenu) {
    struct Case {
        const char* what;
        ControlId focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"Shift+F10 on a button", IDC_NEXT_PAGE, Qt::Key_F10, Qt::ShiftModifier},
        {"Menu key on a button", IDC_LAST_PAGE, Qt::Key_Menu, Qt::NoModifier},
        {"Shift+F10 on the face file list", IDC_SOURCE_COMBO, Qt::Key_F10, Qt::ShiftModifier},
        {"Menu key on the face file list", IDC_SOURCE_COMBO, Qt::Key_Menu, Qt::NoModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto seen = CaptureMenu([&] {
            ControlWidget(c.focus)->setFocus();
            QTest::keyClick(ControlWidget(c.focus), c.key, c.modifiers);
        });
        // Stops the test here when no menu came up, because the next lines dereference the
        // optional.
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->objectName, QStringLiteral("windowMenu"));
        EXPECT_EQ(seen->items, kWindowMenu);
        EXPECT_EQ(Editor().Page(), 1);
    }
    const auto fromPlatform = CaptureMenu([this] {
        QWidget* focus = ControlWidget(IDC_OPEN_PICTURE);
        focus->setFocus();
        // Delivered directly as a keyboard context menu event, with the same point given in widget
        // and in screen coordinates. `sendEvent` returns after delivery, so the event can live on
        // the stack.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                focus->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(focus, &event);
    });
    ASSERT_TRUE(fromPlatform.has_value());
    EXPECT_EQ(fromPlatform->objectName, QStringLiteral("windowMenu"));
}

TEST_F(WindowTest, RightClickOnAControlDoesNotOpenTheWindowMenu) {
    const auto seen = CaptureMenu(
        [this] { QTest::mouseClick(ControlWidget(IDC_OPEN_PICTURE), Qt::RightButton); });
    EXPECT_FALSE(seen.has_value());
}

TEST_F(WindowTest, AboutItemOpensTheAboutBoxOwnedByTheEditor) {
    const std::unique_ptr<QMenu> menu = Editor().BuildWindowMenu();
    const auto seen = CaptureModalDialog([&menu] {
        menu->actions().back()->trigger();
        // Handles events still queued after the trigger, so a dialog opened by a delayed call also
        // appears while the capture is running.
        QApplication::processEvents();
    });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->className, QStringLiteral("CAboutDialog"));
    EXPECT_EQ(seen->owner, &Editor());
    EXPECT_TRUE(Editor().isVisible());
}

TEST_F(WindowTest, EveryCommandOfTheAboutGroupOpensTheAboutBoxAndNoOther) {
    // These differ only in the low four bits, which must be ignored: 0x0011 and 0x001F both reduce
    // to 0x0010. Below, 0x0020 is the first value past the group.
    for (unsigned command : {0x0010u, 0x0011u, 0x001Fu}) {
        const auto seen = CaptureModalDialog([this, command] { Editor().OnSysCommand(command); });
        EXPECT_TRUE(seen.has_value()) << command;
    }
    for (unsigned command : {0x0020u, 0x0000u, 0xF120u}) {
        const auto seen = CaptureModalDialog([this, command] { Editor().OnSysCommand(command); });
        EXPECT_FALSE(seen.has_value()) << command;
    }
    EXPECT_TRUE(Editor().isVisible());
}

TEST_F(WindowTest, CloseItemClosesTheEditor) {
    const std::unique_ptr<QMenu> menu = Editor().BuildWindowMenu();
    // Unlike `reject()`, the menu's first item must really close the window.
    menu->actions().front()->trigger();
    Settle();
    EXPECT_FALSE(Editor().isVisible());
}

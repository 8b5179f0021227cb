// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "ui/program_icon.h"

namespace {

// Checks the About box from outside: its texts, icon, layout, focus, ways of closing and modality.
// The helpers find the controls by object name, so those names are part of what the tests rely on.
// Tests of geometry or focus show the dialog and wait until it is exposed first. Tests of the
// modal run queue a zero timer before exec(), because exec() blocks and the callback has to act
// from inside it and close the box.
QLabel* Label(const QDialog& dialog, const char* objectName) {
    return dialog.findChild<QLabel*>(QString::fromLatin1(objectName));
}

// Returns null when the dialog has no such child. The button comes back non-const, so a test can
// click it even through a const dialog.
QPushButton* OkButton(const QDialog& dialog) {
    return dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
}

// True when the font that `widget` draws with has a glyph for every character of `text`.
bool DrawsEveryCharacter(const QWidget& widget, const QString& text) {
    // A QRawFont stands for one physical font, so a glyph that text drawing would borrow from
    // another font does not count here.
    const QRawFont rawFont = QRawFont::fromFont(widget.font());
    for (QChar character : text) {
        if (!character.isSpace() && !rawFont.supportsCharacter(character)) {
            return false;
        }
    }
    return true;
}

TEST(AboutDialogTest, ShowsTheCaptionTheTextsAndTheProgramIcon) {
    CAboutDialog about(nullptr);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("MarvKaoEdit 정보"));

    const QLabel* title = Label(about, "programTitle");
    const QLabel* secondLine = Label(about, "secondLine");
    const QLabel* icon = Label(about, "programIcon");
    // A missing label ends the test here, before the pointers are used below.
    ASSERT_TRUE(title && secondLine && icon);
    EXPECT_EQ(title->text(), QStringLiteral("Marvolen 얼굴 에디터 v1.0"));
    EXPECT_FALSE(secondLine->text().isEmpty());
    // Both sides are brought to one format first, because a pixmap need not keep the format of the
    // image it was made from and images of different formats do not compare equal.
    EXPECT_EQ(icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              ProgramIconImage().convertToFormat(QImage::Format_ARGB32));

    EXPECT_TRUE(DrawsEveryCharacter(about, about.windowTitle()));
    EXPECT_TRUE(DrawsEveryCharacter(*title, title->text()));
    EXPECT_TRUE(DrawsEveryCharacter(*OkButton(about), QStringLiteral("확인")));
}

// The template in dialog units, at 7/4 pixel across and 13/8 pixel down per unit.
TEST(AboutDialogTest, LaysTheControlsOutAsTheTemplateDoes) {
    CAboutDialog about(nullptr);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // 235 x 55 units, and 24 units below them for the licence and the address.
    EXPECT_EQ(about.size(), QSize(411, 128));

    // A text label is at least one line of its font high, so no descender is cut off.
    const int textHeight = std::max(13, QFontMetrics(about.font()).height());
    struct Placement {
        const char* objectName;
        QRect pixels;
    };
    // Each pixel value is the unit value scaled and rounded to the nearest, halves up. For the
    // button, 178 x 7/4 = 311.5 gives 312, 7 x 13/8 = 11.375 gives 11, 50 x 7/4 = 87.5 gives 88
    // and 16 x 13/8 = 26.
    const Placement placements[] = {
        {"programIcon", QRect(19, 28, 32, 32)},  // (11, 17); an icon takes its own 32 x 32
        {"programTitle", QRect(70, 16, 208, textHeight)},  // (40, 10) 119 x 8
        {"secondLine", QRect(117, 54, 208, textHeight)},   // (67, 33) 119 x 8
        {"okButton", QRect(312, 11, 88, 26)},              // (178, 7) 50 x 16
    };
    for (const Placement& placement : placements) {
        // Looked up as plain QWidget, since the table mixes labels and a button.
        const QWidget* control =
            about.findChild<QWidget*>(QString::fromLatin1(placement.objectName));
        ASSERT_NE(control, nullptr) << placement.objectName;
        EXPECT_EQ(control->geometry(), placement.pixels) << placement.objectName;
        EXPECT_TRUE(control->isVisible()) << placement.objectName;
        EXPECT_TRUE(about.rect().contains(control->geometry())) << placement.objectName;
    }
}

// Below the template: the product name, its one version and its licence, and the project's
// address as a link that opens in the browser.
TEST(AboutDialogTest, NamesTheLicenceAndTheProjectsAddress) {
    CAboutDialog about(nullptr);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QLabel* licence = Label(about, "licenceLine");
    const QLabel* link = Label(about, "homepageLink");
    ASSERT_TRUE(licence && link);
    EXPECT_EQ(licence->text(), QStringLiteral("MarvKaoEdit 1.0.0.1, 사용 허가 GPL-3.0-or-later"));
    const QString address = QStringLiteral("https://github.com/marvkao/MarvKaoEdit");
    // The address appears twice, as the target and as the visible text, because %1 is replaced
    // wherever it occurs.
    EXPECT_EQ(link->text(), QStringLiteral("<a href=\"%1\">%1</a>").arg(address));
    EXPECT_TRUE(link->openExternalLinks());
    for (const QLabel* label : {licence, link}) {
        EXPECT_TRUE(about.rect().contains(label->geometry()));
        // The template is 55 units high, and 55 x 13/8 = 89.375 rounds to 89, the first row under
        // it.
        EXPECT_GE(label->geometry().top(), 89) << "below the template";
        // The link's text() is markup, so the width is measured on the address the user actually
        // sees.
        const QString shown = label == link ? address : label->text();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->width());
    }
}

TEST(AboutDialogTest, OkIsTheDefaultButtonAndHasTheFocus) {
    CAboutDialog about(nullptr);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QPushButton* ok = OkButton(about);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("확인"));
    // The default button is the one that Enter presses in a dialog, which the Enter cases below
    // depend on.
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(QApplication::focusWidget(), ok);
}

// Each way of closing the About box, and the result exec() gives for it.
struct CloseCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // characters GoogleTest accepts there.
    const char* name;
    // Called while exec() is running. It has to end that run, or the test would never get past
    // exec().
    std::function<void(CAboutDialog&)> close;
    int expectedResult;
};

class AboutDialogCloseTest : public testing::TestWithParam<CloseCase> {};

// Runs once for each CloseCase. The owner is shown first, so the box opens over a real visible
// window.
TEST_P(AboutDialogCloseTest, EndsTheModalRun) {
    QWidget owner;
    owner.resize(300, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));

    CAboutDialog about(&owner);
    bool closedFromInside = false;
    // Queued before exec() and fired by the event loop that exec() starts, so the checks inside
    // see the dialog already visible and modal.
    QTimer::singleShot(0, &about, [&] {
        EXPECT_TRUE(about.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &about);
        GetParam().close(about);
        closedFromInside = true;
    });
    const int result = about.exec();

    // Without this, a run that ended before the callback had closed the box could pass on its
    // result alone.
    EXPECT_TRUE(closedFromInside);
    EXPECT_EQ(result, GetParam().expectedResult);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Return and the keypad's Enter are separate key codes in Qt, so each has its own case. Escape and
// close() both count as rejecting the dialog.
INSTANTIATE_TEST_SUITE_P(
    Ways, AboutDialogCloseTest,
    testing::Values(
        CloseCase{"OkButton",
                  [](CAboutDialog& about) { QTest::mouseClick(OkButton(about), Qt::LeftButton); },
                  QDialog::Accepted},
        CloseCase{"Enter", [](CAboutDialog& about) { QTest::keyClick(&about, Qt::Key_Return); },
                  QDialog::Accepted},
        CloseCase{"KeypadEnter",
                  [](CAboutDialog& about) { QTest::keyClick(&about, Qt::Key_Enter); },
                  QDialog::Accepted},
        CloseCase{"Escape", [](CAboutDialog& about) { QTest::keyClick(&about, Qt::Key_Escape); },
                  QDialog::Rejected},
        CloseCase{"CloseCommand", [](CAboutDialog& about) { about.close(); }, QDialog::Rejected}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST(AboutDialogTest, IsOwnedByAndModalToItsOwner) {
    QWidget owner;
    auto* ownerButton = new QPushButton(QStringLiteral("press"), &owner);
    // Covers x 10 to 109 and y 10 to 39, so the clicks at (50, 25) below fall on it.
    ownerButton->setGeometry(10, 10, 100, 30);
    int ownerClicks = 0;
    QObject::connect(ownerButton, &QPushButton::clicked, [&] { ++ownerClicks; });
    owner.resize(300, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));

    CAboutDialog about(&owner);
    EXPECT_EQ(about.parentWidget(), &owner);
    EXPECT_TRUE(about.isWindow());
    // Checked before exec(), so the modality has to be set by the dialog itself and not by the
    // modal run.
    EXPECT_NE(about.windowModality(), Qt::NonModal);

    QTimer::singleShot(0, &about, [&] {
        // A click through the window system on the blocked owner does not reach its button.
        QTest::mouseClick(owner.windowHandle(), Qt::LeftButton, {}, QPoint(50, 25));
        // Lets a click still waiting in the queue be handled while the box is open. After accept()
        // it could reach the owner unblocked.
        QCoreApplication::processEvents();
        about.accept();
    });
    about.exec();
    EXPECT_EQ(ownerClicks, 0);

    // Once the About box is gone the owner takes input again.
    QTest::mouseClick(owner.windowHandle(), Qt::LeftButton, {}, QPoint(50, 25));
    QCoreApplication::processEvents();
    // The same click at the same point now counts, which shows that the zero above came from the
    // blocking and not from a missed button.
    EXPECT_EQ(ownerClicks, 1);
}

}  // namespace

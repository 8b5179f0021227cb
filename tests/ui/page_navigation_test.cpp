// SPDX-License-Identifier: GPL-3.0-or-later
// The four page buttons.

#include <QLabel>
#include <cstdlib>
#include <filesystem>

#include "bitmap_bytes.h"
#include "editor_fixture.h"
#include "image_compare.h"
#include "ui/face_grid_geometry.h"

namespace {

// Clicks the first, previous, next and last page buttons on face files of chosen sizes and checks
// the page, the labels, the selected slot, the working picture and the replace button. A page
// holds 15 faces, so page and slot together give the face number, and the slot is kept across
// pages unless the new page is too short for it. Most tests write a file, open the editor on it
// and click; those that need several sizes close the editor before the file changes. Cancelling
// the open dialog serves as a way to enable the replace button, so that a page change can be seen
// to disable it.
struct PagingCase {
    int faceCount;
    int lastPage;
    // The page after ">", then ">>", then "<", then "<<", each from where the previous left.
    int afterNext, afterLast, afterPrev, afterFirst;
};

// The counts lie around full pages: 15 faces fill one page and 16 begin a second. With 31 there
// are three pages, and the clicks lead from 1 to 2, 3, 2 and 1.
const PagingCase kPagingCases[] = {
    {1, 1, 1, 1, 1, 1},  {15, 1, 1, 1, 1, 1}, {16, 2, 2, 2, 1, 1},
    {30, 2, 2, 2, 1, 1}, {31, 3, 2, 3, 2, 1},
};

}  // namespace

class PageNavigationTest : public EditorTest {
protected:
    void OpenWithFaces(int count) {
        WriteFaceFile("KAOEX.MV", count);
        StoreGameFolder(GameFolder());
        OpenEditor();
    }
    // Checks the labels against the editor's own page and slot: page 2 with slot 3 must read (2 -
    // 1) * 15 + 3 + 1 = 19.
    void ExpectPage(int page, int lastPage) {
        Shot();
        EXPECT_EQ(Editor().Page(), page);
        EXPECT_EQ(Text(IDC_PAGE_TEXT), QStringLiteral("%1 / %2").arg(page).arg(lastPage));
        EXPECT_EQ(Text(IDC_FACE_NUMBER),
                  QStringLiteral("No. %1").arg((page - 1) * 15 + Editor().SelectedSlot() + 1));
    }
    // A cancelled dialog enables the button without touching the working picture. A failed ASSERT
    // here returns from this helper only; the calling test goes on.
    void EnableReplaceByCancelling() {
        m_prompts.openFileAnswers.push_back(std::nullopt);
        ClickButton(IDC_OPEN_PICTURE);
        ASSERT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
    }
};

TEST_F(PageNavigationTest, ButtonsMoveWithinTheFacesOfTheSource) {
    for (const PagingCase& paging : kPagingCases) {
        SCOPED_TRACE(std::to_string(paging.faceCount) + " faces");
        OpenWithFaces(paging.faceCount);
        ExpectPage(1, paging.lastPage);
        ClickButton(IDC_NEXT_PAGE);
        ExpectPage(paging.afterNext, paging.lastPage);
        ClickButton(IDC_LAST_PAGE);
        ExpectPage(paging.afterLast, paging.lastPage);
        ClickButton(IDC_NEXT_PAGE);  // on the last page: nothing
        ExpectPage(paging.afterLast, paging.lastPage);
        ClickButton(IDC_PREV_PAGE);
        ExpectPage(paging.afterPrev, paging.lastPage);
        ClickButton(IDC_FIRST_PAGE);
        ExpectPage(paging.afterFirst, paging.lastPage);
        ClickButton(IDC_PREV_PAGE);  // on page 1: nothing
        ExpectPage(1, paging.lastPage);
        // The next round writes a file of another size and needs a new editor that starts on page
        // 1.
        CloseEditor();
    }
}

TEST_F(PageNavigationTest, LastFromPageOneReachesAPageWithTheLastFaceAlone) {
    OpenWithFaces(31);
    // Goes from page 1 to 3 in one click, where the table above presses this button from page 2.
    // Page 3 holds 31 - 30 = 1 face.
    ClickButton(IDC_LAST_PAGE);
    const QImage shot = Shot();
    EXPECT_EQ(Editor().Page(), 3);
    EXPECT_EQ(Editor().FacesOnPage(), 1);
    EXPECT_TRUE(
        ImageAppearsAt(shot, face_grid::CellRect(0).topLeft(), ExpectedFaceImage(FaceImage(31))));
}

TEST_F(PageNavigationTest, PageChangeKeepsTheSlotCopiesItsFaceAndDisablesReplace) {
    OpenWithFaces(31);
    ClickAt(face_grid::CellRect(3).center());
    // Without this the button would be disabled already, and the check after the page change would
    // prove nothing.
    EnableReplaceByCancelling();
    ClickButton(IDC_NEXT_PAGE);
    EXPECT_EQ(Editor().SelectedSlot(), 3);
    EXPECT_EQ(Editor().WorkingPicture(), FaceImage(19));
    EXPECT_FALSE(IsEnabled(IDC_REPLACE_PICTURE));
    Shot();
    EXPECT_EQ(Text(IDC_FACE_NUMBER), QStringLiteral("No. 19"));
}

// The counterpart of the test above: a click that does not change the page must not disable the
// button either.
TEST_F(PageNavigationTest, ButtonWithoutEffectLeavesReplaceEnabled) {
    OpenWithFaces(31);
    EnableReplaceByCancelling();
    ClickButton(IDC_PREV_PAGE);
    ClickButton(IDC_FIRST_PAGE);
    EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
    EXPECT_EQ(Editor().Page(), 1);
}

TEST_F(PageNavigationTest, ShortLastPageMovesFrameLabelsAndPreviewToItsFirstFace) {
    OpenWithFaces(20);
    // Slot 12 is face 13. Page 2 holds only faces 16 to 20 in slots 0 to 4, so the slot cannot be
    // kept and the selection falls back to slot 0.
    ClickAt(face_grid::CellRect(12).center());
    ASSERT_EQ(Editor().WorkingPicture(), FaceImage(13));
    ClickButton(IDC_NEXT_PAGE);
    const QImage shot = Shot();
    EXPECT_EQ(Editor().SelectedSlot(), 0);
    EXPECT_EQ(Text(IDC_FACE_NUMBER), QStringLiteral("No. 16"));
    EXPECT_EQ(Editor().WorkingPicture(), FaceImage(16));
    EXPECT_TRUE(ImageAppearsAt(shot, QPoint(488, 48), ExpectedFaceImage(FaceImage(16))));
    // The selection frame is looked for by its colour in a strip along the top edge of the first
    // tile.
    EXPECT_TRUE(
        AreaHasColour(shot, QRect(face_grid::TileRect(0).topLeft(), QSize(68, 2)), {255, 10, 10}));
}

TEST_F(PageNavigationTest, ButtonsDoNothingWhileNoFaceIsShown) {
    // One byte short of a 1920-byte record, so the file holds no whole face. The page stays 1
    // while the page count is 0.
    marvkao::test::WriteAllBytes(GameFile("KAOEX.MV"), std::vector<std::uint8_t>(1919, 0));
    StoreGameFolder(GameFolder());
    OpenEditor();
    for (ControlId button : {IDC_NEXT_PAGE, IDC_LAST_PAGE, IDC_PREV_PAGE, IDC_FIRST_PAGE}) {
        ClickButton(button);
        EXPECT_EQ(Editor().Page(), 1) << ControlName(button).toStdString();
    }
    EXPECT_EQ(Text(IDC_PAGE_TEXT), QStringLiteral("1 / 0"));
}

// Large face files: the page text and the face number show whole, and the labels keep their
// template place for the counts of a small file. The files are mostly holes (faces of colour 0).
TEST_F(PageNavigationTest, LabelsShowLargeNumbersWholeAndKeepTheirPlaceForSmallOnes) {
    WriteFaceFile("KAOEX.MV", 31);
    StoreGameFolder(GameFolder());
    OpenEditor();
    // Places measured with 31 faces are the standard for both the large files and the return to a
    // small one.
    const QRect smallPageText = ControlWidget(IDC_PAGE_TEXT)->geometry();
    const QRect smallFaceNumber = ControlWidget(IDC_FACE_NUMBER)->geometry();
    const QRect lastPageButton = ControlWidget(IDC_LAST_PAGE)->geometry();
    CloseEditor();

    struct Case {
        int faceCount;
        QString pageText;
        QString faceNumber;  // of the last face, selected on the last page
    };
    // 20010 faces fill 1334 pages exactly. 100000 need 6667, the last with 100000 - 6666 * 15 = 10
    // faces.
    const Case cases[] = {
        {20010, QStringLiteral("1334 / 1334"), QStringLiteral("No. 20010")},
        {100000, QStringLiteral("6667 / 6667"), QStringLiteral("No. 100000")},
        {99999 * 15, QStringLiteral("99999 / 99999"), QStringLiteral("No. 1499985")},
    };
    for (const Case& large : cases) {
        SCOPED_TRACE(large.faceCount);
        // Growing the file adds zero bytes without writing them one by one. The cast comes before
        // the multiplication because 1499985 * 1920 is about 2.88 billion, more than a 32-bit int
        // holds.
        std::filesystem::resize_file(GameFile("KAOEX.MV"),
                                     static_cast<std::uintmax_t>(large.faceCount) * 1920);
        OpenEditor();
        ClickButton(IDC_LAST_PAGE);
        // The last face sits in the slot one below the number of faces on the page: slot 9 for
        // 100000 faces.
        ClickAt(face_grid::CellRect(Editor().FacesOnPage() - 1).center());
        for (const auto& [id, text] : {std::pair{IDC_PAGE_TEXT, large.pageText},
                                       std::pair{IDC_FACE_NUMBER, large.faceNumber}}) {
            const auto* label = qobject_cast<QLabel*>(ControlWidget(id));
            ASSERT_EQ(label->text(), text);
            // Compares the room inside the label with the width its text takes in the label's own
            // font, so a cut-off number fails whatever the font is.
            EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(text))
                << text.toStdString();
            EXPECT_TRUE(Editor().rect().contains(label->geometry())) << text.toStdString();
        }
        // The page text grows away from the page buttons, the face number to both sides.
        const QRect pageText = ControlWidget(IDC_PAGE_TEXT)->geometry();
        EXPECT_EQ(pageText.left(), smallPageText.left());
        EXPECT_FALSE(pageText.intersects(lastPageButton));
        // One pixel is allowed because QRect::center() rounds to whole pixels when the width
        // changes between odd and even.
        EXPECT_LE(std::abs(ControlWidget(IDC_FACE_NUMBER)->geometry().center().x() -
                           smallFaceNumber.center().x()),
                  1);

        ClickButton(IDC_FIRST_PAGE);
        CloseEditor();
        // Cuts the file back to its first 31 records, which the growing left as they were. The
        // labels must then return to exactly the places measured at the start.
        std::filesystem::resize_file(GameFile("KAOEX.MV"), 31 * 1920);
        OpenEditor();
        EXPECT_EQ(ControlWidget(IDC_PAGE_TEXT)->geometry(), smallPageText);
        EXPECT_EQ(ControlWidget(IDC_FACE_NUMBER)->geometry(), smallFaceNumber);
        CloseEditor();
    }
}

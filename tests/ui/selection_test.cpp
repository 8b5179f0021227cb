// SPDX-License-Identifier: GPL-3.0-or-later
// Selecting a face with the mouse.

#include "bitmap_bytes.h"
#include "editor_fixture.h"
#include "ui/face_grid_geometry.h"

namespace {

// Clicks at chosen points of the face grid and checks which slot becomes selected, which picture
// becomes the working one and whether replace is enabled. Tests write a face file, store its
// folder and then open the editor, and some import a striped picture that serves as a draft of the
// selected face. That draft doubles as a marker: if a click reloaded the face, the stripes would
// be gone.
struct ClickCase {
    const char* where;
    QPoint point;  // around the cell of slot 7: left 204, top 163, right 268, bottom 243
    bool selects;
};

// Accepted points run from 203 to 269 across and 162 to 244 down, both ends included. Each edge is
// tried with the last point that hits and the first that misses, while the other coordinate stays
// well inside the cell.
const ClickCase kClickCases[] = {
    {"left - 1", QPoint(203, 200), true},        {"left - 2", QPoint(202, 200), false},
    {"right + 1", QPoint(269, 200), true},       {"right + 2", QPoint(270, 200), false},
    {"top - 1", QPoint(230, 162), true},         {"top - 2", QPoint(230, 161), false},
    {"bottom + 1", QPoint(230, 244), true},      {"bottom + 2", QPoint(230, 245), false},
    {"top-left corner", QPoint(203, 162), true}, {"bottom-right corner", QPoint(269, 244), true},
};

marvkao::IndexedFaceImage Stripes() {
    marvkao::IndexedFaceImage picture{};
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<std::uint8_t>(i / 64 % 8);
    return picture;
}

}  // namespace

class SelectionTest : public EditorTest {
protected:
    void OpenWithFaces(int count) {
        WriteFaceFile("KAOEX.MV", count);
        StoreGameFolder(GameFolder());
        OpenEditor();
    }
    void ImportPicture(const marvkao::IndexedFaceImage& picture) {
        marvkao::test::WriteAllBytes(ProgramFile("picture.bmp"), BuildBitmapFile({}, picture));
        // Has to be queued before the click, or the dialog counts as cancelled and nothing is
        // imported.
        m_prompts.openFileAnswers.push_back(QString::fromStdString(ProgramFile("picture.bmp")));
        ClickButton(IDC_OPEN_PICTURE);
    }
};

TEST_F(SelectionTest, ClickAreaReachesOnePixelBeyondTheCell) {
    OpenWithFaces(15);
    for (const ClickCase& click : kClickCases) {
        SCOPED_TRACE(click.where);
        // Going back to slot 0 first makes a miss visible as 0; otherwise slot 7 could still be
        // selected from the previous case.
        ClickAt(face_grid::CellRect(0).center());
        ASSERT_EQ(Editor().SelectedSlot(), 0);
        ClickAt(click.point);
        EXPECT_EQ(Editor().SelectedSlot(), click.selects ? 7 : 0);
    }
}

TEST_F(SelectionTest, ClickShowsTheFaceOrItsDraftAndEnablesReplaceOnlyForADraft) {
    OpenWithFaces(15);
    // Slot 0 is selected after opening, so the stripes become the draft of face 1.
    ImportPicture(Stripes());
    ASSERT_EQ(Editor().WorkingPicture(), Stripes());
    ASSERT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));

    ClickAt(face_grid::CellRect(3).center());
    EXPECT_EQ(Editor().SelectedSlot(), 3);
    EXPECT_EQ(Editor().WorkingPicture(), FaceImage(4));
    EXPECT_FALSE(IsEnabled(IDC_REPLACE_PICTURE));
    Shot();
    EXPECT_EQ(Text(IDC_FACE_NUMBER), QStringLiteral("No. 4"));

    // The picture taken in is face 1's draft: it is there again when face 1 is.
    ClickAt(face_grid::CellRect(0).center());
    EXPECT_EQ(Editor().WorkingPicture(), Stripes());
    EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
    // Clicking the face that is already selected must not fetch it from the file again, which
    // would lose the draft.
    ClickAt(face_grid::CellRect(0).center());
    EXPECT_EQ(Editor().WorkingPicture(), Stripes());
}

TEST_F(SelectionTest, ClickOnSlotSevenOfPageThreeShowsFace38AndItsName) {
    // Two pages on, slot 7 holds face 2 * 15 + 7 + 1 = 38, so 50 faces are enough to fill that
    // slot.
    WriteFaceFile("KAODATA.MV", 50);
    WriteNames("\xB1\xE8\xC3\xB6\xBC\xF6=38\r\n");  // 김철수
    StoreGameFolder(GameFolder());
    OpenEditor();
    ClickButton(IDC_NEXT_PAGE);
    ClickButton(IDC_NEXT_PAGE);
    ASSERT_EQ(Editor().Page(), 3);
    ClickAt(face_grid::CellRect(7).center());
    Shot();
    EXPECT_EQ(Text(IDC_FACE_NUMBER), QStringLiteral("No. 38"));
    EXPECT_EQ(Text(IDC_FACE_NAME), QStringLiteral("김철수"));
    EXPECT_EQ(Editor().WorkingPicture(), FaceImage(38));
}

TEST_F(SelectionTest, ClicksOnEmptyCellsAndBetweenCellsDoNothing) {
    // Leaves five faces on page 2 in slots 0 to 4, so slot 5 is the first empty cell and 14 the
    // last.
    OpenWithFaces(20);
    ClickButton(IDC_NEXT_PAGE);
    Shot();
    ASSERT_EQ(Editor().FacesOnPage(), 5);
    ImportPicture(Stripes());
    for (QPoint point : {face_grid::CellRect(5).center(), face_grid::CellRect(14).center(),
                         QPoint(110, 90), QPoint(10, 10), QPoint(520, 300)}) {
        ClickAt(point);
        EXPECT_EQ(Editor().SelectedSlot(), 0) << point.x() << ", " << point.y();
    }
    EXPECT_EQ(Editor().WorkingPicture(), Stripes());
    EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
}

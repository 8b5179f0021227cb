// SPDX-License-Identifier: GPL-3.0-or-later
// The face files listed in the source combo box, switching between them, and the names list.

#include <QComboBox>
#include <filesystem>

#include "editor_fixture.h"
#include "image_compare.h"
#include "ui/face_grid_geometry.h"

namespace {

// Covers which face files the source combo box offers, what a confirmed choice loads and how names
// from the names list reach the faces. Tests lay out files in the game folder, open the editor and
// then switch with ConfirmSource, whose index follows the list order: main, DX, extra when all
// three are present. Each source has its own seed and face count, so the loaded one can be
// recognised both by number and by picture. Names belong to the first two sources, which is why
// tests about other things write an empty names list to keep the missing-list message away.
const QString kMain = QStringLiteral("Marvolen 얼굴");
const QString kDx = QStringLiteral("MarvolenDX 얼굴");
const QString kExtra = QStringLiteral("추가 얼굴");
const QString kNamesMissing = QStringLiteral("파일 읽기에 실패 했습니다.");

// Faces are generated from the seed, and the same seed must be passed to FaceImage to get the
// picture expected on screen.
constexpr std::uint32_t kMainSeed = 11;
constexpr std::uint32_t kDxSeed = 22;
constexpr std::uint32_t kExtraSeed = 33;

// One game folder to set up: the files and directories to create, and the combo box labels
// expected from them in order.
struct DiscoveryCase {
    const char* what;
    std::vector<std::string> files;
    std::vector<std::string> folders;
    QStringList labels;
};

}  // namespace

class SourcesTest : public EditorTest {
protected:
    void WriteAllThree() {
        // Different counts let FaceCount identify the source. 20 and 17 faces also need a second
        // page, while 4 fit on one.
        WriteFaceFile("KAODATA.MV", 20, kMainSeed);
        WriteFaceFile("KAODATAP.MV", 17, kDxSeed);
        WriteFaceFile("KAOEX.MV", 4, kExtraSeed);
        StoreGameFolder(GameFolder());
    }
    testing::AssertionResult ShowsFirstFaceOf(std::uint32_t seed) {
        return ImageAppearsAt(Shot(), face_grid::CellRect(0).topLeft(),
                              ExpectedFaceImage(FaceImage(1, seed)));
    }
};

TEST_F(SourcesTest, ListsThePresentFaceFilesInTableOrderAndLoadsTheFirst) {
    // The first case names the files in the reverse of the expected label order, so the list
    // cannot merely follow the order of creation. The last puts a directory where the main file
    // would be, which must not be offered.
    const DiscoveryCase cases[] = {
        {"all three", {"KAOEX.MV", "KAODATAP.MV", "KAODATA.MV"}, {}, {kMain, kDx, kExtra}},
        {"extra faces only", {"KAOEX.MV"}, {}, {kExtra}},
        {"main file missing", {"KAODATAP.MV", "KAOEX.MV"}, {}, {kDx, kExtra}},
        {"a folder named like a face file", {"KAOEX.MV"}, {"KAODATA.MV"}, {kExtra}},
    };
    WriteNames("");
    for (const DiscoveryCase& discovery : cases) {
        SCOPED_TRACE(discovery.what);
        // The fixture is shared by all cases, so the folder is emptied to keep files of one case
        // out of the next.
        std::filesystem::remove_all(GameFolder());
        std::filesystem::create_directory(GameFolder());
        for (const std::string& file : discovery.files) WriteFaceFile(file, 2);
        for (const std::string& folder : discovery.folders) {
            std::filesystem::create_directory(GameFile(folder));
        }
        StoreGameFolder(GameFolder());
        OpenEditor();
        EXPECT_EQ(SourceLabels(), discovery.labels);
        auto* combo = qobject_cast<QComboBox*>(ControlWidget(IDC_SOURCE_COMBO));
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_EQ(Editor().FaceCount(), 2);
        EXPECT_TRUE(IsEnabled(IDC_OPEN_PICTURE));
        CloseEditor();
    }
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(SourcesTest, ConfirmingAnotherSourceLoadsItOnPageOneWithTheFirstFaceSelected) {
    WriteAllThree();
    WriteNames("");
    OpenEditor();
    // Moving to page 2 and slot 2 first makes the reset observable; from page 1, slot 0 the checks
    // would pass without one.
    ClickButton(IDC_NEXT_PAGE);
    ClickAt(face_grid::CellRect(2).center());
    ConfirmSource(1);
    EXPECT_EQ(Editor().Page(), 1);
    EXPECT_EQ(Editor().SelectedSlot(), 0);
    EXPECT_EQ(Editor().FaceCount(), 17);
    EXPECT_EQ(Editor().WorkingPicture(), FaceImage(1, kDxSeed));
    // 17 faces at 15 a page need two pages.
    EXPECT_EQ(Text(IDC_PAGE_TEXT), QStringLiteral("1 / 2"));
    EXPECT_TRUE(ShowsFirstFaceOf(kDxSeed));
}

TEST_F(SourcesTest, OnlyAConfirmedChoiceChangesTheSource) {
    WriteAllThree();
    WriteNames("");
    OpenEditor();
    auto* combo = qobject_cast<QComboBox*>(ControlWidget(IDC_SOURCE_COMBO));
    // setCurrentIndex changes the current index without emitting activated, the signal Qt sends
    // when a user picks an entry. The 20 faces of the main file must therefore still be loaded.
    combo->setCurrentIndex(2);  // moving through the list is not a choice yet
    Settle();
    EXPECT_EQ(Editor().FaceCount(), 20);
    // Emitted by hand to play the user's choice.
    emit combo->activated(2);
    Settle();
    EXPECT_EQ(Editor().FaceCount(), 4);
    EXPECT_TRUE(ShowsFirstFaceOf(kExtraSeed));
}

TEST_F(SourcesTest, ConfirmingTheSameSourceReadsItsChangedFileAgain) {
    WriteAllThree();
    WriteNames("");
    OpenEditor();
    ClickButton(IDC_NEXT_PAGE);
    // Rewritten while the editor is on page 2. The new file has five faces and one page, so
    // keeping the old page would point past its end.
    WriteFaceFile("KAODATA.MV", 5, 99);
    ConfirmSource(0);
    EXPECT_EQ(Editor().FaceCount(), 5);
    EXPECT_EQ(Editor().Page(), 1);
    EXPECT_EQ(Text(IDC_PAGE_TEXT), QStringLiteral("1 / 1"));
    EXPECT_TRUE(ShowsFirstFaceOf(99));
}

TEST_F(SourcesTest, SourceRemovedAfterListingLeavesAnEmptyListWithoutMessage) {
    WriteAllThree();
    WriteNames("");
    OpenEditor();
    ClickButton(IDC_NEXT_PAGE);
    ClickAt(face_grid::CellRect(2).center());
    // The combo box was filled at opening and still offers this source at index 2, so confirming
    // it meets a missing file.
    std::filesystem::remove(GameFile("KAOEX.MV"));
    ConfirmSource(2);
    EXPECT_TRUE(Editor().FaceCount() == 0);
    EXPECT_EQ(Editor().Page(), 1);
    EXPECT_TRUE(m_prompts.messages.empty());
    // No face may remain drawn from the previous source: the first tile has to show the plain
    // window colour.
    EXPECT_TRUE(
        AreaHasColour(Shot(), face_grid::TileRect(0), Editor().palette().color(QPalette::Window)));
}

TEST_F(SourcesTest, MissingNamesListIsReportedOnEachLoadOfTheNamedSourcesOnly) {
    WriteAllThree();
    OpenEditor();
    // Opening loads the main source, which accounts for the first message. Confirming DX adds the
    // second, the extra faces add none even when confirmed twice, and going back to the main
    // source brings the third.
    ASSERT_EQ(m_prompts.MessageTexts(), std::vector<QString>({kNamesMissing}));
    EXPECT_EQ(m_prompts.messages[0].owner, &Editor());
    EXPECT_EQ(Editor().FaceCount(), 20);
    EXPECT_EQ(Text(IDC_FACE_NAME), QString());

    ConfirmSource(1);
    EXPECT_EQ(m_prompts.messages.size(), 2u);
    ConfirmSource(2);
    ConfirmSource(2);
    EXPECT_EQ(m_prompts.messages.size(), 2u);
    ConfirmSource(0);
    EXPECT_EQ(m_prompts.MessageTexts(),
              std::vector<QString>({kNamesMissing, kNamesMissing, kNamesMissing}));
}

TEST_F(SourcesTest, NamesInCodePage949IncludingExtendedHangulAreShownDecoded) {
    WriteAllThree();
    // 힣 is C6 52 in Microsoft's code page 949 only; 가 is B0 A1.
    WriteNames("\xC6\x52=1\r\n\xB0\xA1=2\r\n");
    OpenEditor();
    EXPECT_EQ(Text(IDC_FACE_NAME), QStringLiteral("힣"));
    ClickAt(face_grid::CellRect(1).center());
    Shot();
    EXPECT_EQ(Text(IDC_FACE_NAME), QStringLiteral("가"));
    EXPECT_EQ(Editor().DisplayName(0), QStringLiteral("힣"));

    // Names are tied to face numbers rather than to a file, so face 1 of the DX source gets the
    // same name as face 1 of the main one.
    ConfirmSource(1);
    EXPECT_EQ(Text(IDC_FACE_NAME), QStringLiteral("힣"));
    // The extra faces never get names, even with a names list present.
    ConfirmSource(2);
    EXPECT_EQ(Editor().DisplayName(0), QString());
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(SourcesTest, NamesListSavedAsUtf8IsShownAsUtf8) {
    WriteAllThree();
    // The text has no byte order mark, so nothing but the bytes themselves tells it from a code
    // page 949 list. It also ends its lines with a bare line feed.
    WriteNames("얼굴=1\nKim=2\n");
    OpenEditor();
    EXPECT_EQ(Text(IDC_FACE_NAME), QStringLiteral("얼굴"));
    EXPECT_EQ(Editor().DisplayName(1), QStringLiteral("Kim"));
}

TEST_F(SourcesTest, NameWhoseLastCharacterIsCutOffShowsTheReplacementMark) {
    WriteAllThree();
    // B0 A1 is 가; the lead byte B0 at the end has lost its second byte.
    WriteNames("\xB0\xA1\xB0=1\r\n");
    OpenEditor();
    // The stray lead byte becomes one replacement mark and must not swallow the "=" after it, or
    // the entry would lose its number.
    EXPECT_EQ(Editor().DisplayName(0), QStringLiteral("가") + QChar(QChar::ReplacementCharacter));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the editing session on their own: the pager (page, selection, counts) and the
// game folder (the face files found, the folder kept in the settings file). Each signal fires
// exactly when what it names changed.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <filesystem>
#include <functional>

#include "editor/game_folder.h"
#include "editor/pager.h"
#include "settings/program_folder.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

// Pages count from 1 and slots from 0; slot -1 appears only once the pager is closed.
struct PagerState {
    int page;
    int slot;
    int pageCount;
    int facesOnPage;
};

// The steps run in order on one pager, and each starts from the state the one before left. Putting
// a row in between or moving one changes what the later rows must expect.
TEST(PagerTest, EachStepChangesWhatItShouldAndSaysSoOnlyThen) {
    struct Step {
        const char* what;
        std::function<void(Pager&)> run;
        PagerState after;
        bool pageChanged;
        bool selectionChanged;
    };
    // With 15 faces to a page, 40 faces fill pages of 15, 15 and 10, so slot 12 is kept on page 2
    // but falls back to 0 on page 3. Face 29 is at index 28: page 28 / 15 + 1 = 2, slot 28 % 15 =
    // 13. The selection signal follows the face and not the slot number: going to page 2 keeps
    // slot 12 but changes face 13 to face 28, so it fires.
    const Step steps[] = {
        {"open 40 faces", [](Pager& p) { p.Open(40); }, {1, 0, 3, 15}, true, true},
        {"open 40 faces again", [](Pager& p) { p.Open(40); }, {1, 0, 3, 15}, false, false},
        {"select slot 12", [](Pager& p) { p.Select(12); }, {1, 12, 3, 15}, false, true},
        {"select slot 12 again", [](Pager& p) { p.Select(12); }, {1, 12, 3, 15}, false, false},
        {"slot 15 is no face",
         [](Pager& p) { EXPECT_FALSE(p.Select(15)); },
         {1, 12, 3, 15},
         false,
         false},
        {"page 2 keeps slot 12", [](Pager& p) { p.GoTo(2); }, {2, 12, 3, 15}, true, true},
        {"page 3 holds 10 faces: slot 0", [](Pager& p) { p.GoTo(3); }, {3, 0, 3, 10}, true, true},
        {"face 29", [](Pager& p) { p.SelectFace(29); }, {2, 13, 3, 15}, true, true},
        {"read again with 20 faces",
         [](Pager& p) { p.SetFaceCount(20); },
         {2, 0, 2, 5},
         true,
         true},
        {"read again with 10: page 1",
         [](Pager& p) { p.SetFaceCount(10); },
         {1, 0, 1, 10},
         true,
         true},
        {"a file that cannot be opened",
         [](Pager& p) { p.OpenFailed(); },
         {1, 0, 1, 0},
         true,
         true},
        {"closed", [](Pager& p) { p.Close(); }, {1, -1, 0, 0}, true, true},
        {"an empty face file shows its page 1 of 0",
         [](Pager& p) { p.Open(0); },
         {1, 0, 0, 0},
         true,
         true},
    };
    Pager pager;
    QSignalSpy pageChanged(&pager, &Pager::pageChanged);
    QSignalSpy selectionChanged(&pager, &Pager::selectionChanged);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Clearing both spies first makes the counts below belong to this step alone.
        pageChanged.clear();
        selectionChanged.clear();
        step.run(pager);
        EXPECT_EQ(pager.Page(), step.after.page);
        EXPECT_EQ(pager.SelectedSlot(), step.after.slot);
        EXPECT_EQ(pager.PageCount(), step.after.pageCount);
        EXPECT_EQ(pager.FacesOnPage(), step.after.facesOnPage);
        // The count must be exactly 1, so a step that announces the same change twice fails as
        // well.
        EXPECT_EQ(pageChanged.count(), step.pageChanged ? 1 : 0);
        EXPECT_EQ(selectionChanged.count(), step.selectionChanged ? 1 : 0);
    }
}

TEST(PagerTest, IdsAndThePageCommandsFollowThePage) {
    Pager pager;
    EXPECT_FALSE(pager.HasSelectedFace());
    // 31 faces leave a single one on page 3: slot 0 there is 2 * 15 + 0 + 1 = 31, and slot 1 has
    // no face.
    pager.Open(31);
    EXPECT_FALSE(pager.CanGoBack());
    EXPECT_TRUE(pager.CanGoOn());
    pager.GoTo(3);
    EXPECT_EQ(pager.FaceIdInSlot(0), 31);
    EXPECT_EQ(pager.FaceIdInSlot(1), std::nullopt);
    EXPECT_EQ(pager.SelectedFaceId(), 31);
    EXPECT_TRUE(pager.CanGoBack());
    EXPECT_FALSE(pager.CanGoOn());
    pager.Open(0);  // an empty face file: no page command acts
    EXPECT_FALSE(pager.CanGoBack());
    EXPECT_FALSE(pager.CanGoOn());
    // The selected slot of an empty file is 0, as the table above shows, so the slot number alone
    // does not tell whether a face is selected.
    EXPECT_FALSE(pager.HasSelectedFace());
}

TEST(GameFolderTest, ListsTheFaceFilesPresentAndSaysSoOnlyWhenTheListChanged) {
    test::TempFolder program;
    test::TempFolder games;
    // Store and Stored work on the settings in the program folder, so it is redirected before they
    // are used.
    SetProgramFolderForTesting(program.text());
    const std::string first = games.file("first");
    const std::string second = games.file("second");
    std::filesystem::create_directories(test::PathFromUtf8(first));
    std::filesystem::create_directories(test::PathFromUtf8(second));
    // The extra file is written first, yet the list below starts with the main one: the order of
    // the sources does not follow the order of creation.
    for (const char* name : {"KAOEX.MV", "KAODATA.MV"}) {
        test::WriteAllBytes(first + "/" + name, std::vector<std::uint8_t>(1920));
    }
    test::WriteAllBytes(second + "/KAODATAP.MV", std::vector<std::uint8_t>(1920));
    test::WriteAllBytes(second + "/KAOEX.MV", std::vector<std::uint8_t>(1920));

    GameFolder folder;
    QSignalSpy changed(&folder, &GameFolder::sourcesChanged);
    folder.Use(first);
    EXPECT_EQ(folder.Sources(), (std::vector{FaceSourceId::Marvolen, FaceSourceId::Extra}));
    EXPECT_EQ(folder.FileOf(FaceSourceId::Extra), first + "/KAOEX.MV");
    EXPECT_EQ(changed.count(), 1);
    // Using the same folder again finds the same list, so the signal stays at one.
    folder.Use(first);
    EXPECT_EQ(changed.count(), 1);
    // The second folder holds a different main file, so the list changes and is announced once,
    // not once for each source.
    folder.Use(second);
    EXPECT_EQ(folder.Sources(), (std::vector{FaceSourceId::MarvolenDx, FaceSourceId::Extra}));
    EXPECT_EQ(changed.count(), 2);
    folder.SetPath(first);  // named, not listed
    EXPECT_EQ(folder.Path(), first);
    EXPECT_EQ(changed.count(), 2);

    // Nothing is stored yet: using a folder or setting its path does not write it to the settings,
    // only Store does.
    EXPECT_EQ(GameFolder::Stored(), std::string());
    ASSERT_TRUE(GameFolder::Store(second));
    EXPECT_EQ(GameFolder::Stored(), second);
    SetProgramFolderForTesting(std::string());
}

}  // namespace
}  // namespace marvkao

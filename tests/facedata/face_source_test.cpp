// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/face_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/platform.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

using test::TempFolder;

// The views do not own their text: they are good only as long as the labels of the sources they
// were taken from.
std::vector<std::string_view> PresentLabels(const std::string& folder) {
    std::vector<std::string_view> labels;
    for (const FaceSource* source : PresentFaceSources(folder)) labels.push_back(source->label);
    return labels;
}

// The bytes are only filler, since these tests look at names and presence and not at content; a
// size of 0 makes an empty file.
void MakeFile(const TempFolder& folder, const std::string& name, std::size_t size = 1920) {
    test::WriteAllBytes(folder.file(name), std::vector<std::uint8_t>(size, 0x11));
}

TEST(FaceSources, Table) {
    // Must stop the test when it fails, because the lines below index the table up to 2.
    ASSERT_EQ(FaceSources.size(), 3u);
    EXPECT_EQ(FaceSources[0].label, "Marvolen 얼굴");
    EXPECT_EQ(FaceSources[0].fileName, "KAODATA.MV");
    EXPECT_TRUE(FaceSources[0].namesApplied);
    EXPECT_EQ(FaceSources[1].label, "MarvolenDX 얼굴");
    EXPECT_EQ(FaceSources[1].fileName, "KAODATAP.MV");
    EXPECT_TRUE(FaceSources[1].namesApplied);
    EXPECT_EQ(FaceSources[2].label, "추가 얼굴");
    EXPECT_EQ(FaceSources[2].fileName, "KAOEX.MV");
    EXPECT_FALSE(FaceSources[2].namesApplied);
}

// Comparing addresses shows that the result is the table's own entry and not a copy. The labels
// that must fail are near misses: a small first letter, a blank at the end, and a file name in
// place of a label.
TEST(FaceSources, FindByLabelIsExactByteComparison) {
    for (const FaceSource& source : FaceSources) {
        EXPECT_EQ(FindSourceByLabel(source.label), &source);
    }
    EXPECT_EQ(FindSourceByLabel(""), nullptr);
    EXPECT_EQ(FindSourceByLabel("marvolen 얼굴"), nullptr);
    EXPECT_EQ(FindSourceByLabel("Marvolen 얼굴 "), nullptr);
    EXPECT_EQ(FindSourceByLabel("KAODATA.MV"), nullptr);
}

// "Marvolen" is only the beginning of a label. An unknown label must give an empty string and not
// the path of the folder itself.
TEST(FaceSources, UnknownLabelGivesEmptyPath) {
    TempFolder folder;
    EXPECT_EQ(SourceFileForLabel(folder.text(), "Marvolen"), "");
    EXPECT_EQ(SourceFileForLabel(folder.text(), ""), "");
}

// The first three paths are asked for while the folder is empty: a known label gives a path
// whether or not its file exists, so a caller must check for the file itself. Making the file does
// not change the path.
TEST(FaceSources, PathJoinsFolderAndFileName) {
    TempFolder folder;
    const std::string base = folder.text();
    EXPECT_EQ(SourceFileForLabel(base, "Marvolen 얼굴"), platform::JoinPath(base, "KAODATA.MV"));
    EXPECT_EQ(SourceFileForLabel(base, "MarvolenDX 얼굴"), platform::JoinPath(base, "KAODATAP.MV"));
    EXPECT_EQ(SourceFileForLabel(base, "추가 얼굴"), platform::JoinPath(base, "KAOEX.MV"));
    MakeFile(folder, "KAOEX.MV");
    EXPECT_EQ(SourceFileForLabel(base, "추가 얼굴"), platform::JoinPath(base, "KAOEX.MV"));
}

// An empty folder still gets a separator in front of the file name, as in "/KAOEX.MV" where that
// is "/", so it does not mean the current folder.
TEST(FaceSources, EmptyFolderMeansRoot) {
    EXPECT_EQ(SourceFileForLabel("", "추가 얼굴"), platform::JoinPath("", "KAOEX.MV"));
    EXPECT_EQ(platform::JoinPath("", "KAOEX.MV"),
              std::string(1, platform::kPathSeparator) + "KAOEX.MV");
}

TEST(FaceSources, OnlyAdditionalFaces) {
    TempFolder folder;
    MakeFile(folder, "KAOEX.MV");
    EXPECT_EQ(PresentLabels(folder.text()), (std::vector<std::string_view>{"추가 얼굴"}));
}

TEST(FaceSources, FirstFileMissing) {
    TempFolder folder;
    MakeFile(folder, "KAODATAP.MV");
    MakeFile(folder, "KAOEX.MV", 0);  // an empty file is still a face file
    EXPECT_EQ(PresentLabels(folder.text()),
              (std::vector<std::string_view>{"MarvolenDX 얼굴", "추가 얼굴"}));
}

// The files are made in the reverse of the table's order, so a list in the order of creation would
// fail.
TEST(FaceSources, AllThreeInTableOrder) {
    TempFolder folder;
    MakeFile(folder, "KAOEX.MV");
    MakeFile(folder, "KAODATAP.MV");
    MakeFile(folder, "KAODATA.MV");
    EXPECT_EQ(PresentLabels(folder.text()),
              (std::vector<std::string_view>{"Marvolen 얼굴", "MarvolenDX 얼굴", "추가 얼굴"}));
}

TEST(FaceSources, NoneAndMissingFolder) {
    TempFolder folder;
    EXPECT_TRUE(PresentLabels(folder.text()).empty());
    // A folder that does not exist gives an empty list, the same answer as a folder without face
    // files.
    EXPECT_TRUE(PresentLabels(folder.file("nowhere")).empty());
}

// A folder with the exact name of a face file must not count as one, and the other sources must
// still be found.
TEST(FaceSources, FolderOfThatNameIsNotListed) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "KAODATA.MV");
    MakeFile(folder, "KAOEX.MV");
    EXPECT_EQ(PresentLabels(folder.text()), (std::vector<std::string_view>{"추가 얼굴"}));
    EXPECT_FALSE(FileExists(folder.file("KAODATA.MV")));
}

// The path must carry the spelling found on disk, "kaodata.mv" and not "KAODATA.MV": where case
// matters, the table's spelling would open nothing.
TEST(FaceSources, LowerCaseFileNameIsFound) {
    TempFolder folder;
    MakeFile(folder, "kaodata.mv");
    MakeFile(folder, "KaoEx.Mv");
    const std::string base = folder.text();
    EXPECT_EQ(SourceFileForLabel(base, "Marvolen 얼굴"), platform::JoinPath(base, "kaodata.mv"));
    EXPECT_EQ(SourceFileForLabel(base, "추가 얼굴"), platform::JoinPath(base, "KaoEx.Mv"));
    EXPECT_EQ(PresentLabels(base), (std::vector<std::string_view>{"Marvolen 얼굴", "추가 얼굴"}));
}

// The entry with the table's exact spelling is a folder here, so the search must not stop at it
// but go on to the file spelled in small letters.
TEST(FaceSources, FileFoundBesideFolderOfOtherSpelling) {
#ifdef _WIN32
    // Ends the test here on Windows, where the folder and the file made below would be one and the
    // same name.
    GTEST_SKIP() << "a folder on Windows holds one entry per name whatever its case";
#endif
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "KAODATA.MV");
    MakeFile(folder, "kaodata.mv");
    const std::string base = folder.text();
    EXPECT_EQ(SourceFileForLabel(base, "Marvolen 얼굴"), platform::JoinPath(base, "kaodata.mv"));
    EXPECT_EQ(PresentLabels(base), (std::vector<std::string_view>{"Marvolen 얼굴"}));
}

// Only files count, even one of 0 bytes; a folder, a missing name and an empty path all give
// false.
TEST(FaceSources, FileExists) {
    TempFolder folder;
    MakeFile(folder, "a.bin", 0);
    std::filesystem::create_directory(folder.path() / "sub");
    EXPECT_TRUE(FileExists(folder.file("a.bin")));
    EXPECT_FALSE(FileExists(folder.file("sub")));
    EXPECT_FALSE(FileExists(folder.file("missing")));
    EXPECT_FALSE(FileExists(""));
}

}  // namespace
}  // namespace marvkao

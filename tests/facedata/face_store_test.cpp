// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/face_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <cstdio>

#include "facedata/face_codec.h"
#include "support/temp_folder.h"
#ifdef _WIN32
#include "support/windows_files.h"
#else
#include "support/child_process.h"
#endif

namespace marvkao {
namespace {

using test::TempFolder;
using test::WriteAllBytes;

// Distinct contents for every byte of a file of `size` bytes.
std::vector<std::uint8_t> FileBytes(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t j = 0; j < size; ++j) {
        bytes[j] = static_cast<std::uint8_t>((j * 131) ^ (j / 1920) * 7 ^ (j >> 11));
    }
    return bytes;
}

void ExpectFacesOf(const FaceList& faces, const std::vector<std::uint8_t>& bytes) {
    ASSERT_EQ(faces.size(), bytes.size() / 1920);
    for (std::size_t n = 0; n < faces.size(); ++n) {
        const FaceRecord& record = *faces[n];
        ASSERT_EQ(record.m_nId, static_cast<std::int32_t>(n + 1));
        ASSERT_TRUE(
            std::equal(record.m_planarImage.begin(), record.m_planarImage.end(),
                       bytes.begin() + static_cast<std::ptrdiff_t>(RecordOffset(record.m_nId))));
        IndexedFaceImage decoded;
        DecodePlanarFace(record.m_planarImage, decoded);
        ASSERT_EQ(record.m_indexedImage, decoded);
        ASSERT_TRUE(record.m_strName.empty());
    }
}

TEST(FaceStore, PositionRules) {
    EXPECT_EQ(FaceIdAt(1, 0), 1);
    EXPECT_EQ(FaceIdAt(2, 0), 16);
    EXPECT_EQ(FaceIdAt(2, 3), 19);
    EXPECT_EQ(PageOfFace(15), 1);
    EXPECT_EQ(PageOfFace(16), 2);
    EXPECT_EQ(SlotOfFace(16), 0);
    EXPECT_EQ(SlotOfFace(19), 3);
    EXPECT_EQ(RecordOffset(16), 28800);
    EXPECT_EQ(RecordOffset(1), 0);
    EXPECT_EQ(RecordOffset(2000000), std::int64_t{1999999} * 1920);
}

TEST(FaceStore, PageCount) {
    EXPECT_EQ(PageCountFor(0), 0);
    EXPECT_EQ(PageCountFor(1), 1);
    EXPECT_EQ(PageCountFor(14), 1);
    EXPECT_EQ(PageCountFor(15), 1);
    EXPECT_EQ(PageCountFor(16), 2);
    EXPECT_EQ(PageCountFor(30), 2);
    EXPECT_EQ(PageCountFor(31), 3);
    EXPECT_EQ(PageCountFor(100000), 6667);
}

struct SizeCase {
    std::size_t size;
    std::size_t faces;
    int pages;
};

class FaceFileSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FaceFileSizeTest, LoadsWholeRecordsOnly) {
    TempFolder folder;
    const auto bytes = FileBytes(GetParam().size);
    WriteAllBytes(folder.file("KAODATA.MV"), bytes);
    auto loaded = LoadFaceFile(folder.file("KAODATA.MV"));
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.value().size(), GetParam().faces);
    EXPECT_EQ(PageCountFor(loaded.value().size()), GetParam().pages);
    ExpectFacesOf(loaded.value(), bytes);

    const FaceList parsed = ParseFaceRecords(bytes.data(), bytes.size());
    ExpectFacesOf(parsed, bytes);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FaceFileSizeTest,
                         ::testing::Values(SizeCase{0, 0, 0}, SizeCase{1919, 0, 0},
                                           SizeCase{1920, 1, 1}, SizeCase{15 * 1920, 15, 1},
                                           SizeCase{16 * 1920, 16, 2},
                                           SizeCase{16 * 1920 + 100, 16, 2},
                                           // more than one read chunk, with a tail
                                           SizeCase{1500 * 1920 + 1919, 1500, 100}));

TEST(FaceStore, SixteenthFaceIsPageTwoSlotZeroAtByte28800) {
    TempFolder folder;
    const auto bytes = FileBytes(16 * 1920 + 100);
    WriteAllBytes(folder.file("f"), bytes);
    auto loaded = LoadFaceFile(folder.file("f"));
    ASSERT_TRUE(loaded.ok());
    const FaceList& faces = loaded.value();
    FaceRecord* sixteenth = FindFaceAt(faces, 2, 0);
    ASSERT_NE(sixteenth, nullptr);
    EXPECT_EQ(sixteenth->m_nId, 16);
    EXPECT_TRUE(std::equal(sixteenth->m_planarImage.begin(), sixteenth->m_planarImage.end(),
                           bytes.begin() + 28800));
    // The trailing 100 bytes are in no face.
    EXPECT_EQ(FindFaceAt(faces, 2, 1), nullptr);
}

TEST(FaceStore, CannotOpen) {
    TempFolder folder;
    auto missing = LoadFaceFile(folder.file("KAODATA.MV"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), FaceLoadError::CannotOpen);

    std::filesystem::create_directory(folder.path() / "KAOEX.MV");
    auto directory = LoadFaceFile(folder.file("KAOEX.MV"));
    ASSERT_FALSE(directory.ok());
    EXPECT_EQ(directory.error(), FaceLoadError::CannotOpen);

    EXPECT_FALSE(LoadFaceFile("").ok());
}

#ifdef _WIN32
TEST(FaceStore, FileHeldByAnotherProgramCannotBeOpened) {
    TempFolder folder;
    const std::string path = folder.file("KAODATA.MV");
    WriteAllBytes(path, FileBytes(3 * 1920));
    const test::FileHeldByAnotherProgram holder(path);
    ASSERT_TRUE(holder.held());
    auto loaded = LoadFaceFile(path);
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error(), FaceLoadError::CannotOpen);
}
#else
TEST(FaceStore, UnreadableFileCannotBeOpened) {
    TempFolder folder;
    WriteAllBytes(folder.file("KAODATA.MV"), FileBytes(3 * 1920));
    std::filesystem::permissions(folder.file("KAODATA.MV"), std::filesystem::perms::none);
    const std::string path = folder.file("KAODATA.MV");
    const int outcome = test::RunUnprivileged([&] {
        if (std::FILE* file = std::fopen(path.c_str(), "rb")) {  // the precondition
            std::fclose(file);
            return test::kChildPreconditionFailed;
        }
        auto loaded = LoadFaceFile(path);
        return !loaded.ok() && loaded.error() == FaceLoadError::CannotOpen ? 0 : 1;
    });
    EXPECT_EQ(outcome, 0) << test::DescribeChildExit(outcome);
}
#endif

TEST(FaceStore, ParseFaceRecordsOfNothing) {
    EXPECT_TRUE(ParseFaceRecords(nullptr, 0).empty());
    const std::uint8_t one = 0;
    EXPECT_TRUE(ParseFaceRecords(&one, 1).empty());
}

FaceList ListOf(std::size_t count) {
    const auto bytes = FileBytes(count * 1920);
    return ParseFaceRecords(bytes.data(), bytes.size());
}

TEST(FaceStore, FindFaceAt) {
    const FaceList faces = ListOf(19);  // page 2 holds ids 16 ... 19: a short last page
    ASSERT_EQ(PageCountFor(faces.size()), 2);
    FaceRecord* nineteen = FindFaceAt(faces, 2, 3);
    ASSERT_NE(nineteen, nullptr);
    EXPECT_EQ(nineteen->m_nId, 19);
    EXPECT_EQ(nineteen, faces[18].get());
    for (int slot = 4; slot < 15; ++slot) EXPECT_EQ(FindFaceAt(faces, 2, slot), nullptr) << slot;
    for (int slot = 0; slot < 15; ++slot) {
        ASSERT_NE(FindFaceAt(faces, 1, slot), nullptr);
        EXPECT_EQ(FindFaceAt(faces, 1, slot)->m_nId, slot + 1);
    }
    EXPECT_EQ(FindFaceAt(faces, 3, 0), nullptr);
    EXPECT_EQ(FindFaceAt(faces, 0, 0), nullptr);
    EXPECT_EQ(FindFaceAt(faces, 1, -1), nullptr);
    EXPECT_EQ(FindFaceAt(faces, 1, 15), nullptr);
    EXPECT_EQ(FindFaceAt(FaceList{}, 1, 0), nullptr);
    EXPECT_EQ(FindFaceAt(faces, 2147483647, 14), nullptr);
}

TEST(FaceStore, FindFaceByIdInAListOutOfOrder) {
    FaceList faces;
    for (int id : {3, 1, 2, 7}) {
        faces.push_back(std::make_unique<FaceRecord>());
        faces.back()->m_nId = id;
    }
    EXPECT_EQ(FindFaceById(faces, 1), faces[1].get());
    EXPECT_EQ(FindFaceById(faces, 3), faces[0].get());
    EXPECT_EQ(FindFaceById(faces, 7), faces[3].get());
    EXPECT_EQ(FindFaceById(faces, 4), nullptr);
    EXPECT_EQ(FindFaceById(faces, 0), nullptr);
    EXPECT_EQ(FindFaceAt(faces, 1, 6), faces[3].get());
}

}  // namespace
}  // namespace marvkao

// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/face_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "facedata/face_codec.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

using test::TempFolder;
using test::WriteAllBytes;

// Distinct contents for every byte of a file of `size` bytes.
std::vector<std::uint8_t> FileBytes(std::size_t size) {
    // With the offset term alone, bytes repeat every 256, and since two records are 3840 = 15 *
    // 256 bytes, records 1 and 3 would be identical. Mixing in the record number and j >> 11 makes
    // a face read from the wrong offset show up as a mismatch.
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t j = 0; j < size; ++j) {
        bytes[j] = static_cast<std::uint8_t>((j * 131) ^ (j / 1920) * 7 ^ (j >> 11));
    }
    return bytes;
}

// Builds the expected face straight from the test's own bytes, without going through FaceFile. Ids
// start at 1, and the whole record must lie inside `bytes`, since nothing here checks the range.
IndexedFaceImage DecodedRecord(const std::vector<std::uint8_t>& bytes, int id) {
    PlanarFaceImage planar{};
    std::copy_n(bytes.begin() + RecordOffset(id), kPlanarFaceBytes, planar.begin());
    IndexedFaceImage decoded{};
    DecodePlanarFace(planar, decoded);
    return decoded;
}

TEST(FaceFile, CountsWholeRecordsAndDecodesEveryFaceAsTheWholeFileLoadDoes) {
    TempFolder folder;
    const std::string path = folder.file("KAODATA.MV");
    // A trailing partial record does not count: 0 and 1919 bytes give no faces, 1920 gives one,
    // and 31 * 1920 + 7 gives 31.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1919}, std::size_t{1920}, std::size_t{31 * 1920 + 7}}) {
        SCOPED_TRACE(size);
        const auto bytes = FileBytes(size);
        WriteAllBytes(path, bytes);
        auto file = FaceFile::Open(path);
        ASSERT_TRUE(file.ok());
        const auto loaded = LoadFaceFile(path);
        ASSERT_TRUE(loaded.ok());
        // Must be fatal, because the loop below indexes the loaded faces by id - 1.
        ASSERT_EQ(file.value().Count(), static_cast<int>(loaded.value().size()));
        // Backwards, so pages are read out of order and come back from the cache too.
        for (int id = file.value().Count(); id >= 1; --id) {
            const IndexedFaceImage* face = file.value().Picture(id);
            ASSERT_NE(face, nullptr) << id;
            ASSERT_EQ(*face, loaded.value()[static_cast<std::size_t>(id - 1)]->m_indexedImage);
        }
        // For the files without a whole record, Count() + 1 is 1, so this also asks an empty file
        // for its first face.
        for (const std::int64_t outside :
             {std::int64_t{0}, std::int64_t{-1}, std::int64_t{file.value().Count()} + 1}) {
            EXPECT_EQ(file.value().Picture(outside), nullptr) << outside;
        }
    }
}

TEST(FaceFile, FileThatCannotBeOpenedIsRefused) {
    TempFolder folder;
    // A path that exists but is a folder has to be refused just like a missing one.
    std::filesystem::create_directory(folder.file("folder.MV"));
    for (const std::string& path :
         {std::string(), folder.file("missing.MV"), folder.file("folder.MV")}) {
        EXPECT_FALSE(FaceFile::Open(path).ok()) << path;
    }
}

TEST(FaceFile, FacesGoneFromTheFileAfterOpeningAreMissingNotInvented) {
    TempFolder folder;
    const std::string path = folder.file("KAOEX.MV");
    const auto bytes = FileBytes(40 * 1920);
    WriteAllBytes(path, bytes);
    auto opened = FaceFile::Open(path);
    ASSERT_TRUE(opened.ok());
    FaceFile& file = opened.value();
    ASSERT_NE(file.Picture(1), nullptr);  // page 1 is now decoded and stays so

    // Shrunk to 20 whole faces and a part of one: page 2 keeps faces 16 ... 20 only.
    WriteAllBytes(path, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 20 * 1920 + 100));
    // The count stays as it was at opening, so an id within Count() can still give nullptr and
    // callers must check.
    EXPECT_EQ(file.Count(), 40);
    // Face 20 ends at byte 38400 of the 38500 left, so it is still whole; face 21 has only 100 of
    // its 1920 bytes.
    EXPECT_EQ(*file.Picture(20), DecodedRecord(bytes, 20));
    EXPECT_EQ(file.Picture(21), nullptr);
    EXPECT_EQ(file.Picture(31), nullptr);
    EXPECT_EQ(*file.Picture(2), DecodedRecord(bytes, 2));

    // Removed: what was never read is missing, what is decoded stays.
    std::filesystem::remove(path);
    EXPECT_EQ(file.Picture(40), nullptr);
    // Face 3 was not requested before the removal; it is available because reading face 1 decoded
    // its whole page.
    EXPECT_EQ(*file.Picture(3), DecodedRecord(bytes, 3));
}

TEST(FaceFile, StoredPictureReplacesTheDecodedFace) {
    TempFolder folder;
    const std::string path = folder.file("KAODATA.MV");
    WriteAllBytes(path, FileBytes(20 * 1920));
    auto opened = FaceFile::Open(path);
    ASSERT_TRUE(opened.ok());
    IndexedFaceImage picture{};
    picture.fill(5);
    // Stored before any Picture call, so the face's page has not been decoded yet; the second
    // store below covers a face already in memory.
    opened.value().StorePicture(17, picture);
    EXPECT_EQ(*opened.value().Picture(17), picture) << "a page read later must not undo it";
    picture.fill(6);
    opened.value().StorePicture(17, picture);
    EXPECT_EQ(*opened.value().Picture(17), picture);
}

TEST(FaceFile, NamesAreLookedUpByIdLaterEntriesWinAndUnknownIdsNameNothing) {
    TempFolder folder;
    const std::string path = folder.file("KAODATA.MV");
    WriteAllBytes(path, FileBytes(3 * 1920));
    auto opened = FaceFile::Open(path);
    ASSERT_TRUE(opened.ok());
    FaceFile& file = opened.value();
    // With three faces in the file, ids 4, 0 and -2 are dropped, and Park replaces Kim for id 1.
    // That leaves entries for ids 1 and 3, hence the size of 2 below.
    file.SetNames({{"Kim", 1}, {"Lee", 3}, {"Park", 1}, {"Far", 4}, {"Zero", 0}, {"Neg", -2}});
    EXPECT_EQ(file.Name(1), "Park");
    EXPECT_EQ(file.Name(2), "");
    EXPECT_EQ(file.Name(3), "Lee");
    EXPECT_EQ(file.Name(4), "");
    EXPECT_EQ(file.Name(0), "");
    EXPECT_EQ(file.Names().size(), 2u);
}

}  // namespace
}  // namespace marvkao

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform.h"
#include "demo/demo_faces.h"
#include "facedata/face_codec.h"
#include "facedata/face_names.h"
#include "support/temp_folder.h"

namespace marvkao::demo {
namespace {

using test::ReadAllBytes;
using test::TempFolder;

// Checks generated faces and names in memory first, then the game folder written from them.
// DrawDemoFace serves as the reference for the encoded face file, and the in-memory builders in
// turn are the reference for the files on disk, so a failure in an early test usually explains
// those after it. The names text is checked byte by byte and then again through the program's own
// reader.
constexpr int kIdTagRight = 13;  // the id tag covers x 0 ... 13 and y 0 ... 6 for two digits
constexpr int kIdTagBottom = 6;

// The picture with the id tag blanked, to compare what the faces themselves look like.
IndexedFaceImage WithoutIdTag(IndexedFaceImage image) {
    // Both limits are inclusive, so this clears 14 x 7 = 98 pixels of a picture stored row by row,
    // 64 to a row.
    for (int y = 0; y <= kIdTagBottom; ++y) {
        for (int x = 0; x <= kIdTagRight; ++x) image[static_cast<std::size_t>(y * 64 + x)] = 0;
    }
    return image;
}

// A face file has room for colours 0 to 7 only: 64 x 80 pixels at 3 bits each fill exactly the
// 1920 bytes of a record. The test also draws each face twice, since other tests compare files
// with freshly drawn faces.
TEST(DemoFaces, SameIdAndSeedDrawTheSameFaceInFaceColoursOnly) {
    for (const DemoFaceFile& file : kDemoFaceFiles) {
        for (int id = 1; id <= file.faceCount; ++id) {
            const IndexedFaceImage face = DrawDemoFace(id, file.seed);
            ASSERT_EQ(face, DrawDemoFace(id, file.seed)) << file.fileName << " face " << id;
            ASSERT_TRUE(std::all_of(face.begin(), face.end(), [](auto c) { return c <= 7; }))
                << file.fileName << " face " << id;
            // At least five different colours must occur, which a blank or nearly flat picture
            // would fail.
            const std::set<int> colours(face.begin(), face.end());
            EXPECT_GE(colours.size(), 5u) << file.fileName << " face " << id;
        }
    }
}

// With the tag left in, two faces could differ by their printed number alone. One set covers all
// the files, 47 + 31 + 7 = 85 faces, so the same id in two files must also look different.
TEST(DemoFaces, EveryFaceOfTheGameLooksDifferentEvenWithoutItsIdTag) {
    std::set<IndexedFaceImage> seen;
    int total = 0;
    for (const DemoFaceFile& file : kDemoFaceFiles) {
        for (int id = 1; id <= file.faceCount; ++id, ++total) {
            EXPECT_TRUE(seen.insert(WithoutIdTag(DrawDemoFace(id, file.seed))).second)
                << file.fileName << " face " << id << " repeats an earlier face";
        }
    }
    EXPECT_EQ(static_cast<int>(seen.size()), total);
}

// Cuts each record out by its position, decodes it and compares it with a new drawing, which
// checks order and encoding together. Face 2, for example, has to start at byte 1920.
TEST(DemoFaces, FaceFileHoldsEveryFaceEncodedInOrderAndDecodesBack) {
    const DemoFaceFile& file = kDemoFaceFiles[0];
    const std::vector<std::uint8_t> bytes = BuildDemoFaceFile(file.faceCount, file.seed);
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(file.faceCount) * kPlanarFaceBytes);
    for (int id = 1; id <= file.faceCount; ++id) {
        PlanarFaceImage planar{};
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>((id - 1) * kPlanarFaceBytes),
                    kPlanarFaceBytes, planar.begin());
        IndexedFaceImage decoded{};
        DecodePlanarFace(planar, decoded);
        ASSERT_EQ(decoded, DrawDemoFace(id, file.seed)) << "face " << id;
    }
    // A count of zero or below gives an empty file; a negative count must not turn into a huge
    // unsigned size.
    EXPECT_TRUE(BuildDemoFaceFile(0, file.seed).empty());
    EXPECT_TRUE(BuildDemoFaceFile(-3, file.seed).empty());
}

// True when every byte 0x80 and above starts a code page 949 double-byte character with a valid
// trail byte, and no blank, "=" or control byte occurs.
bool IsCleanCp949Name(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        // char may be signed, and then bytes from 0x80 up would be negative and fail the range
        // tests below.
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x80) {
            if (byte <= 0x20 || byte == '=' || byte == 0x7F) return false;
            continue;
        }
        // The check for the last position comes before the trail byte is read, so a name cut off
        // after a lead byte is rejected without reading past its end.
        if (byte == 0x80 || byte == 0xFF || i + 1 == name.size()) return false;
        // Moves the loop index as well, so the trail byte is not judged again as a character. For
        // C6 52, the 52 is taken here and lies in the first valid range.
        const auto trail = static_cast<unsigned char>(name[++i]);
        // All three ranges lie above "=" (0x3D), so an equals sign can never be half of a
        // character. That is what lets a line be split at that byte without decoding the name.
        const bool validTrail = (trail >= 0x41 && trail <= 0x5A) ||
                                (trail >= 0x61 && trail <= 0x7A) ||
                                (trail >= 0x81 && trail <= 0xFE);
        if (!validTrail) return false;
    }
    return !name.empty();
}

// Walks the text from one CR LF to the next. As the text must end with that pair, the last step
// lands exactly on its size and ends the loop.
TEST(DemoNames, EveryLineIsACleanNameAnEqualsSignAndAnIdWithCrLf) {
    const std::string text = BuildDemoNamesText();
    ASSERT_TRUE(text.ends_with("\r\n"));
    std::set<int> ids;
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        const std::size_t lineEnd = text.find("\r\n", lineStart);
        ASSERT_NE(lineEnd, std::string::npos);
        const std::string_view line(text.data() + lineStart, lineEnd - lineStart);
        // The search above stops only at the full pair, so a lone LF would be left inside the
        // line.
        ASSERT_EQ(line.find('\n'), std::string_view::npos) << "bare LF in " << line;
        // Splits at the last equals sign; an earlier one would remain in the name, which
        // IsCleanCp949Name then rejects.
        const std::size_t equals = line.rfind('=');
        ASSERT_NE(equals, std::string_view::npos) << line;
        EXPECT_TRUE(IsCleanCp949Name(line.substr(0, equals))) << line;
        const std::string number(line.substr(equals + 1));
        // all_of is true for an empty range and std::stoi throws on empty text, so emptiness has
        // to be ruled out first.
        ASSERT_FALSE(number.empty());
        ASSERT_TRUE(std::all_of(number.begin(), number.end(), ::isdigit)) << line;
        EXPECT_TRUE(ids.insert(std::stoi(number)).second) << "id named twice: " << number;
        lineStart = lineEnd + 2;
    }
    // Both named files are covered: ids 1 ... 47 (the second file has 31 faces).
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(kDemoFaceFiles[0].faceCount));
    // Together with the count and the refusal of repeats, a lowest id of 1 and a highest equal to
    // the count leave no room for a gap.
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), kDemoFaceFiles[0].faceCount);
    // Korean names, one of them with the extended Hangul 힣 (C6 52), and ASCII names.
    EXPECT_NE(text.find("\xC6\x52"), std::string::npos);
    EXPECT_NE(text.find("\xBE\xC6\xB8\xB0=1\r\n"), std::string::npos);
    // The line ends on both sides make this match a whole line, not the tail of a longer name or
    // the start of a longer number.
    EXPECT_NE(text.find("\r\nMarv=5\r\n"), std::string::npos);
}

// Entries must come in id order, entry 0 with id 1. Putting name and id back together and finding
// that line in the text shows that the reader kept the name's bytes unchanged.
TEST(DemoNames, TheNamesListReaderTakesEveryLineAsWritten) {
    const std::string text = BuildDemoNamesText();
    const std::vector<FaceNameEntry> entries = ParseNamesText(text);
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(kDemoFaceFiles[0].faceCount));
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::string expectedLine =
            entries[index].name + "=" + std::to_string(entries[index].id) + "\r\n";
        EXPECT_EQ(entries[index].id, static_cast<int>(index) + 1);
        EXPECT_NE(text.find(expectedLine), std::string::npos) << expectedLine;
    }
}

// Neither "game" nor "sub" exists beforehand, so the first run must also create the parent folder.
TEST(DemoGame, WritesTheThreeFaceFilesAndTheNamesListAndReplacesThemWhenRunAgain) {
    TempFolder temp;
    const std::string folder = platform::JoinPath(temp.file("game"), "sub");
    ASSERT_TRUE(WriteDemoGame(folder).ok());
    std::vector<std::vector<std::uint8_t>> firstRun;
    for (const DemoFaceFile& file : kDemoFaceFiles) {
        const auto bytes = ReadAllBytes(platform::JoinPath(folder, file.fileName));
        EXPECT_EQ(bytes, BuildDemoFaceFile(file.faceCount, file.seed)) << file.fileName;
        firstRun.push_back(bytes);
    }
    const auto names = ReadAllBytes(platform::JoinPath(folder, kDemoNamesFileName));
    const std::string expectedNames = BuildDemoNamesText();
    EXPECT_EQ(names, std::vector<std::uint8_t>(expectedNames.begin(), expectedNames.end()));
    // Literal counts pin the file sizes on their own; the comparison above would follow along if
    // the table of files changed.
    EXPECT_EQ(firstRun[0].size(), 47u * 1920u);
    EXPECT_EQ(firstRun[1].size(), 31u * 1920u);
    EXPECT_EQ(firstRun[2].size(), 7u * 1920u);

    // A longer, edited file from an earlier session is replaced whole; other files stay.
    test::WriteAllBytes(platform::JoinPath(folder, "KAOEX.MV"),
                        std::vector<std::uint8_t>(50 * 1920, 0xAB));
    test::WriteText(platform::JoinPath(folder, "notes.txt"), "keep me");
    ASSERT_TRUE(WriteDemoGame(folder).ok());
    // KAOEX.MV was just made 96000 bytes long and must be back at 13440. Writing over its start
    // without shortening it would leave the old tail and fail here.
    for (std::size_t index = 0; index < kDemoFaceFiles.size(); ++index) {
        EXPECT_EQ(ReadAllBytes(platform::JoinPath(folder, kDemoFaceFiles[index].fileName)),
                  firstRun[index]);
    }
    EXPECT_EQ(ReadAllBytes(platform::JoinPath(folder, "notes.txt")).size(), 7u);
}

// A plain file stands where the parent folder should be, so creating the folder fails whatever
// rights the user running the test has.
TEST(DemoGame, FolderThatCannotBeMadeIsReported) {
    TempFolder temp;
    test::WriteText(temp.file("plain-file"), "x");
    const auto written = WriteDemoGame(platform::JoinPath(temp.file("plain-file"), "game"));
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error(), DemoGameError::CannotCreateFolder);
}

}  // namespace
}  // namespace marvkao::demo

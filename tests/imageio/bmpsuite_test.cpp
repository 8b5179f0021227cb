// SPDX-License-Identifier: GPL-3.0-or-later
// Every file of the BMP test suite through both ways a picture file becomes a face: the strict
// test of "그림 열기" (pixel values as they stand) and the reading by colour ("import --map",
// "convert", a dropped picture). Each either refuses the file or gives one face, the same
// whatever the heap held before; and pictures cut short, of every format the reading by colour
// takes, are refused or read the same way every time.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "imageio/face_picture_load.h"
#include "imageio/imagemagick_pattern.h"
#include "picture/bitmap_import.h"
#include "support/bmp_suite.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

using test::BmpSuiteFiles;
using test::BmpSuitePath;
using test::HeapFill;

constexpr int kFirstFill = 0x11;
constexpr int kSecondFill = 0xEE;

// One answer of a reader: the face, or why there is none.
struct Reading {
    bool accepted = false;
    IndexedFaceImage face{};
    std::size_t unsetPixels = 0;
    std::string refusal;
    bool operator==(const Reading&) const = default;
};

Reading StrictReading(const std::string& path) {
    const auto read = ReadFaceBitmapFile(path);
    if (!read) return {false, {}, 0, std::to_string(static_cast<int>(read.error()))};
    return {true, read.value(), 0, {}};
}

Reading MappedReading(const std::string& path) {
    const auto loaded = LoadFacePicture(QString::fromStdString(path));
    if (!loaded) {
        const PictureLoadError& error = loaded.error();
        return {false,
                {},
                0,
                std::to_string(static_cast<int>(error.problem)) + " " + error.detail.toStdString() +
                    " " + std::to_string(error.actualSize.width())};
    }
    return {true, loaded.value().image, loaded.value().unsetPixels, {}};
}

// The reading with the heap filled one way, then another.
template <typename Reader>
std::pair<Reading, Reading> UnderTwoHeapFills(Reader read, const std::string& path) {
    std::pair<Reading, Reading> readings;
    {
        const HeapFill fill(kFirstFill);
        readings.first = read(path);
    }
    const HeapFill fill(kSecondFill);
    readings.second = read(path);
    return readings;
}

std::uint32_t CompressionField(const std::string& path) {
    const std::vector<std::uint8_t> bytes = test::ReadAllBytes(path);
    if (bytes.size() < 34) return 0xFFFFFFFF;
    return static_cast<std::uint32_t>(bytes[30] | (bytes[31] << 8) | (bytes[32] << 16) |
                                      (static_cast<std::uint32_t>(bytes[33]) << 24));
}

TEST(BmpSuite, LiesBesideTheCheckout) { MARVKAO_NEED_BMPSUITE(); }

TEST(BmpSuite, EveryFileIsRefusedOrGivesOneFaceWhateverTheHeapHeld) {
    MARVKAO_NEED_BMPSUITE();
    const std::vector<std::string> files = BmpSuiteFiles();
    int strictAccepted = 0;
    int mappedAccepted = 0;
    for (const std::string& name : files) {
        const std::string path = BmpSuitePath(name);
        const auto strict = UnderTwoHeapFills(StrictReading, path);
        EXPECT_EQ(strict.first, strict.second) << name << ": strict reading depends on the heap";
        if (strict.first.accepted) {
            ++strictAccepted;
            EXPECT_EQ(CompressionField(path), 0u) << name << ": compressed bytes taken as pixels";
        }
        const auto mapped = UnderTwoHeapFills(MappedReading, path);
        EXPECT_EQ(mapped.first, mapped.second) << name << ": reading by colour depends on the heap";
        if (mapped.first.accepted) ++mappedAccepted;
    }
    RecordProperty("files", static_cast<int>(files.size()));
    RecordProperty("strictAccepted", strictAccepted);
    RecordProperty("mappedAccepted", mappedAccepted);
}

// Files showing the same picture in the same colour depth give the same face when read by
// colour, whatever their header form, row order or compression.
TEST(BmpSuite, GoodFilesOfOnePictureGiveOneFace) {
    MARVKAO_NEED_BMPSUITE();
    const std::vector<std::vector<std::string>> groups = {
        {"g/pal8.bmp", "g/pal8-0.bmp", "g/pal8os2.bmp", "g/pal8rle.bmp", "g/pal8topdown.bmp",
         "g/pal8v4.bmp", "g/pal8v5.bmp", "q/pal8os2sp.bmp", "q/pal8os2v2-16.bmp",
         "q/pal8oversizepal.bmp", "q/pal8offs.bmp"},
        {"g/pal4.bmp", "g/pal4rle.bmp"},
        {"g/pal1.bmp", "g/pal1wb.bmp"},
        {"g/rgb16.bmp", "g/rgb16bfdef.bmp", "q/rgba16-5551.bmp"},
        {"g/rgb16-565.bmp", "g/rgb16-565pal.bmp"},
        {"g/rgb24.bmp", "g/rgb24pal.bmp", "g/rgb32.bmp", "g/rgb32bf.bmp", "g/rgb32bfdef.bmp",
         "q/rgb32h52.bmp", "q/rgb32-xbgr.bmp", "q/rgb24largepal.bmp"},
    };
    for (const auto& group : groups) {
        const Reading first = MappedReading(BmpSuitePath("64x80/" + group.front()));
        ASSERT_TRUE(first.accepted) << group.front() << ": " << first.refusal;
        for (const std::string& name : group) {
            const Reading other = MappedReading(BmpSuitePath("64x80/" + name));
            EXPECT_TRUE(other.accepted && other.face == first.face)
                << name << " differs from " << group.front() << " " << other.refusal;
        }
    }
}

struct KnownCase {
    const char* file;
    bool accepted;
    std::size_t unsetPixels;
};

// The files whose pixels the file does not all hold: refused, or, where a valid RLE stream
// skips pixels on purpose, read with those pixels counted.
TEST(BmpSuite, ReadsByColourOnlyWhatTheFileHolds) {
    MARVKAO_NEED_BMPSUITE();
    const KnownCase cases[] = {
        {"64x80/b/shortfile.bmp", false, 0},    {"64x80/b/badrle.bmp", false, 0},
        {"64x80/b/badrlebis.bmp", false, 0},    {"64x80/b/badrleter.bmp", false, 0},
        {"64x80/b/badrle4.bmp", false, 0},      {"64x80/b/badrle4bis.bmp", false, 0},
        {"64x80/b/badrle4ter.bmp", false, 0},   {"64x80/b/pal8badindex.bmp", false, 0},
        {"clr8/b/badrle.bmp", false, 0},        {"clr8/q/pal8rletrns.bmp", false, 0},
        {"64x80/q/pal8rlecut.bmp", true, 893},  {"64x80/q/pal4rlecut.bmp", true, 825},
        {"64x80/q/pal8rletrns.bmp", true, 231}, {"64x80/q/pal4rletrns.bmp", true, 231},
        {"64x80/q/pal8os2sp.bmp", true, 0},
    };
    for (const KnownCase& c : cases) {
        const Reading reading = MappedReading(BmpSuitePath(c.file));
        EXPECT_EQ(reading.accepted, c.accepted) << c.file << " " << reading.refusal;
        EXPECT_EQ(reading.unsetPixels, c.unsetPixels) << c.file;
    }
}

// "그림 열기" refuses the 8-bit files whose compression field says RLE8, though their four
// tested fields hold 64, 80, 8 and 8.
TEST(BmpSuite, StrictTestRefusesCompressedPixels) {
    MARVKAO_NEED_BMPSUITE();
    for (const char* file : {"clr8/b/badrle.bmp", "clr8/b/badrlebis.bmp", "clr8/b/badrleter.bmp",
                             "clr8/q/pal8rletrns.bmp", "clr8/g/pal8rle.bmp"}) {
        const auto read = ReadFaceBitmapFile(BmpSuitePath(file));
        ASSERT_FALSE(read.ok()) << file;
        EXPECT_EQ(read.error(), BitmapError::UnsupportedImage) << file;
    }
    const auto plain = ReadFaceBitmapFile(BmpSuitePath("clr8/g/pal8.bmp"));
    EXPECT_TRUE(plain.ok());
}

// A picture file in each format the reading by colour takes, as bytes.
std::map<std::string, QByteArray> PicturesOfEveryFormat() {
    std::map<std::string, QByteArray> pictures;
    for (const char* name : {"64x80/g/pal8rle.bmp", "64x80/g/pal4rle.bmp", "64x80/g/rgb16-565.bmp",
                             "64x80/q/pal8os2sp.bmp"}) {
        const std::vector<std::uint8_t> bytes = test::ReadAllBytes(BmpSuitePath(name));
        pictures[name] = QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                    static_cast<qsizetype>(bytes.size()));
    }
    for (const char* name : {"face-colours.gif", "mirrored-foreign-palette.png"}) {
        const std::vector<std::uint8_t> bytes = test::ReadAllBytes(test::ImageMagickFixture(name));
        pictures[name] = QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                    static_cast<qsizetype>(bytes.size()));
    }
    // Many colours make long compressed data, cut at many places.
    const QImage photo(QString::fromStdString(BmpSuitePath("64x80/g/rgb24.bmp")));
    for (const char* format : {"png", "jpg", "ico"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (photo.save(&buffer, format)) pictures[std::string("rgb24.") + format] = bytes;
    }
    return pictures;
}

// Cut at many lengths, each picture is refused or read the same way under two heap fills; a
// cut bitmap is refused unless nothing of its picture was cut off.
TEST(BmpSuite, PicturesCutShortAreRefusedOrReadTheSameEveryTime) {
    MARVKAO_NEED_BMPSUITE();
    test::TempFolder folder;
    const auto pictures = PicturesOfEveryFormat();
    EXPECT_GE(pictures.size(), 8u) << "a format could not be written";
    for (const auto& [name, bytes] : pictures) {
        const std::string suffix = name.substr(name.rfind('.'));
        const std::string path = folder.file("cut" + suffix);
        test::WriteAllBytes(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        const Reading whole = MappedReading(path);
        ASSERT_TRUE(whole.accepted) << name << " " << whole.refusal;
        const qsizetype step = std::max<qsizetype>(1, bytes.size() / 400);
        int accepted = 0;
        for (qsizetype length = 0; length < bytes.size(); length += step) {
            test::WriteAllBytes(path,
                                std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + length));
            const auto readings = UnderTwoHeapFills(MappedReading, path);
            ASSERT_EQ(readings.first, readings.second) << name << " cut to " << length;
            if (!readings.first.accepted) continue;
            ++accepted;
            if (suffix == ".bmp") {
                EXPECT_EQ(readings.first, whole) << name << " cut to " << length;
            }
        }
        RecordProperty(name + " cuts accepted", accepted);
    }
}

}  // namespace
}  // namespace marvkao

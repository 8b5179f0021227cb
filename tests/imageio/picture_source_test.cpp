// SPDX-License-Identifier: GPL-3.0-or-later
// Any picture read for the conversion: every format whole, every cut-short or damaged file
// refused, a size beyond the limit refused from the header, a large JPEG decoded reduced.

#include "imageio/picture_source.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cstring>

#include "demo/photo_like_image.h"
#include "imageio/imagemagick_pattern.h"
#include "imageio/picture_conversion.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

QImage PhotoLike(int width, int height) { return demo::PhotoLikeImage(width, height, 7); }

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(92);
    EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
    return bytes;
}

QByteArray FixtureBytes(const std::string& name) {
    const auto bytes = test::ReadAllBytes(test::ImageMagickFixture(name));
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

struct FormatCase {
    const char* format;
    QByteArray bytes;
};

std::vector<FormatCase> EveryFormat() {
    const QImage photo = PhotoLike(120, 90);
    return {{"png", Encoded(photo, "png")},   {"jpeg", Encoded(photo, "jpeg")},
            {"webp", Encoded(photo, "webp")}, {"tiff", Encoded(photo, "tiff")},
            {"bmp", Encoded(photo, "bmp")},   {"gif", FixtureBytes("face-colours.gif")}};
}

TEST(PictureSource, ReadsEveryFormatWhole) {
    for (const FormatCase& c : EveryFormat()) {
        const auto source = ReadPictureSource(c.bytes);
        ASSERT_TRUE(source.ok()) << c.format << ": " << source.error().detail.toStdString();
        const QSize expected = std::strcmp(c.format, "gif") == 0 ? QSize(64, 80) : QSize(120, 90);
        EXPECT_EQ(source.value().fullSize, expected) << c.format;
        EXPECT_EQ(source.value().image.size(), expected) << c.format;
        EXPECT_EQ(source.value().image.format(), QImage::Format_ARGB32) << c.format;
    }
}

// A file cut anywhere, even by its last byte, is refused: the readers would fill in the rest.
TEST(PictureSource, RefusesEveryFileCutShort) {
    for (const FormatCase& c : EveryFormat()) {
        const qsizetype size = c.bytes.size();
        for (const qsizetype kept : {size - 1, size - 2, size * 3 / 4, size / 2, qsizetype{40}}) {
            const auto source = ReadPictureSource(c.bytes.left(kept));
            ASSERT_FALSE(source.ok()) << c.format << " cut to " << kept << " of " << size;
            EXPECT_EQ(source.error().problem, PictureLoadProblem::NotAPicture) << c.format;
        }
    }
}

TEST(PictureSource, RefusesDamagedFiles) {
    QByteArray png = Encoded(PhotoLike(60, 60), "png");
    png[png.size() / 2] = char(png[png.size() / 2] ^ 0x55);
    EXPECT_FALSE(ReadPictureSource(png).ok());
    QByteArray jpeg = Encoded(PhotoLike(60, 60), "jpeg");
    // The end-of-image marker in the middle of the scan: the decoder runs out of data there.
    jpeg[jpeg.size() * 3 / 4] = char(0xFF);
    jpeg[jpeg.size() * 3 / 4 + 1] = char(0xD9);
    EXPECT_FALSE(ReadPictureSource(jpeg).ok());
    EXPECT_FALSE(ReadPictureSource(QByteArray("GIF89a")).ok());
    EXPECT_FALSE(ReadPictureSource(QByteArray("no picture at all")).ok());
}

TEST(PictureSource, RefusesMoreThan100MegapixelsFromTheHeader) {
    const auto huge = ReadPictureSource(demo::PngClaimingSize(100000, 100000));
    ASSERT_FALSE(huge.ok());
    EXPECT_EQ(huge.error().problem, PictureLoadProblem::TooLarge);
    EXPECT_EQ(huge.error().actualSize, QSize(100000, 100000));
    // 10 000 x 10 000 is the most taken: the header passes, the file (8 x 8 pixels of data)
    // then fails as cut short in the decoder, not as too large.
    const auto largest = ReadPictureSource(demo::PngClaimingSize(10000, 10000));
    ASSERT_FALSE(largest.ok());
    EXPECT_NE(largest.error().problem, PictureLoadProblem::TooLarge);
}

// A large JPEG is decoded at a reduced scale that keeps 8 decoded pixels across each face pixel
// of the centred frame; the frame is still given in the picture's own pixels.
TEST(PictureSource, DecodesALargeJpegReduced) {
    const QImage photo = PhotoLike(2400, 3000);
    const auto source = ReadPictureSource(Encoded(photo, "jpeg"));
    ASSERT_TRUE(source.ok());
    EXPECT_EQ(source.value().fullSize, QSize(2400, 3000));
    EXPECT_EQ(source.value().image.size(), QSize(600, 750));
    EXPECT_EQ(DefaultFrame(source.value()), (FrameRect{0, 0, 2400, 3000}));
    EXPECT_EQ(source.value().InImagePixels({240, 300, 480, 600}), (FrameRect{60, 75, 120, 150}));
    // A PNG is never reduced.
    const auto png = ReadPictureSource(Encoded(PhotoLike(1200, 1500), "png"));
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.value().image.size(), QSize(1200, 1500));
}

TEST(PictureSource, OnlySizeRefusesOtherSizesBeforeDecoding) {
    const auto other = ReadPictureSource(Encoded(PhotoLike(80, 64), "png"), QSize(64, 80));
    ASSERT_FALSE(other.ok());
    EXPECT_EQ(other.error().problem, PictureLoadProblem::WrongSize);
    EXPECT_EQ(other.error().actualSize, QSize(80, 64));
}

}  // namespace
}  // namespace marvkao

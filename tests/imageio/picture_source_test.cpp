// SPDX-License-Identifier: GPL-3.0-or-later
// Any picture read for the conversion: every format whole, every cut-short or damaged file
// refused, a size beyond the limit refused from the header, a large JPEG decoded reduced.

#include "imageio/picture_source.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cstdlib>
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

// The JPEG with an Exif block right after its start marker whose orientation tag (0x0112) is
// `orientation`: what a camera writes for a picture it holds turned or mirrored.
QByteArray WithOrientation(const QByteArray& jpeg, int orientation) {
    const char exif[] = {
        'E',  'x',
        'i',  'f',
        0,    0,  // the block's name
        'M',  'M',
        0,    42,
        0,    0,
        0,    8,  // big-endian TIFF header, first IFD at 8
        0,    1,  // one entry:
        0x01, 0x12,
        0,    3,
        0,    0,
        0,    1,  //   orientation, SHORT, one value
        0,    static_cast<char>(orientation),
        0,    0,  //   the value
        0,    0,
        0,    0,  // no next IFD
    };
    const int length = int(sizeof exif) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xFF));
    segment.append(exif, sizeof exif);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// Where display pixel (x, y) of an upright picture `size` lies in the pixels a file stores when
// its orientation tag says `orientation` (1 ... 8, as the Exif standard numbers them).
QPoint StoredPixel(int orientation, QPoint display, QSize size) {
    const int x = display.x(), y = display.y(), w = size.width(), h = size.height();
    switch (orientation) {
        case 2:
            return {w - 1 - x, y};  // mirrored left to right
        case 3:
            return {w - 1 - x, h - 1 - y};  // turned half round
        case 4:
            return {x, h - 1 - y};  // mirrored top to bottom
        case 5:
            return {y, x};  // mirrored along the main diagonal
        case 6:
            return {y, w - 1 - x};  // to be turned a quarter clockwise
        case 7:
            return {h - 1 - y, w - 1 - x};  // mirrored along the other diagonal
        case 8:
            return {h - 1 - y, x};  // to be turned a quarter anticlockwise
        default:
            return display;
    }
}

// Four flat quarters of clearly different colours, so that any turn or mirror shows.
QImage Quarters(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(220, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 220),
                            qRgb(230, 230, 40)};
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int quarter = (x * 2 / size.width()) + 2 * (y * 2 / size.height());
            image.setPixel(x, y, colours[quarter]);
        }
    }
    return image;
}

bool NearlyEqual(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 &&
           std::abs(qBlue(a) - qBlue(b)) < 24;
}

// A JPEG stored turned or mirrored, with the orientation tag that says so, reads upright: every
// orientation 1 ... 8, at full size and decoded reduced (a large picture).
TEST(PictureSource, JpegOrientationTagIsHonoured) {
    for (const QSize upright : {QSize(40, 50), QSize(1600, 2000)}) {
        const QImage expected = Quarters(upright);
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE("orientation " + std::to_string(orientation) + ", " +
                         std::to_string(upright.width()) + " wide");
            const QSize storedSize = orientation >= 5 ? upright.transposed() : upright;
            QImage stored(storedSize, QImage::Format_RGB32);
            for (int y = 0; y < upright.height(); ++y) {
                for (int x = 0; x < upright.width(); ++x) {
                    stored.setPixel(StoredPixel(orientation, {x, y}, upright),
                                    expected.pixel(x, y));
                }
            }
            const auto source =
                ReadPictureSource(WithOrientation(Encoded(stored, "jpeg"), orientation));
            ASSERT_TRUE(source.ok());
            EXPECT_EQ(source.value().fullSize, upright);
            const QImage& image = source.value().image;
            ASSERT_EQ(image.width() * upright.height(), image.height() * upright.width());
            // The middle of each quarter.
            for (const QPointF at : {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75),
                                     QPointF(0.75, 0.75)}) {
                const QRgb read =
                    image.pixel(int(at.x() * image.width()), int(at.y() * image.height()));
                const QRgb wanted =
                    expected.pixel(int(at.x() * upright.width()), int(at.y() * upright.height()));
                EXPECT_TRUE(NearlyEqual(read, wanted)) << "at " << at.x() << "," << at.y() << ": "
                                                       << std::hex << read << " not " << wanted;
            }
        }
    }
}

TEST(PictureSource, OnlySizeRefusesOtherSizesBeforeDecoding) {
    const auto other = ReadPictureSource(Encoded(PhotoLike(80, 64), "png"), QSize(64, 80));
    ASSERT_FALSE(other.ok());
    EXPECT_EQ(other.error().problem, PictureLoadProblem::WrongSize);
    EXPECT_EQ(other.error().actualSize, QSize(80, 64));
}

}  // namespace
}  // namespace marvkao

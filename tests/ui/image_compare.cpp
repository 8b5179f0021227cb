// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_compare.h"

#include "facedata/face_palette.h"

namespace {

// Compares screenshots pixel by pixel with the alpha byte forced to 0xFF on both sides, so that
// only red, green and blue can differ. ImageAppearsAt and AreaHasColour walk row by row and stop
// at the first mismatch, while CountPixelsNotOfColour visits the whole area. ExpectedFaceImage
// turns palette indices into a picture that can be passed to ImageAppearsAt as the expected side.
QRgb Opaque(QRgb colour) { return colour | 0xFF000000u; }

}  // namespace

QString ColourName(QRgb colour) { return QColor(colour).name(QColor::HexRgb); }

testing::AssertionResult ImageAppearsAt(const QImage& actual, QPoint at, const QImage& expected) {
    const QRect area(at, expected.size());
    // Tested before the loops because QImage::pixel needs coordinates inside the image: a 64 x 80
    // face at (488, 48) needs a screenshot of at least 552 x 128.
    if (!actual.rect().contains(area)) {
        return testing::AssertionFailure() << "the expected image does not fit the screenshot";
    }
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = Opaque(expected.pixel(x, y));
            const QRgb got = Opaque(actual.pixel(at.x() + x, at.y() + y));
            if (want != got) {
                return testing::AssertionFailure()
                       << "first wrong pixel (" << at.x() + x << ", " << at.y() + y
                       << "): expected " << ColourName(want).toStdString() << ", got "
                       << ColourName(got).toStdString();
            }
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult AreaHasColour(const QImage& actual, const QRect& area, QColor colour) {
    const QRgb want = Opaque(colour.rgb());
    // QRect's bottom and right are inclusive, hence <=. An empty rectangle runs no iteration and
    // so counts as success.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb got = Opaque(actual.pixel(x, y));
            if (got != want) {
                return testing::AssertionFailure()
                       << "first wrong pixel (" << x << ", " << y << "): expected "
                       << ColourName(want).toStdString() << ", got "
                       << ColourName(got).toStdString();
            }
        }
    }
    return testing::AssertionSuccess();
}

// The area must lie inside the image, as no bounds are checked here; an empty one gives 0.
int CountPixelsNotOfColour(const QImage& actual, const QRect& area, QColor colour) {
    const QRgb want = Opaque(colour.rgb());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (Opaque(actual.pixel(x, y)) != want) ++count;
        }
    }
    return count;
}

QImage ExpectedFaceImage(const marvkao::IndexedFaceImage& face) {
    QImage image(marvkao::kFaceWidth, marvkao::kFaceHeight, QImage::Format_RGB32);
    for (int y = 0; y < marvkao::kFaceHeight; ++y) {
        for (int x = 0; x < marvkao::kFaceWidth; ++x) {
            // Indices are stored row after row: with a width of 64, pixel (3, 2) is entry 2 * 64 +
            // 3 = 131.
            std::size_t index = face[static_cast<std::size_t>(y * marvkao::kFaceWidth + x)];
            if (index >= marvkao::FacePalette.size()) index = 0;
            const marvkao::RgbQuad& entry = marvkao::FacePalette[index];
            image.setPixel(x, y, qRgb(entry.red, entry.green, entry.blue));
        }
    }
    return image;
}

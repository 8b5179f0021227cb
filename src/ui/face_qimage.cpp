/*
 * Turns a face's palette indexes into a Qt image without converting a pixel: the index rows are
 * copied as they are, and the colours come from a table built from the bitmap info.
 */
#include "ui/face_qimage.h"

#include <QList>
#include <cstring>

namespace {

constexpr int kColourCount = 8;
constexpr std::size_t kColourEntryBytes = 4;  // blue, green, red, reserved

QList<QRgb> ColourTableOf(const marvkao::FaceBitmapInfo& bitmapInfo) {
    QList<QRgb> table;
    table.reserve(256);
    for (int index = 0; index < kColourCount; ++index) {
        // Entry 2 starts 8 bytes after the header. Blue comes first in an entry, so red is read at
        // + 2.
        const std::size_t at = marvkao::kBitmapInfoHeaderBytes + kColourEntryBytes * index;
        const auto& bytes = bitmapInfo.bytes;
        table.append(qRgb(bytes[at + 2], bytes[at + 1], bytes[at]));
    }
    // A Format_Indexed8 image needs an entry for every byte value it holds.
    while (table.size() < 256) table.append(table.front());
    return table;
}

}  // namespace

QImage FaceToQImage(const marvkao::IndexedFaceImage& face,
                    const marvkao::FaceBitmapInfo& bitmapInfo) {
    QImage image(marvkao::kFaceWidth, marvkao::kFaceHeight, QImage::Format_Indexed8);
    image.setColorTable(ColourTableOf(bitmapInfo));
    // Copied line by line because QImage aligns its lines itself, while the face's rows lie
    // packed.
    for (int y = 0; y < marvkao::kFaceHeight; ++y) {
        std::memcpy(image.scanLine(y),
                    face.data() + static_cast<std::size_t>(y) * marvkao::kFaceWidth,
                    marvkao::kFaceWidth);
    }
    return image;
}

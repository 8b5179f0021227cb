// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/face_qimage.h"

#include <algorithm>
#include <cstring>

#include "picture/palette_mapping.h"

namespace marvkao {

// Turns a face into an indexed QImage whose pixels remain palette indexes, with the shared palette
// copied into the list type Qt takes as a colour table.
QList<QRgb> FaceColourTable() {
    const auto palette = FacePaletteArgb();
    return QList<QRgb>(palette.begin(), palette.end());
}

QImage FaceToQImage(const IndexedFaceImage& face) {
    QImage image(kFaceWidth, kFaceHeight, QImage::Format_Indexed8);
    image.setColorTable(FaceColourTable());
    for (int y = 0; y < kFaceHeight; ++y) {
        // Fetched anew for each row, so the copy does not depend on how Qt pads its lines.
        uchar* line = image.scanLine(y);
        const auto rowStart = face.begin() + static_cast<std::ptrdiff_t>(y * kFaceWidth);
        std::transform(rowStart, rowStart + kFaceWidth, line,
                       [](std::uint8_t value) { return value <= 7 ? value : std::uint8_t{0}; });
    }
    return image;
}

}  // namespace marvkao

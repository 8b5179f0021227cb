// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The photo-like pictures as QImage, and a PNG whose header claims a size it does not hold, for
// the tests and benchmarks that read pictures through Qt. Header only: the demo library itself
// has no Qt.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstring>

#include "demo/photo_like_picture.h"

namespace marvkao::demo {

inline QImage PhotoLikeImage(int width, int height, std::uint32_t seed) {
    const PhotoLikePicture picture = MakePhotoLikePicture(width, height, seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        std::memcpy(image.scanLine(y), picture.argb.data() + std::size_t(y) * width,
                    std::size_t(width) * sizeof(std::uint32_t));
    }
    return image;
}

// A 1 x 1 PNG whose header (its checksum made to fit) says width x height.
inline QByteArray PngClaimingSize(std::uint32_t width, std::uint32_t height) {
    QImage tiny(1, 1, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    tiny.save(&buffer, "png");
    const auto put = [&png](int at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) png[at + i] = char(value >> (24 - 8 * i));
    };
    put(16, width);
    put(20, height);
    std::uint32_t crc = 0xFFFFFFFFu;
    for (int i = 12; i < 29; ++i) {  // the chunk type and data of IHDR
        crc ^= std::uint8_t(png[i]);
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    put(29, crc ^ 0xFFFFFFFFu);
    return png;
}

}  // namespace marvkao::demo

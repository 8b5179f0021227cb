// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Any picture file read for the conversion into a face: checked to hold its whole picture,
// refused by its announced size before decoding, oriented as its EXIF data says, and for a
// large JPEG decoded at a reduced scale where the face loses nothing by it.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>

#include "common/result.h"
#include "imageio/face_picture_load.h"
#include "picture/face_frame.h"

namespace marvkao {

// Larger pictures are refused from their header, before anything is decoded.
inline constexpr qint64 kMaxPicturePixels = 100'000'000;

struct PictureSource {
    QImage image;    // Format_ARGB32, oriented; may be smaller than fullSize (a scaled decode)
    QSize fullSize;  // the oriented picture as the file holds it

    // The pixels of `image`, which must stay alive and unchanged while the view is used.
    ArgbPixelView Pixels() const;
    // A frame in the picture's own pixels (fullSize) in the pixels of `image`, inside it.
    FrameRect InImagePixels(const FrameRect& frame) const;
};

// Reads the picture file at `path` (at most kMaxSourcePictureFileBytes), named as the system
// holds it (SystemPath) and read through the core's platform layer. With `onlySize`, a picture
// whose header announces another size is WrongSize before it is decoded, and is never scaled.
Result<PictureSource, PictureLoadError> LoadPictureSource(
    const std::string& path, std::optional<QSize> onlySize = std::nullopt);
Result<PictureSource, PictureLoadError> LoadPictureSource(
    const QString& path, std::optional<QSize> onlySize = std::nullopt);

// The same for the bytes of a file already in memory.
Result<PictureSource, PictureLoadError> ReadPictureSource(
    const QByteArray& fileBytes, std::optional<QSize> onlySize = std::nullopt);

// The largest picture file read for a conversion (a photograph may be large).
inline constexpr std::size_t kMaxSourcePictureFileBytes = 512ULL * 1024 * 1024;

}  // namespace marvkao

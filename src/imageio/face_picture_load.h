// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstddef>
#include <string>

#include "common/result.h"
#include "picture/palette_mapping.h"

namespace marvkao {

enum class PictureLoadProblem {
    CannotOpen,   // the file is missing or cannot be read
    NotAPicture,  // no image format Qt knows could read it
    WrongSize,    // a picture, but not 64 x 80 (actualSize says what it is)
    TooLarge,     // its header announces more than kMaxPicturePixels (actualSize says how many)
};

struct PictureLoadError {
    PictureLoadProblem problem = PictureLoadProblem::CannotOpen;
    QSize actualSize;  // WrongSize: width and height of the picture
    QString detail;    // CannotOpen: the system's reason; NotAPicture: the image reader's
};

// Reads a picture (a BMP file of any form with the core's bitmap decoder, which refuses a file
// that does not hold its whole picture; PNG, GIF's first frame and the other formats with Qt)
// and maps it to the face colours by colour, not by palette index: exact face colours keep
// their index, other colours take the nearest one (MapToFacePalette; the count of such pixels
// is in the result, and that of pixels an RLE bitmap leaves unset). The picture must be 64 x 80.
// `path` is the file's name as the system holds it (SystemPath); the file is read through the
// core's platform layer, never by a name Qt decoded. Larger files than kMaxPictureFileBytes are
// refused unread (NotAPicture).
Result<FacePaletteMapping, PictureLoadError> LoadFacePicture(const std::string& path);
Result<FacePaletteMapping, PictureLoadError> LoadFacePicture(const QString& path);

// All bytes of the picture file at `path` (the system's bytes), read through the platform layer;
// CannotOpen with the system's reason, or NotAPicture for a file larger than `maxBytes`.
Result<QByteArray, PictureLoadError> ReadPictureFile(const std::string& path, std::size_t maxBytes);

// The same for the bytes of a picture file already read (standard input).
Result<FacePaletteMapping, PictureLoadError> LoadFacePictureBytes(const QByteArray& bytes);

// The largest picture file read: a face picture takes a few kilobytes.
inline constexpr std::size_t kMaxPictureFileBytes = 32 * 1024 * 1024;

// The same for a picture already in memory (a dropped image, the clipboard). A null image is
// NotAPicture.
Result<FacePaletteMapping, PictureLoadError> MapImageToFacePalette(const QImage& image);

}  // namespace marvkao

// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/face_picture_load.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "common/platform.h"
#include "imageio/picture_source.h"
#include "imageio/save_file.h"
#include "picture/bitmap_face_mapping.h"

namespace marvkao {
namespace {

// Maps pictures from a path, from bytes or from a QImage to the face palette. A path is read whole
// by ReadPictureFile, then LoadFacePictureBytes chooses the decoder: bitmaps go to
// MapBitmapToFacePalette, everything else through ReadPictureSource to MapImageToFacePalette. Both
// routes give the same result type and report failure as a PictureLoadError, so callers need not
// know which decoder ran.
const QSize kFaceSize(kFaceWidth, kFaceHeight);

PictureLoadError WrongSize(QSize actualSize) {
    return {PictureLoadProblem::WrongSize, actualSize, {}};
}

PictureLoadError NotAPicture(const QString& detail) {
    return {PictureLoadProblem::NotAPicture, {}, detail};
}

// Every BMP file goes through the bitmap decoder of the core, which takes only what the file
// holds (Qt's reader lets a picture that ends early keep whatever lay in memory).
Result<FacePaletteMapping, PictureLoadError> LoadBitmapBytes(const QByteArray& bytes) {
    const auto mapped = MapBitmapToFacePalette(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())));
    if (mapped) return mapped.value();
    const BitmapMappingRefusal& refusal = mapped.error();
    // A refusal either carries a read error or concerns the size alone, so without a read error
    // the size is what gets reported.
    if (refusal.unreadable) {
        const std::string_view reason = DescribeBitmapReadError(*refusal.unreadable);
        return NotAPicture(QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size())));
    }
    return WrongSize(QSize(refusal.size.width, refusal.size.height));
}

// Any other format, read only when it holds its whole picture (ReadPictureSource); a picture of
// another size is refused before it is decoded.
Result<FacePaletteMapping, PictureLoadError> LoadWithQt(const QByteArray& bytes) {
    const auto source = ReadPictureSource(bytes, kFaceSize);
    if (!source) return source.error();
    return MapImageToFacePalette(source.value().image);
}

}  // namespace

Result<FacePaletteMapping, PictureLoadError> MapImageToFacePalette(const QImage& image) {
    // Tested before the size, since a null image has an empty size and would otherwise be reported
    // as WrongSize.
    if (image.isNull()) return PictureLoadError{PictureLoadProblem::NotAPicture, {}, {}};
    if (image.size() != kFaceSize) return WrongSize(image.size());
    // Brings every source format to one 32-bit ARGB value per pixel, which the row copy below
    // relies on.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<std::uint32_t> pixels(kFacePixelCount);
    for (int y = 0; y < kFaceHeight; ++y) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(y * kFaceWidth), argb.constScanLine(y),
                    kFaceWidth * sizeof(std::uint32_t));
    }
    return MapToFacePalette(
        std::span<const std::uint32_t, kFacePixelCount>(pixels.data(), kFacePixelCount));
}

Result<FacePaletteMapping, PictureLoadError> LoadFacePictureBytes(const QByteArray& bytes) {
    // The content decides, not the file name: a bitmap named "face.png" still goes to the bitmap
    // decoder.
    if (bytes.startsWith("BM")) return LoadBitmapBytes(bytes);
    return LoadWithQt(bytes);
}

Result<QByteArray, PictureLoadError> ReadPictureFile(const std::string& path,
                                                     std::size_t maxBytes) {
    // Cleared so that a value found after a failed read does not stem from an earlier call.
    errno = 0;
    const auto read = platform::ReadWholeFile(path, maxBytes);
    if (!read) {
        if (read.error() == platform::FileReadError::TooLarge) {
            // The shift turns bytes into MiB: a limit of 32 * 1024 * 1024 shows as 32.
            return NotAPicture(QStringLiteral("a picture file larger than %1 MiB")
                                   .arg(static_cast<qulonglong>(maxBytes >> 20)));
        }
        // If the read left errno at 0, the kind of error supplies a code instead, so that the
        // message does not describe a success.
        const int reason =
            errno != 0 ? errno
                       : (read.error() == platform::FileReadError::Missing ? ENOENT : EINVAL);
        return PictureLoadError{
            PictureLoadProblem::CannotOpen, {}, QString::fromLocal8Bit(std::strerror(reason))};
    }
    const std::string& bytes = read.value();
    // This constructor copies the bytes, so the result stays valid after `read` is destroyed.
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

Result<FacePaletteMapping, PictureLoadError> LoadFacePicture(const std::string& path) {
    const auto bytes = ReadPictureFile(path, kMaxPictureFileBytes);
    if (!bytes) return bytes.error();
    return LoadFacePictureBytes(bytes.value());
}

Result<FacePaletteMapping, PictureLoadError> LoadFacePicture(const QString& path) {
    return LoadFacePicture(SystemPath(path));
}

}  // namespace marvkao

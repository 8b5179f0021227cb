// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/face_picture_load.h"

#include <QBuffer>
#include <QImageReader>
#include <cerrno>
#include <cstring>
#include <vector>

#include "common/platform.h"
#include "imageio/save_file.h"
#include "picture/bitmap_face_mapping.h"

namespace marvkao {
namespace {

const QSize kFaceSize(kFaceWidth, kFaceHeight);

PictureLoadError WrongSize(QSize actualSize) {
    return {PictureLoadProblem::WrongSize, actualSize, {}};
}

PictureLoadError ReaderFailure(const QImageReader& reader) {
    const bool cannotOpen = reader.error() == QImageReader::FileNotFoundError ||
                            reader.error() == QImageReader::DeviceError;
    return {cannotOpen ? PictureLoadProblem::CannotOpen : PictureLoadProblem::NotAPicture,
            {},
            reader.errorString()};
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
    if (refusal.unreadable) {
        const std::string_view reason = DescribeBitmapReadError(*refusal.unreadable);
        return NotAPicture(QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size())));
    }
    return WrongSize(QSize(refusal.size.width, refusal.size.height));
}

// Any other format, with Qt's readers; a file that Qt would read as a bitmap without the "BM"
// signature is refused, so no bitmap reaches Qt's reader.
Result<FacePaletteMapping, PictureLoadError> LoadWithQt(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);  // a PNG named .bmp is a PNG
    const QByteArray format = reader.format();
    if (format == "bmp" || format == "dib") {
        return NotAPicture(QStringLiteral("a bitmap without the BM signature"));
    }
    // Refuse a picture of another size before decoding it, when the format tells the size.
    const QSize announcedSize = reader.size();
    if (announcedSize.isValid() && announcedSize != kFaceSize) return WrongSize(announcedSize);
    const QImage image = reader.read();
    if (image.isNull()) return ReaderFailure(reader);
    return MapImageToFacePalette(image);
}

}  // namespace

Result<FacePaletteMapping, PictureLoadError> MapImageToFacePalette(const QImage& image) {
    if (image.isNull()) return PictureLoadError{PictureLoadProblem::NotAPicture, {}, {}};
    if (image.size() != kFaceSize) return WrongSize(image.size());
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
    if (bytes.startsWith("BM")) return LoadBitmapBytes(bytes);
    return LoadWithQt(bytes);
}

Result<FacePaletteMapping, PictureLoadError> LoadFacePicture(const std::string& path) {
    errno = 0;
    const auto read = platform::ReadWholeFile(path, kMaxPictureFileBytes);
    if (!read) {
        if (read.error() == platform::FileReadError::TooLarge) {
            return NotAPicture(QStringLiteral("a picture file larger than 32 MiB"));
        }
        const int reason =
            errno != 0 ? errno
                       : (read.error() == platform::FileReadError::Missing ? ENOENT : EINVAL);
        return PictureLoadError{
            PictureLoadProblem::CannotOpen, {}, QString::fromLocal8Bit(std::strerror(reason))};
    }
    const std::string& bytes = read.value();
    return LoadFacePictureBytes(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

Result<FacePaletteMapping, PictureLoadError> LoadFacePicture(const QString& path) {
    return LoadFacePicture(SystemPath(path));
}

}  // namespace marvkao

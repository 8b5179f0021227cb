#include "imageio/face_picture_load.h"

#include <QFile>
#include <cstring>
#include <vector>

#include "imageio/picture_source.h"
#include "picture/bitmap_face_mapping.h"

namespace marvkao {
namespace {

const QSize kFaceSize(kFaceWidth, kFaceHeight);

// Larger bitmap files are not read: a face bitmap takes a few kilobytes.
constexpr qint64 kMaxBitmapFileBytes = 32 * 1024 * 1024;

PictureLoadError WrongSize(QSize actualSize) {
    return {PictureLoadProblem::WrongSize, actualSize, {}};
}

PictureLoadError NotAPicture(const QString& detail) {
    return {PictureLoadProblem::NotAPicture, {}, detail};
}

// Every BMP file goes through the bitmap decoder of the core, which takes only what the file
// holds (Qt's reader lets a picture that ends early keep whatever lay in memory).
Result<FacePaletteMapping, PictureLoadError> LoadBitmapFile(QFile& file) {
    if (file.size() > kMaxBitmapFileBytes) {
        return NotAPicture(QStringLiteral("a bitmap file larger than 32 MiB"));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return PictureLoadError{PictureLoadProblem::CannotOpen, {}, file.errorString()};
    }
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

// Any other format, read only when it holds its whole picture (LoadPictureSource).
Result<FacePaletteMapping, PictureLoadError> LoadWithQt(const QString& path) {
    const auto source = LoadPictureSource(path, kFaceSize);
    if (!source) return source.error();
    return MapImageToFacePalette(source.value().image);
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

Result<FacePaletteMapping, PictureLoadError> LoadFacePicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return PictureLoadError{PictureLoadProblem::CannotOpen, {}, file.errorString()};
    }
    if (file.peek(2) == "BM") return LoadBitmapFile(file);
    file.close();
    return LoadWithQt(path);
}

}  // namespace marvkao

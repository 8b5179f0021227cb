#include "imageio/face_picture_load.h"

#include <QImageReader>
#include <cstring>
#include <vector>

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
    QImageReader reader(path);
    // Refuse a picture of another size before decoding it, when the format tells the size.
    const QSize announcedSize = reader.size();
    if (announcedSize.isValid() && announcedSize != kFaceSize) return WrongSize(announcedSize);
    const QImage image = reader.read();
    if (image.isNull()) return ReaderFailure(reader);
    return MapImageToFacePalette(image);
}

}  // namespace marvkao

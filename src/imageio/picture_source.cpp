// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/picture_source.h"

#include "imageio/save_file.h"

#include <QBuffer>
#include <QImageReader>
#include <cstring>
#include <span>

#include "facedata/face_image.h"
#include "imageio/png_data_check.h"
#include "imageio/reader_messages.h"
#include "picture/bitmap_decoder.h"
#include "picture/picture_file_check.h"

namespace marvkao {
namespace {

// A JPEG is decoded at 1/2, 1/4 or 1/8 of its size only while its centred face frame keeps at
// least this many decoded pixels across each face pixel: the decoder's own reduction averages in
// sRGB, the conversion's area average in linear light, and over that many pixels the difference
// stays far below what a face colour can show (measured in bench/conversion_bench.cpp).
constexpr int kDecodedPixelsPerFacePixel = 8;

// Qt's own limit for one decoded picture, in megabytes: room for the largest picture taken
// (kMaxPicturePixels) at 8 bytes a pixel.
constexpr int kReaderAllocationLimitMb = 800;

PictureLoadError NotAPicture(const QString& detail) {
    return {PictureLoadProblem::NotAPicture, {}, detail};
}

std::span<const std::uint8_t> BytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

bool IsTooLarge(QSize size) { return qint64{size.width()} * size.height() > kMaxPicturePixels; }

Result<PictureSource, PictureLoadError> FromBitmap(const QByteArray& fileBytes) {
    const auto decoded = DecodeBitmap(BytesOf(fileBytes));
    if (!decoded) {
        const std::string_view reason = DescribeBitmapReadError(decoded.error());
        return NotAPicture(QString::fromUtf8(reason.data(), qsizetype(reason.size())));
    }
    const DecodedBitmap& bitmap = decoded.value();
    QImage image(bitmap.size.width, bitmap.size.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(image.scanLine(y), bitmap.argb.data() + std::size_t(y) * bitmap.size.width,
                    std::size_t(bitmap.size.width) * sizeof(std::uint32_t));
    }
    return PictureSource{image, image.size()};
}

// The reduction of a JPEG of this (oriented) size: 1, 2, 4 or 8.
int JpegReduction(QSize oriented) {
    const FrameRect frame = CentredFaceFrame(oriented.width(), oriented.height());
    for (const int reduction : {8, 4, 2}) {
        if (frame.width / reduction >= kDecodedPixelsPerFacePixel * kFaceWidth) return reduction;
    }
    return 1;
}

Result<PictureSource, PictureLoadError> FromQtReader(const QByteArray& fileBytes,
                                                     std::optional<QSize> onlySize) {
    ReaderMessageScope messages;   // before the reader looks at the header: libtiff speaks then
    QByteArray bytes = fileBytes;  // QBuffer wants a mutable array; this copy shares the data
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    QImageReader::setAllocationLimit(kReaderAllocationLimitMb);
    const QByteArray format = reader.format();
    if (format.isEmpty()) return NotAPicture(reader.errorString());
    // A file that Qt would read as a bitmap without the "BM" signature never reaches its reader.
    if (format == "bmp" || format == "dib") {
        return NotAPicture(QStringLiteral("a bitmap without the BM signature"));
    }
    const QSize stored = reader.size();
    if (IsTooLarge(stored)) return PictureLoadError{PictureLoadProblem::TooLarge, stored, {}};
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize oriented = turned ? stored.transposed() : stored;
    if (onlySize && stored.isValid() && oriented != *onlySize) {
        return PictureLoadError{PictureLoadProblem::WrongSize, oriented, {}};
    }
    // libpng tells of broken image data on standard error itself: it never gets to see any.
    if (format == "png") {
        if (const auto fault = CheckPngImageData(BytesOf(fileBytes))) {
            return NotAPicture(QString::fromUtf8(fault->data(), qsizetype(fault->size())));
        }
    }
    if (format == "jpeg" && stored.isValid() && !onlySize) {
        if (const int reduction = JpegReduction(oriented); reduction > 1) {
            reader.setScaledSize(stored / reduction);
        }
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return NotAPicture(messages.HeardWarning() ? messages.FirstWarning()
                                                   : reader.errorString());
    }
    // libjpeg fills in what a damaged or cut short file lacks and only warns.
    if (format == "jpeg" && messages.HeardWarning()) return NotAPicture(messages.FirstWarning());
    if (IsTooLarge(image.size())) {
        return PictureLoadError{PictureLoadProblem::TooLarge, image.size(), {}};
    }
    return PictureSource{image.convertToFormat(QImage::Format_ARGB32),
                         stored.isValid() ? oriented : image.size()};
}

}  // namespace

ArgbPixelView PictureSource::Pixels() const {
    return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(),
            image.height(), image.bytesPerLine() / qsizetype(sizeof(std::uint32_t))};
}

FrameRect PictureSource::InImagePixels(const FrameRect& frame) const {
    const double sx = double(image.width()) / fullSize.width();
    const double sy = double(image.height()) / fullSize.height();
    const FrameRect scaled{frame.x * sx, frame.y * sy, frame.width * sx, frame.height * sy};
    return FrameInside(scaled, image.width(), image.height()).value_or(scaled);
}

Result<PictureSource, PictureLoadError> ReadPictureSource(const QByteArray& fileBytes,
                                                          std::optional<QSize> onlySize) {
    if (const auto fault = CheckPictureFile(BytesOf(fileBytes))) {
        const std::string_view reason = DescribePictureFileFault(*fault);
        return NotAPicture(QString::fromUtf8(reason.data(), qsizetype(reason.size())));
    }
    if (HasBitmapSignature(BytesOf(fileBytes))) return FromBitmap(fileBytes);
    return FromQtReader(fileBytes, onlySize);
}

Result<PictureSource, PictureLoadError> LoadPictureSource(const std::string& path,
                                                          std::optional<QSize> onlySize) {
    const auto bytes = ReadPictureFile(path, kMaxSourcePictureFileBytes);
    if (!bytes) return bytes.error();
    return ReadPictureSource(bytes.value(), onlySize);
}

Result<PictureSource, PictureLoadError> LoadPictureSource(const QString& path,
                                                          std::optional<QSize> onlySize) {
    return LoadPictureSource(SystemPath(path), onlySize);
}

}  // namespace marvkao

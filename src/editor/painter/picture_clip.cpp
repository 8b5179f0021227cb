// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/painter/picture_clip.h"

#include <QBuffer>
#include <QImageReader>

namespace marvkao::paint {

namespace {

// Turns a clipboard picture into a face clip, taking a decoded image before encoded bytes. A
// picture over the pixel limit is refused before decoding if the reader can tell its size, else
// after.
bool TooLarge(QSize size) {
    // Widened before multiplying: 50,000 x 50,000 would overflow a 32-bit int.
    return static_cast<std::int64_t>(size.width()) * size.height() > kMaxPastePixels;
}

// Enough for the largest picture let through, in 32-bit pixels (megabytes).
constexpr int kReaderAllocationLimitMb = static_cast<int>(kMaxPastePixels * 4 / 1'000'000) + 64;

}  // namespace

std::variant<FaceClip, PictureRefusal> ClipFromPicture(const ClipboardPicture& picture) {
    using Kind = PictureRefusal::Kind;
    if (!picture.image.isNull()) {
        if (TooLarge(picture.image.size())) {
            return PictureRefusal{Kind::TooLarge, picture.image.size(), {}};
        }
        return ClipFromImage(picture.image);
    }
    QByteArray bytes = picture.encoded;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && TooLarge(size)) return PictureRefusal{Kind::TooLarge, size, {}};
    // 100,000,000 pixels of 4 bytes are 400 MB, and 64 to spare make 464. The limit is static in
    // QImageReader, so it holds for every reader in the program.
    reader.setAllocationLimit(kReaderAllocationLimitMb);
    const QImage image = reader.read();
    if (image.isNull()) return PictureRefusal{Kind::Unreadable, size, reader.errorString()};
    if (TooLarge(image.size())) return PictureRefusal{Kind::TooLarge, image.size(), {}};
    return ClipFromImage(image);
}

}  // namespace marvkao::paint

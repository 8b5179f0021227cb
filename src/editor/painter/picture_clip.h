// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <variant>

#include "editor/painter/face_clip.h"

namespace marvkao::paint {

// A picture as the clipboard holds it: decoded already, or the bytes of an image file.
struct ClipboardPicture {
    QImage image;
    QByteArray encoded;

    bool IsEmpty() const { return image.isNull() && encoded.isEmpty(); }
};

// Pictures larger than this are not pasted (their pixels alone would take hundreds of
// megabytes).
inline constexpr std::int64_t kMaxPastePixels = 100'000'000;

// Why a picture could not become a clip.
struct PictureRefusal {
    enum class Kind { TooLarge, Unreadable };
    Kind kind = Kind::Unreadable;
    QSize size;      // the picture's size, when known
    QString reason;  // the image reader's, for an unreadable picture
};

// The clip a picture gives (see ClipFromImage), or why it gives none. Decodes the bytes, so
// slow for large pictures: meant to run off the GUI thread. The size is checked before the
// picture is decoded.
std::variant<FaceClip, PictureRefusal> ClipFromPicture(const ClipboardPicture& picture);

}  // namespace marvkao::paint

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/face_pack_file.h"

#include <QBuffer>
#include <QImageWriter>
#include <cerrno>

#include "common/platform.h"
#include "facedata/face_codec.h"
#include "imageio/face_change_strip.h"
#include "imageio/save_file.h"
#include "pack/pack_writer.h"

namespace marvkao {

QByteArray PackPreviewPng(const FacePack& pack) {
    std::vector<FaceChange> changes;
    changes.reserve(std::min(pack.faces.size(), kPackPreviewFaces));
    for (const PackFace& face : pack.faces) {
        if (changes.size() == kPackPreviewFaces) break;
        FaceChange change{face.id, {}, {}};
        DecodePlanarFace(face.base, change.original);
        DecodePlanarFace(face.next, change.current);
        changes.push_back(change);
    }
    const QImage strip = RenderFaceChangeStrip(changes);
    if (strip.isNull()) return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Qt's scale of 0 (stored) to 100: 20 is zlib's fastest deflate. Faces are large areas of
    // few colours, which it packs about as well as the default, at a tenth of the time.
    writer.setCompression(20);
    return writer.write(strip) ? png : QByteArray();
}

Status<PackSaveError> SaveFacePackFile(const FacePack& pack, const std::string& path) {
    const QByteArray preview = PackPreviewPng(pack);
    const auto archive =
        WriteFacePack(pack, std::span(reinterpret_cast<const std::uint8_t*>(preview.constData()),
                                      static_cast<std::size_t>(preview.size())));
    if (!archive) return PackSaveError{true, {}};
    const std::vector<std::uint8_t>& bytes = archive.value();
    // Written from the archive's own bytes, not a copy of them.
    const auto saved = WriteFileAtomically(
        path, QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                      static_cast<qsizetype>(bytes.size())));
    if (!saved) return PackSaveError{false, saved.error()};
    return {};
}

Result<FacePack, PackLoadError> LoadFacePackFile(const std::string& path) {
    errno = 0;
    const auto read = platform::ReadWholeFile(path, kMaxPackFileBytes);
    if (!read) {
        if (read.error() == platform::FileReadError::TooLarge) {
            return PackLoadError{PackLoadError::TooLarge, 0, {}};
        }
        const int error = errno != 0 ? errno : platform::LastErrorNumber();
        return PackLoadError{PackLoadError::Unreadable, error, {}};
    }
    const std::string& bytes = read.value();
    auto pack =
        ReadFacePack(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!pack) return PackLoadError{PackLoadError::NotAPack, 0, pack.error()};
    return std::move(pack).value();
}

}  // namespace marvkao

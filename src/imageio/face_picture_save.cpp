// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/face_picture_save.h"

#include <QByteArray>
#include <algorithm>
#include <cctype>

#include "imageio/face_qimage.h"
#include "picture/face_bitmap_writer.h"

namespace marvkao {
namespace {

// Encodes a face as BMP or PNG and writes it to a path whose ending chooses the type.
// SaveFacePicture settles the type first, so an unsupported ending returns before anything is
// encoded. The picture is then encoded completely in memory and handed to WriteFileAtomically in
// one piece.
QByteArray FaceBitmapBytes(const IndexedFaceImage& face) {
    const std::vector<std::uint8_t> bytes = EncodeFaceBitmapFile(face);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// Only `text` is lowered, so `ending` must be passed in lower case: "A.BMP" matches ".bmp", but
// not ".BMP".
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size()) return false;
    const std::string_view tail = text.substr(text.size() - ending.size());
    return std::equal(tail.begin(), tail.end(), ending.begin(), [](char a, char b) {
        // The cast matters for non-ASCII path bytes: as a signed char they would be negative,
        // which std::tolower does not accept.
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

}  // namespace

QByteArray EncodeFacePicture(const IndexedFaceImage& face, FacePictureType type) {
    if (type == FacePictureType::Bmp) return FaceBitmapBytes(face);
    // An indexed 64 x 80 picture always encodes as PNG.
    return EncodeImage(FaceToQImage(face), "png").value();
}

std::optional<FacePictureType> FacePictureTypeForPath(std::string_view path) {
    if (EndsWithIgnoringCase(path, ".bmp")) return FacePictureType::Bmp;
    if (EndsWithIgnoringCase(path, ".png")) return FacePictureType::Png;
    return std::nullopt;
}

Status<PictureSaveError> SaveFacePicture(const IndexedFaceImage& face, const std::string& path,
                                         Durability durability) {
    const std::optional<FacePictureType> type = FacePictureTypeForPath(path);
    if (!type) return PictureSaveError{PictureSaveProblem::UnsupportedType, {}};
    const Status<QString> written =
        WriteFileAtomically(path, EncodeFacePicture(face, *type), durability);
    // The writer's error text becomes the detail the caller can show.
    if (!written) return PictureSaveError{PictureSaveProblem::CannotWrite, written.error()};
    return {};
}

Status<PictureSaveError> SaveFacePicture(const IndexedFaceImage& face, const QString& path) {
    return SaveFacePicture(face, SystemPath(path));
}

}  // namespace marvkao

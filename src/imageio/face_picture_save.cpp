// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageio/face_picture_save.h"

#include <QByteArray>

#include "imageio/face_qimage.h"
#include "imageio/save_file.h"
#include "picture/face_bitmap_writer.h"

namespace marvkao {
namespace {

QByteArray FaceBitmapBytes(const IndexedFaceImage& face) {
    const std::vector<std::uint8_t> bytes = EncodeFaceBitmapFile(face);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

Status<QString> WriteFace(const IndexedFaceImage& face, const QString& path, FacePictureType type) {
    switch (type) {
        case FacePictureType::Bmp:
            return WriteFileAtomically(path, FaceBitmapBytes(face));
        case FacePictureType::Png:
            return WriteImageAtomically(path, FaceToQImage(face), "png");
    }
    return QStringLiteral("unknown picture type");
}

}  // namespace

std::optional<FacePictureType> FacePictureTypeForPath(const QString& path) {
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) return FacePictureType::Bmp;
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return FacePictureType::Png;
    return std::nullopt;
}

Status<PictureSaveError> SaveFacePicture(const IndexedFaceImage& face, const QString& path) {
    const std::optional<FacePictureType> type = FacePictureTypeForPath(path);
    if (!type) return PictureSaveError{PictureSaveProblem::UnsupportedType, {}};
    const Status<QString> written = WriteFace(face, path, *type);
    if (!written) return PictureSaveError{PictureSaveProblem::CannotWrite, written.error()};
    return {};
}

}  // namespace marvkao

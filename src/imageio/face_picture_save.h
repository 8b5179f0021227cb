// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "facedata/face_image.h"
#include "imageio/save_file.h"

namespace marvkao {

enum class FacePictureType {
    Bmp,  // the exact shape "그림 열기" accepts (EncodeFaceBitmapFile)
    Png,  // an indexed PNG whose colour table is the 8 face colours in palette order
};

// The type a file name asks for: ".bmp" or ".png" at its end, in any case; nothing for others.
std::optional<FacePictureType> FacePictureTypeForPath(std::string_view path);

// The bytes of the file SaveFacePicture writes for that type.
QByteArray EncodeFacePicture(const IndexedFaceImage& face, FacePictureType type);

enum class PictureSaveProblem {
    UnsupportedType,  // the name ends in neither ".bmp" nor ".png": nothing is written
    CannotWrite,      // the file could not be written (detail says why); no partial file stays
};

struct PictureSaveError {
    PictureSaveProblem problem = PictureSaveProblem::CannotWrite;
    QString detail;
};

// Saves the face at `path` in the type its name asks for, replacing any file there. Pixel
// values above 7 are written as colour 0, as the face file stores them.
// `path` is the name as the system holds it (SystemPath); with Durability::Later the caller
// flushes the file system afterwards.
Status<PictureSaveError> SaveFacePicture(const IndexedFaceImage& face, const std::string& path,
                                         Durability durability = Durability::Now);
Status<PictureSaveError> SaveFacePicture(const IndexedFaceImage& face, const QString& path);

}  // namespace marvkao

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <optional>

#include "imageio/face_picture_load.h"

class QMimeData;

// Names and messages of the two picture file commands of the editor: "그림 저장..." (a face out
// as a picture file) and "다른 그림 가져오기..." (any 64 x 80 picture in as the working picture).

// The file name proposed for saving face `faceId` of the face file named `faceFileBaseName`
// (its name without the extension): "KAODATA_0016.bmp"; "face_0016.bmp" without a base name.
QString SuggestedPictureName(const QString& faceFileBaseName, int faceId);

// The local file a drop brings, when it brings exactly one; nothing for several files, for
// remote addresses and for data that is no file at all.
std::optional<QString> DroppedPictureFile(const QMimeData& mimeData);

// The message for a picture that cannot be taken: the sizes for one of the wrong size,
// "파일 읽기에 실패 했습니다." for a file that cannot be read, "지원되지 않는 포맷입니다." for a
// file that holds no picture Qt can read.
QString PictureLoadMessage(const marvkao::PictureLoadError& error);

// The note after an import: how many pixels took the nearest face colour and how many the file
// left unset (they took its colour 0); nothing when neither happened.
std::optional<QString> ApproximationMessage(const marvkao::FacePaletteMapping& mapping);

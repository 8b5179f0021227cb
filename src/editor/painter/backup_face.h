// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "facedata/face_image.h"

namespace marvkao::paint {

// Face `id` (from 1) as the backup copy beside the face file `faceFilePath` holds it
// (BackupPathFor), decoded. Nothing when there is no backup copy or it holds no whole record
// with that id.
std::optional<IndexedFaceImage> ReadBackupFace(const std::string& faceFilePath, int id);

}  // namespace marvkao::paint

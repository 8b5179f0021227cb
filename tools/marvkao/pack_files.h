// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading and writing pack files for the pack commands, and the texts they share.

#include <string>

#include "common/result.h"
#include "facedata/face_file_store.h"
#include "messages.h"
#include "pack/face_pack.h"

namespace marvkao::cli {

// The checked pack at `path`, or the one line that says what is wrong with it.
Result<FacePack, std::string> LoadPack(const std::string& path);

// Writes the archive with its preview (SaveFacePackFile) and saves it at `path` in one piece.
CommandStatus SavePack(const FacePack& pack, const std::string& path);

// "KAODATA.MV face 12 (name)".
std::string FaceLabel(const PackFace& face);

// The path of the face file `fileName` in `gameDir`, found without regard to case.
std::string GameFacePath(const std::string& gameDir, const std::string& fileName);

// What failed in the work on a face file, with the system's reason.
std::string FaceFileFailure(const FaceFileError& error, const std::string& path);

}  // namespace marvkao::cli

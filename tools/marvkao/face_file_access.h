// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "common/result.h"
#include "facedata/face_store.h"

namespace marvkao::cli {

// The faces of the face file, or the message that it cannot be opened.
Result<FaceList, std::string> LoadFaces(const std::string& faceFilePath);

// Reads the names file and names the faces by it (a later line wins), or the message that it
// cannot be read.
Status<std::string> ApplyNamesFile(FaceList& faces, const std::string& namesPath);

// The face id written in `text`: a decimal number from 1 to the number of faces.
Result<int, std::string> ParseFaceId(const std::string& text, const FaceList& faces,
                                     const std::string& faceFilePath);

}  // namespace marvkao::cli

#pragma once

#include <string>

#include "common/result.h"
#include "facedata/face_file.h"

namespace marvkao::cli {

// The face file opened for reading faces on demand (a page at a time, nothing held for the
// rest), or the message that it cannot be opened, with the system's reason.
Result<FaceFile, std::string> OpenFaceFile(const std::string& faceFilePath);

// Reads the names file and names the faces by it (a later line wins), or the message that it
// cannot be read.
Status<std::string> ApplyNamesFile(FaceFile& faces, const std::string& namesPath);

// The face id written in `text`: decimal digits only, from 1 to `faceCount`.
Result<int, std::string> ParseFaceId(const std::string& text, int faceCount,
                                     const std::string& faceFilePath);

}  // namespace marvkao::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "facedata/face_file_store.h"
#include "facedata/face_names.h"

namespace marvkao::cli {

// The face file opened once through its one owner (faces read a page at a time, nothing held
// for the rest), or the message that it cannot be opened, with the system's reason.
Result<FaceFileStore, std::string> OpenFaceFile(const std::string& faceFilePath);

// The one line for a failure of the work on the face file at `faceFilePath`; `copyPath` is the
// copy a compare or restore read (the backup when empty). Says whether anything was written and,
// after a write that failed part way, whether the face is whole.
std::string FaceFileRefusal(const FaceFileError& error, const std::string& faceFilePath,
                            const std::string& copyPath = {});

// Names by id, from a names list (a later line wins); ids outside 1 ... faceCount name nothing.
using FaceNames = FaceNameIndex;

// Reads the names file, or the message that it cannot be read.
Result<FaceNames, std::string> ReadFaceNames(const std::string& namesPath, int faceCount);

// The face id written in `text`: decimal digits only, from 1 to `faceCount`.
Result<int, std::string> ParseFaceId(const std::string& text, int faceCount,
                                     const std::string& faceFilePath);

}  // namespace marvkao::cli

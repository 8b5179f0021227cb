// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a face picture goes: a file (.bmp or .png) or standard output ("-", as .bmp).

#include <string>

#include "facedata/face_image.h"
#include "imageio/save_file.h"
#include "messages.h"

namespace marvkao::cli {

// Saves the face at `outPath`, or writes it to standard output as a .bmp for "-". A failure
// leaves no half-written file; the message names the file and the system's reason.
CommandStatus WriteFacePicture(const IndexedFaceImage& face, const std::string& outPath,
                               Durability durability = Durability::Now);

// Refuses a name that asks for no picture type the faces are saved in.
CommandStatus CheckFacePictureName(const std::string& outPath);

}  // namespace marvkao::cli

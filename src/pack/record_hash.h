// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "facedata/face_image.h"

namespace marvkao {

// The SHA-256 of a record as 64 lower-case hexadecimal digits.
std::string RecordSha256(const PlanarFaceImage& record);

}  // namespace marvkao

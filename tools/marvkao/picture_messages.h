#pragma once

#include <string>

#include "imageio/face_picture_load.h"

namespace marvkao::cli {

// The one line that says why LoadFacePicture refused the picture at `picturePath`.
std::string PictureLoadRefusal(const PictureLoadError& error, const std::string& picturePath);

}  // namespace marvkao::cli

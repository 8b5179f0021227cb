// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "imageio/face_picture_load.h"

namespace marvkao::cli {

// Any picture (a file, or standard input for "-") mapped to the face colours by LoadFacePicture,
// or the one line why it was refused.
Result<FacePaletteMapping, std::string> ReadAnyPicture(const std::string& picturePath);

// The one line that says why LoadFacePicture refused the picture at `picturePath`.
std::string PictureLoadRefusal(const PictureLoadError& error, const std::string& picturePath);

// "1 pixel approximated ...", "4 pixels approximated ...": counts in the plural form they take.
std::string ApproximatedPixelsNote(std::size_t count);
std::string PixelsAboveSevenNote(std::size_t count);

// What became of the colours of a picture taken by its colours: the approximated pixels, and
// the pixels its file leaves unset (only when there are some).
std::string MappingNote(const FacePaletteMapping& mapping);

}  // namespace marvkao::cli

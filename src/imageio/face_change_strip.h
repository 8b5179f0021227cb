// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plain picture of changed faces for a face pack: per face one row of three tiles, the face
// before, the face after, and the face after with the pixels that differ marked (the others
// faded). Drawn pixel by pixel into an 8-bit image: no fonts, no painter, so it needs no GUI
// application and costs little for many faces.

#include <QImage>
#include <vector>

#include "imageio/face_change_sheet.h"

namespace marvkao {

// The strip for `changes` (one row each, in order); a null image for none.
QImage RenderFaceChangeStrip(const std::vector<FaceChange>& changes);

}  // namespace marvkao

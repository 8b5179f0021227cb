// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plain picture of changed faces for a face pack: per face one row of three tiles, the face
// before, the face after, and the face after with the pixels that differ marked (the others
// faded). Drawn pixel by pixel as an 8-bit PNG: no fonts, no painter, so it needs no GUI
// application, and drawn a pixel row at a time while it is deflated, each face decoded when its
// tiles begin, so it costs little for many faces.

#include <QByteArray>
#include <vector>

#include "facedata/face_image.h"

namespace marvkao {

// One face of the strip: its record before and after, in the file's form.
struct FaceRecordChange {
    const PlanarFaceImage* original = nullptr;
    const PlanarFaceImage* current = nullptr;
};

// The strip for `changes` (one row each, in order) as PNG bytes; empty for none.
QByteArray FaceChangeStripPng(const std::vector<FaceRecordChange>& changes);

}  // namespace marvkao

#pragma once

#include "facedata/face_image.h"

namespace marvkao {

// Planar record -> one byte per pixel. Writes all 5120 output bytes; every input is valid.
void DecodePlanarFace(const PlanarFaceImage& planar, IndexedFaceImage& indexed);

// One byte per pixel -> planar record, driven by FaceMaskTable. Writes all 1920 output bytes,
// whatever the buffer held before. A pixel value of 0 or above 7 is written as colour 0.
void EncodePlanarFace(const IndexedFaceImage& indexed, PlanarFaceImage& planar);

}  // namespace marvkao

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "facedata/face_image.h"

namespace marvkao {

// Planar record -> one byte per pixel. Writes all 5120 output bytes; every input is valid.
void DecodePlanarFace(const PlanarFaceImage& planar, IndexedFaceImage& indexed);

// One byte per pixel -> planar record, driven by FaceMaskTable. Writes all 1920 output bytes,
// whatever the buffer held before. A pixel value of 0 or above 7 is written as colour 0.
void EncodePlanarFace(const IndexedFaceImage& indexed, PlanarFaceImage& planar);

// --- Implementations (for tests and the benchmark) ------------------------------------------
// The two conversions have several implementations that give the same bytes. DecodePlanarFace
// and EncodePlanarFace use the fastest one this processor runs (chosen once, on first use).
// The processor-specific ones are used only while FaceMaskTable holds the masks 0x80 >> x mod 8
// that they build in; the portable one works from tables precomputed from FaceMaskTable.
enum class FaceCodecKernel {
    Portable,    // plain C++, 8 pixels per step through tables precomputed from FaceMaskTable
    Avx2,        // x86-64 AVX2
    Avx512Gfni,  // x86-64 AVX-512 (F, BW, VBMI) with GFNI: one row per step
};

// True when `kernel` can run on this processor (Portable always can).
bool IsFaceCodecKernelAvailable(FaceCodecKernel kernel);

// The implementation DecodePlanarFace and EncodePlanarFace use.
FaceCodecKernel ActiveFaceCodecKernel();

// A short name of the implementation ("Portable", "Avx2", "Avx512Gfni") for reports and test names.
const char* FaceCodecKernelName(FaceCodecKernel kernel);

// The conversions through one given implementation; an unavailable one falls back to Portable.
void DecodePlanarFaceWith(FaceCodecKernel kernel, const PlanarFaceImage& planar,
                          IndexedFaceImage& indexed);
void EncodePlanarFaceWith(FaceCodecKernel kernel, const IndexedFaceImage& indexed,
                          PlanarFaceImage& planar);

}  // namespace marvkao

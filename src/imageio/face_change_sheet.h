// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A picture of the faces that changed against an earlier copy of their file: per face one row
// of three tiles, the original, the face as it is now, and the face with its differing pixels
// marked.

#include <QColor>
#include <QString>
#include <vector>

#include "facedata/face_image.h"
#include "imageio/contact_sheet.h"

namespace marvkao {

struct FaceChange {
    int id = 0;
    IndexedFaceImage original{};
    IndexedFaceImage current{};
};

// The colour of a differing pixel on the third tile; no face colour has it. Pixels that are the
// same are shown faded towards white.
inline constexpr QRgb kChangedPixelMark = 0xFFFF00FF;  // magenta

// The rows for `changes` drawn by RenderContactSheet at `scale` (three columns).
Result<QImage, ContactSheetError> RenderFaceChangeSheet(const std::vector<FaceChange>& changes,
                                                        int scale);

// Renders the picture and saves it at `path` in the format its suffix names, replacing any file
// there; nothing stays behind when the save fails.
Status<ContactSheetError> SaveFaceChangeSheet(const std::vector<FaceChange>& changes, int scale,
                                              const std::string& path);

}  // namespace marvkao

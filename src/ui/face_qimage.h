#pragma once

#include <QImage>

#include "facedata/face_bitmap_info.h"
#include "facedata/face_image.h"

// A 64 x 80 Format_Indexed8 image of `face` with the colour table of `bitmapInfo` (the 8
// colour entries that follow its 40-byte header). Pixel values 8 and above have no colour entry
// of their own and show as colour 0, as they are written. The image owns a copy of the pixels.
QImage FaceToQImage(const marvkao::IndexedFaceImage& face,
                    const marvkao::FaceBitmapInfo& bitmapInfo);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

#include "facedata/face_image.h"

namespace marvkao {

// The 8 face colours as a Qt colour table (opaque), in palette order.
QList<QRgb> FaceColourTable();

// The face as a 64 x 80 Format_Indexed8 image whose colour table is FaceColourTable(). A pixel
// value above 7 becomes 0, as the face file would store it.
QImage FaceToQImage(const IndexedFaceImage& face);

}  // namespace marvkao

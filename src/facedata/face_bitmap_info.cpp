#include "facedata/face_bitmap_info.h"

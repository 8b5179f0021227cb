#include "facedata/face_mask_table.h"

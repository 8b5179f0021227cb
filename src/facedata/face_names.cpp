#include "facedata/face_names.h"

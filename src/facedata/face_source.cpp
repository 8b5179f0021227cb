#include "facedata/face_source.h"

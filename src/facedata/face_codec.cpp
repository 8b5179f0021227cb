#include "facedata/face_codec.h"

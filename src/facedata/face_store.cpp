#include "facedata/face_store.h"

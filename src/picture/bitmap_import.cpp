#include "picture/bitmap_import.h"

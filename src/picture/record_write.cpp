#include "picture/record_write.h"

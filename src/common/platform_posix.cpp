#include "common/platform.h"

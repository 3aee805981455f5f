#include "grid/gridhost.h"

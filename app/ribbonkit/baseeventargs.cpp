#include "ribbonkit/baseeventargs.h"

namespace Ribbon {

// Sizes are given at 96 dpi and this platform draws them 1:1.
double BaseEventArgs::s_dpiRate = 1.0;

} // namespace Ribbon

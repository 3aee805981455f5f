/*
 * Defines the single wrap mode shared program-wide, zero until set.
 */
#include "ribbonkit/ribbontooltip.h"

namespace Ribbon {

int RibbonToolTip::s_wrapMode = 0;

} // namespace Ribbon

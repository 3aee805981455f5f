/*
 * Hands the chosen theme to OfficeStyle and adds no drawing itself.
 */
#include "ribbonkit/ribbonstyle.h"

namespace Ribbon {

RibbonStyle::RibbonStyle(Theme theme)
    : OfficeStyle(theme)
{
}

} // namespace Ribbon

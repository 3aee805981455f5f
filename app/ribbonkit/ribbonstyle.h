#pragma once

#include "ribbonkit/officestyle.h"

namespace Ribbon {

// The application style main() installs; ribbon windows find the theme through it.
class RibbonStyle : public OfficeStyle
{
    Q_OBJECT
public:
    explicit RibbonStyle(Theme theme = Office2013White);
};

} // namespace Ribbon

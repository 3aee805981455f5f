#pragma once

namespace Ribbon {

// Process-wide scale of the kit; the program's picture choices read it.
class BaseEventArgs
{
public:
    static double s_dpiRate;
};

} // namespace Ribbon

#pragma once

namespace Ribbon {

// How the ribbon's tool tips wrap their text; stored for the window that sets it, the tool tips
// themselves are the toolkit's.
class RibbonToolTip
{
public:
    static void setWrapMode(int mode) { s_wrapMode = mode; }
    static int wrapMode() { return s_wrapMode; }

private:
    static int s_wrapMode;
};

} // namespace Ribbon

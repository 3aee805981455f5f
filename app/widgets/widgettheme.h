#pragma once
// Whether the ribbon's dark Office style is active. The ribbon kit owns that
// flag; the widgets read it at every paint through the query the shell installs
// at start-up, so a theme switch shows at the next repaint without any call
// into the widgets. Without a query the light style is in force.

#include <functional>

class WidgetTheme
{
public:
    using DarkQuery = std::function<bool()>;

    static bool isDark();
    // e.g. setDarkQuery([] { return Ribbon::OfficeStyle::s_isOffice2013Dark; });
    // an empty query restores the light style.
    static void setDarkQuery(const DarkQuery &query);
};

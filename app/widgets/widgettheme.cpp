/*
 * Keeps one replaceable query and asks it afresh at each isDark() call.
 */
#include "widgets/widgettheme.h"

namespace {
WidgetTheme::DarkQuery &darkQuery()
{
    static WidgetTheme::DarkQuery query;
    return query;
}
} // namespace

bool WidgetTheme::isDark()
{
    const DarkQuery &query = darkQuery();
    // Calling an empty std::function would throw.
    return query && query();
}

void WidgetTheme::setDarkQuery(const DarkQuery &query) { darkQuery() = query; }

/*
 * Holds the current theme number on top of the Fusion style and turns it into the colours that the
 * kit's widgets paint with. Widgets call colors() while painting, which finds the theme through
 * the application's style object and combines it with the static dark flag. No palette is stored,
 * so a new theme needs just a repaint, which setTheme() schedules for every widget.
 */
#include "ribbonkit/officestyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

namespace Ribbon {

bool OfficeStyle::s_isOffice2013Dark = false;

OfficeStyle::OfficeStyle(Theme theme)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_theme(theme)
{
}

void OfficeStyle::setTheme(Theme theme)
{
    // A number outside the enum, such as one from stored settings, falls back to the first theme:
    // 11 becomes 0, while 10 (Office2013Dark) is kept.
    if (theme < Office2007Blue || theme > Office2013Dark)
        theme = Office2007Blue;
    if (m_theme == theme)
        return;
    // The theme is stored before the repaints are scheduled and the signal goes out, so slots that
    // ask for colours already get the new ones.
    m_theme = theme;
    const auto widgets = QApplication::allWidgets();
    for (QWidget *w : widgets)
        w->update();
    emit themeChanged(theme);
}

// Builds a palette in three layers: light defaults, then the theme's own colours, then the dark
// values over both. The order matters, because each layer overwrites the one before.
OfficeStyle::Colors OfficeStyle::colorsFor(Theme theme, bool dark)
{
    Colors c;
    c.text = QColor(0x26, 0x26, 0x26);
    c.groupTitle = QColor(0x5c, 0x5c, 0x5c);
    c.accentText = Qt::white;
    c.hover = QColor(0xd5, 0xe7, 0xf8);
    c.hoverBorder = QColor(0x9e, 0xc6, 0xea);
    c.pressed = QColor(0xa9, 0xcd, 0xef);
    c.galleryBack = Qt::white;
    c.separatorBack = QColor(0xee, 0xee, 0xee);
    switch (theme) {
    case Office2007Blue:
        c.bar = QColor(0xbf, 0xdb, 0xff);
        c.page = QColor(0xdb, 0xe8, 0xf8);
        c.border = QColor(0x8d, 0xb2, 0xe3);
        c.accent = QColor(0x15, 0x42, 0x8b);
        c.text = QColor(0x15, 0x42, 0x8b);
        c.groupTitle = QColor(0x3e, 0x6a, 0xaa);
        break;
    case Office2007Black:
        c.bar = QColor(0x53, 0x53, 0x53);
        c.page = QColor(0xd7, 0xd7, 0xd7);
        c.border = QColor(0x4c, 0x4c, 0x4c);
        c.accent = QColor(0x30, 0x30, 0x30);
        c.groupTitle = QColor(0x40, 0x40, 0x40);
        break;
    case Office2007Silver:
    case Office2010Silver:
        c.bar = QColor(0xe4, 0xe7, 0xec);
        c.page = QColor(0xf3, 0xf4, 0xf6);
        c.border = QColor(0xa5, 0xac, 0xb5);
        c.accent = theme == Office2010Silver ? QColor(0x2c, 0x5d, 0x9c) : QColor(0x5d, 0x66, 0x73);
        break;
    case Office2007Aqua:
        c.bar = QColor(0xa8, 0xcb, 0xe5);
        c.page = QColor(0xe0, 0xee, 0xf8);
        c.border = QColor(0x7f, 0xa9, 0xcc);
        c.accent = QColor(0x1e, 0x5f, 0x8f);
        break;
    case Windows7Scenic:
        c.bar = QColor(0xda, 0xe6, 0xf3);
        c.page = QColor(0xf5, 0xf8, 0xfc);
        c.border = QColor(0xae, 0xc0, 0xd6);
        c.accent = QColor(0x19, 0x5f, 0xb0);
        break;
    case Office2010Blue:
        c.bar = QColor(0xcf, 0xdd, 0xee);
        c.page = QColor(0xe9, 0xf0, 0xf8);
        c.border = QColor(0x8d, 0xb2, 0xe3);
        c.accent = QColor(0x28, 0x5a, 0xb5);
        break;
    case Office2010Black:
        c.bar = QColor(0x6a, 0x6a, 0x6a);
        c.page = QColor(0xe0, 0xe0, 0xe0);
        c.border = QColor(0x4c, 0x4c, 0x4c);
        c.accent = QColor(0x3c, 0x3c, 0x3c);
        break;
    case Office2013Gray:
        c.bar = QColor(0xe6, 0xe6, 0xe6);
        c.page = QColor(0xf3, 0xf3, 0xf3);
        c.border = QColor(0xc6, 0xc6, 0xc6);
        c.accent = QColor(0x2b, 0x57, 0x9a);
        break;
    case Office2013White:
    case Office2013Dark:
        c.bar = Qt::white;
        c.page = QColor(0xf7, 0xf7, 0xf7);
        c.border = QColor(0xd4, 0xd4, 0xd4);
        c.accent = QColor(0x2b, 0x57, 0x9a);
        break;
    }
    // Either the flag or the theme alone gives the dark look. The accent is not replaced, so
    // Office2007Black with the flag set keeps its 0x30 grey accent on dark surfaces.
    if (dark || theme == Office2013Dark) {
        c.bar = QColor(0x2d, 0x2d, 0x30);
        c.page = QColor(0x44, 0x44, 0x44);
        c.border = QColor(0x5a, 0x5a, 0x5a);
        c.text = QColor(0xe4, 0xe4, 0xe4);
        c.groupTitle = QColor(0xbe, 0xbe, 0xbe);
        c.hover = QColor(0x5a, 0x5a, 0x5e);
        c.hoverBorder = QColor(0x78, 0x78, 0x7e);
        c.pressed = QColor(0x2b, 0x57, 0x9a);
        c.galleryBack = QColor(0x3a, 0x3a, 0x3a);
        c.separatorBack = QColor(0x50, 0x50, 0x50);
    }
    // Taken last so that it follows the border finally chosen, including the dark one.
    c.separator = c.border;
    return c;
}

OfficeStyle::Theme OfficeStyle::currentTheme()
{
    // The cast gives null when the application runs under another style, and the fixed theme below
    // is then used.
    if (auto *style = qobject_cast<OfficeStyle *>(QApplication::style()))
        return style->theme();
    return Office2013White;
}

OfficeStyle::Colors OfficeStyle::colors() { return colorsFor(currentTheme(), s_isOffice2013Dark); }

} // namespace Ribbon

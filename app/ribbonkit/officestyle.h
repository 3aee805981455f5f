#pragma once

#include <QColor>
#include <QProxyStyle>

namespace Ribbon {

// The Office-like application style: a theme number, the dark flag the program's own painting reads,
// and the colours every ribbon widget paints with.
class OfficeStyle : public QProxyStyle
{
    Q_OBJECT
public:
    enum Theme
    {
        Office2007Blue = 0,
        Office2007Black,
        Office2007Silver,
        Office2007Aqua,
        Windows7Scenic,
        Office2010Silver,
        Office2010Blue,
        Office2010Black,
        Office2013White,
        Office2013Gray,
        Office2013Dark
    };
    Q_ENUM(Theme)

    // The colours of one theme, light or dark.
    struct Colors
    {
        QColor bar; // behind the tabs and the quick access bar
        QColor page; // behind the groups of the shown page
        QColor border; // page frame, tab outline
        QColor text; // button and tab captions
        QColor groupTitle; // group captions
        QColor separator; // lines between groups and controls
        QColor accent; // system button, backstage column, checked gallery items
        QColor accentText; // text on the accent colour
        QColor hover; // fill under the pointer
        QColor hoverBorder;
        QColor pressed; // fill of pressed, checked and open buttons
        QColor galleryBack;
        QColor separatorBack; // gallery separator rows
    };

    explicit OfficeStyle(Theme theme = Office2013White);

    Theme getTheme() const { return m_theme; }
    Theme theme() const { return m_theme; }
    void setTheme(Theme theme);

    // Stored only: nothing of the kit animates, and sizes follow the platform's scale.
    void setAnimationEnabled(bool on) { m_animation = on; }
    bool isAnimationEnabled() const { return m_animation; }
    void setDPIAware(bool on) { m_dpiAware = on; }
    bool isDPIAware() const { return m_dpiAware; }

    static Colors colorsFor(Theme theme, bool dark);
    // The colours of the application style's theme (Office 2013 White under another style).
    static Colors colors();
    static Theme currentTheme();

    // True while the dark Office 2013 look is in force; the program sets it with the theme.
    static bool s_isOffice2013Dark;

signals:
    void themeChanged(Ribbon::OfficeStyle::Theme theme);

private:
    Theme m_theme;
    bool m_animation = true;
    bool m_dpiAware = true;
};

} // namespace Ribbon

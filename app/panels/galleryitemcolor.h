#ifndef GALLERYITEMCOLOR_H
#define GALLERYITEMCOLOR_H

#include "format/tlcolor.h"
#include "ribbonkit/ribbongalleryitem.h"

class ThemeColor;
namespace Ribbon {
class RibbonGalleryGroup;
}

// One colour swatch of the ribbon's colour galleries: a filled block that looks the same in
// every state. The static builders append the theme, recent and standard sets to a group.
class GalleryItemColor : public Ribbon::RibbonGalleryItem
{
public:
    GalleryItemColor(const TLColor &color, const QString &caption, bool hasTopSpace, bool topSpace);
    ~GalleryItemColor() override;

    TLColor color() const { return m_color; }

    void draw(QPainter *p, Ribbon::RibbonGallery *gallery, QRect rectItem, bool enabled, bool selected, bool pressed,
        bool checked) override;

    static void addThemeColors(Ribbon::RibbonGalleryGroup *group, const ThemeColor &theme);
    static void addRecentUsedColors(Ribbon::RibbonGalleryGroup *group);
    static void addStandardColors(Ribbon::RibbonGalleryGroup *group);

    // The variant rows and base colours of the theme set: a 10-wide grid, 70 swatches.
    static const int s_themeRows = 7;
    static const int s_themeColumns = 10;
    static const int s_maxRecent = 10;

private:
    bool m_hasTopSpace;
    bool m_topSpace;
    TLColor m_color;
};

#endif

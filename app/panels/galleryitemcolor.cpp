/*
 * Builds colour swatches for a ribbon gallery and fills groups with them from a theme, from the
 * configured recent colours or from a fixed table. The three fill methods append to whatever the
 * group already holds, since none of them clears it. Theme colours go into a swatch as they come,
 * while recent and standard ones pass through plainColor first. The spacing flags given at
 * construction decide both the size hint and the gap left when drawing, so the two must stay in
 * step.
 */
#include "panels/galleryitemcolor.h"

#include "document/tldocument.h"
#include "format/themecolor.h"
#include "format/unitutil.h"
#include "model/tlconfig.h"
#include "ribbonkit/ribbongallerygroup.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

TLColor plainColor(const QColor &colour)
{
    TLColor c = TLColor::defaultColor();
    c.setColor(colour); // reference colour = the colour itself, no theme reference
    return c;
}

} // namespace

GalleryItemColor::GalleryItemColor(const TLColor &color, const QString &caption, bool hasTopSpace, bool topSpace)
    : m_hasTopSpace(hasTopSpace)
    , m_topSpace(topSpace)
    , m_color(color)
{
    setCaption(caption);
    setToolTip(caption);
    const double scale = UnitUtil::dpiScale96();
    // The gap needs both flags and adds its pixel before scaling. At a scale of 1.25 a plain
    // swatch is int(20.0) = 20 high and a spaced one int(21.25) = 21.
    const int height = 16 + (m_hasTopSpace && m_topSpace ? 1 : 0);
    setSizeHint(QSize(int(21 * scale), int(height * scale)));
}

GalleryItemColor::~GalleryItemColor() = default;

void GalleryItemColor::draw(QPainter *p, Ribbon::RibbonGallery *, QRect rectItem, bool, bool, bool, bool)
{
    // The one-pixel gaps to the left (and above a spaced swatch) separate neighbours; the
    // swatch ignores hover and press so the colour reads the same in every state.
    QRect block = rectItem.adjusted(1, 0, 0, 0);
    // Tests the same flags as the constructor: moving only the top edge takes the extra pixel
    // back, so at scale 1 a 17-pixel item still shows a 16-pixel block.
    if (m_hasTopSpace && m_topSpace)
        block.setTop(block.top() + 1);
    p->fillRect(block, m_color.m_color);
}

void GalleryItemColor::addThemeColors(Ribbon::RibbonGalleryGroup *group, const ThemeColor &theme)
{
    if (!group)
        return;
    // Appends row by row, so index 10 is the first colour of the second row. Only the top row is
    // spaced; the others touch the row above.
    for (int row = 0; row < s_themeRows; ++row) {
        for (int colour = 0; colour < s_themeColumns; ++colour) {
            const bool spaced = row == 0;
            group->appendItem(new GalleryItemColor(theme.getColorByPos(colour, row), QString(), spaced, spaced));
        }
    }
}

void GalleryItemColor::addRecentUsedColors(Ribbon::RibbonGalleryGroup *group)
{
    const QStringList &recent = TLDocument::s_config.m_shapeColors;
    if (!group || recent.isEmpty())
        return;
    for (int i = 0; i < recent.size() && i < s_maxRecent; ++i) {
        QColor colour;
        colour.setNamedColor(recent.at(i));
        group->appendItem(new GalleryItemColor(plainColor(colour), QString(), true, true));
    }
}

void GalleryItemColor::addStandardColors(Ribbon::RibbonGalleryGroup *group)
{
    if (!group)
        return;
    struct Standard
    {
        const char *caption;
        int r, g, b;
    };
    static const Standard standards[] = { { QT_TRANSLATE_NOOP("GalleryItemColor", "Dark Red"), 192, 0, 0 },
        { QT_TRANSLATE_NOOP("GalleryItemColor", "Red"), 255, 0, 0 },
        { QT_TRANSLATE_NOOP("GalleryItemColor", "Orange"), 255, 192, 0 },
        { QT_TRANSLATE_NOOP("GalleryItemColor", "Yellow"), 255, 255, 0 },
        { QT_TRANSLATE_NOOP("GalleryItemColor", "Light Green"), 146, 208, 80 },
        { QT_TRANSLATE_NOOP("GalleryItemColor", "Green"), 0, 176, 80 },
        { QT_TRANSLATE_NOOP("GalleryItemColor", "Light Blue"), 0, 176, 240 },
        { QT_TRANSLATE_NOOP("GalleryItemColor", "Blue"), 0, 112, 192 },
        { QT_TRANSLATE_NOOP("GalleryItemColor", "Dark Blue"), 0, 32, 96 },
        { QT_TRANSLATE_NOOP("GalleryItemColor", "Purple"), 112, 48, 160 } };
    for (const Standard &s : standards) {
        // The static table holds the untranslated captions, merely marked for extraction; looking
        // them up on each call gives the language in use at that time.
        const QString caption = QCoreApplication::translate("GalleryItemColor", s.caption);
        group->appendItem(new GalleryItemColor(plainColor(QColor(s.r, s.g, s.b)), caption, true, true));
    }
}

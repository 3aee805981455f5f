#ifndef TLCOLOR_H
#define TLCOLOR_H

#include "tlganttmodule_export.h"

#include <QColor>
#include <QString>

class QDataStream;
class QDomElement;

// A stored colour that may refer to a base colour of the colour theme and be
// tinted or shaded from it; keeps the reference so a theme change can
// re-derive the shown colour while the tint stays.
class TLGANTTMODULE_EXPORT TLColor
{
public:
    // Opaque white without theme reference: what readers start from.
    static TLColor defaultColor();
    // Signed percentage (positive tint, negative shade) to the stored code.
    static int normalizeTint(int percent);

    void setRefColor(const QColor &reference, int themeIndex);
    QColor refColor() const;
    void setColorValues(const QColor &reference, const QColor &shown, int tintPercent, int themeIndex);
    void setTintColor(const QColor &reference, int tintPercent, int themeIndex);
    void modifyTint(int tintPercent);
    void setColor(const QColor &colour);

    bool operator==(const TLColor &other) const;
    bool operator!=(const TLColor &other) const { return !(*this == other); }
    bool isSameInTheme(const TLColor &other) const;

    void saveTo(QDomElement &parent, const QString &name) const;
    void parse(const QDomElement &element);
    void write(QDataStream &stream) const;
    void read(QDataStream &stream);

    QColor m_color; // as shown: the reference with the tint or shade applied, with alpha
    qint32 m_rgb = 0; // reference colour 0xRRGGBB
    qint16 m_themeIndex = 0; // 0 plain, 1..18 base colour index + 1
    qint16 m_tint = 0; // 0 none, 1..100 tint %, 101..200 shade % + 100

private:
    QColor derived(const QColor &reference) const;
};

#endif

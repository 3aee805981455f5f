#ifndef THEMECOLOR_H
#define THEMECOLOR_H

#include "tlganttmodule_export.h"

#include "format/tlcolor.h"

#include <QColor>
#include <QString>

class QDomElement;
class QXmlStreamReader;
class TLPaint;
class TLTextFormat;

// A colour theme: up to 18 base colours, each with six tints or shades, laid
// out as a colour gallery; re-derives the theme references of colours, fills
// and text formats when the theme changes.
class TLGANTTMODULE_EXPORT ThemeColor
{
public:
    static const int s_rowCount = 18;
    static const int s_columnCount = 7;
    static const QColor s_stdColors[10];
    // How many recently used colours head the colour panel; the program points
    // this at its settings. Without it the panel has none.
    static int (*s_recentColorCount)();

    ThemeColor();
    ThemeColor(const QString &name, const QColor *colours, int count);
    ThemeColor(const ThemeColor &other);
    ThemeColor &operator=(const ThemeColor &other);

    void setColors(const QColor *colours, int count);
    void initColors();
    bool operator==(const ThemeColor &other) const;
    bool operator!=(const ThemeColor &other) const { return !(*this == other); }

    TLColor getColorByPos(int row, int column) const;
    TLColor getColorByIdx(int index) const;
    QColor getColorByPos2(int row, int column) const;
    int colorIndex(const QColor &colour) const;
    int panelColorIndex(const QColor &colour) const;
    int panelColorIndex(const QColor &colour, int recentCount) const;

    void updateColorTint(TLColor &target, const QColor &colour) const;
    bool replaceColor(TLColor &colour) const;
    bool applyTextFmt(TLTextFormat &format) const;
    bool applyFillFmt(TLPaint &fill) const;
    void textFmtColorCol(TLTextFormat &format, int number) const;
    void fillFmtColorCol(TLPaint &fill, int number) const;

    void saveTo(QDomElement &parent, unsigned int version) const;
    bool parse(const QDomElement &element, unsigned int version);
    bool parse(QXmlStreamReader &reader, unsigned int version);

    bool m_custom = false;
    qint16 m_id = 0;
    QString m_name;
    qint16 m_tints[s_rowCount][s_columnCount] = {};
    QColor m_colors[s_rowCount][s_columnCount];

private:
    void copyBase(const ThemeColor &other);
};

#endif

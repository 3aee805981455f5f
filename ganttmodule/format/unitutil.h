#ifndef UNITUTIL_H
#define UNITUTIL_H

#include "tlganttmodule_export.h"

#include <QSize>
#include <QSizeF>
#include <QString>

// Measuring units, the screen metrics recorded at start-up and the scale of
// interface sizes designed at 96 dpi. Lengths in pixels are logical pixels at 96 dpi.
class TLGANTTMODULE_EXPORT UnitUtil
{
public:
    // Unit codes equal the XML name ids of the units' names.
    enum eMeasureUnit : unsigned int
    {
        MM = 1,
        CM = 2,
        M = 3,
        KM = 4,
        IN = 5,
        FT_IN = 6,
        FT = 7,
        YD = 8,
        MI = 9,
        PT = 10,
        PICA = 11,
        DIDOT = 12,
        CICERO = 13,
        PX = 14,
        DEG = 15,
        RAD = 16,
        DA = 17
    };

    static double unitToPixel(double value, unsigned int unit);
    static double unitToPixel(double value, const QString &unitName);
    static double pixelToUnit(double pixels, unsigned int unit);
    static double pixelToUnit(double pixels, const QString &unitName);
    static QString unitStr(unsigned int unit);
    static QString incheValtoFeetIncheStr(double inches);
    static QString feetValtoFeetIncheStr(double feet);
    static int preDefinedPage(int pageId, QSizeF &pixelSize, QSizeF &pageSize);
    static double dpiScale96();
    static double dpiScale();
    static bool isSmallImgReal();
    static void initScreen(double logicalDpi, double pixelRatio, QSize screenSize);
    static double from7Val(double value);
    static void timeDelay(int milliseconds);

    static double s_pixelRatio;
    static double s_dpiScale;
    static double s_logicalDpi;
    static double s_pixPerPt;
    static double s_pixPerMM;
    static double s_pixPerMile;
    static double s_pixPerDidot;
    static int s_cacheWidth;
    static int s_cacheHeight;
    static QSize s_screenSize;

private:
    static unsigned int unitFromName(const QString &unitName);
};

// The measuring-unit code as the rest of the program names it.
using eMeasureUnit = UnitUtil::eMeasureUnit;

#endif

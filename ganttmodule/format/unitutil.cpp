/*
 * Converts lengths between units and pixels at 96 to the inch, looks up page sizes, writes feet
 * and inches, and keeps the screen metrics. The conversions and the page lookup share static
 * factors, whose starting values already allow use before initScreen. Unit names are first turned
 * into codes, so the text and the numeric overloads give the same result. timeDelay stands apart
 * and uses none of this state.
 */
#include "format/unitutil.h"

#include "quarkmanager.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>

double UnitUtil::s_pixelRatio = 1.0;
double UnitUtil::s_dpiScale = 1.0;
// initScreen leaves this at 96, so inches, feet and yards do not follow the screen.
double UnitUtil::s_logicalDpi = 96.0;
double UnitUtil::s_pixPerPt = 1.333333333333333;
double UnitUtil::s_pixPerMM = 3.779527559055118;
// 5280 feet * 12 inches * 96 pixels.
double UnitUtil::s_pixPerMile = 6082560.0;
// Takes a Didot point as 0.375 mm: 0.375 * 96 / 25.4 = 1.4173.
double UnitUtil::s_pixPerDidot = 1.417322834645669;
int UnitUtil::s_cacheWidth = 4800;
int UnitUtil::s_cacheHeight = 4800;
QSize UnitUtil::s_screenSize;

// Example: 2 cm gives 2 * 37.795 = 75.59 pixels. Codes without a case, such as PX, DEG or 0,
// return the value unchanged.
double UnitUtil::unitToPixel(double value, unsigned int unit)
{
    switch (unit) {
    case MM:
        return value * s_pixPerMM;
    case CM:
        return value * (s_pixPerMM * 10);
    case M:
        return value * (s_pixPerMM * 1000);
    case KM:
        return value * (s_pixPerMM * 1000000);
    case IN:
        return value * s_logicalDpi;
    case FT_IN: // converts as plain feet; the text form is incheValtoFeetIncheStr's
    case FT:
        return value * (s_logicalDpi * 12);
    case YD:
        return value * (s_logicalDpi * 36);
    case MI:
        return value * s_pixPerMile;
    case PT:
        return value * s_pixPerPt;
    case PICA:
        return value * (s_pixPerPt * 12);
    case DIDOT:
        return value * s_pixPerDidot;
    case CICERO:
        return value * (s_pixPerDidot * 12);
    default:
        return value;
    }
}

// The inverse of unitToPixel; a unit added to one switch must be added to the other, or a round
// trip changes the value.
double UnitUtil::pixelToUnit(double pixels, unsigned int unit)
{
    switch (unit) {
    case MM:
        return pixels / s_pixPerMM;
    case CM:
        return pixels * 0.1 / s_pixPerMM;
    case M:
        return pixels * 0.001 / s_pixPerMM;
    case KM:
        return pixels * 0.000001 / s_pixPerMM;
    case IN:
        return pixels / s_logicalDpi;
    case FT_IN:
    case FT:
        return pixels / (s_logicalDpi * 12);
    case YD:
        return pixels / (s_logicalDpi * 36);
    case MI:
        return pixels / s_pixPerMile;
    case PT:
        return pixels / s_pixPerPt;
    case PICA:
        return pixels / (s_pixPerPt * 12);
    case DIDOT:
        return pixels / s_pixPerDidot;
    case CICERO:
        return pixels / (s_pixPerDidot * 12);
    default:
        return pixels;
    }
}

// Names match without regard to case; only the length units 1 to 13 convert,
// every other name (px, deg, unknown words) leaves the value as it is.
unsigned int UnitUtil::unitFromName(const QString &unitName)
{
    // Works because the unit codes equal the name ids, so the enum cannot be renumbered by itself.
    // Code 0 reaches the default case of both conversions.
    const int id = QuarkManager::quarkFromString(unitName.toLower());
    return (id >= MM && id <= CICERO) ? static_cast<unsigned int>(id) : 0u;
}

double UnitUtil::unitToPixel(double value, const QString &unitName)
{
    return unitToPixel(value, unitFromName(unitName));
}

double UnitUtil::pixelToUnit(double pixels, const QString &unitName)
{
    return pixelToUnit(pixels, unitFromName(unitName));
}

QString UnitUtil::unitStr(unsigned int unit)
{
    // A larger value would not fit the int that quarkToString is given.
    if (unit > static_cast<unsigned int>(INT_MAX))
        return QString();
    return QuarkManager::quarkToString(static_cast<int>(unit));
}

// 30 gives 2'6", -30 gives -2'6", 24 gives 2' and 5 gives 0'5": the feet are written even when
// zero, the inches only when some remain.
QString UnitUtil::incheValtoFeetIncheStr(double inches)
{
    QString text;
    double magnitude = inches;
    if (magnitude < 0) {
        text = QStringLiteral("-");
        magnitude = -magnitude;
    }
    double feet = 0;
    double rest = magnitude;
    if (magnitude >= 12) {
        feet = std::trunc(magnitude / 12);
        rest = magnitude - 12 * feet;
    }
    // Whole feet as an integer text; doubles keep lengths beyond 32 bits defined.
    text += QString::number(feet, 'f', 0) + QLatin1Char('\'');
    // The threshold hides rounding remains, which would otherwise show as a tiny number of inches.
    if (rest > 0.000001)
        text += QStringLiteral("%1").arg(rest) + QLatin1Char('"');
    return text;
}

QString UnitUtil::feetValtoFeetIncheStr(double feet) { return incheValtoFeetIncheStr(feet * 12); }

namespace {
// Sizes are kept in the unit they are defined in; the flag tells inches from millimetres.
struct PageSize
{
    double width;
    double height;
    bool inches;
};

// Portrait sizes by page id; ids 13 and 23 and every id outside 0..60 are A4.
const PageSize kPages[61] = {
    { 8.5, 11, true },
    { 8.5, 13, true },
    { 8.5, 14, true },
    { 7.5, 10.5, true },
    { 5.5, 8.5, true },
    { 4.125, 9.5, true },
    { 3.875, 7.5, true },
    { 11, 17, true },
    { 8.5, 11, true },
    { 17, 22, true },
    { 22, 34, true },
    { 34, 44, true },
    { 297, 420, false },
    { 210, 297, false },
    { 148, 210, false },
    { 250, 354, false },
    { 182, 257, false },
    { 110, 220, false },
    { 162, 229, false },
    { 215, 275, false },
    { 162, 229, false },
    { 176, 250, false },
    { 110, 230, false },
    { 210, 297, false },
    { 8.5, 12, true },
    { 8, 13, true },
    { 146, 215, false },
    { 97, 151, false },
    { 100, 148, false },
    { 148, 200, false },
    { 22, 36, true },
    { 24, 48, true },
    { 24, 60, true },
    { 24, 72, true },
    { 24, 84, true },
    { 24, 96, true },
    { 24, 108, true },
    { 36, 42, true },
    { 36, 60, true },
    { 36, 72, true },
    { 36, 84, true },
    { 36, 96, true },
    { 36, 108, true },
    { 8.5, 10, true },
    { 228.6, 304.8, false },
    { 304.8, 457.2, false },
    { 457.2, 609.6, false },
    { 609.6, 914.4, false },
    { 914.4, 1219.2, false },
    { 762, 1066.8, false },
    { 841, 1189, false },
    { 594, 841, false },
    { 420, 594, false },
    { 707, 1000, false },
    { 728.1, 1030.1, false },
    { 515, 728.1, false },
    { 364, 515, false },
    { 257.1, 364, false },
    { 182, 257.1, false },
    { 1189, 1682, false },
    { 1682, 2378, false },
};
} // namespace

// Returns the unit of pageSize, IN or MM. Id 0 gives 8.5 by 11 inches and 816 by 1056 pixels; id
// 13 gives 210 by 297 mm and about 793.7 by 1122.5 pixels.
int UnitUtil::preDefinedPage(int pageId, QSizeF &pixelSize, QSizeF &pageSize)
{
    const PageSize page = (pageId >= 0 && pageId <= 60) ? kPages[pageId] : PageSize { 210, 297, false };
    pageSize = QSizeF(page.width, page.height);
    const double scale = page.inches ? s_logicalDpi : s_pixPerMM;
    pixelSize = QSizeF(page.width * scale, page.height * scale);
    return page.inches ? IN : MM;
}

double UnitUtil::dpiScale96() { return 1.0; }

double UnitUtil::dpiScale() { return 1.0; }

// A ratio of 1 counts as small, 1.25 does not.
bool UnitUtil::isSmallImgReal() { return s_pixelRatio < 1.1; }

// The first argument is ignored. The test is written as !(ratio > 0) so that it catches NaN along
// with zero and negative ratios.
void UnitUtil::initScreen(double, double pixelRatio, QSize screenSize)
{
    // A screen reporting no usable ratio is taken as an ordinary one rather than
    // dividing the cache size by zero.
    if (!(pixelRatio > 0) || !std::isfinite(pixelRatio))
        pixelRatio = 1.0;
    s_pixelRatio = pixelRatio;
    // A ratio of 2 gives a cache of 2400 by 1600. The cap keeps the cast within int when the ratio
    // is tiny.
    s_cacheWidth = static_cast<int>(std::min(4800 / pixelRatio, 1.0e9));
    s_cacheHeight = static_cast<int>(std::min(3200 / pixelRatio, 1.0e9));
    s_dpiScale = 1.0;
    s_screenSize = screenSize;
    s_pixPerPt = 96.0 / 72.0;
    s_pixPerMM = 96.0 / 25.4;
    s_pixPerMile = 6082560.0;
    s_pixPerDidot = 0.375 * 96.0 / 25.4;
}

// The value counts quarter millimetres: 4 gives 3.78 pixels.
double UnitUtil::from7Val(double value) { return value * s_pixPerMM * 0.25; }

void UnitUtil::timeDelay(int milliseconds)
{
    // An event loop needs an application object; without one the thread simply sleeps.
    if (!QCoreApplication::instance()) {
        if (milliseconds > 0)
            QThread::msleep(static_cast<unsigned long>(milliseconds));
        return;
    }
    if (milliseconds <= 0) {
        // No wait is asked for, but pending events are still handled once.
        QCoreApplication::processEvents();
        return;
    }
    // An event loop with a timer keeps the interface alive without spinning a core.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    // Events are handled during the wait, so slots may run and change the caller's state before
    // this returns.
    loop.exec();
}

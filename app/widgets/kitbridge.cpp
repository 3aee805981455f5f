#include "widgets/kitbridge.h"

#include "format/unitutil.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace {
bool s_dark = false;
double s_dpiRate = 1.0;
QRect s_screenOverride;

// Thin, light scroll bars as every list and scroll area of the program shows them.
const char *const s_scrollBarStyle = "QScrollBar:vertical{background: transparent; width: 8px; margin: 0px;}"
                                     "QScrollBar::handle:vertical{background: #c8c8c8; border-radius: 4px;"
                                     " min-height: 20px;}"
                                     "QScrollBar::handle:vertical:hover{background: #a8a8a8;}"
                                     "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
                                     "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: none;}";

const char *const s_comboBoxStyle = "QComboBox{border: 1px solid #c8c8c8; border-radius: 2px; padding: 1px 4px;"
                                    " background: #ffffff; color: #3c3c3c;}"
                                    "QComboBox:hover{border-color: #2d8cf0;}"
                                    "QComboBox::drop-down{border: none; width: 16px;}";
} // namespace

bool KitBridge::isOffice2013Dark() { return s_dark; }

void KitBridge::setOffice2013Dark(bool dark) { s_dark = dark; }

double KitBridge::ribbonDpiRate() { return s_dpiRate; }

void KitBridge::setRibbonDpiRate(double rate) { s_dpiRate = rate; }

QRect KitBridge::screenGeometry(const QWidget *widget)
{
    if (!s_screenOverride.isNull())
        return s_screenOverride;
    QScreen *screen = nullptr;
    if (widget && widget->window() && widget->window()->windowHandle())
        screen = widget->window()->windowHandle()->screen();
    if (widget && !screen)
        screen = QGuiApplication::screenAt(widget->mapToGlobal(QPoint(0, 0)));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void KitBridge::setScreenGeometryOverride(const QRect &rect) { s_screenOverride = rect; }

QString KitBridge::scrollBarStyle() { return QString::fromLatin1(s_scrollBarStyle); }

QString KitBridge::comboBoxStyle() { return QString::fromLatin1(s_comboBoxStyle); }

QString KitBridge::picturePath(const QString &area, const QString &name)
{
    const bool large = std::abs(UnitUtil::dpiScale96() - 1.0) <= 0.1;
    return QStringLiteral(":/%1/%2/%1/%3").arg(area, large ? QStringLiteral("image32") : QStringLiteral("image"), name);
}

QPixmap KitBridge::picture(const QString &area, const QString &name) { return QPixmap(picturePath(area, name)); }

QPixmap KitBridge::arrowPicture(const QString &area, bool up, int side)
{
    QPixmap arrow = picture(area, up ? QStringLiteral("top.png") : QStringLiteral("down.png"));
    if (!arrow.isNull())
        return arrow;
    arrow = QPixmap(side, side);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(96, 96, 96));
    const double mid = side / 2.0;
    const double tipY = up ? side * 0.3 : side * 0.7;
    const double baseY = up ? side * 0.7 : side * 0.3;
    const QPointF triangle[] = { QPointF(mid, tipY), QPointF(side * 0.2, baseY), QPointF(side * 0.8, baseY) };
    painter.drawPolygon(triangle, 3);
    return arrow;
}

QPixmap KitBridge::rescaled(const QPixmap &pixmap)
{
    const double s = UnitUtil::dpiScale96();
    if (pixmap.isNull() || s == 1.0 || s == 2.0)
        return pixmap;
    return pixmap.scaled(
        int(pixmap.width() / 2 * s), int(pixmap.height() / 2 * s), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

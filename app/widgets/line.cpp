/*
 * Paints a line one pixel wide across or down a widget, or a rule broken by a notch. paintEvent
 * chooses the route: the notched rule when setSeparatorLine has switched it on and left enough
 * height, otherwise drawStyleLine, which follows m_style. Both helpers draw with the painter and
 * pen that paintEvent prepared.
 */
#include "widgets/line.h"

#include "widgets/kitbridge.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

Line::Line(QWidget *parent)
    : QWidget(parent)
    , m_color(160, 160, 160, 150)
{
    setGeometry(0, 0, 300, 1);
}

void Line::setSeparatorLine(bool on, int notchX, int height)
{
    m_separator = on;
    m_notchX = notchX;
    // The quarter is an integer division: height 30 puts the rule at 30 - 7 = 23.
    m_separatorY = height - height / 4;
    setMinimumHeight(height);
    setMaximumHeight(height);
}

// The level rule is drawn without antialiasing so that it stays one crisp pixel; the slanted notch
// needs antialiasing to look smooth.
void Line::drawSeparate(QPainter &painter, QPen &pen, QPainterPath &rule, QPainterPath &notch)
{
    pen.setColor(QColor(120, 120, 120));
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawPath(rule);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawPath(notch);
}

void Line::drawStyleLine(QPainter &painter, QPen &pen)
{
    const int w = width();
    const int h = height();
    // A widget one pixel high has only row 0, and the formula would give floor(1.5) = 1, just
    // outside it. Height 10 gives row 6.
    const int y = h < 2 ? 0 : int(std::floor(h / 2.0 + 1));
    const int x = w < 2 ? 0 : int(std::floor(w / 2.0 + 1));
    const bool dark = KitBridge::isOffice2013Dark();
    switch (m_style) {
    case HorizontalSolid:
    case VerticalSolid:
        if (dark)
            pen.setColor(objectName() == QLatin1String("MenuLine") ? QColor(QStringLiteral("#3b3b3b"))
                                                                   : QColor(QStringLiteral("#414141")));
        painter.setPen(pen);
        if (m_style == HorizontalSolid)
            painter.drawLine(0, y, w, y);
        else
            painter.drawLine(x, 0, x, h);
        break;
    case VerticalGradient: {
        // Fades out at both ends and is strongest at 0.3; m_color and the dark theme play no part
        // here.
        QLinearGradient gradient(0, 0, w, h);
        gradient.setColorAt(0.0, QColor(120, 120, 120, 0));
        gradient.setColorAt(0.1, QColor(120, 120, 120, 50));
        gradient.setColorAt(0.3, QColor(120, 150, 120, 150));
        gradient.setColorAt(0.6, QColor(120, 120, 120, 80));
        gradient.setColorAt(1.0, QColor(120, 120, 120, 0));
        painter.setPen(QPen(QBrush(gradient), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(x, 0, x, h);
        break;
    }
    case HorizontalDashed:
    case VerticalDashed: {
        QColor colour(QStringLiteral("#414141"));
        // Each channel is darkened by 10 and stops at 0, so the default 160 becomes 150. The
        // three-argument colour is opaque, which drops the alpha of m_color.
        if (!dark)
            colour = QColor(qMax(0, m_color.red() - 10), qMax(0, m_color.green() - 10), qMax(0, m_color.blue() - 10));
        pen.setStyle(Qt::DashLine);
        pen.setColor(colour);
        painter.setPen(pen);
        if (m_style == HorizontalDashed)
            painter.drawLine(0, y, w, y);
        else
            painter.drawLine(x, 0, x, h);
        break;
    }
    default:
        break;
    }
}

void Line::paintEvent(QPaintEvent *event)
{
    event->accept();
    QPainter painter(this);
    QPen pen;
    pen.setWidth(1);
    // Height 7 is the least that passes (7 - 1 = 6); a lower separator falls through to the style
    // line.
    if (m_separator && m_separatorY >= 6) {
        const double y = m_separatorY;
        const int x = m_notchX;
        QPainterPath rule;
        rule.moveTo(5, y);
        rule.lineTo(x - 8, y);
        rule.moveTo(x + 7, y);
        rule.lineTo(width(), y);
        QPainterPath notch;
        notch.moveTo(x - 7, y);
        // The tip sits at a third of the rule's depth, rounded: y = 23 gives 8.
        notch.lineTo(x, std::floor(y / 3 + 0.5));
        notch.lineTo(x + 7, y);
        drawSeparate(painter, pen, rule, notch);
        return;
    }
    pen.setColor(m_color);
    drawStyleLine(painter, pen);
}

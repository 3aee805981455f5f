/*
 * Paints and operates a check box in two forms, chosen by the constructor: without a text it is a
 * switch, with one it is a box and label. The mouse handlers record the pressed state and ask for
 * a repaint, and painting derives all geometry afresh from the widget size, the screen scale and
 * the checked and pressed flags. In the switch form the mouse handlers do the toggling themselves,
 * while the box form leaves it to QCheckBox.
 */
#include "widgets/checkbox.h"

#include "format/unitutil.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

CheckBox::CheckBox(QWidget *parent)
    : QCheckBox(parent)
    , m_offColor(204, 204, 204)
    , m_onColor(45, 140, 240)
    , m_markColor(255, 255, 255)
    , m_borderColor(220, 222, 226)
    , m_switchStyle(true)
{
    const double s = UnitUtil::dpiScale96();
    setFixedSize(int(44 * s), int(24 * s));
}

CheckBox::CheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
    , m_offColor(255, 255, 255)
    , m_onColor(45, 140, 240)
    , m_markColor(255, 255, 255)
    , m_borderColor(220, 222, 226)
{
    setMinimumHeight(int(12 * UnitUtil::dpiScale96()));
}

// Fills a shape with half-round ends whose radius is half the height. It runs counterclockwise
// from the right side, with arc angles counted from three o'clock. QRect's right() and bottom()
// lie one pixel inside the width and height, hence the + 1: a 44 by 24 rectangle at the origin
// gives x2 = 43, y2 = 23 and r = 12.
void CheckBox::fillPath(QPainter &painter, const QRect &rect, const QColor &colour)
{
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    const int r = (y2 - y1 + 1) / 2;
    QPainterPath path;
    path.moveTo(x2, y2 - r);
    path.lineTo(x2, y1 + r);
    path.arcTo(QRectF(x2 - 2 * r, y1, 2 * r, 2 * r), 0, 90);
    path.lineTo(x1 + r, y1);
    path.arcTo(QRectF(x1, y1, 2 * r, 2 * r), 90, 90);
    path.lineTo(x1, y2 - r);
    path.arcTo(QRectF(x1, y2 - 2 * r, 2 * r, 2 * r), 180, 90);
    path.lineTo(x2 - r, y2);
    path.arcTo(QRectF(x2 - 2 * r, y2 - 2 * r, 2 * r, 2 * r), 270, 90);
    painter.fillPath(path, QBrush(colour));
}

QRect CheckBox::getBorderRect() const
{
    const int b = int(12 * UnitUtil::dpiScale96());
    const int h = height();
    // The remainder is added so that an odd height puts the box on the lower of the two middle
    // rows: with b = 12, height 24 gives 6 and height 25 gives 7.5, floored to 7.
    const int top = int(std::floor((h - b) / 2.0 + (h % 2)));
    return QRect(contentsMargins().left(), top, b, b);
}

// At scale 1 a 44 by 24 switch has a knob of 22, at x = 2 when off and x = 20 when on, with y = 1.
QRect CheckBox::knobRect() const
{
    const double s = UnitUtil::dpiScale96();
    const int w = width();
    const int h = height();
    const int d = qMin(w / 2, int(h - 2 * s));
    int x = isChecked() ? w - 2 - d : 2;
    const int y = int(std::floor(h / 2.0 - d / 2.0));
    int knobWidth = d;
    // While pressed the knob is half as wide again. When checked it grows to the left, so its
    // right edge stays put: x goes from 20 to 9 and the width from 22 to 33, both ending at 42.
    if (m_pressed) {
        knobWidth = int(1.5 * d);
        if (isChecked())
            x = int(std::floor(x - d / 2.0));
    }
    return QRect(x, y, knobWidth, d);
}

void CheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_switchStyle)
        paintSwitch(painter);
    else
        paintBox(painter);
}

void CheckBox::paintBox(QPainter &painter)
{
    // Kept because the border pen set below would otherwise colour the label.
    const QPen textPen = painter.pen();
    const QRect box = getBorderRect();
    const bool enabled = isEnabled();
    if (enabled && isChecked()) {
        painter.fillRect(box, m_onColor);
    } else {
        if (enabled)
            painter.fillRect(box, m_offColor);
        // A disabled box gets a border but no fill, even when checked, and its mark turns grey.
        painter.setPen(m_borderColor);
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so it
        // is shrunk to stay within the box.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    if (isChecked()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(enabled ? m_markColor : QColor(204, 204, 204), 2));
        const int x1 = box.left();
        const int y1 = box.top();
        const int x2 = box.right();
        const int y2 = box.bottom();
        // For a 12-pixel box at (0, 6) the mark runs from (3, 12) through (4, 15) to (9, 9).
        const QPoint mark[]
            = { QPoint(x1 + 3, (y1 + y2) / 2 + 1), QPoint((x1 + x2) / 2 - 1, y2 - 2), QPoint(x2 - 2, y1 + 3) };
        painter.drawPolyline(mark, 3);
        painter.restore();
    }
    const int left = contentsMargins().left() + box.width() + 5;
    const QRect textRect(left, 0, width() - 2 - left, height());
    QString label = text();
    if (m_elide)
        label = painter.fontMetrics().elidedText(label, Qt::ElideRight, textRect.width());
    painter.setPen(textPen);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, label);
}

void CheckBox::paintSwitch(QPainter &painter)
{
    const double s = UnitUtil::dpiScale96();
    painter.setRenderHint(QPainter::Antialiasing, true);
    fillPath(painter, rect(), isChecked() ? m_onColor : m_offColor);
    const QRect knob = knobRect();
    fillPath(painter, knob, m_markColor);
    if (isChecked()) {
        if (!m_checkText.isEmpty()) {
            // The text starts at 10 and ends 5 short of the knob, both scaled, which is why 15 is
            // taken off.
            const int w = int(knob.left() - 15 * s);
            painter.setPen(Qt::white);
            painter.drawText(QRect(int(10 * s), 0, w, height()), Qt::AlignCenter,
                painter.fontMetrics().elidedText(m_checkText, Qt::ElideRight, w));
        }
    } else if (!m_uncheckText.isEmpty()) {
        const int t = int(knob.left() + knob.width() + 5 * s);
        painter.setPen(QColor(153, 153, 153));
        painter.drawText(QRect(t, 0, width() - t, height()), Qt::AlignCenter,
            painter.fontMetrics().elidedText(m_uncheckText, Qt::ElideRight, width() - t));
    }
    // The text beside the knob may be elided, so the tooltip carries it in full; an empty text
    // clears the tooltip.
    setToolTip(isChecked() ? m_checkText : m_uncheckText);
}

// The switch form does not pass the press on, so QCheckBox starts no click of its own that would
// toggle a second time on release.
void CheckBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    if (m_switchStyle)
        update();
    else
        QCheckBox::mousePressEvent(event);
}

void CheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    if (m_switchStyle) {
        // Emits toggled() but not clicked(), so a listener for mouse use of the switch has to
        // connect to toggled().
        setChecked(!isChecked());
        update();
    } else {
        QCheckBox::mouseReleaseEvent(event);
    }
}

void CheckBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_switchStyle && !m_cursorFlag && !getBorderRect().contains(event->pos()))
        setCursor(Qt::ArrowCursor);
    update();
}

/*
 * Draws a flat horizontal slider and lets a press on the groove jump to that spot. handleRect
 * turns the position into a rectangle and valueAt does the reverse for a mouse point; both must
 * use the same span, or a click would land beside the pointer. With a style sheet, drawing and
 * presses are left to QSlider.
 */
#include "ribbonkit/slider.h"

#include "ribbonkit/officestyle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace Ribbon {

namespace {
    const int kHandle = 10;
}

Slider::Slider(QWidget *parent)
    : Slider(Qt::Horizontal, parent)
{
}

Slider::Slider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
{
    setAttribute(Qt::WA_Hover);
}

QSize Slider::sizeHint() const { return orientation() == Qt::Horizontal ? QSize(100, 18) : QSize(18, 100); }

QRect Slider::handleRect() const
{
    // The handle's leading edge travels the length less one handle: 100 wide gives a span of 90,
    // so the middle value puts the handle at 45. sliderPosition() follows a drag even when
    // tracking is off.
    const int span = (orientation() == Qt::Horizontal ? width() : height()) - kHandle;
    const int pos = QStyle::sliderPositionFromValue(minimum(), maximum(), sliderPosition(), span, invertedAppearance());
    if (orientation() == Qt::Horizontal)
        return QRect(pos, (height() - kHandle) / 2, kHandle, kHandle);
    // Widget y grows downwards, so the position is subtracted to put the minimum at the bottom.
    return QRect((width() - kHandle) / 2, span - pos, kHandle, kHandle);
}

int Slider::valueAt(const QPoint &point) const
{
    const int span = (orientation() == Qt::Horizontal ? width() : height()) - kHandle;
    // Half a handle is taken off so that its centre lands under the pointer. Points in the outer 5
    // pixels fall outside the span and give the end values.
    const int at = orientation() == Qt::Horizontal ? point.x() - kHandle / 2 : span - (point.y() - kHandle / 2);
    return QStyle::sliderValueFromPosition(minimum(), maximum(), at, span, invertedAppearance());
}

void Slider::mousePressEvent(QMouseEvent *event)
{
    // A click on the groove jumps there, as the ribbon's zoom slider does.
    if (styleSheet().isEmpty() && event->button() == Qt::LeftButton && !handleRect().contains(event->pos())) {
        setValue(valueAt(event->pos()));
        triggerAction(SliderMove);
    }
    QSlider::mousePressEvent(event);
}

void Slider::paintEvent(QPaintEvent *event)
{
    if (!styleSheet().isEmpty() || orientation() != Qt::Horizontal)
        return QSlider::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const OfficeStyle::Colors c = OfficeStyle::colors();
    const QRect handle = handleRect();
    const int y = height() / 2;
    // The groove is inset by half a handle, so its ends match the handle's centre at both
    // extremes.
    p.fillRect(QRect(kHandle / 2, y - 1, width() - kHandle, 2), c.border);
    p.fillRect(QRect(kHandle / 2, y - 1, handle.center().x() - kHandle / 2, 2), isEnabled() ? c.accent : c.border);
    p.setPen(isEnabled() ? c.accent.darker(110) : c.border);
    p.setBrush(underMouse() && isEnabled() ? c.accent.lighter(140) : c.galleryBack);
    p.drawEllipse(QRectF(handle).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace Ribbon

/*
 * Joins a slider with a minus and a plus button and keeps the value in the slider alone. The
 * buttons call stepDown and stepUp, which work out a target and set it on the slider; its
 * valueChanged signal is passed on as the pane's own. Dragging, stepping and setValue therefore
 * all report through the same signal, and only when the value really changes.
 */
#include "ribbonkit/ribbonsliderpane.h"

#include "ribbonkit/slider.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace Ribbon {

namespace {
    // Draws a minus or plus sign when no picture was given.
    QIcon signIcon(bool plus)
    {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.6));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.drawLine(QPointF(5, 8), QPointF(11, 8));
        if (plus)
            p.drawLine(QPointF(8, 5), QPointF(8, 11));
        return QIcon(pm);
    }
} // namespace

RibbonSliderPane::RibbonSliderPane(QWidget *parent)
    : QWidget(parent)
    , m_slider(new Slider(Qt::Horizontal, this))
    , m_minus(new QToolButton(this))
    , m_plus(new QToolButton(this))
{
    for (QToolButton *b : { m_minus, m_plus }) {
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(14, 14));
        // Holding a button down repeats clicked, so the value keeps stepping until the button is
        // released.
        b->setAutoRepeat(true);
    }
    m_minus->setIcon(signIcon(false));
    m_plus->setIcon(signIcon(true));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_minus);
    // The stretch gives the slider all spare width, including that of the buttons when they are
    // hidden.
    layout->addWidget(m_slider, 1);
    layout->addWidget(m_plus);
    connect(m_minus, &QToolButton::clicked, this, &RibbonSliderPane::stepDown);
    connect(m_plus, &QToolButton::clicked, this, &RibbonSliderPane::stepUp);
    connect(m_slider, &QSlider::valueChanged, this, &RibbonSliderPane::valueChanged);
}

void RibbonSliderPane::setRange(int minimum, int maximum) { m_slider->setRange(minimum, maximum); }

int RibbonSliderPane::minimum() const { return m_slider->minimum(); }

int RibbonSliderPane::maximum() const { return m_slider->maximum(); }

void RibbonSliderPane::setSingleStep(int step)
{
    m_slider->setSingleStep(step);
    // Page moves are made as large as single ones.
    m_slider->setPageStep(step);
}

int RibbonSliderPane::singleStep() const { return m_slider->singleStep(); }

void RibbonSliderPane::setValue(int value) { m_slider->setValue(value); }

int RibbonSliderPane::value() const { return m_slider->value(); }

void RibbonSliderPane::setScrollButtons(bool on)
{
    m_minus->setVisible(on);
    m_plus->setVisible(on);
}

void RibbonSliderPane::setScrollButtonIcons(const QIcon &minus, const QIcon &plus)
{
    // A null icon leaves the present picture, so either one can be replaced alone.
    if (!minus.isNull())
        m_minus->setIcon(minus);
    if (!plus.isNull())
        m_plus->setIcon(plus);
}

// A step lands on the next multiple of the step, so 95 + 10 gives 100 rather than 105.
void RibbonSliderPane::stepDown()
{
    // At least 1, because a step of 0 would divide by zero in the remainder below.
    const int step = qMax(1, singleStep());
    const int v = value();
    // Steps are counted from the minimum, not from zero: with minimum 25 and step 10, a value of
    // 40 has offset 5 and goes down to 35.
    const int offset = (v - minimum()) % step;
    setValue(qMax(minimum(), v - (offset != 0 ? offset : step)));
}

void RibbonSliderPane::stepUp()
{
    const int step = qMax(1, singleStep());
    const int v = value();
    const int offset = (v - minimum()) % step;
    // On a step the offset is 0 and a full step is added. The last step may be shorter: with range
    // 0 to 100 and step 30, 90 goes to 100, and stepDown then returns to 90.
    setValue(qMin(maximum(), v + step - offset));
}

} // namespace Ribbon

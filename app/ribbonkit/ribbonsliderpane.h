#pragma once

#include <QWidget>

class QToolButton;

namespace Ribbon {

class Slider;

// A slider between a minus and a plus button, as the zoom control of a status bar.
class RibbonSliderPane : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonSliderPane(QWidget *parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const;
    int maximum() const;
    void setSingleStep(int step);
    int singleStep() const;
    void setValue(int value);
    int value() const;
    // Shows or hides the minus and plus buttons; their pictures may be given.
    void setScrollButtons(bool on);
    void setScrollButtonIcons(const QIcon &minus, const QIcon &plus);

    Slider *slider() const { return m_slider; }
    QToolButton *minusButton() const { return m_minus; }
    QToolButton *plusButton() const { return m_plus; }

public slots:
    void stepDown();
    void stepUp();

signals:
    void valueChanged(int value);

private:
    Slider *m_slider;
    QToolButton *m_minus;
    QToolButton *m_plus;
};

} // namespace Ribbon

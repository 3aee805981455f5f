#pragma once
// The separator drawn between groups of controls: a horizontal or vertical line,
// solid, dashed or fading, or a rule with an upward notch pointing at a spot.

#include <QColor>
#include <QWidget>

class QPainterPath;

class Line : public QWidget
{
    Q_OBJECT
public:
    enum Style
    {
        HorizontalSolid = 0,
        VerticalSolid = 1,
        VerticalGradient = 2,
        HorizontalDashed = 3,
        VerticalDashed = 4
    };

    explicit Line(QWidget *parent = nullptr);

    void setSeparatorLine(bool on, int notchX, int height);
    void drawStyleLine(QPainter &painter, QPen &pen);
    void drawSeparate(QPainter &painter, QPen &pen, QPainterPath &rule, QPainterPath &notch);

    int m_style = HorizontalDashed;
    QColor m_color;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_separator = false;
    int m_notchX = 0;
    double m_separatorY = 0;
};

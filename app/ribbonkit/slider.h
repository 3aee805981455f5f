#pragma once

#include <QSlider>

namespace Ribbon {

// A flat slider: a thin groove, the filled part in the accent colour and a round handle. A style
// sheet set by the caller takes over the drawing.
class Slider : public QSlider
{
    Q_OBJECT
public:
    explicit Slider(QWidget *parent = nullptr);
    explicit Slider(Qt::Orientation orientation, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRect handleRect() const;
    int valueAt(const QPoint &pos) const;
};

} // namespace Ribbon

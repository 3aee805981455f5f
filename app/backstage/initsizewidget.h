#pragma once
// A plain widget that asks for 244 x 500 where a layout leaves the choice to it.

#include <QWidget>

class InitSizeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit InitSizeWidget(QWidget *parent = nullptr);

    QSize sizeHint() const override { return QSize(244, 500); }
};

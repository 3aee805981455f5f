#pragma once

#include <QWidget>

namespace Ribbon {

// One page of the backstage view; its window title is the caption of its entry.
class RibbonBackstagePage : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonBackstagePage(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Ribbon

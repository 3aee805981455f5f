#pragma once

#include <QMenu>

namespace Ribbon {

// A drop-down panel that can hold widgets (galleries) as well as actions.
class OfficePopupMenu : public QMenu
{
    Q_OBJECT
public:
    explicit OfficePopupMenu(QWidget *parent = nullptr);

    static OfficePopupMenu *createPopupMenu(QWidget *parent = nullptr);
    QAction *addWidget(QWidget *widget);
};

} // namespace Ribbon

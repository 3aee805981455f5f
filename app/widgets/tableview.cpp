#include "widgets/tableview.h"

#include "widgets/nofocusdelegate.h"
#include "widgets/stylesheets.h"

#include "format/unitutil.h"

#include <QHeaderView>
#include <QScrollBar>

TableView::TableView(bool tallRows, QWidget *parent)
    : QTableView(parent)
{
    const double s = UnitUtil::dpiScale96();
    const int rowHeight = tallRows ? int(23 * s) : int(20 * s);
    // The header would otherwise hold rows to the height of its own font.
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionsClickable(false);
    setItemDelegate(new NoFocusDelegate(this));
    setGridStyle(Qt::NoPen);
    setShowGrid(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalScrollBar()->setStyleSheet(StyleSheets::scrollBar());
    // The hover preview of the size and font lists needs every row the mouse enters.
    setMouseTracking(true);
}

void TableView::leaveEvent(QEvent *event)
{
    emit leaveView();
    QWidget::leaveEvent(event);
}

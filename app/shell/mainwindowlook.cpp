// The window's look beyond its commands: the working calendar view, the font boxes of the
// Format Font group, the check marks of the view buttons, the first placement on the
// screen, and what the working-time, resource and hyperlink dialogs ask of the window.
#include "shell/mainwindow.h"

#include "widgets/clock.h"
#include "widgets/sizecombobox.h"
#include "widgets/tlfontcombobox.h"

#include "chart/ganttgraphicsview.h"
#include "dialogs/calendarwidget.h"
#include "grid/gttreeview.h"
#include "reports/customview.h"
#include "reports/reportsview.h"
#include "ribbonkit/ribbonbackstageview.h"

#include "document/tldocument.h"
#include "format/unitutil.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// This month above the next one, in a scroll area.
QScrollArea *makeMonths()
{
    auto *area = new QScrollArea;
    auto *months = new QWidget;
    // At least 300 wide, and as wide as a month needs: a narrower page cut off Saturday.
    months->setMinimumWidth(300);
    auto *column = new QVBoxLayout(months);
    column->setContentsMargins(10, 10, 10, 10);
    // Shown, never edited: the working time is edited in the working-hours dialog.
    for (int i = 0; i < 2; ++i) {
        auto *calendar = new CalendarWidget(months);
        calendar->setSelectionMode(QCalendarWidget::NoSelection);
        const QDate month = Clock::today().addMonths(i);
        calendar->setCurrentPage(month.year(), month.month());
        column->addWidget(calendar);
    }
    months->adjustSize();
    area->setWidget(months);
    return area;
}
} // namespace

QTableWidget *MainWindow::createCalendarView()
{
    // The months are made when the view is first shown (fitCalendarCell): a start shows
    // another view, and two calendars are a good part of making the window.
    auto *table = new QTableWidget(8, 7, this);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    table->setSpan(0, 0, 9, 1);
    table->verticalHeader()->hide();
    table->setColumnWidth(1, 250);
    table->setRowHeight(1, 250);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->setHorizontalHeaderLabels({ QStringLiteral("1") });
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

void MainWindow::fitCalendarCell(QTableWidget *table)
{
    // The table cannot measure its cell widget, and a month knows its height only once it
    // is polished: the cell is sized to both months whenever the view is shown.
    if (table && !table->cellWidget(0, 0))
        table->setCellWidget(0, 0, makeMonths());
    auto *area = table ? qobject_cast<QScrollArea *>(table->cellWidget(0, 0)) : nullptr;
    QWidget *months = area ? area->widget() : nullptr;
    if (!months)
        return;
    for (CalendarWidget *calendar : months->findChildren<CalendarWidget *>()) {
        calendar->ensurePolished();
        calendar->adjustSize();
    }
    months->layout()->activate();
    months->adjustSize();
    const QSize content = months->size();
    table->setColumnWidth(0, content.width() + area->verticalScrollBar()->sizeHint().width() + 4);
    const int rowHeight = (content.height() + 4) / table->rowCount() + 1;
    for (int row = 0; row < table->rowCount(); ++row)
        table->setRowHeight(row, rowHeight);
}

void MainWindow::fitGridShare()
{
    if (!m_treeView || !m_ganttSplitter || m_ganttSplitter->isHidden() || !m_currentDoc)
        return;
    const QList<int> sizes = m_ganttSplitter->sizes();
    if (sizes.size() != 2)
        return;
    const int total = sizes.at(0) + sizes.at(1);
    // The frame, and a vertical scroll bar if the grid ever shows one of its own.
    const int chrome = m_treeView->width() - m_treeView->viewport()->width();
    // The ID and name columns whole: a narrower grid scrolls the ID column away as soon as
    // a name cell is edited, to keep the cell in view.
    const int needed = int(m_treeView->columnX(1)) + chrome;
    if (total < 2 * needed)
        return;
    int wanted = qMax(sizes.at(0), needed);
    if (!m_gridShareByUser) {
        // A column cut by the splitter reads as a fault: the grid ends on a column's edge.
        wanted = needed;
        for (int c = 2; c < m_treeView->columnCount(); ++c) {
            const int right = int(m_treeView->columnX(c)) + chrome;
            if (right > total / 2)
                break;
            wanted = right;
        }
    }
    if (wanted == sizes.at(0))
        return;
    m_ganttSplitter->setSizes({ wanted, total - wanted });
    m_treeView->updateSceneWidth();
}

QRect MainWindow::defaultGeometry(const QRect &available)
{
    const double s = UnitUtil::dpiScale96();
    QRect placed(int(140 * s), int(120 * s), int(1670 * s), int(840 * s));
    // Without a window manager the first show cannot maximise the window: it must fit as
    // it stands.
    return storedGeometry(placed, available);
}

QRect MainWindow::storedGeometry(const QRect &stored, const QRect &available)
{
    if (!available.isValid())
        return stored;
    // A stored size larger than the screen the window opens on (another monitor then, or a
    // damaged file) is cut to it, and the window is moved back onto the screen.
    QRect placed(stored.topLeft(), stored.size().boundedTo(available.size()));
    if (placed.right() > available.right())
        placed.moveRight(available.right());
    if (placed.bottom() > available.bottom())
        placed.moveBottom(available.bottom());
    if (placed.left() < available.left())
        placed.moveLeft(available.left());
    if (placed.top() < available.top())
        placed.moveTop(available.top());
    return placed;
}

QColor MainWindow::reportTitleColor() const { return CustomView::s_titleColor; }

void MainWindow::setReportTitleColor(const QColor &colour)
{
    CustomView::s_titleColor = colour;
    if (m_reportsView)
        m_reportsView->viewport()->update();
}

void MainWindow::setChartUnits(int majorUnit, int minorUnit)
{
    if (m_ganttView)
        m_ganttView->setUnits(majorUnit, minorUnit);
}

void MainWindow::setOptionsCurrency(int index)
{
    // The Options page's currency box follows the resource sheet's choice.
    if (m_currencyCombo && index >= 0 && index < m_currencyCombo->count())
        m_currencyCombo->setCurrentIndex(index);
}

void MainWindow::revealGridColumn(int columnKey)
{
    if (!m_treeView || !m_currentDoc || !m_currentDoc->m_rowColumn)
        return;
    const int column = m_currentDoc->m_rowColumn->getColumnByName(RowColumnData::s_columnNames.value(columnKey));
    if (column < 0)
        return;
    m_treeView->updateSceneWidth();
    QScrollBar *bar = m_treeView->horizontalScrollBar();
    const int v = bar->value();
    const int x = column > 0 ? int(m_treeView->columnX(column - 1)) : 0;
    const int w = int(m_treeView->columnWidth(column));
    if (v > x)
        bar->setValue(x);
    else if (x + w >= v + m_treeView->width())
        bar->setValue(x + w + 5 - m_treeView->width());
}

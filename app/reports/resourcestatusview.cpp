/*
 * Builds the usage table beside the resource table: a column for each period of the current time
 * unit and, for each row on the left, one row per shown kind. A rebuild runs one way: the tasks'
 * range gives the period dates, these give the bounds and heads, and the left table's rows give
 * the rows here. A new unit takes the whole path through updateInternalData(), a change of kinds
 * only rebuildRows(). The left rows get their heights from here so that both tables line up. Cells
 * belong to blocks and not to rows, so releaseCells() comes before the rows are dropped.
 */
#include "reports/resourcestatusview.h"

#include "reports/reportshost.h"
#include "reports/resourcetableview.h"

#include "document/customtable.h"
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "tlversion.h"
#include "widgets/clock.h"
#include "widgets/custommenu.h"
#include "widgets/stylesheets.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>

QMap<int, QString> ResourceStatusView::s_rightResViewNames;

namespace {
const double kColumnWidth = 100.0;
const double kHeadHeight = 40.0;

QDateTime midnightOf(const QDate &date) { return QDateTime(date, QTime(0, 0)); }
} // namespace

ResourceStatusView::ResourceStatusView(QGraphicsScene *scene, ReportsHost *host, QWidget *parent)
    : CustomView(scene, host, parent)
{
    if (!m_table)
        return;
    m_isCenter = false;
    m_canMoveColumn = false;
    m_canResizeColumn = true;
    m_rightMargin = 0.0;
    m_lineColor = QColor(180, 180, 180);
    setMouseTracking(true);
    verticalScrollBar()->setStyleSheet(StyleSheets::scrollBar());
    horizontalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:horizontal{height: 8px;background-color:#EDEDED;}QScrollBar::handle:horizontal{background-color:"
        "#BFBFBF;border-radius:4px;}QScrollBar::add-line:horizontal{height:0px;}QScrollBar::sub-line:horizontal{"
        "height:0px;}"));
    // Key 0 is the kind shown at first. The loop below checks the same key, so the menu and this
    // list start in agreement.
    m_showKinds << s_rightResViewNames.value(0);
    // The menu has no parent that would delete it, so the destructor does.
    m_infoMenu = new CustomMenu(nullptr);
    connect(m_infoMenu, &QMenu::triggered, this, &ResourceStatusView::informatSlot);
    for (int key : { 0, 2, 1, 3, 4, 5, 6 }) {
        auto *action = new QAction(s_rightResViewNames.value(key), this);
        action->setCheckable(true);
        action->setChecked(key == 0);
        m_infoMenu->addAction(action);
    }
    m_infoMenu->addSeparator();
    auto *today = new QAction(tr("Show Today Line"), this);
    today->setCheckable(true);
    m_infoMenu->addAction(today);
    // Triggering this action also reaches informatSlot() through the menu's signal; that slot
    // recognises it by its text and ignores it.
    connect(today, &QAction::triggered, this, &ResourceStatusView::showToDayLine);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ResourceStatusView::verScrollBarChange);
}

ResourceStatusView::~ResourceStatusView()
{
    // Empties the rows' cell lists while the blocks that own the cells still exist.
    releaseCells();
    clearMajorHeads();
    delete m_infoMenu;
}

QMenu *ResourceStatusView::kindMenu() const { return m_infoMenu; }

void ResourceStatusView::setTableView(ResourceTableView *view)
{
    m_tableView = view;
    m_leftTable = view ? view->table() : nullptr;
    // Sets the link back only where it is missing, which ends the exchange should setStatusView()
    // call here in turn.
    if (view && view->statusView() != this)
        view->setStatusView(this);
}

// Start dates of the periods of a unit; a unit not listed reads as hours. The result refers to a
// member, so its contents change when the range is rebuilt.
const QList<QDateTime> &ResourceStatusView::periodDates(int unit) const
{
    switch (unit) {
    case TLTaskInfo::Year:
        return m_yearDates;
    case TLTaskInfo::Quarter:
        return m_quarterDates;
    case TLTaskInfo::Month:
        return m_monthDates;
    case TLTaskInfo::Week:
        return m_weekDates;
    case TLTaskInfo::Day:
        return m_dayDates;
    default:
        return m_hourDates;
    }
}

void ResourceStatusView::updateResourceStatusView()
{
    if (!m_table || !document() || !m_tableView)
        return;
    m_leftTable = m_tableView->table();
    // Both point to rows of an earlier state and are dropped before the rebuild.
    m_fillRow = nullptr;
    m_frameRow = nullptr;
    updateInternalData();
    updateActZoom();
}

void ResourceStatusView::clearCaches()
{
    // Given back whole: a hash keeps its buckets when merely cleared.
    m_fullSpans = {};
    m_actualSpans = {};
    m_resourceTasks = {};
    m_rowValues = {};
    m_rowResources = {};
}

void ResourceStatusView::updateInternalData()
{
    if (!m_table || !document())
        return;
    horizontalScrollBar()->setValue(0);
    // Scrolls the table view back as well, through verScrollBarChange().
    verticalScrollBar()->setValue(0);
    clearCaches();
    // The order is fixed: the heads are made from the dates the range produces, and the rows are
    // measured and filled against those heads.
    updateRange();
    initHeadItem();
    rebuildRows();
    updateInitiShowPosition();
}

// Rebuilds the rows while keeping range and heads, which is enough when only the shown kinds
// change. Hidden heads add nothing to the width, and the height comes from laying out the rows.
void ResourceStatusView::rebuildRows()
{
    initTableRow();
    updateTableRowData();
    updateOverStyle();
    double width = 0.0;
    for (const HeadItem *head : qAsConst(m_table->m_heads))
        width += head->m_hidden ? 0.0 : head->m_width;
    m_table->m_width = width;
    m_table->m_height = updateTableRowY();
    updateSceneSize();
    repaintViewport();
}

void ResourceStatusView::updateRange()
{
    TLDocument *doc = document();
    if (!m_table || !doc || !doc->m_taskCollection)
        return;
    // If no task has a resource, the range starts out as the present moment and is only adjusted
    // to the unit below.
    unsigned int start = unsigned(Clock::now().toSecsSinceEpoch());
    unsigned int finish = start;
    bool first = true;
    for (const TLTaskInfo *task : doc->taskList()) {
        if (!task || !task->isHaveResource())
            continue;
        // The first task replaces the present moment and is not compared with it; otherwise a
        // project lying wholly in the past would stretch to today.
        start = first ? task->Start : qMin(start, task->Start);
        finish = first ? task->Finish : qMax(finish, task->Finish);
        first = false;
    }
    start = unsigned(doc->m_taskCollection->updateMinDateStartSecs(start, m_unit));
    finish = unsigned(doc->m_taskCollection->updateMaxDateFinishSecs(finish, m_unit));
    m_startSecs = start;
    m_finishSecs = finish;
    setStDateToFiDate(QDateTime::fromSecsSinceEpoch(start), QDateTime::fromSecsSinceEpoch(finish));
    // The hour list is derived from the day list, so it comes after it, and it is built only for
    // the unit that shows it.
    if (m_unit == TLTaskInfo::Hour)
        rebuildHourDates();
    // The extra column is the information column. Five periods make 600 px; in a view 800 px wide
    // that is below 830, so the range is lengthened to fill the view.
    const double width = kColumnWidth * periodDates(m_unit).size() + kColumnWidth;
    if (width <= this->width() + 30)
        updateTooSmallTotalWidth(width);
    // Comes last because the steps above may still change the dates the bounds are taken from.
    rebuildBounds();
}

// Walks the range day by day, both ends included, and records each period that begins on that day,
// at midnight. A period already running at the start is not recorded: 15 January to 10 April gives
// the months February, March and April and the quarter from 1 April, but no year.
void ResourceStatusView::setStDateToFiDate(const QDateTime &start, const QDateTime &finish)
{
    m_yearDates.clear();
    m_quarterDates.clear();
    m_monthDates.clear();
    m_weekDates.clear();
    m_dayDates.clear();
    if (finish.date().year() < start.date().year())
        return;
    for (QDate d = start.date(); d <= finish.date(); d = d.addDays(1)) {
        const QDateTime at = midnightOf(d);
        m_dayDates.append(at);
        if (d.dayOfWeek() == Qt::Monday)
            m_weekDates.append(at);
        if (d.day() == 1) {
            m_monthDates.append(at);
            // True for months 1, 4, 7 and 10.
            if ((d.month() - 1) % 3 == 0)
                m_quarterDates.append(at);
            if (d.month() == 1)
                m_yearDates.append(at);
        }
    }
}

void ResourceStatusView::rebuildHourDates()
{
    m_hourDates.clear();
    TLDocument *doc = document();
    if (!doc)
        return;
    const int firstHour = TLTaskInfo::startOrFinishHour(doc, true);
    const int lastHour = TLTaskInfo::startOrFinishHour(doc, false);
    // Leaves out the first and the last day of the range. With working hours from 8 to 17, five
    // days give three days of nine hours each, so 27 columns.
    for (int i = 1; i + 1 < m_dayDates.size(); ++i) {
        for (int h = firstHour; h < lastHour; ++h) {
            const QDateTime clock(m_dayDates.at(i).date(), QTime(h, 0));
            // The list holds task time, not clock time; initHeadItem() converts back before it
            // reads the hour.
            const unsigned int taskTime = TLTaskInfo::secsHourTransDay(doc, unsigned(clock.toSecsSinceEpoch()));
            m_hourDates.append(QDateTime::fromSecsSinceEpoch(taskTime));
        }
    }
}

// Keeps the period starts as plain seconds, at the same index as the dates, for the search in
// selected().
void ResourceStatusView::rebuildBounds()
{
    const QList<QDateTime> &dates = periodDates(m_unit);
    m_bounds.clear();
    m_bounds.reserve(dates.size());
    for (const QDateTime &date : dates)
        m_bounds.append(unsigned(date.toSecsSinceEpoch()));
}

void ResourceStatusView::updateTooSmallTotalWidth(double width)
{
    TLDocument *doc = document();
    if (!doc || !doc->m_taskCollection || width <= 0.0)
        return;
    // Lengthens the range in proportion to the missing width: 600 px in a view of 800 px gives a
    // factor of 860 / 600, about 1.43. The product is taken in double because seconds times pixels
    // soon exceeds 32 bits.
    double finish = m_startSecs + double(m_finishSecs - m_startSecs) * (this->width() + 60) / width;
    m_finishSecs = unsigned(doc->m_taskCollection->updateMaxDateFinishSecs(unsigned(finish), m_unit));
    setStDateToFiDate(QDateTime::fromSecsSinceEpoch(m_startSecs), QDateTime::fromSecsSinceEpoch(m_finishSecs));
    rebuildHourDates();
}

void ResourceStatusView::clearMajorHeads()
{
    qDeleteAll(m_majorHeads);
    m_majorHeads.clear();
}

// Null where no label begins at that column, which is the usual case for units finer than a year.
MajorHeadItem *ResourceStatusView::getMajorHeadItemBycolumn(int column) const
{
    for (MajorHeadItem *item : m_majorHeads) {
        if (item->m_column == column)
            return item;
    }
    return nullptr;
}

void ResourceStatusView::initHeadItem()
{
    TLDocument *doc = document();
    if (!m_table || !doc || !doc->m_taskCollection)
        return;
    // May point to one of the heads that are about to be dropped.
    m_operHeadItem = nullptr;
    m_table->clearHeadItemList();
    clearMajorHeads();
    auto *info = new HeadItem;
    info->m_name = tr("Information");
    info->m_width = kColumnWidth;
    m_table->m_heads.append(info);

    const QString longFormat = DataFormat::deftDateFormat();
    QString shortFormat = longFormat;
    // Only this long English format has a shorter form for the heads; other formats are used
    // unchanged.
    if (longFormat == QLatin1String("dddd,MMMM dd,yyyy") && TLVersion::s_locale.language() == QLocale::English)
        shortFormat = QStringLiteral("ddd,MMM dd,yyyy");
    const auto text
        = [](const QDateTime &d, const QString &format) { return DataFormat::toLocalDateString(d, format); };
    const auto addMajor = [this](const QString &label, int column, double x) {
        auto *item = new MajorHeadItem;
        item->m_text = label;
        item->m_column = column;
        item->m_x = x;
        m_majorHeads.append(item);
    };

    const QList<QDateTime> &dates = periodDates(m_unit);
    const int firstHour = TLTaskInfo::startOrFinishHour(doc, true);
    for (int i = 0; i < dates.size(); ++i) {
        const QDateTime &d = dates.at(i);
        // Column 0 is the information column, so the first period is column 1 and begins at x =
        // 100.
        const int column = i + 1;
        const double x = kColumnWidth * column;
        auto *head = new HeadItem;
        head->m_width = kColumnWidth;
        head->m_pos = QPointF(x, 0.0);
        head->m_column = column;
        // Each unit names its own head and adds a major label where a larger period begins:
        // January above quarters, a quarter's first month above months, Monday above days, the
        // first working hour above hours. A year column always has one. Weeks get theirs after the
        // loop, because a month can begin inside a week.
        switch (m_unit) {
        case TLTaskInfo::Year:
            head->m_name = text(d, shortFormat);
            addMajor(d.toString(QStringLiteral("yyyy")), column, x);
            break;
        case TLTaskInfo::Quarter:
            // April gives (4 - 1) / 3 + 1 = 2, so Q2.
            head->m_name = QStringLiteral("Q%1").arg((d.date().month() - 1) / 3 + 1);
            if (d.date().month() == 1)
                addMajor(text(d, longFormat), column, x);
            break;
        case TLTaskInfo::Month:
            head->m_name = text(d, QStringLiteral("MMM-yyyy"));
            if ((d.date().month() - 1) % 3 == 0)
                addMajor(text(d, longFormat), column, x);
            break;
        case TLTaskInfo::Week:
            head->m_name = text(d, shortFormat);
            break;
        case TLTaskInfo::Day:
            head->m_name = text(d, shortFormat);
            if (d.date().dayOfWeek() == Qt::Monday)
                addMajor(head->m_name, column, x);
            break;
        default: {
            const QDateTime clock
                = QDateTime::fromSecsSinceEpoch(TLTaskInfo::secsDayTransHour(doc, unsigned(d.toSecsSinceEpoch())));
            head->m_name = QString::number(clock.time().hour()) + QStringLiteral(":00");
            if (clock.time().hour() == firstHour)
                addMajor(text(clock, longFormat), column, x);
            break;
        }
        }
        m_table->m_heads.append(head);
    }
    if (m_unit == TLTaskInfo::Week && !dates.isEmpty()) {
        // One label per month start; inside a week column it sits where the month begins,
        // measured along the axis from the range start.
        QSet<int> placed;
        const qint64 rangeStart = QDateTime::fromSecsSinceEpoch(m_startSecs).toSecsSinceEpoch();
        for (const QDateTime &month : qAsConst(m_monthDates)) {
            // Looks for the week that begins at or before the month start while the next begins
            // after it; the last week is open at its end. A month that begins before the first
            // listed Monday finds none and gets no label.
            int week = -1;
            for (int i = 0; i < dates.size(); ++i) {
                if (dates.at(i) <= month && (i + 1 == dates.size() || month < dates.at(i + 1)))
                    week = i;
            }
            if (week < 0 || placed.contains(week))
                continue;
            placed.insert(week);
            double x = kColumnWidth * (week + 1);
            if (month.date().dayOfWeek() != Qt::Monday) {
                // The last week has no successor, so its own start is the reference and the label
                // is placed beyond it at the same scale.
                const int next = qMin(week + 1, dates.size() - 1);
                const double nextX = kColumnWidth * (next + 1);
                const double span = double(dates.at(next).toSecsSinceEpoch() - rangeStart);
                // Maps the time since the range start to the pixels from 100 to nextX. If the
                // range begins on a Monday and the month three days later, nextX is 200 and the
                // span seven days, so the label sits at 100 + 100 * 3 / 7, about 143.
                if (span > 0)
                    x = 100.0 + (nextX - 100.0) * double(month.toSecsSinceEpoch() - rangeStart) / span;
            }
            addMajor(text(month, longFormat), week + 1, x);
        }
    }
    m_table->m_width = kColumnWidth + kColumnWidth * dates.size();
}

void ResourceStatusView::initTableRow()
{
    if (!m_table || !m_tableView || !m_tableView->table())
        return;
    m_leftTable = m_tableView->table();
    // The row is kept only if the left table still has it. The pointer is compared but not
    // followed, so one to a deleted row does no harm.
    m_fillRow = m_fillRow && m_leftTable->m_rows.contains(m_fillRow) ? m_fillRow : nullptr;
    m_frameRow = nullptr;
    releaseCells();
    m_table->init();
    m_rowValues.clear();
    m_rowResources.clear();
    for (TableRow *tableRow : qAsConst(m_leftTable->m_rows)) {
        auto *left = static_cast<ResourceTableRow *>(tableRow);
        double height = 0.0;
        for (const QString &kind : qAsConst(m_showKinds)) {
            // All rows made for one left row carry its id, so code that searches by id may meet
            // several of them.
            auto *row = new ResourceTableRow;
            row->m_rowId = left->m_rowId;
            row->m_taskId = left->m_taskId;
            row->m_hiddenBy = left->m_hiddenBy;
            row->m_parentRowId = left->m_parentRowId;
            row->m_name = kind;
            height += row->m_height;
            m_table->m_rows.append(row);
        }
        // The left row becomes as tall as its rows here together. With no kind checked the sum is
        // 0, and the left row keeps its height instead of vanishing.
        if (!m_showKinds.isEmpty())
            left->m_height = height;
    }
    // The left rows have new heights, so the table view has to be measured and painted again too.
    m_tableView->updateTableSize();
    m_tableView->updateSceneSize();
    m_tableView->viewport()->update();
}

// Stacks the rows below the head and returns the bottom edge, which serves as the table's height.
// Hidden rows get y = -1 and take no room: a row of 30, a hidden one and another of 30 lie at 40,
// -1 and 70, and the result is 100.
double ResourceStatusView::layoutRows(CustomTable *table)
{
    double y = kHeadHeight;
    for (TableRow *tableRow : qAsConst(table->m_rows)) {
        auto *row = static_cast<ResourceTableRow *>(tableRow);
        const bool hidden = row->m_hiddenBy != 0;
        row->m_y = hidden ? -1.0 : y;
        for (Cell *cell : qAsConst(row->m_cells)) {
            cell->m_pos.setY(row->m_y);
            if (!hidden)
                cell->m_height = row->m_height;
        }
        if (!hidden)
            y += row->m_height;
    }
    return y;
}

double ResourceStatusView::updateTableRowY() { return m_table ? layoutRows(m_table) : 0.0; }

void ResourceStatusView::updateTableSize()
{
    if (!m_table)
        return;
    double width = 0.0;
    for (const HeadItem *head : qAsConst(m_table->m_heads))
        width += head->m_hidden ? 0.0 : head->m_width;
    m_table->m_width = width;
    m_table->m_height = updateTableRowY();
}

// Where several kinds are shown, this is the row of the first kind; null when the id has no row.
ResourceTableRow *ResourceStatusView::getTableRowByID(unsigned int id) const
{
    if (!m_table)
        return nullptr;
    for (TableRow *row : qAsConst(m_table->m_rows)) {
        if (static_cast<ResourceTableRow *>(row)->m_rowId == id)
            return static_cast<ResourceTableRow *>(row);
    }
    return nullptr;
}

// The cells lie in arrays owned by m_cellBlocks, and rows hold only pointers into them. The rows
// let go first; then the arrays move to the free list, where they stay allocated for later use.
void ResourceStatusView::releaseCells()
{
    if (m_table) {
        for (TableRow *row : qAsConst(m_table->m_rows))
            row->m_cells.clear();
    }
    for (auto &block : m_cellBlocks)
        m_freeBlocks.push_back(std::move(block));
    m_cellBlocks.clear();
    m_filledRows = 0;
}

void ResourceStatusView::releaseUsage()
{
    releaseCells();
    // Swapping with an empty vector also gives back the vector's own storage, which clear() would
    // keep. This is the difference from releaseCells(), which holds on to the blocks.
    std::vector<std::unique_ptr<Cell[]>>().swap(m_freeBlocks);
    std::vector<std::unique_ptr<Cell[]>>().swap(m_cellBlocks);
    m_fillRow = nullptr;
    m_frameRow = nullptr;
    m_selectRow = nullptr;
    m_operHeadItem = nullptr;
    clearCaches();
    m_firstCost.clear();
    clearMajorHeads();
    if (m_table) {
        m_table->init();
        m_table->clearHeadItemList();
    }
}

bool ResourceStatusView::holdsUsage() const { return !m_cellBlocks.empty() || (m_table && !m_table->m_rows.isEmpty()); }

// Drops what depends on the rows, but keeps the spans, the heads and the allocated blocks.
void ResourceStatusView::forgetRows()
{
    releaseCells();
    m_fillRow = nullptr;
    m_frameRow = nullptr;
    m_rowValues.clear();
    m_rowResources.clear();
}

void ResourceStatusView::setHiddenBy(unsigned int rowId, unsigned int hiddenBy)
{
    if (!m_table)
        return;
    // Runs through to the end, since an id has one row for each shown kind. Only the mark is set
    // here; positions follow with relayoutRows().
    for (TableRow *row : qAsConst(m_table->m_rows)) {
        auto *r = static_cast<ResourceTableRow *>(row);
        if (r->m_rowId == rowId)
            r->m_hiddenBy = hiddenBy;
    }
}

void ResourceStatusView::relayoutRows()
{
    if (!m_table)
        return;
    m_table->m_height = updateTableRowY();
    repaintViewport();
    updateSceneSize();
}

void ResourceStatusView::showBandOf(ResourceTableRow *leftRow)
{
    m_fillRow = leftRow;
    m_frameRow = nullptr;
    repaintViewport();
}

// The argument gives a direction, not a target: Year moves one step coarser, Hour one step finer,
// and other values do nothing. This relies on the unit values rising one by one from Year to Hour.
void ResourceStatusView::zoomOutOrIn(int unit)
{
    const int before = m_unit;
    if (unit == TLTaskInfo::Year && m_unit > TLTaskInfo::Year)
        --m_unit;
    else if (unit == TLTaskInfo::Hour && m_unit <= TLTaskInfo::Day)
        ++m_unit;
    if (m_unit != before) {
        // Taken before the rebuild so that the active row's band survives it; initTableRow() drops
        // it if the row is gone.
        m_fillRow = m_tableView ? m_tableView->activeTableRow() : nullptr;
        updateInternalData();
    }
    updateActZoom();
}

void ResourceStatusView::updateActZoom()
{
    if (m_host)
        m_host->setZoomEnabled(m_unit != TLTaskInfo::Hour, m_unit != TLTaskInfo::Year);
}

// Gives the x position found for today or for the start of the active row's work, and scrolls
// there on request. The result is -1.0 when there is no active row, no matching record or no
// period for the time.
double ResourceStatusView::selected(bool today, bool scroll)
{
    TLDocument *doc = document();
    if (!m_table || !m_leftTable || !doc || !doc->m_resourceInfo)
        return -1.0;
    qint64 t = 0;
    if (today) {
        t = midnightOf(Clock::today()).toSecsSinceEpoch();
    } else {
        const ResourceTableRow *row = m_tableView ? m_tableView->activeTableRow() : nullptr;
        if (!row)
            return -1.0;
        // A task id of 0 marks a resource's own row, which uses the start of the resource's work;
        // other rows use the start of their task.
        if (row->m_taskId != 0) {
            const TLTaskInfo *task = doc->getTaskInfoByID(row->m_taskId);
            if (!task)
                return -1.0;
            t = task->Start;
        } else {
            const ResourceInfo *r = m_tableView ? m_tableView->groupResource(row->m_name)
                                                : doc->m_resourceInfo->getResourceInfoByName(row->m_name);
            if (!r)
                return -1.0;
            t = r->WorkStart;
        }
    }
    for (int i = 1; i < m_bounds.size(); ++i) {
        // The lower bound belongs to the period and the upper one to the next, so a time exactly
        // on a bound matches once.
        if (m_bounds.at(i - 1) <= t && t < m_bounds.at(i)) {
            const HeadItem *head = m_table->getHeadItemByPos(i - 1);
            if (!head)
                return -1.0;
            if (scroll)
                horizontalScrollBar()->setValue(int(head->m_pos.x()));
            return head->m_pos.x();
        }
    }
    return -1.0;
}

void ResourceStatusView::informatSlot(QAction *action)
{
    if (!action || !action->isCheckable() || action->text() == tr("Show Today Line"))
        return;
    const QString title = action->text();
    // New kinds go to the end, so they appear in the order in which they were checked, not in the
    // menu's order.
    if (action->isChecked() && !m_showKinds.contains(title))
        m_showKinds.append(title);
    else if (!action->isChecked())
        m_showKinds.removeAll(title);
    // The row pointers and the table view's active row are cleared before the rows are rebuilt.
    m_fillRow = nullptr;
    m_frameRow = nullptr;
    if (m_tableView)
        m_tableView->setActiveTableRow(nullptr);
    if (m_host)
        m_host->showLoading(tr("Calculating Resource Usage"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    rebuildRows();
    // Override cursors are stacked, so each one set needs exactly one restore.
    QApplication::restoreOverrideCursor();
    if (m_host)
        m_host->closeLoading();
}

void ResourceStatusView::showToDayLine()
{
    m_showTodayLine = !m_showTodayLine;
    // Only switching the line on scrolls to today; switching it off leaves the position alone.
    if (m_showTodayLine)
        selected(true, true);
    repaintViewport();
}

void ResourceStatusView::verScrollBarChange(int value)
{
    // Keeps both tables at the same height. A scroll bar reports only real changes of its value,
    // so a matching link in the other direction would come to rest after one round.
    if (m_tableView)
        m_tableView->verticalScrollBar()->setValue(value);
}

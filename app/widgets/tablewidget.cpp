/*
 * Colours table rows by writing the background role of their items, driven by the cellEntered and
 * cellClicked signals. The base class remembers the last row entered in m_hoverRow, so that
 * entering another cell can first turn that row white again. The derived class shows the header
 * and handles an item under edit: a mouse press or the Enter key closes its editor and reports it
 * by signal. It does not clear m_editItem itself; that is left to whoever calls setTbEditItem().
 */
#include "widgets/tablewidget.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// White is written as a colour rather than removing the role, so a background given to an item
// beforehand does not survive a hover.
const QColor s_plain(255, 255, 255);
const QColor s_hoverTint(212, 222, 240);
const QColor s_clickTint(175, 190, 223);
} // namespace

TableWidget::TableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Without tracking, cellEntered would come only while a mouse button is held down.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &QTableWidget::cellEntered, this, &TableWidget::listEntered);
    connect(this, &QTableWidget::cellClicked, this, &TableWidget::listClicked);
}

void TableWidget::setRowColor(int row, const QColor &colour)
{
    // Cells without an item are skipped, not created, and so keep the view's own background.
    for (int c = 0; c < columnCount(); ++c) {
        if (QTableWidgetItem *cell = item(row, c))
            cell->setData(Qt::BackgroundRole, colour);
    }
}

void TableWidget::listEntered(int row, int column)
{
    // Column 0 stands for the whole row. At the start m_hoverRow is -1, for which item() returns
    // null, so nothing is reset.
    if (item(m_hoverRow, 0))
        setRowColor(m_hoverRow, s_plain);
    const QTableWidgetItem *entered = item(row, column);
    // A selected row is remembered but not tinted, since the selection colour already marks it.
    if (entered && entered->isSelected()) {
        m_hoverRow = row;
        return;
    }
    if (entered && !entered->data(Qt::DisplayRole).toString().isEmpty() && row != currentRow())
        setRowColor(row, s_hoverTint);
    m_hoverRow = row;
}

void TableWidget::listClicked(int row, int column)
{
    QTableWidgetItem *cell = item(row, column);
    // An empty cell, or a click in the current row, leaves the colours as they are.
    if (cell && !cell->data(Qt::DisplayRole).toString().isEmpty() && row != currentRow())
        setRowColor(row, s_clickTint);
}

void TableWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Off the items, every row turns white, the current one included; leaveEvent() spares that
    // one.
    if (!itemAt(event->pos())) {
        for (int r = 0; r < rowCount(); ++r)
            setRowColor(r, s_plain);
    }
    QTableWidget::mouseMoveEvent(event);
}

void TableWidget::leaveEvent(QEvent *event)
{
    for (int r = 0; r < rowCount(); ++r) {
        if (r != currentRow())
            setRowColor(r, s_plain);
    }
    QTableWidget::leaveEvent(event);
}

void TableWidget::clearHover(int row)
{
    if (row >= 0 && row < rowCount())
        setRowColor(row, s_plain);
}

void TableWidget::clearHoveredAll()
{
    for (int r = 0; r < rowCount(); ++r)
        setRowColor(r, s_plain);
    // With no current item currentRow() is -1, so listEntered() can tint any row again.
    setCurrentItem(nullptr);
}

TableCloudWidget::TableCloudWidget(QWidget *parent)
    : TableWidget(parent)
{
    // Cuts long text at its start, so that the end stays readable.
    setTextElideMode(Qt::ElideLeft);
    horizontalHeader()->setStretchLastSection(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setShowGrid(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->hide();
    horizontalHeader()->show();
    setStyleSheet(
        QStringLiteral("QTableWidget{border-width: 0px; border-style: solid; border-color: rgb(190, 190, 190);"
                       "                                        "
                       "selection-background-color:rgba(175, 190, 223);}"));
}

TableCloudWidget::~TableCloudWidget()
{
    // An item still in the table is deleted with it; only a detached one is ours.
    if (m_editItem && !m_editItem->tableWidget())
        delete m_editItem;
}

void TableCloudWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_editItem) {
        closePersistentEditor(m_editItem);
        emit closeTbItemEdit(m_editItem);
    }
    if (event->button() == Qt::LeftButton)
        emit tablePoint(event->pos(), false);
    else if (event->button() == Qt::RightButton)
        emit tablePoint(event->pos(), true);
    // Read again on purpose: a slot run by the signals above may have called setTbEditItem().
    // While an item is still set, the press does not reach the table and the selection stays.
    if (!m_editItem)
        TableWidget::mousePressEvent(event);
}

void TableCloudWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_editItem)
            closePersistentEditor(m_editItem);
        // Emitted even when no item is under edit, so receivers must accept null.
        emit closeTbItemEdit(m_editItem);
    } else if (event->key() == Qt::Key_Delete && currentItem()) {
        emit deleteItem();
    }
    TableWidget::keyPressEvent(event);
}

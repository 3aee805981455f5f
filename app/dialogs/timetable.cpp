/*
 * A table with a fixed look that shows a cell's content as its tooltip and takes over the
 * keyboard. The arrow keys move the current cell by one row, while Return and Delete only emit
 * addRow and deleteRow: the table changes no rows itself and leaves that to whoever is connected.
 */
#include "dialogs/timetable.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QTime>
#include <QToolTip>

TimeTable::TimeTable(QWidget *parent)
    : QTableWidget(parent)
{
    horizontalHeader()->setFixedHeight(25);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(23);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setStyleSheet(QStringLiteral("QTableWidget{border:none;}QTableWidget::item{border:none;"
                                 "border-left-color: transparent;border-top-color: transparent;}"
                                 "QTableWidget::item:hover{background:#d8e1f2;color:#3c3c3c;}"
                                 "QTableWidget::item:selected{background:#bdc1cc;color:#3c3c3c;}")
        + QStringLiteral("QHeaderView::section{background:rgb(241, 241, 241);border:1px solid #bebebe;"
                         "border-left-color:#E0E0E0;}"));
}

TimeTable::~TimeTable() = default;

// Times are shown without seconds, so 08:30:00 gives "08:30". Other values, and invalid times, use
// their plain text form.
QString TimeTable::tipText(const QVariant &display)
{
    if (display.type() == QVariant::Time && display.toTime().isValid())
        return display.toTime().toString(QStringLiteral("hh:mm"));
    return display.toString();
}

bool TimeTable::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableWidget::event(event);
    // The cell under the pointer, found in the viewport's own coordinates so that the
    // header above the rows does not shift the answer by a row.
    auto *help = static_cast<QHelpEvent *>(event);
    const QPoint inViewport = viewport()->mapFrom(this, help->pos());
    const QModelIndex index = indexAt(inViewport);
    // Outside the cells the index is invalid and the tip stays empty, which hides a tip still
    // showing from another cell.
    const QString tip = index.isValid() ? tipText(index.data(Qt::DisplayRole)) : QString();
    if (!tip.isEmpty()) {
        QToolTip::showText(help->globalPos(), tip, this);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    // The tooltip event is finished here in both cases, so the base class does not add a tip of
    // its own.
    return true;
}

// The base class gets no key at all, and every event is accepted, so unhandled keys do not reach
// the parent either.
void TimeTable::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const int row = currentRow();
    if (key == Qt::Key_Up) {
        if (row > 0)
            setCurrentCell(row - 1, currentColumn());
    } else if (key == Qt::Key_Down) {
        if (row < rowCount() - 1)
            setCurrentCell(row + 1, currentColumn());
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Adding needs no current row and so works in an empty table, whereas deleting is
        // requested only when a row is current.
        emit addRow();
    } else if (key == Qt::Key_Delete) {
        if (row >= 0)
            emit deleteRow();
    }
    event->accept();
}

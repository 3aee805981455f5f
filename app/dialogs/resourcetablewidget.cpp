/*
 * Keeps the table's rows and the sheet's resource list index for index while resources are added
 * and deleted. Both operations change list and table together, renumber the first column and then
 * pick a new current row. Each move, by key or by code, is announced through itemClicked, with a
 * null item when no row is current, so listeners must accept null.
 */
#include "dialogs/resourcetablewidget.h"

#include "dialogs/projectdialoghost.h"
#include "dialogs/resourcedialog.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "document/tlopeaction.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/tltaskinfo.h"

#include <QKeyEvent>
#include <QMouseEvent>

ResourceTableWidget::ResourceTableWidget(ResourceDialog *dialog)
    : QTableWidget(dialog)
    , m_dialog(dialog)
{
}

// A row of -1, as after deleting the last remaining resource, clears the current item and still
// emits itemClicked with null.
void ResourceTableWidget::makeCurrent(int row)
{
    QTableWidgetItem *item = row >= 0 ? this->item(row, ResourceDialog::IdColumn) : nullptr;
    setCurrentItem(item);
    if (item)
        selectRow(row);
    emit itemClicked(item);
}

void ResourceTableWidget::renumber()
{
    for (int row = 0; row < rowCount(); ++row) {
        if (QTableWidgetItem *id = item(row, ResourceDialog::IdColumn)) {
            id->setText(QString::number(row + 1));
            id->setToolTip(id->text());
        }
    }
}

void ResourceTableWidget::addRow(int row)
{
    TLDocument *doc = m_dialog->document();
    ResourceInfoData *sheet = m_dialog->resourceData();
    if (!doc || !sheet)
        return;
    QStringList names;
    for (int r = 0; r < rowCount(); ++r) {
        if (const QTableWidgetItem *name = item(r, ResourceDialog::NameColumn))
            names.append(name->text().trimmed());
    }
    // The counter gives both name and ID. At 4 the new resource is "resource5"; if a row already
    // has that name, the loop goes on to 6 and so on.
    ++m_nameCounter;
    QString name = tr("resource%1").arg(m_nameCounter);
    while (names.contains(name.trimmed())) {
        ++m_nameCounter;
        name = QStringLiteral("resource%1").arg(m_nameCounter);
    }
    auto *resource = new ResourceInfo;
    resource->Name = name;
    resource->ID = m_nameCounter;

    // The new row goes where the sheet will keep it: rows and sheet stay index for index.
    row = qBound(0, row, sheet->m_resources.size());
    insertRow(row);
    for (int column = 0; column < ResourceDialog::ColumnCount; ++column) {
        auto *cell = new QTableWidgetItem(ResourceDialog::cellText(sheet, resource, column, row));
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setToolTip(cell->text());
        if (column == ResourceDialog::IdColumn)
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        setItem(row, column, cell);
    }
    renumber();

    TLUndoStep step(doc, UndoName::DocumentResource, UndoKind::AllDocResources);
    // The list is saved before the insertion, so undo returns to a sheet without the new resource.
    step.saveAllResources();
    sheet->m_resources.insert(row, resource);
    step.commit(TLChange::Resources);
    makeCurrent(row);
}

void ResourceTableWidget::deleteRow(int row)
{
    TLDocument *doc = m_dialog->document();
    ResourceInfoData *sheet = m_dialog->resourceData();
    if (!doc || !sheet || row < 0 || row >= rowCount())
        return;
    // The row's own resource, by position: two resources may share a name once trimmed.
    TLTaskEdits::removeSheetResource(doc, sheet, row);
    // The row goes after its resource, while `row` still means the same position in both. The next
    // row then moves up and becomes current: of three rows, deleting row 1 selects row 1 again,
    // deleting row 2 also selects row 1.
    removeRow(row);
    renumber();
    makeCurrent(row < rowCount() ? row : rowCount() - 1);
}

// Handles its keys without the base class, so other keys only announce the current item again. At
// the first or last row the arrows do nothing.
void ResourceTableWidget::keyPressEvent(QKeyEvent *event)
{
    const int row = currentRow();
    switch (event->key()) {
    case Qt::Key_Up:
        if (row <= 0)
            return;
        setCurrentCell(row - 1, currentColumn());
        selectRow(row - 1);
        break;
    case Qt::Key_Down:
        if (row < 0 || row >= rowCount() - 1)
            return;
        setCurrentCell(row + 1, currentColumn());
        selectRow(row + 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return on the last row, or with none current, appends a resource. addRow has already
        // emitted itemClicked, hence the return instead of a break.
        if (row < 0 || row == rowCount() - 1) {
            addRow(rowCount());
            return;
        }
        setCurrentCell(row + 1, currentColumn());
        selectRow(row + 1);
        break;
    case Qt::Key_Delete:
        if (row < 0)
            return;
        deleteRow(row);
        return;
    default:
        break;
    }
    emit itemClicked(currentItem());
}

void ResourceTableWidget::mousePressEvent(QMouseEvent *event)
{
    QTableWidgetItem *hit = itemAt(event->pos());
    if (hit) {
        setCurrentItem(hit);
        selectRow(hit->row());
    } else {
        // The null item is emitted by hand, because the base class reports clicks on items only.
        setCurrentItem(nullptr);
        clearSelection();
        emit itemClicked(nullptr);
    }
    m_dialog->hideCellEditors();
    QTableWidget::mousePressEvent(event);
}

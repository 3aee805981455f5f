// The resource sheet's commits: the cell editors and the detail panel. Each change
// of the sheet is one "Document Resource" step; an unchanged value records none.
#include "dialogs/resourcedialog.h"

#include "dialogs/projectdialoghost.h"
#include "dialogs/resourcetablewidget.h"
#include "widgets/doublespinbox.h"
#include "widgets/msgbox.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "document/tlopeaction.h"
#include "format/dataformat.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

// Runs one change of a resource as one undo step. The resource is saved before `change` runs, so
// the step holds the old values, and the early return leaves the step uncommitted when nothing
// changed. Without a resource or document `change` is not called at all, so code that must run
// either way belongs outside the lambda.
bool ResourceDialog::resourceStep(ResourceInfo *resource, const std::function<bool()> &change)
{
    if (!resource || !m_document)
        return false;
    TLUndoStep step(m_document, UndoName::DocumentResource, UndoKind::DocResource);
    step.saveResource(resource);
    if (!change())
        return false;
    step.commit(TLChange::Resources);
    return true;
}

// Commits the cell's spin box. It shows percent while the resource keeps a fraction: 50 in the box
// is written to the cell as a percentage and stored as 0.5.
void ResourceDialog::onTableUnitFinished()
{
    QTableWidgetItem *item = m_table->currentItem();
    ResourceInfo *resource = currentResource();
    if (!item || !resource)
        return;
    const double value = m_cellUnitSpin->value();
    setCell(item->row(), UnitsColumn, DataFormat::formatNumber(value, 3, 1, 1) + QLatin1Char('%'));
    // Both sides come from the same division by 100, so entering the same percentage again
    // compares equal and records no step. The click handler runs only after a real change.
    if (resourceStep(resource, [&]() {
            if (resource->Unit == value / 100)
                return false;
            resource->Unit = value / 100;
            return true;
        }))
        onTableItemClicked(item);
}

// Serves the cell editor and the panel's type box alike. An unknown type name or the type already
// set returns before the unit boxes are emptied.
void ResourceDialog::onTableTypeActivated(const QString &type)
{
    ResourceInfo *resource = currentResource();
    if (!resource)
        return;
    const int row = m_table->currentRow();
    const int n = m_resourceData->getTypeIndex(type);
    if (n < 0 || n == resource->Type)
        return;
    resourceStep(resource, [&]() {
        m_costUnitBox->clear();
        m_overtimeUnitBox->clear();
        resource->changeType(m_document, n);
        return true;
    });
    // The texts are rebuilt from the resource after changeType has run, for the type cell and for
    // the units and the two rates beside it.
    for (int column : { UnitsColumn, TypeColumn, RateColumn, OvertimeColumn })
        setCell(row, column, cellText(m_resourceData, resource, column, row));
    onTableItemClicked(m_table->item(row, TypeColumn));
}

// Shared by the panel fields and the cell editors. `column` picks both the stored value and the
// kind of change passed to the tasks; anything but the rate and overtime columns counts as cost
// per use, so callers must check the column first. Text without a number commits 0.
void ResourceDialog::commitRate(QLineEdit *field, int column)
{
    ResourceInfo *resource = currentResource();
    const int row = m_table->currentRow();
    if (!field || !resource || !m_table->item(row, column))
        return;
    double value = numberStringFromString(field->text()).toDouble();
    // A rate below nothing is no rate; the cost per use keeps its sign as typed.
    if (value < 0 && column != CostPerColumn)
        value = 0;
    {
        // The field gets its normal form back, with sign and formatting, and its signals are held
        // so that this rewrite is not taken for another edit.
        const QSignalBlocker blocker(field);
        field->setText(amountText(value));
    }
    resourceStep(resource, [&]() {
        double &stored = column == RateColumn ? resource->Cost
            : column == OvertimeColumn        ? resource->OvertimeCost
                                              : resource->CostPer;
        if (stored == value)
            return false;
        // The new value is stored before the tasks are updated, because the call below is given
        // only the resource and the kind of change, not the value itself.
        stored = value;
        resource->changeAllTaskSameNameResource(m_document,
            column == RateColumn           ? ResourceInfo::ChangeCost
                : column == OvertimeColumn ? ResourceInfo::ChangeOvertimeCost
                                           : ResourceInfo::ChangeCostPer);
        return true;
    });
    // The cell is rewritten even when the value was unchanged, so it shows the stored rate in its
    // usual form.
    setCell(row, column, cellText(m_resourceData, resource, column, row));
}

// Commits a pick from a rate's unit list, where only indexes 0 to 4 are valid. An empty selection
// (-1) is dropped here.
void ResourceDialog::commitRateUnit(int index, int column)
{
    ResourceInfo *resource = currentResource();
    const int row = m_table->currentRow();
    if (!resource || index < 0 || index > 4 || !m_table->item(row, column))
        return;
    resourceStep(resource, [&]() {
        int &stored = column == RateColumn ? resource->CostUnit : resource->OvertimeUnit;
        // A negative stored unit marks a rate that takes no unit from this list: it is left as it
        // is and no step is recorded.
        if (stored < 0 || stored == index)
            return false;
        stored = index;
        resource->changeAllTaskSameNameResource(
            m_document, column == RateColumn ? ResourceInfo::ChangeCostUnit : ResourceInfo::ChangeOvertimeUnit);
        return true;
    });
    setCell(row, column, cellText(m_resourceData, resource, column, row));
}

// A unit was picked in the cell's rate box. The index is read before the edit text is replaced,
// and the box's signals stay blocked to the end so that the rewrite does not commit again. The
// text is then selected, ready for a new amount to be typed over it.
void ResourceDialog::onTableCostBoxActivated(const QString & /*text*/)
{
    QTableWidgetItem *item = m_table->currentItem();
    if (!item)
        return;
    const QSignalBlocker blocker(m_cellCostBox);
    const int index = m_cellCostBox->currentIndex();
    commitRateUnit(index, item->column() == OvertimeColumn ? OvertimeColumn : RateColumn);
    m_cellCostBox->setEditText(item->text());
    onTableItemClicked(item);
    m_cellCostBox->lineEdit()->setFocus(Qt::OtherFocusReason);
    m_cellCostBox->lineEdit()->selectAll();
}

// Commits the amount typed into the cell's rate box. The column check matters because commitRate
// would store a value from any other column as the cost per use.
void ResourceDialog::onTableCostBoxFinished()
{
    QTableWidgetItem *item = m_table->currentItem();
    if (!item || (item->column() != RateColumn && item->column() != OvertimeColumn))
        return;
    // commitRate reads from a line edit and writes the formatted amount back to it; the scratch
    // field takes that rewrite in place of the combo box.
    QLineEdit scratch;
    scratch.setText(m_cellCostBox->currentText());
    commitRate(&scratch, item->column());
    onTableItemClicked(item);
}

// Tells whether a name is empty or already used by another row, and warns the user if so. It
// compares with the table's cells, not the sheet, and skips `row` itself. Case counts: "Crane" and
// "crane" may stand side by side, but " Crane " and "Crane" may not.
bool ResourceDialog::nameRefused(const QString &name, int row)
{
    // Names are compared as they are kept: without surrounding blanks.
    const QString trimmed = name.trimmed();
    QString message;
    if (trimmed.isEmpty()) {
        message = tr("Resource name can't be empty.");
    } else {
        for (int other = 0; other < m_table->rowCount() && message.isEmpty(); ++other) {
            const QTableWidgetItem *cell = m_table->item(other, NameColumn);
            if (other != row && cell && cell->text().trimmed() == trimmed)
                message = tr("Resource name can't be repeated.");
        }
    }
    if (message.isEmpty())
        return false;
    MsgBox::warning(this, tr("Resource"), message, QMessageBox::Ok);
    return true;
}

// Commits name, group, e-mail or notes, without surrounding blanks. Any other column would end up
// in the notes, so callers pass only these four.
void ResourceDialog::commitText(QLineEdit *field, int column)
{
    ResourceInfo *resource = currentResource();
    const int row = m_table->currentRow();
    QTableWidgetItem *cell = m_table->item(row, column);
    if (!resource || !cell)
        return;
    const QString text = field->text().trimmed();
    if (column == NameColumn) {
        // A name that differs only in outer blanks is no change, so it needs neither the duplicate
        // check nor a step.
        if (text == resource->Name.trimmed())
            return;
        // A refused name is not stored; the field goes back to the text still in the cell.
        if (nameRefused(text, row)) {
            const QSignalBlocker blocker(field);
            field->setText(cell->text());
            return;
        }
    }
    const bool changed = resourceStep(resource, [&]() {
        QString &stored = column == NameColumn ? resource->Name
            : column == GroupColumn            ? resource->Group
            : column == EmailColumn            ? resource->Email
                                               : resource->Notes;
        if (stored == text)
            return false;
        // The tasks are renamed while `stored` still holds the old name, which is what finds their
        // assignments. Assigning first would pass the new name twice.
        if (column == NameColumn)
            m_document->replaceTaskResourceName(stored, text);
        stored = text;
        return true;
    });
    setCell(row, column, text);
    if (changed && column == GroupColumn)
        updateGroupComBox(text);
}

// Sends the shared cell editor's text to the commit that fits the current column. A row without a
// resource gets the text in its cell only. The inner commits block the same editor again, which is
// harmless: each blocker restores the state it found.
void ResourceDialog::onTableLineEditFinished()
{
    QTableWidgetItem *item = m_table->currentItem();
    if (!item)
        return;
    const QSignalBlocker blocker(m_cellEdit);
    const int column = item->column();
    if (!currentResource()) {
        setCell(item->row(), column, m_cellEdit->text());
    } else if (column == CostPerColumn) {
        commitRate(m_cellEdit, CostPerColumn);
    } else if (column == NameColumn || column == GroupColumn || column == EmailColumn || column == NotesColumn) {
        commitText(m_cellEdit, column);
    }
    onTableItemClicked(item);
}

// The panel's counterpart of onTableUnitFinished, starting from text: "50%" gives 50, shown as a
// percentage in both the spin box and the cell and stored as 0.5. The stored value comes from the
// parsed number, not from the formatted text.
void ResourceDialog::onUnit(const QString &text)
{
    ResourceInfo *resource = currentResource();
    const int row = m_table->currentRow();
    if (!resource || !m_table->item(row, UnitsColumn))
        return;
    const double value = DataFormat::numberStringFromString(text, 1).toDouble();
    const QString shown = DataFormat::formatNumber(value, 3, 1, 1) + QLatin1Char('%');
    {
        const QSignalBlocker blocker(static_cast<QObject *>(m_unitSpin));
        m_unitSpin->setText(shown);
    }
    setCell(row, UnitsColumn, shown);
    resourceStep(resource, [&]() {
        if (resource->Unit == value / 100)
            return false;
        resource->Unit = value / 100;
        return true;
    });
}

void ResourceDialog::onGroupActivated(const QString &text)
{
    // commitText needs a line edit to read from, so the picked group is handed over in a temporary
    // one.
    QLineEdit field;
    field.setText(text);
    commitText(&field, GroupColumn);
}

void ResourceDialog::onNameReturn() { commitText(m_nameEdit, NameColumn); }
void ResourceDialog::onCostReturn() { commitRate(m_costEdit, RateColumn); }
void ResourceDialog::onOvertime() { commitRate(m_overtimeEdit, OvertimeColumn); }
void ResourceDialog::onCostPer() { commitRate(m_costPerEdit, CostPerColumn); }
void ResourceDialog::onCostBoxActivated(int index) { commitRateUnit(index, RateColumn); }
void ResourceDialog::onOvertimeUnit(int index) { commitRateUnit(index, OvertimeColumn); }
// This relies on the group box being editable, since otherwise it has no line edit to pass on.
void ResourceDialog::onGroupReturn() { commitText(m_groupBox->lineEdit(), GroupColumn); }
void ResourceDialog::onEmailReturn() { commitText(m_emailEdit, EmailColumn); }
void ResourceDialog::onNotesReturn() { commitText(m_notesEdit, NotesColumn); }

// Appends at the end; addRow records the undo step itself, so none is opened here.
void ResourceDialog::onAdd()
{
    m_deleteButton->setEnabled(true);
    m_table->addRow(m_table->rowCount());
}

void ResourceDialog::onDelete()
{
    const int row = m_table->currentRow();
    // With no current row there is nothing to delete, and the button is switched off until it is
    // enabled again.
    if (row < 0) {
        m_deleteButton->setEnabled(false);
        return;
    }
    m_table->deleteRow(row);
}

/*
 * Lets the user tick, reorder and rename table columns on private copies, and writes them back
 * when OK is pressed. The constructor copies the columns of the grid or of the resource table and
 * then builds the list from those copies, so list row and working entry must stay in step through
 * every later click or move. Grid entries are offset by one from the rows, as the first has no
 * row; resource heads match row for row. On OK the grid path hands its copies over to the
 * document, usually inside an undo step, while the resource path replays order, hidden flags and
 * positions on the live table. The destructor frees whatever copies were not handed over.
 */
#include "ribbon/columncustomizedialog.h"

#include "ribbon/ribbondialoghost.h"

#include "grid/gridcelltext.h"
#include "grid/gttreeview.h"
#include "reports/resourcetableview.h"
#include "widgets/nofocusdelegate.h"
#include "widgets/stylesheets.h"
#include "widgets/uiscale.h"

#include "document/customtable.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "document/tlopeaction.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {

// Key of the custom column's title in RowColumnData::s_columnNames, and the id given to that
// column when it is created here.
constexpr int CustomizeColumnId = 25;

// The item has no owner until the caller puts it into a table with setItem. Without the editable
// flag a double click does not open an editor, so only a renamable row can be retyped.
QTableWidgetItem *makeItem(const QString &title, bool shown, bool renamable)
{
    auto *item = new QTableWidgetItem(title);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    if (renamable)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    return item;
}

} // namespace

// Each early return leaves the dialog without a list or buttons: m_tableWidget stays null, and the
// move and select slots test for that. The copies have to be complete before
// createColumnCustomizeDialog, which makes its rows from them.
ColumnCustomizeDialog::ColumnCustomizeDialog(eManageColumn kind, QWidget *parent)
    : Dialog(parent)
    , m_mainWindow(RibbonDialogHost::of(parent))
    , m_manageColumn(kind)
{
    setWindowTitle(tr("Manage Column"));
    connect(this, &Dialog::closeClicked, this, &ColumnCustomizeDialog::onCancel);
    if (!m_mainWindow)
        return;
    int shown = 0;
    if (kind == ManageResourceColumns) {
        m_resourceView = m_mainWindow->resourceTableView();
        m_table = m_resourceView ? m_resourceView->table() : nullptr;
        if (!m_table)
            return;
        for (const HeadItem *head : qAsConst(m_table->m_heads)) {
            if (!head)
                continue;
            // A copy of its own, so ticking or moving heads leaves the live table as it is until
            // OK.
            auto *copy = new HeadItem(*head);
            m_headItems.append(copy);
            shown += copy->m_hidden ? 0 : 1;
        }
    } else {
        TLDocument *doc = m_mainWindow->currentDocument();
        if (!doc || !doc->m_rowColumn)
            return;
        // Remembered so that applyToGrid can tell whether the current document still uses the same
        // column data.
        m_rowColumnData = doc->m_rowColumn;
        // -1 means that no edit has named an undo step yet; the slots overwrite it, and the last
        // one wins.
        m_undoNameId = -1;
        shown = m_rowColumnData->columnCount();
        QList<RowColumnData::ColumnData *> &list = m_rowColumnData->m_colDataList;
        // A new document leaves its title empty and goes by the registered one.
        const QString customTitle = GridCellText::customTitle(doc);
        for (const RowColumnData::ColumnData *entry : qAsConst(list)) {
            if (!entry)
                continue;
            auto *copy = new RowColumnData::ColumnData;
            RowColumnData::oldToNewColValue(entry, copy);
            m_columns.append(copy);
            if (!customTitle.isEmpty() && entry->Key == customTitle)
                m_customColumn = copy;
        }
        // Every document gets its custom text column, hidden, whatever the dialog ends with.
        if (!m_customColumn) {
            // This entry goes straight into the document's list, which owns it, and so outlives a
            // Cancel. The dialog needs its own copy besides, because OK deletes the document's
            // entries and puts the working ones in their place.
            auto *entry = new RowColumnData::ColumnData;
            entry->IsHide = true;
            entry->Key = tr("Customize");
            entry->Width = 80.0;
            entry->m_id = CustomizeColumnId;
            list.append(entry);
            m_customColumn = new RowColumnData::ColumnData;
            RowColumnData::oldToNewColValue(entry, m_customColumn);
            m_columns.append(m_customColumn);
            // The title is kept in the document and in the shared name table as well as in the
            // entry's Key; a rename in applyToGrid updates the same three places.
            doc->m_customizeTitle = entry->Key;
            RowColumnData::s_columnNames.insert(CustomizeColumnId, entry->Key);
        }
    }
    createColumnCustomizeDialog();
    const int rows = m_tableWidget->rowCount();
    // The first grid entry has no row, so the grid count is measured against rows + 1: with 10
    // entries there are 9 rows, and Select All starts disabled when shown is 10. A custom column
    // added just above is hidden and was not counted, so it leaves the button enabled.
    m_selectAllBtn->setEnabled(shown != (kind == ManageGridColumns ? rows + 1 : rows));
    m_deselectAllBtn->setEnabled(shown != 1);
    setFixedHeight(UiScale::px(400));
}

// After an OK that reached the document m_columns is empty, and nothing handed over is deleted
// here. m_customColumn only points into m_columns and must not be deleted separately.
ColumnCustomizeDialog::~ColumnCustomizeDialog()
{
    qDeleteAll(m_columns);
    qDeleteAll(m_headItems);
}

// Reads the working lists once to fill the rows; later changes to order or check state are made by
// the slots on the list and the copies together.
void ColumnCustomizeDialog::createColumnCustomizeDialog()
{
    m_tableWidget = new QTableWidget(this);
    m_tableWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tableWidget->setColumnCount(1);
    m_tableWidget->setColumnWidth(0, UiScale::px(278));
    auto *title = new QTableWidgetItem(tr("Column"));
    title->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_tableWidget->setHorizontalHeaderItem(0, title);
    QHeaderView *header = m_tableWidget->horizontalHeader();
    header->setEnabled(false);
    header->setHighlightSections(false);
    header->setFixedHeight(UiScale::px(25));
    header->setStyleSheet(QStringLiteral("QHeaderView::section {background-color: rgb(241, 241, 241); border: 1px "
                                         "solid #bebebe;border-left-color: #E0E0E0;}"));
    m_tableWidget->verticalHeader()->hide();
    m_tableWidget->verticalHeader()->setDefaultSectionSize(UiScale::px(25));
    // Only the custom column's title is editable, by a double click.
    m_tableWidget->setEditTriggers(QAbstractItemView::DoubleClicked);
    m_tableWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_tableWidget->verticalScrollBar()->setStyleSheet(StyleSheets::scrollBar());
    // A view does not take ownership of its delegate, so the table is made its parent to have it
    // freed.
    m_tableWidget->setItemDelegate(new NoFocusDelegate(m_tableWidget));
    m_tableWidget->setStyleSheet(
        QStringLiteral("QTableWidget {border: 0px solid rgb(240, 240, 240)}"
                       "QTableWidget::item {border: 0px solid rgb(240, 240, 240);border-left-color: "
                       "transparent;border-top-color: transparent;}"
                       "QTableWidget::item::hover{background: #d8e1f2 ; color: #3c3c3c;}"
                       "QTableWidget::item::selected {background: #bdc1cc; color: #3c3c3c}"));
    connect(m_tableWidget, &QTableWidget::itemClicked, this, &ColumnCustomizeDialog::onItemClicked);

    if (m_manageColumn == ManageResourceColumns) {
        for (const HeadItem *head : qAsConst(m_headItems)) {
            const int row = m_tableWidget->rowCount();
            m_tableWidget->insertRow(row);
            m_tableWidget->setItem(row, 0, makeItem(head->m_name, !head->m_hidden, false));
        }
    } else {
        // Starts at 1 to leave the first column out: row 0 shows entry 1, row 4 shows entry 5.
        // Every r + 1 in the slots rests on this offset.
        for (int i = 1; i < m_columns.size(); ++i) {
            const RowColumnData::ColumnData *entry = m_columns.at(i);
            const int row = m_tableWidget->rowCount();
            m_tableWidget->insertRow(row);
            m_tableWidget->setItem(row, 0, makeItem(entry->Key, !entry->IsHide, entry == m_customColumn));
        }
    }
    // With no current item both move slots return at once, in line with their buttons starting
    // disabled below.
    m_tableWidget->setCurrentItem(nullptr);

    auto makeButton = [this](const QString &text, void (ColumnCustomizeDialog::*slot)()) {
        auto *button = new QPushButton(text, this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumWidth(UiScale::px(60));
        button->setFixedHeight(UiScale::px(23));
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    m_moveUpBtn = makeButton(tr("Move Up"), &ColumnCustomizeDialog::onMoveUp);
    m_moveDownBtn = makeButton(tr("Move Down"), &ColumnCustomizeDialog::onMoveDown);
    m_selectAllBtn = makeButton(tr("Select All"), &ColumnCustomizeDialog::onSelectAll);
    m_deselectAllBtn = makeButton(tr("Deselect All"), &ColumnCustomizeDialog::onDeselectAll);
    m_okBtn = makeButton(tr("OK"), &ColumnCustomizeDialog::onOk);
    m_cancelBtn = makeButton(tr("Cancel"), &ColumnCustomizeDialog::onCancel);
    m_okBtn->setStyleSheet(StyleSheets::dialogButton());
    m_cancelBtn->setStyleSheet(StyleSheets::dialogButton());
    m_moveUpBtn->setEnabled(false);
    m_moveDownBtn->setEnabled(false);

    auto *side = new QVBoxLayout;
    side->setSpacing(UiScale::px(15));
    for (QPushButton *button : { m_moveUpBtn, m_moveDownBtn, m_selectAllBtn, m_deselectAllBtn })
        side->addWidget(button);
    side->addStretch();
    auto *middle = new QHBoxLayout;
    middle->setSpacing(UiScale::px(6));
    middle->addWidget(m_tableWidget);
    middle->addLayout(side);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(UiScale::px(10));
    bottom->addStretch();
    bottom->addWidget(m_okBtn);
    bottom->addWidget(m_cancelBtn);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(UiScale::px(30), UiScale::px(20), UiScale::px(30), UiScale::px(20));
    layout->addLayout(middle);
    layout->addLayout(bottom);
    setLayout(layout);
}

// 0 when the constructor stopped before building the list.
int ColumnCustomizeDialog::listedCount() const { return m_tableWidget ? m_tableWidget->rowCount() : 0; }

// Changes the working copy only; the check box is the caller's business. A row outside the list is
// ignored.
void ColumnCustomizeDialog::setRowHidden(int row, bool hidden)
{
    if (m_manageColumn == ManageResourceColumns) {
        if (row >= 0 && row < m_headItems.size())
            m_headItems.at(row)->m_hidden = hidden;
    } else if (row >= 0 && row + 1 < m_columns.size()) {
        m_columns.at(row + 1)->IsHide = hidden;
    }
}

// The move slots take their row from the current item, so it has to follow the moved row for
// repeated clicks to carry the same column on.
void ColumnCustomizeDialog::selectRow(int row)
{
    m_tableWidget->setCurrentCell(row, 0);
    m_tableWidget->selectRow(row);
}

void ColumnCustomizeDialog::onItemClicked(QTableWidgetItem *item)
{
    if (!item)
        return;
    const int row = item->row();
    selectRow(row);
    m_moveUpBtn->setEnabled(row != 0);
    m_moveDownBtn->setEnabled(row + 1 != listedCount() || row == 0);
    // The click may just have toggled the check box.
    setRowHidden(row, item->checkState() != Qt::Checked);
    // Set by a click that merely selects a row too, so even then OK on the grid makes an undo
    // step.
    m_undoNameId = UndoName::ColumnHide;
}

// The row is moved by cloning it above its neighbour and removing the original. From row 3: a row
// is inserted at 2, the original slides to 4, row 4 is removed and row 2 becomes current.
void ColumnCustomizeDialog::onMoveUp()
{
    QTableWidgetItem *current = m_tableWidget ? m_tableWidget->currentItem() : nullptr;
    if (!current || current->row() == 0)
        return;
    const int row = current->row();
    m_tableWidget->insertRow(row - 1);
    m_tableWidget->setItem(row - 1, 0, current->clone());
    if (m_manageColumn == ManageResourceColumns) {
        // The two heads trade m_column before they trade places, so each position keeps its
        // number. With A (2) and B (3), B ends at the upper position with 2 and A below it with 3.
        // After the move the same indexes would name other heads.
        std::swap(m_headItems[row]->m_column, m_headItems[row - 1]->m_column);
        m_headItems.move(row, row - 1);
    } else {
        // In entry numbers: row 3 is entry 4 and moves to 3. Row 0 was turned away above, so the
        // unlisted entry 0 is never displaced.
        m_columns.move(row + 1, row);
        m_undoNameId = UndoName::ColumnMove;
    }
    // Deletes the original item, so current must not be used after this.
    m_tableWidget->removeRow(row + 1);
    selectRow(row - 1);
    m_moveDownBtn->setEnabled(true);
    m_moveUpBtn->setEnabled(row - 1 != 0);
}

// Mirror of onMoveUp, but the clone goes in below the neighbour, so the original keeps its index.
// From row 1: insert at 3, remove row 1, and the clone settles at 2.
void ColumnCustomizeDialog::onMoveDown()
{
    QTableWidgetItem *current = m_tableWidget ? m_tableWidget->currentItem() : nullptr;
    if (!current || current->row() + 1 >= listedCount())
        return;
    const int row = current->row();
    // The check above guarantees row + 2 <= listedCount(), and an insert at the count itself
    // appends.
    m_tableWidget->insertRow(row + 2);
    m_tableWidget->setItem(row + 2, 0, current->clone());
    if (m_manageColumn == ManageResourceColumns) {
        std::swap(m_headItems[row]->m_column, m_headItems[row + 1]->m_column);
        m_headItems.move(row, row + 1);
    } else {
        m_columns.move(row + 1, row + 2);
        m_undoNameId = UndoName::ColumnMove;
    }
    m_tableWidget->removeRow(row);
    selectRow(row + 1);
    // The count is back to its old value here and the column sits at row + 1, so it can go further
    // only if row + 2 exists.
    m_moveDownBtn->setEnabled(row + 2 < listedCount());
    m_moveUpBtn->setEnabled(true);
}

void ColumnCustomizeDialog::onSelectAll()
{
    if (!m_tableWidget)
        return;
    m_selectAllBtn->setEnabled(false);
    m_deselectAllBtn->setEnabled(true);
    // Setting a check state from code does not emit itemClicked, so the working copy has to be
    // updated here as well. Rows already ticked are skipped, and if all were, no undo step is
    // named.
    for (int row = 0; row < listedCount(); ++row) {
        QTableWidgetItem *item = m_tableWidget->item(row, 0);
        if (item->checkState() == Qt::Checked)
            continue;
        item->setCheckState(Qt::Checked);
        setRowHidden(row, false);
        m_undoNameId = UndoName::ColumnHide;
    }
}

// In the grid the first column has no row and so keeps its state: this never hides it.
void ColumnCustomizeDialog::onDeselectAll()
{
    if (!m_tableWidget)
        return;
    m_selectAllBtn->setEnabled(true);
    m_deselectAllBtn->setEnabled(false);
    for (int row = 0; row < listedCount(); ++row) {
        QTableWidgetItem *item = m_tableWidget->item(row, 0);
        if (item->checkState() != Qt::Checked)
            continue;
        item->setCheckState(Qt::Unchecked);
        setRowHidden(row, true);
        if (m_manageColumn == ManageGridColumns)
            m_undoNameId = UndoName::ColumnHide;
    }
}

// If the constructor gave up early, neither branch applies and OK just closes the dialog.
void ColumnCustomizeDialog::onOk()
{
    if (m_manageColumn == ManageResourceColumns && m_table)
        applyToResourceTable();
    else if (m_manageColumn == ManageGridColumns && m_rowColumnData)
        applyToGrid();
    accept();
}

void ColumnCustomizeDialog::onCancel() { reject(); }

QString ColumnCustomizeDialog::newCustomTitle() const
{
    const int index = m_columns.indexOf(m_customColumn);
    // index > 0 rules out both a missing custom column (-1) and entry 0, which has no row. Entry
    // 5, for instance, is read from row 4.
    const QTableWidgetItem *item = index > 0 ? m_tableWidget->item(index - 1, 0) : nullptr;
    if (!item)
        return QString();
    // Outer blanks do not count: " Notes " is taken as "Notes", and a title of blanks alone is
    // refused as empty.
    const QString title = item->text().trimmed();
    if (title == m_customColumn->Key || title.isEmpty())
        return QString();
    // A title another column has, or one of the fixed titles, would make the column unfindable.
    for (const RowColumnData::ColumnData *entry : m_columns) {
        // Hidden columns count too, since they keep their titles and can be shown again.
        if (entry != m_customColumn && entry->Key == title)
            return QString();
    }
    if (GridCellText::kindOfTitle(m_mainWindow->currentDocument(), title) != GridColumnKind::None)
        return QString();
    return title;
}

void ColumnCustomizeDialog::applyToGrid()
{
    TLDocument *doc = m_mainWindow->currentDocument();
    // If another document is current, or its column data object was replaced, nothing is written
    // and the copies stay with the dialog.
    if (!doc || doc->m_rowColumn != m_rowColumnData)
        return;
    // Asked before the lists change hands, because newCustomTitle searches m_columns and compares
    // with the old Key.
    const QString renamed = m_customColumn ? newCustomTitle() : QString();
    // A move or a show/hide names the step even when there is a rename as well; a rename alone
    // gives Modify, and no change at all gives -1 and no step.
    const int nameId = m_undoNameId != -1 ? m_undoNameId : (renamed.isEmpty() ? -1 : UndoName::Modify);
    std::optional<TLUndoStep> step;
    if (nameId != -1) {
        step.emplace(doc, nameId, UndoKind::Columns);
        // Has to come before the old entries are deleted below, while the document still holds the
        // columns to go back to.
        step->saveColumns();
    }
    // The document gives up its entries and owns the working copies from now on.
    qDeleteAll(m_rowColumnData->m_colDataList);
    m_rowColumnData->m_colDataList = m_columns;
    // Gives up ownership; otherwise the destructor would delete entries the document now uses.
    m_columns.clear();
    if (!renamed.isEmpty()) {
        m_customColumn->Key = renamed;
        doc->m_customizeTitle = renamed;
        RowColumnData::s_columnNames.insert(CustomizeColumnId, renamed);
    }
    m_customColumn = nullptr;
    // Column indexes have changed.
    if (GtTreeView *grid = m_mainWindow->taskGrid())
        grid->setCurrentCell(grid->currentRow(), -1);
    if (step) {
        step->commit(TLChange::Columns);
    } else {
        // Taken without a step (the dialog's own checks named none): saved, and shown.
        doc->markModified(TLChange::Columns);
    }
}

// Works from left to right and matches heads by name, so positions before p are already settled
// and the search starts at p + 1. For a table A, B, C and wanted order C, A, B, position 0
// differs, C is found at 2 and moveColumn(2, 0) is called.
void ColumnCustomizeDialog::updateMoveColumn(int from)
{
    if (!m_table)
        return;
    for (int p = qMax(from, 0); p < m_headItems.size() && p < m_table->m_heads.size(); ++p) {
        const HeadItem *wanted = m_headItems.at(p);
        if (m_table->m_heads.at(p)->m_name != wanted->m_name) {
            for (int q = p + 1; q < m_table->m_heads.size(); ++q) {
                if (m_table->m_heads.at(q)->m_name == wanted->m_name) {
                    m_table->moveColumn(q, p);
                    break;
                }
            }
        }
        // Comes after the move, when position p holds the wanted head; earlier the flag would land
        // on the head being displaced.
        m_table->m_heads.at(p)->m_hidden = wanted->m_hidden;
    }
}

void ColumnCustomizeDialog::applyToResourceTable()
{
    // First the order, because the loop below addresses the table's columns by their new
    // positions.
    updateMoveColumn(0);
    // Shown columns side by side from the left; hidden ones keep their old places.
    double x = 0.0;
    // Widths 80, 50 (hidden) and 120 give x = 0 for the first, nothing for the second and 80 for
    // the third, leaving x = 200 as the total. With everything hidden the total is 0.
    for (int p = 0; p < m_headItems.size(); ++p) {
        if (m_headItems.at(p)->m_hidden)
            continue;
        m_table->updateHideColumnX(p, x);
        x += m_headItems.at(p)->m_width;
    }
    // Rows carry their own width, so they are set to the same total as the table before the scene
    // size is updated.
    for (TableRow *row : qAsConst(m_table->m_rows))
        row->m_width = x;
    m_table->m_width = x;
    m_resourceView->updateSceneSize();
    m_resourceView->viewport()->update();
}

/*
 * Lets the user match project columns with the columns of another file, one page of columns at a
 * time, for an export or an import. Each page has a project list and a sheet list of entries (hide
 * flag, position, title), where a position points into the opposite list and -1 means unmapped.
 * build() makes the widgets, updateTable() fills the table from the lists, and rebuildTitleIndex()
 * reads the table back into the sheet list after each change. In an import a combo box laid over
 * the right column changes the mapping through importCoBox(), which also keeps the project list in
 * step.
 */
#include "backstage/columnmapdialog.h"

#include "backstage/exporthost.h"
#include "widgets/msgbox.h"
#include "widgets/nofocusdelegate.h"
#include "widgets/tableview.h"

#include "document/tldocument.h"
#include "format/unitutil.h"
#include "model/rowcolumndata.h"
#include "tlversion.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const char *const kTableStyle
    = "QTableWidget{border: 0px solid rgb(240, 240, 240);}"
      "QTableWidget::item{border: 0px; border-left-color: transparent; border-top-color: transparent;}"
      "QTableWidget::item:hover{background: #d8e1f2; color: #3c3c3c;}"
      "QTableWidget::item:selected{background: #bdc1cc; color: #3c3c3c;}";
const char *const kHeaderStyle = "QHeaderView::section{background-color: rgb(241, 241, 241);"
                                 "border: 1px solid #bebebe; border-left-color: #E0E0E0;}";

// Without a focus policy a click on the button leaves the keyboard focus where it was, in the
// table or the combo box.
QPushButton *makeButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(60);
    button->setFixedHeight(23);
    return button;
}

} // namespace

// Makes no widgets; the window stays bare until build() runs. m_host is null when the parent is
// not an ExportHost, and build() then stops after setting the page.
ColumnMapDialog::ColumnMapDialog(QWidget *parent, bool isExport)
    : FlatDialog(parent)
    , m_host(dynamic_cast<ExportHost *>(parent))
    , m_isExport(isExport)
{
}

ColumnMapDialog::~ColumnMapDialog() = default;

// Tells the columns an export cannot leave out. Keys 0 to 3 are the ones onOk() demands of an
// import, 23 is the outline level and 24 the predecessors. An empty title is turned away first,
// since value() gives an empty string for a key without a name and would match it.
bool ColumnMapDialog::isFixedTitle(const QString &title)
{
    if (title.isEmpty())
        return false;
    for (int key : { 0, 1, 2, 3, 23, 24 })
        if (RowColumnData::s_columnNames.value(key) == title)
            return true;
    return false;
}

// Fills the first state of an export from the document's grid columns. Without a host, document or
// column data both lists stay as they were, because they are cleared only after that check.
void ColumnMapDialog::exportEntries(ExportHost *host, QList<Entry> *project, QList<Entry> *sheet)
{
    TLDocument *doc = host ? host->currentDocument() : nullptr;
    if (!doc || !doc->m_rowColumn)
        return;
    project->clear();
    sheet->clear();
    const QString outline = RowColumnData::s_columnNames.value(23);
    for (int i = 0; i < doc->m_rowColumn->m_colDataList.size(); ++i) {
        const RowColumnData::ColumnData *column = doc->m_rowColumn->getColumnDataByPos(i);
        if (!column)
            continue;
        // The outline level is always written, so a hidden grid column starts it taken.
        project->append({ column->Key == outline ? false : column->IsHide, -1, column->Key });
        sheet->append({ column->IsHide, i, column->Key });
    }
    const QString predecessors = RowColumnData::s_columnNames.value(24, tr("Predecessors"));
    // Predecessors are added by hand after the grid columns, not hidden, at the next free place:
    // after eight columns at 0 to 7 they get position 8.
    project->append({ false, -1, predecessors });
    sheet->append({ false, int(sheet->size()), predecessors });
}

void ColumnMapDialog::build(int firstPage)
{
    // The page comes first, since the lists and labels used further down are those of the current
    // page.
    setCurrentPage(firstPage);
    if (!m_host)
        return;
    // The 32 pixel logo serves scales within 0.1 of 100 %; at 1.25 the difference is 0.25 and the
    // other picture is taken.
    const bool native = qAbs(UnitUtil::dpiScale96() - 1.0) <= 0.1;
    setWindowIcon(
        QPixmap(native ? QStringLiteral(":/skin/image32/logo.png") : QStringLiteral(":/skin/image/desktop.png")));
    setWindowTitle(mapTitle());

    m_sheetLabel = new QLabel(pageLabel(0), this);
    m_table = new QTableWidget(this);
    m_table->setFixedSize(420, 250);
    m_table->setColumnCount(2);
    m_table->setColumnWidth(0, 199);
    m_table->setColumnWidth(1, 199);
    const QString from = m_isExport ? tr("From Quillfern Tavloplan:") : tr("From %1:").arg(fileSideName());
    const QString to = m_isExport ? tr("Map to %1:").arg(fileSideName()) : tr("Map to Quillfern Tavloplan:");
    m_table->setHorizontalHeaderLabels({ from, to });
    QHeaderView *header = m_table->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A disabled header takes no mouse input, so the user cannot drag the column widths that the
    // combo box and the scroll bar room depend on.
    header->setEnabled(false);
    header->setHighlightSections(false);
    header->setFixedHeight(25);
    header->setStyleSheet(QLatin1String(kHeaderStyle));
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(25);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_table->setItemDelegate(new NoFocusDelegate(m_table));
    m_table->setStyleSheet(QLatin1String(kTableStyle));

    m_previousButton = makeButton(tr("Previous"), this);
    m_previousButton->setEnabled(false);
    m_nextButton = makeButton(tr("Next"), this);
    m_okButton = makeButton(tr("OK"), this);
    m_cancelButton = makeButton(tr("Cancel"), this);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 10, 0);
    buttons->addStretch();
    for (QPushButton *b : { m_previousButton, m_nextButton, m_okButton, m_cancelButton })
        buttons->addWidget(b);
    auto *content = new QVBoxLayout;
    content->setContentsMargins(9, 25, 9, 9);
    content->addWidget(m_sheetLabel);
    content->addWidget(m_table);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(9, 6, 6, 9);
    layout->addLayout(content);
    layout->addLayout(buttons);

    // Only an import has the combo box. In an export m_importComboBox stays null, which the
    // methods using it check.
    if (!m_isExport) {
        m_importComboBox = new QComboBox(m_table);
        m_importComboBox->setFont(TLVersion::s_font);
        m_importComboBox->setEditable(true);
        auto *view = new TableView(false, m_importComboBox);
        view->verticalHeader()->setDefaultSectionSize(20);
        m_importComboBox->setView(view);
        m_importComboBox->hide();
        connect(m_importComboBox, QOverload<const QString &>::of(&QComboBox::activated), this,
            &ColumnMapDialog::importCoBox);
        // activated reports a choice from the list, editingFinished a typed title. When both
        // report the same title, the second ends early in importCoBox() because the cell already
        // shows it.
        connect(m_importComboBox->lineEdit(), &QLineEdit::editingFinished, this, &ColumnMapDialog::importEditFinished);
    }
    connect(m_table, &QTableWidget::cellChanged, this, &ColumnMapDialog::onCellChanged);
    connect(m_table, &QTableWidget::itemDoubleClicked, this, &ColumnMapDialog::onDoubleClicked);
    connect(m_table, &QTableWidget::itemClicked, this, &ColumnMapDialog::onItemClicked);
    connect(m_table->verticalScrollBar(), &QScrollBar::sliderPressed, this, &ColumnMapDialog::onSliderPressed);
    connect(m_previousButton, &QPushButton::clicked, this, &ColumnMapDialog::onPrevious);
    connect(m_nextButton, &QPushButton::clicked, this, &ColumnMapDialog::onNext);
    connect(m_okButton, &QPushButton::clicked, this, &ColumnMapDialog::onOk);
    connect(m_cancelButton, &QPushButton::clicked, this, &ColumnMapDialog::onCancel);

    // The export lists must be filled before updateTable() turns them into rows.
    if (m_isExport)
        initExportMapList();
    updateTable();
}

// Position of a title in the current page's project list, the first one if it occurs twice, or -1
// for an empty or unknown title.
int ColumnMapDialog::titleIndex(const QString &title) const
{
    if (title.isEmpty())
        return -1;
    const QList<Entry> project = projectList(currentPage());
    for (int i = 0; i < project.size(); ++i)
        if (project.at(i).title == title)
            return i;
    return -1;
}

void ColumnMapDialog::updateTable()
{
    if (!m_table)
        return;
    const int page = currentPage();
    {
        // Without the blocker each inserted cell would send cellChanged, and rebuildTitleIndex()
        // would overwrite the sheet list from a half-filled table.
        const QSignalBlocker blocker(m_table);
        m_table->setRowCount(0);
        m_sheetLabel->setText(pageLabel(page));
        const QList<Entry> project = projectList(page);
        const QList<Entry> sheet = sheetList(page);
        const auto sheetAt = [](const QList<Entry> &list, int pos) -> const Entry * {
            for (const Entry &e : list)
                if (pos >= 0 && e.pos == pos)
                    return &e;
            return nullptr;
        };
        if (m_isExport) {
            for (int row = 0; row < project.size(); ++row) {
                const Entry &entry = project.at(row);
                // In an export a sheet entry's position is the project row it belongs to. An
                // unchecked row has no entry after a rebuild, so it falls back to its own title
                // here.
                const Entry *mapped = sheetAt(sheet, row);
                m_table->insertRow(row);
                auto *left = new QTableWidgetItem(entry.title);
                left->setFlags(left->flags() & ~Qt::ItemIsEditable);
                // The fixed columns of the first page get no check box, so the user cannot switch
                // them off.
                if (!(page == 0 && isFixedTitle(entry.title)))
                    left->setCheckState(entry.hide ? Qt::Unchecked : Qt::Checked);
                m_table->setItem(row, 0, left);
                m_table->setItem(row, 1, new QTableWidgetItem(mapped ? mapped->title : entry.title));
            }
        } else {
            const QString predecessors = RowColumnData::s_columnNames.value(24, tr("Predecessors"));
            for (int row = 0; row < sheet.size(); ++row) {
                const Entry &entry = sheet.at(row);
                QString shown;
                // In an import it is the project entry whose position names the file's row.
                if (const Entry *mapped = sheetAt(project, row)) {
                    shown = mapped->title;
                } else {
                    const int match = titleIndex(entry.title);
                    if (match >= 0) {
                        // A file column titled like a project column maps itself.
                        setProjectPos(page, match, row);
                        shown = entry.title;
                    }
                }
                // The predecessors column is shown as mapped to itself, whatever the lists say.
                if (entry.title == predecessors)
                    shown = predecessors;
                m_table->insertRow(row);
                auto *left = new QTableWidgetItem(entry.title);
                left->setFlags(left->flags() & ~Qt::ItemIsEditable);
                if (page == 0)
                    left->setCheckState(entry.hide ? Qt::Unchecked : Qt::Checked);
                m_table->setItem(row, 0, left);
                auto *right = new QTableWidgetItem(shown);
                right->setFlags(right->flags() & ~Qt::ItemIsEditable);
                m_table->setItem(row, 1, right);
            }
        }
    }
    // Runs once the table is complete, so the sheet list also takes up the matches found by title
    // above.
    rebuildTitleIndex();
}

// Replaces the page's sheet list with what the table shows. In an export, a Start column at
// project index 2 renamed to "Begin" gives the entry (not hidden, 2, "Begin"), and unchecked rows
// are dropped. In an import every row stays, with the file's title and the index of the project
// column on its right, or -1.
void ColumnMapDialog::rebuildTitleIndex()
{
    if (!m_table)
        return;
    const int page = currentPage();
    QList<Entry> entries;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem *left = m_table->item(row, 0);
        if (!left)
            continue;
        const QTableWidgetItem *right = m_table->item(row, 1);
        const QString rightText = right ? right->text() : QString();
        // checkState() answers Unchecked for an item without a box too, so the role's data is
        // asked whether there is one.
        const bool hasBox = left->data(Qt::CheckStateRole).isValid();
        if (m_isExport) {
            const bool fixed = page == 0 && isFixedTitle(left->text());
            if (!fixed && hasBox && left->checkState() == Qt::Unchecked)
                continue;
            if (!fixed && !hasBox)
                continue;
            entries.append({ false, titleIndex(left->text()), rightText });
        } else {
            const bool unchecked = !hasBox || left->checkState() == Qt::Unchecked;
            entries.append({ unchecked, titleIndex(rightText), left->text() });
        }
    }
    setSheetList(page, entries);
    // In an import, where each row gives an entry, nine rows of 25 fill the 225 left under the
    // header of 25. From ten on the columns shrink from 2 x 208 = 416 to 2 x 199 = 398 of the 420,
    // leaving room for the scroll bar.
    const int width = entries.size() < 10 ? 208 : 199;
    m_table->setColumnWidth(0, width);
    m_table->setColumnWidth(1, width);
}

void ColumnMapDialog::onCellChanged(int, int) { rebuildTitleIndex(); }

void ColumnMapDialog::onDoubleClicked(QTableWidgetItem *item)
{
    if (!item)
        return;
    // Only the right column of an export, the name written to the file, can be edited; elsewhere
    // the flag is taken away before the view tries to open an editor.
    if (m_isExport && item->column() == 1) {
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        m_table->editItem(item);
    } else {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
}

void ColumnMapDialog::hideCombo()
{
    if (m_importComboBox)
        m_importComboBox->hide();
}

void ColumnMapDialog::onItemClicked(QTableWidgetItem *item)
{
    if (m_isExport || !item || !m_importComboBox)
        return;
    if (item->column() == 0) {
        hideCombo();
        return;
    }
    const int row = item->row();
    const int left = m_table->columnViewportPosition(1);
    // The next row's offset in the viewport equals this row's offset in the table, because header
    // and rows are both 25 high: row 2 starts at 50 in the viewport and at 50 + 25 = 75 in the
    // table, which is row 3's offset. The last row has no next one, so its own height is added.
    // Changing one of the two heights alone would misplace the box.
    int top = row + 1 < m_table->rowCount() ? m_table->rowViewportPosition(row + 1)
                                            : m_table->rowViewportPosition(row) + m_table->rowHeight(row);
    // The combo box is the table's child, above its viewport by the header's height.
    m_importComboBox->setGeometry(left, top, m_table->columnWidth(1), m_table->rowHeight(row));
    m_importComboBox->show();
    m_importComboBox->raise();
    initImportCoBox(item->text());
}

void ColumnMapDialog::initImportCoBox(const QString &current)
{
    const QSignalBlocker blocker(m_importComboBox);
    m_importComboBox->clear();
    m_importComboBox->setFont(QFont());
    for (const Entry &e : projectList(currentPage()))
        m_importComboBox->addItem(e.title);
    // An unmapped cell opens the box with nothing chosen.
    m_importComboBox->setCurrentIndex(current.isEmpty() ? -1 : m_importComboBox->findText(current));
}

// The combo box is placed once per click and does not move with the rows, so it is hidden when the
// scroll bar is grabbed.
void ColumnMapDialog::onSliderPressed() { hideCombo(); }

void ColumnMapDialog::importEditFinished()
{
    if (m_importComboBox)
        importCoBox(m_importComboBox->currentText());
}

// Maps the current row to another project column and keeps titles unique by swapping. Say row 2
// shows Start (project index 2) and row 5 Finish (index 3): choosing Finish in row 2 gives q = 2,
// p = 3, p2 = 2 and, once confirmed, swapRow = 5. Row 5 then shows Start, project entry 3 points
// to row 2 and entry 2 to row 5. If no row held the new title, swapRow stays -1 and the old
// project column becomes unmapped.
void ColumnMapDialog::importCoBox(const QString &title)
{
    if (!m_importComboBox || !m_table)
        return;
    const QSignalBlocker blocker(m_importComboBox);
    const int q = m_table->currentRow();
    QTableWidgetItem *cell = q >= 0 ? m_table->item(q, 1) : nullptr;
    if (!cell || title == cell->text())
        return;
    const QString old = cell->text();
    const int page = currentPage();
    const int p = titleIndex(title);
    const int p2 = titleIndex(old);
    int swapRow = -1;
    if (!title.isEmpty()) {
        for (int i = 0; i < m_table->rowCount(); ++i) {
            if (i == q || !m_table->item(i, 1) || m_table->item(i, 1)->text() != title)
                continue;
            const int answer = MsgBox::question(this, tr("Modify Map"),
                tr("Already exists in this map.<br> Are you sure you want to modify it?"), tr("Ok"), tr("Cancel"));
            // Anything but the first button keeps the map, and the box goes back to the title the
            // cell still shows.
            if (answer != 0) {
                m_importComboBox->setEditText(old);
                return;
            }
            swapRow = i;
            m_table->item(i, 1)->setText(old);
            break;
        }
    }
    cell->setText(title);
    // The setText() calls made rebuildTitleIndex() renew the sheet list through cellChanged, but
    // that leaves the project list alone, so its positions are moved here.
    setProjectPos(page, p, q);
    setProjectPos(page, p2, swapRow);
    setSheetPos(page, q, p);
    if (swapRow >= 0)
        setSheetPos(page, swapRow, p2);
}

// An export is accepted at once, since its fixed columns cannot be unchecked. An import is held
// back while one of the project columns with keys 0 to 3 has no file column; the first page's list
// is checked, whichever page is showing.
void ColumnMapDialog::onOk()
{
    if (m_isExport) {
        accept();
        return;
    }
    const QList<Entry> tasks = projectList(0);
    for (int key : { 0, 1, 2, 3 }) {
        const QString title = RowColumnData::s_columnNames.value(key);
        for (const Entry &e : tasks) {
            if (e.title != title)
                continue;
            if (e.pos == -1) {
                MsgBox::information(
                    this, mapTitle(), tr("Must map at least ID, Task, Start, Finish columns!"), tr("Ok"));
                return;
            }
            break;
        }
    }
    accept();
}

void ColumnMapDialog::onCancel() { reject(); }

// Nothing has to be saved before the page changes, because each edit has already reached the
// lists. The new page must be set before updateTable(), which reads it.
void ColumnMapDialog::onNext()
{
    if (!m_table || currentPage() >= lastPage())
        return;
    setCurrentPage(currentPage() + 1);
    m_previousButton->setEnabled(true);
    m_nextButton->setEnabled(currentPage() < lastPage());
    updateTable();
    // The box belongs to a row of the page just left.
    hideCombo();
}

void ColumnMapDialog::onPrevious()
{
    if (!m_table || currentPage() <= 0)
        return;
    setCurrentPage(currentPage() - 1);
    m_nextButton->setEnabled(true);
    m_previousButton->setEnabled(currentPage() > 0);
    updateTable();
    hideCombo();
}

// A press on the dialog's own area closes an open combo box before the base class handles it.
void ColumnMapDialog::mousePressEvent(QMouseEvent *event)
{
    hideCombo();
    FlatDialog::mousePressEvent(event);
}

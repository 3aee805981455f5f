/*
 * Shows the current document's resource sheet as a table with a detail panel beside it. The
 * constructor fetches the sheet through the host, builds the widgets and only then fills the
 * table; without a sheet it stops before building anything. A click copies the row's cell texts
 * into the panel, while a double click lays one of four floating editors over the cell; leaving an
 * editor with Enter runs the click path again so that the panel catches up. Cell texts act as
 * working state: whether a row is work, and which unit its rate has, is read back from them. Row
 * numbers serve as indexes into the sheet, so table and sheet must keep the same order. The
 * default currency is static state shared with the rest of the program, so a change rewrites the
 * amounts here and is passed on to the host.
 */
#include "dialogs/resourcedialog.h"

#include "dialogs/projectdialoghost.h"
#include "dialogs/resourcetablewidget.h"
#include "widgets/doublespinbox.h"
#include "widgets/msgbox.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "format/unitutil.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/tlconfig.h"
#include "spreadsheet/exceltitles.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sizes in this dialog are given for 96 dpi and scaled here, rounded to whole pixels: with a
// factor of 1.25, 22 becomes 27.5 and so 28.
int px(int size) { return qRound(size * UnitUtil::dpiScale96()); }

// Starting widths at 96 dpi, one per column in column order. They are lower bounds in effect,
// since createResourceDialog() widens a column whose title needs more.
const int ColumnWidths[ResourceDialog::ColumnCount] = { 50, 160, 76, 90, 86, 86, 76, 76, 160, 180, 100 };
// The position is the cost unit's number, 0 for minute up to 4 for month, and must match what
// getCostUnitIndex() returns. The macro only marks the words for translation; the lookup happens
// in translatedUnitNames().
const char *const UnitNames[] = { QT_TRANSLATE_NOOP("ResourceDialog", "Minute"),
    QT_TRANSLATE_NOOP("ResourceDialog", "Hour"), QT_TRANSLATE_NOOP("ResourceDialog", "Day"),
    QT_TRANSLATE_NOOP("ResourceDialog", "Week"), QT_TRANSLATE_NOOP("ResourceDialog", "Month") };
const QString ViewStyle = QStringLiteral("QComboBox QAbstractItemView{outline:0px;}");

// Translates at the time of the call, because the static table above is set up before a translator
// can be installed.
QStringList translatedUnitNames()
{
    QStringList names;
    for (const char *name : UnitNames)
        names.append(QCoreApplication::translate("ResourceDialog", name));
    return names;
}

} // namespace

QString ResourceDialog::getCostUintText(int index) { return ResourceInfoData::getCostUintText(index); }

// Reads the sign afresh from the shared default currency at each call, so texts built after a
// change get the new one. An index outside the currency list gives an empty sign instead of an
// invalid access.
QString ResourceDialog::sign()
{
    const int index = DataFormat::s_deftCurrencyFmt;
    return index >= 0 && index < DataFormat::s_currencyUnits.size() ? DataFormat::s_currencyUnits.at(index).sign
                                                                    : QString();
}

QString ResourceDialog::formatAmount(double value) { return DataFormat::formatNumber(value, 3, 2, 1); }

QString ResourceDialog::numberStringFromString(QString text)
{
    if (text.isEmpty())
        return QStringLiteral("0");
    const int first = text.indexOf(QLatin1Char('.'));
    const int second = first < 0 ? -1 : text.indexOf(QLatin1Char('.'), first + 1);
    if (second >= 0)
        text.truncate(second);
    return DataFormat::numberStringFromString(text, 2);
}

// Builds the text of one cell from the resource, both for the first filling and after a currency
// change. Type 0 is work; other types have no units, no overtime and no time unit behind the rate,
// so those parts stay empty. A column without a case of its own, such as the hidden overwork
// column, gets an empty text.
QString ResourceDialog::cellText(const ResourceInfoData *sheet, const ResourceInfo *r, int column, int row)
{
    const bool work = r->Type == 0;
    switch (column) {
    case IdColumn:
        // Shows the position in the table counted from 1, not the resource's own ID: row 0 reads
        // "1".
        return QString::number(row + 1);
    case NameColumn:
        return r->Name;
    case UnitsColumn:
        // Unit is stored as a fraction and shown as a percentage, so 0.5 is written as 50 with a
        // percent sign.
        return work ? DataFormat::formatNumber(r->Unit * 100, 3, 1, 1) + QLatin1Char('%') : QString();
    case TypeColumn:
        return sheet->getTypeTextByIndex(r->Type);
    case RateColumn:
        return amountText(r->Cost) + (work ? getCostUintText(r->CostUnit) : QString());
    case OvertimeColumn:
        return work ? amountText(r->OvertimeCost) + getCostUintText(r->OvertimeUnit) : QString();
    case CostPerColumn:
        return amountText(r->CostPer);
    case GroupColumn:
        return r->Group;
    case EmailColumn:
        return r->Email;
    case NotesColumn:
        return r->Notes;
    default:
        return QString();
    }
}

// Either of the early returns leaves the dialog without its widgets, so code that can run in that
// state has to test the pointers first, as currentResource() does. The host is kept as a bare
// pointer and is called again on closing, so it must outlive the dialog.
ResourceDialog::ResourceDialog(ProjectDialogHost *host, QWidget *parent)
    : Dialog(parent)
    , m_host(host)
{
    setWindowTitle(tr("Resource"));
    setMouseTracking(true);
    if (!m_host)
        return;
    setCanScale(true);
    m_document = m_host->currentDocument();
    m_resourceData = m_document ? m_document->m_resourceInfo : nullptr;
    if (!m_resourceData)
        return;
    // Closing by the title bar reports the sheet as edited just as onOk() does, so the views are
    // refreshed either way.
    connect(this, &Dialog::closeClicked, this, [this]() { m_host->edited(ViewChange::ResourceSheet); });
    createResourceDialog();
    // Needs the finished table, and so has to follow createResourceDialog().
    updateTableWidget();
    resize(px(1408), height());
    // Lets a click on the bare dialog take the focus away from a field, which makes a line edit
    // report its finished edit.
    setFocusPolicy(Qt::ClickFocus);
    setMinimumWidth(px(846));
}

// The child widgets are deleted by the base class, after this class's own part is gone, so a late
// signal would reach a slot of a half-destroyed object. findChildren() searches recursively and
// therefore also covers the fields in the panel and the line edits inside the combo boxes.
ResourceDialog::~ResourceDialog()
{
    // Fields that lose the focus while the dialog goes report a finished edit: by then
    // there is nothing left to commit to.
    for (QWidget *child : findChildren<QWidget *>())
        child->disconnect(this);
}

// Builds the table, the floating cell editors and the panel, in that order. The calls at the end,
// setBtnEnble() and updateGroupComBox(), touch fields from all over the panel, so they must stay
// behind the creation of those fields.
void ResourceDialog::createResourceDialog()
{
    m_table = new ResourceTableWidget(this);
    m_table->setColumnCount(ColumnCount);
    QStringList titles;
    for (int column = 0; column < ColumnCount; ++column) {
        titles.append(ExcelTitles::s_resourcNames.value(column));
        m_table->setColumnWidth(column, px(ColumnWidths[column]));
    }
    m_table->setHorizontalHeaderLabels(titles);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setFixedHeight(px(30));
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(px(22));
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The table's own editing is switched off; a double click opens one of the dialog's editors
    // instead.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section {background-color: rgb(241, 241, 241); border: 1px solid #bebebe;border-left-color: "
        "#E0E0E0;}"));
    m_table->setStyleSheet(QStringLiteral("QTableWidget{border:none;}QTableWidget::item{border:none;}"
                                          "QTableWidget::item:hover{background-color:#d8e1f2;color:#3c3c3c;}"
                                          "QTableWidget::item:selected{background-color:#bdc1cc;color:#3c3c3c;}"));
    // A column is never narrower than its title in the current language and font.
    m_table->horizontalHeader()->ensurePolished();
    for (int column = 0; column < ColumnCount; ++column)
        m_table->setColumnWidth(
            column, qMax(m_table->columnWidth(column), m_table->horizontalHeader()->sectionSizeHint(column)));
    // The notes live in the column after the e-mail; the overwork column is kept hidden.
    m_table->setColumnHidden(OverWorkColumn, true);
    connect(m_table, &QTableWidget::itemClicked, this, &ResourceDialog::onTableItemClicked);
    connect(m_table, &QTableWidget::itemDoubleClicked, this, &ResourceDialog::onTableItemDoubleClicked);

    // The cell editors are children of the dialog and belong to no layout.
    // onTableItemDoubleClicked() gives them their place, and until then hideCellEditors() keeps
    // them out of sight.
    m_cellUnitSpin = new QDoubleSpinBox(this);
    m_cellUnitSpin->setRange(0, 999999);
    m_cellUnitSpin->setSingleStep(25);
    m_cellUnitSpin->setDecimals(1);
    m_cellUnitSpin->setSuffix(QStringLiteral("%"));
    connect(m_cellUnitSpin, &QDoubleSpinBox::editingFinished, this, &ResourceDialog::onTableUnitFinished);
    m_cellTypeBox = new QComboBox(this);
    m_cellTypeBox->resize(px(90), px(22));
    m_cellTypeBox->setStyleSheet(ViewStyle);
    m_cellTypeBox->addItems(ResourceInfoData::s_typeItems.values());
    connect(m_cellTypeBox, QOverload<const QString &>::of(&QComboBox::activated), this,
        &ResourceDialog::onTableTypeActivated);
    m_cellCostBox = new QComboBox(this);
    m_cellCostBox->setEditable(true);
    m_cellCostBox->resize(px(76), px(22));
    m_cellCostBox->setStyleSheet(ViewStyle);
    // An entry's index is its unit number. The list is built again at each double click on a rate,
    // so it picks up a changed currency sign.
    for (int unit = 0; unit < 5; ++unit)
        m_cellCostBox->addItem(sign() + getCostUintText(unit));
    connect(m_cellCostBox, QOverload<const QString &>::of(&QComboBox::activated), this,
        &ResourceDialog::onTableCostBoxActivated);
    connect(m_cellCostBox->lineEdit(), &QLineEdit::editingFinished, this, &ResourceDialog::onTableCostBoxFinished);
    m_cellEdit = new QLineEdit(this);
    m_cellEdit->resize(px(76), px(22));
    connect(m_cellEdit, &QLineEdit::editingFinished, this, &ResourceDialog::onTableLineEditFinished);
    // While the cost box is edited the focus is in its inner line edit, so the filter has to sit
    // on that as well as on the box to catch Enter.
    m_cellTypeBox->installEventFilter(this);
    m_cellCostBox->installEventFilter(this);
    m_cellCostBox->lineEdit()->installEventFilter(this);
    hideCellEditors();

    auto *groupBox = new QGroupBox(this);
    auto *panel = new QVBoxLayout(groupBox);
    panel->setSpacing(px(10));
    // Adds a caption with one or two fields; the key picks the caption from the same titles the
    // table header uses. The order of the calls matters: it fixes each label's index in m_labels,
    // and setChangeTypeEnble() addresses units as 1 and overtime as 4. A row inserted before those
    // shifts the indexes.
    auto addRow = [&](int key, QWidget *field, QWidget *second = nullptr) {
        auto *label = new QLabel(ExcelTitles::s_resourcNames.value(key) + QLatin1Char(':'), groupBox);
        m_labels.append(label);
        auto *row = new QHBoxLayout;
        row->addWidget(label);
        field->setFixedHeight(px(23));
        row->addWidget(field);
        if (second) {
            second->setFixedHeight(px(23));
            row->addWidget(second);
        }
        panel->addLayout(row);
    };
    auto newCombo = [&](bool editable) {
        auto *box = new QComboBox(groupBox);
        box->setEditable(editable);
        box->setStyleSheet(ViewStyle);
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return box;
    };
    m_nameEdit = new QLineEdit(groupBox);
    connect(m_nameEdit, &QLineEdit::editingFinished, this, &ResourceDialog::onNameReturn);
    addRow(NameColumn, m_nameEdit);
    m_unitSpin = new DoubleSpinBox(groupBox);
    m_unitSpin->setSingleStep(25);
    m_unitSpin->setDecimals(1);
    connect(m_unitSpin, &DoubleSpinBox::editChagedText, this, &ResourceDialog::onUnit);
    addRow(UnitsColumn, m_unitSpin);
    m_typeBox = newCombo(false);
    m_typeBox->addItems(ResourceInfoData::s_typeItems.values());
    connect(m_typeBox, QOverload<const QString &>::of(&QComboBox::activated), this, &ResourceDialog::onTypeActivated);
    addRow(TypeColumn, m_typeBox);
    panel->addSpacing(px(20));
    m_costEdit = new QLineEdit(groupBox);
    connect(m_costEdit, &QLineEdit::editingFinished, this, &ResourceDialog::onCostReturn);
    m_costUnitBox = newCombo(false);
    m_costUnitBox->setFixedWidth(px(80));
    for (const char *name : UnitNames)
        m_costUnitBox->addItem(QLatin1String(name));
    // Index 1 is the hour. The overtime list starts out empty and is filled when a work row is
    // clicked.
    m_costUnitBox->setCurrentIndex(1);
    connect(m_costUnitBox, QOverload<int>::of(&QComboBox::activated), this, &ResourceDialog::onCostBoxActivated);
    addRow(RateColumn, m_costEdit, m_costUnitBox);
    m_overtimeEdit = new QLineEdit(groupBox);
    connect(m_overtimeEdit, &QLineEdit::editingFinished, this, &ResourceDialog::onOvertime);
    m_overtimeUnitBox = newCombo(false);
    m_overtimeUnitBox->setFixedWidth(px(80));
    connect(m_overtimeUnitBox, QOverload<int>::of(&QComboBox::activated), this, &ResourceDialog::onOvertimeUnit);
    addRow(OvertimeColumn, m_overtimeEdit, m_overtimeUnitBox);
    m_costPerEdit = new QLineEdit(groupBox);
    connect(m_costPerEdit, &QLineEdit::editingFinished, this, &ResourceDialog::onCostPer);
    addRow(CostPerColumn, m_costPerEdit);
    panel->addSpacing(px(20));
    m_groupBox = newCombo(true);
    connect(m_groupBox->lineEdit(), &QLineEdit::editingFinished, this, &ResourceDialog::onGroupReturn);
    connect(m_groupBox, QOverload<const QString &>::of(&QComboBox::activated), this, &ResourceDialog::onGroupActivated);
    addRow(GroupColumn, m_groupBox);
    m_emailEdit = new QLineEdit(groupBox);
    connect(m_emailEdit, &QLineEdit::editingFinished, this, &ResourceDialog::onEmailReturn);
    addRow(EmailColumn, m_emailEdit);
    m_notesEdit = new QLineEdit(groupBox);
    connect(m_notesEdit, &QLineEdit::editingFinished, this, &ResourceDialog::onNotesReturn);
    addRow(NotesColumn, m_notesEdit);
    panel->addStretch();

    auto *buttons = new QHBoxLayout;
    auto makeButton = [&](const QString &text) {
        auto *button = new QPushButton(text, groupBox);
        button->setMinimumWidth(px(70));
        button->setFixedHeight(px(23));
        return button;
    };
    QPushButton *addButton = makeButton(tr("Add Row"));
    connect(addButton, &QPushButton::clicked, this, &ResourceDialog::onAdd);
    m_deleteButton = makeButton(tr("Delete Row"));
    m_deleteButton->setEnabled(false);
    connect(m_deleteButton, &QPushButton::clicked, this, &ResourceDialog::onDelete);
    QPushButton *okButton = makeButton(tr("OK"));
    connect(okButton, &QPushButton::clicked, this, &ResourceDialog::onOk);
    buttons->addStretch();
    buttons->addWidget(addButton);
    buttons->addWidget(m_deleteButton);
    buttons->addSpacing(px(20));
    buttons->addWidget(okButton);
    panel->addLayout(buttons);

    // The captions share one width, the widest one's in this language and font; the panel
    // grows with them rather than cut "Standard Rate:" short.
    int captionWidth = px(85);
    for (const QLabel *label : qAsConst(m_labels))
        captionWidth = qMax(captionWidth, label->sizeHint().width());
    for (QLabel *label : qAsConst(m_labels))
        label->setFixedWidth(captionWidth);

    // The panel keeps a fixed height, and the stretch below it takes up the rest, so it stays at
    // the top while the table grows with the window.
    auto *right = new QWidget(this);
    right->setFixedHeight(px(450));
    right->setMinimumWidth(px(340));
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(createCurrencyRow(right));
    rightLayout->addSpacing(px(10));
    rightLayout->addWidget(groupBox);
    auto *column = new QVBoxLayout;
    column->addWidget(right);
    column->addStretch();
    auto *inner = new QHBoxLayout;
    inner->setContentsMargins(px(10), px(10), px(10), px(10));
    inner->addWidget(m_table);
    inner->addLayout(column);
    auto *outer = new QVBoxLayout;
    outer->setContentsMargins(px(15), px(15), px(15), px(15));
    outer->addLayout(inner);
    setLayout(outer);

    // No row is current yet, so the panel starts disabled, with the overtime and units fields off
    // too.
    setBtnEnble(false);
    updateGroupComBox(QString());
}

// Builds the currency list in the order of s_currencyUnits, so that an entry's index can be used
// directly as the index of the unit. generalDefUnitChanged() relies on this.
QWidget *ResourceDialog::createCurrencyRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(6));
    auto *label = new QLabel(tr("Default currency unit:"), row);
    // Never narrower than the caption in the current language: the list beside it grows.
    label->setMinimumWidth(qMax(px(122), label->sizeHint().width()));
    label->setObjectName(QStringLiteral("currencyCaption"));
    m_currencyBox = new QComboBox(row);
    m_currencyBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_currencyBox->setFixedHeight(px(23));
    m_currencyBox->setMaxVisibleItems(30);
    layout->addWidget(label);
    layout->addWidget(m_currencyBox);

    const QVector<DataFormat::FmtUnit> &units = DataFormat::s_currencyUnits;
    int remembered = 0;
    for (int i = 0; i < units.size(); ++i) {
        m_currencyBox->addItem(units.at(i).displayString());
        // There is no break, so the last unit with the stored code wins; if none matches, entry 0
        // remains.
        if (units.at(i).code == TLDocument::s_config.m_currencyUnit)
            remembered = i;
    }
    // An empty list has to be skipped: the upper bound below would become -1, under the lower
    // bound 0, and there would be no unit to read.
    if (!units.isEmpty()) {
        if (TLDocument::s_config.m_formatSetFlags & TLConfig::CurrencyUnitSet) {
            m_currencyBox->setCurrentIndex(remembered);
        } else {
            // Without a choice by the user the program's default applies, forced into the list:
            // with 20 units, -1 becomes 0 and 25 becomes 19. Its code is stored in the
            // configuration, but the flag stays unset, so the next opening follows the default
            // again.
            const int deft = qBound(0, DataFormat::s_deftCurrencyFmt, units.size() - 1);
            TLDocument::s_config.m_currencyUnit = units.at(deft).code;
            m_currencyBox->setCurrentIndex(deft);
        }
    }
    // activated is sent for a choice by the user, not for setCurrentIndex(), so preselecting an
    // entry does not count as a change of currency.
    connect(m_currencyBox, QOverload<int>::of(&QComboBox::activated), this, &ResourceDialog::generalDefUnitChanged);
    return row;
}

// Makes the chosen currency the default for the whole program and rewrites the amounts on show. No
// value is converted; the same numbers are written again.
void ResourceDialog::generalDefUnitChanged(int index)
{
    if (!m_resourceData || index < 0 || index >= DataFormat::s_currencyUnits.size())
        return;
    TLDocument::s_config.m_currencyUnit = DataFormat::s_currencyUnits.at(index).code;
    TLDocument::s_config.m_formatSetFlags |= TLConfig::CurrencyUnitSet;
    // Must be set before the texts below are rebuilt, because sign() looks the currency up through
    // this index.
    DataFormat::s_deftCurrencyFmt = index;
    for (QLineEdit *field : { m_costEdit, m_overtimeEdit, m_costPerEdit }) {
        // An empty field stays empty, as overtime does for a row that is not work; parsing it
        // would turn it into a zero amount.
        if (!field->text().isEmpty()) {
            const QSignalBlocker blocker(field);
            field->setText(amountText(numberStringFromString(field->text()).toDouble()));
        }
    }
    // The cells are written as everywhere else: grouped, at most two decimals.
    for (int row = 0; row < m_table->rowCount(); ++row) {
        // Cells are rebuilt from the resource, unlike the panel fields above, which are parsed
        // back from their own text.
        const ResourceInfo *resource = m_resourceData->getResourceInfoAt(row);
        if (!resource)
            continue;
        for (int column : { RateColumn, OvertimeColumn, CostPerColumn }) {
            const QTableWidgetItem *cell = m_table->item(row, column);
            if (!cell)
                break;
            if (!cell->text().isEmpty())
                setCell(row, column, cellText(m_resourceData, resource, column, row));
        }
    }
    m_host->edited(ViewChange::Formats);
    // The index is the position in s_currencyUnits, so the Options list has to use the same order.
    m_host->setOptionsCurrency(index);
}

// Appends a row per resource and clears nothing, so it is meant for an empty table; a second call
// would show each resource twice.
void ResourceDialog::updateTableWidget()
{
    // The counter holds the last number given: the next new resource takes the one after the
    // largest ID (maxID is that next one), so an empty sheet starts at resource1 with ID 1.
    m_table->setNameCounter(m_resourceData->maxID() - 1);
    for (int i = 0; i < m_resourceData->m_resources.size(); ++i) {
        const ResourceInfo *resource = m_resourceData->getResourceInfoAt(i);
        if (!resource)
            continue;
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        for (int column = 0; column < ColumnCount; ++column) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            // The item has to be in the table before setCell(), which finds it by row and column
            // and does nothing where there is none.
            m_table->setItem(row, column, item);
            setCell(row, column, cellText(m_resourceData, resource, column, i));
            if (column == IdColumn)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        }
    }
}

// The tooltip repeats the text so that an entry cut off by a narrow column can still be read in
// full.
void ResourceDialog::setCell(int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = m_table->item(row, column)) {
        item->setText(text);
        item->setToolTip(text);
    }
}

// Goes by the text in the type cell, not by the resource's Type, so a changed type counts only
// once the cell has been rewritten. A row without a type cell is not work.
bool ResourceDialog::isWorkRow(int row) const
{
    const QTableWidgetItem *type = m_table->item(row, TypeColumn);
    return type && type->text() == ResourceInfoData::s_typeItems.value(0);
}

// Treats the table row as the index in the sheet. The result can be null, at least when the dialog
// was built without a sheet, so callers have to check it.
ResourceInfo *ResourceDialog::currentResource() const
{
    return m_resourceData && m_table ? m_resourceData->getResourceInfoAt(m_table->currentRow()) : nullptr;
}

void ResourceDialog::hideCellEditors()
{
    for (QWidget *editor : { static_cast<QWidget *>(m_cellTypeBox), static_cast<QWidget *>(m_cellCostBox),
             static_cast<QWidget *>(m_cellEdit), static_cast<QWidget *>(m_cellUnitSpin) })
        editor->hide();
}

// Offers each group name once, in the order of first use: resources in A, B, A give the list A, B.
// With "B" as current the index is 1; an unknown name gives -1 and falls back to entry 0. An empty
// sheet leaves the box as it is, while a sheet without groups empties it.
void ResourceDialog::updateGroupComBox(const QString &current)
{
    if (!m_resourceData || !m_groupBox || m_resourceData->m_resources.isEmpty())
        return;
    const QSignalBlocker blocker(m_groupBox);
    m_groupBox->clear();
    QStringList groups;
    for (const ResourceInfo *resource : m_resourceData->m_resources) {
        if (resource && !resource->Group.isEmpty() && !groups.contains(resource->Group))
            groups.append(resource->Group);
    }
    if (groups.isEmpty())
        return;
    m_groupBox->addItems(groups);
    m_groupBox->setCurrentIndex(qMax(0, groups.indexOf(current)));
}

// Switches the fields that have a meaning for work only: units, overtime and the rate's time unit.
// The label numbers follow the order of the addRow() calls.
void ResourceDialog::setChangeTypeEnble(bool enable)
{
    m_labels.at(1)->setEnabled(enable);
    m_unitSpin->setEnabled(enable);
    m_labels.at(4)->setEnabled(enable);
    m_overtimeEdit->setEnabled(enable);
    m_overtimeUnitBox->setEnabled(enable);
    m_costUnitBox->setEnabled(enable);
}

// Switches the panel as a whole, then lets the current row's type decide on the work fields.
void ResourceDialog::setBtnEnble(bool enable)
{
    for (QLabel *label : qAsConst(m_labels))
        label->setEnabled(enable);
    for (QWidget *field : { static_cast<QWidget *>(m_nameEdit), static_cast<QWidget *>(m_typeBox),
             static_cast<QWidget *>(m_costEdit), static_cast<QWidget *>(m_costUnitBox),
             static_cast<QWidget *>(m_groupBox), static_cast<QWidget *>(m_emailEdit),
             static_cast<QWidget *>(m_notesEdit), static_cast<QWidget *>(m_deleteButton),
             static_cast<QWidget *>(m_unitSpin), static_cast<QWidget *>(m_costPerEdit) })
        field->setEnabled(enable);
    if (!enable) {
        m_nameEdit->clear();
        m_notesEdit->clear();
    }
    const int row = m_table->currentRow();
    // This has to come after the loop, which has just set the units field and the rate's unit box
    // without regard to the type. For a material row they are turned off again here, and the zero
    // that a click wrote into overtime is removed.
    if (row < 0 || !m_table->item(row, TypeColumn)) {
        setChangeTypeEnble(false);
    } else if (isWorkRow(row)) {
        setChangeTypeEnble(true);
    } else {
        m_overtimeEdit->clear();
        setChangeTypeEnble(false);
    }
}

// Copies the clicked row's texts into the panel; closeCellEditor() calls it too, to bring the
// panel up to date. Filling the fields commits nothing through editingFinished or activated, since
// neither setText() on a line edit nor setCurrentIndex() sends them.
void ResourceDialog::onTableItemClicked(QTableWidgetItem *item)
{
    if (!item) {
        setBtnEnble(false);
        return;
    }
    const int row = item->row();
    if (const QTableWidgetItem *group = m_table->item(row, GroupColumn))
        updateGroupComBox(group->text());
    auto text = [&](int column) {
        const QTableWidgetItem *cell = m_table->item(row, column);
        return cell ? cell->text() : QString();
    };
    const QSignalBlocker nameBlocker(m_nameEdit);
    m_nameEdit->setText(text(NameColumn));
    m_unitSpin->setText(text(UnitsColumn));
    m_typeBox->setCurrentText(text(TypeColumn));
    m_costUnitBox->clear();
    m_overtimeUnitBox->clear();
    // Only work has time units, so for other types both lists stay empty after the clearing above.
    if (isWorkRow(row)) {
        m_costUnitBox->addItems(translatedUnitNames());
        m_overtimeUnitBox->addItems(translatedUnitNames());
        m_costUnitBox->setCurrentIndex(ResourceInfoData::getCostUnitIndex(text(RateColumn)));
        m_overtimeUnitBox->setCurrentIndex(ResourceInfoData::getCostUnitIndex(text(OvertimeColumn)));
    }
    m_costEdit->setText(amountText(numberStringFromString(text(RateColumn)).toDouble()));
    // For a row that is not work the cell is empty, is parsed as "0" and gives a zero amount here;
    // setBtnEnble() at the end clears it again.
    m_overtimeEdit->setText(amountText(numberStringFromString(text(OvertimeColumn)).toDouble()));
    m_costPerEdit->setText(text(CostPerColumn));
    // updateGroupComBox() fell back to the first group if the row has none. As the box is
    // editable, this puts the row's own text in its place, even an empty one.
    m_groupBox->setCurrentText(text(GroupColumn));
    m_emailEdit->setText(text(EmailColumn));
    m_notesEdit->setText(text(NotesColumn));
    setBtnEnble(true);
}

// Opens the editor that fits the column. The ID column has none, and units and overtime open for
// work rows only.
void ResourceDialog::onTableItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item)
        return;
    const int row = item->row();
    const int column = item->column();
    const QString text = item->text();
    // The editor covers exactly the cell as the table shows it now.
    const QRect cell = m_table->visualItemRect(item);
    // The cell's rectangle is relative to the table's viewport, but the editors are children of
    // the dialog. With the viewport at 25, 55 in the dialog, a cell at 50, 22 needs its editor at
    // 75, 77.
    const QRect place(m_table->viewport()->mapTo(this, cell.topLeft()), cell.size());
    if (!m_table->item(row, TypeColumn))
        return;
    const bool work = isWorkRow(row);
    auto placeEditor = [&](QWidget *editor) {
        // The editors share their parent with the table and the panel, so the editor must be
        // brought in front of them.
        editor->raise();
        editor->setGeometry(place);
        editor->show();
    };
    switch (column) {
    case TypeColumn:
        m_cellTypeBox->setCurrentIndex(m_resourceData->getTypeIndex(text));
        placeEditor(m_cellTypeBox);
        break;
    case UnitsColumn:
        if (!work)
            return;
        placeEditor(m_cellUnitSpin);
        // The editor works in percent as shown, so 50% goes in as 50, although the resource holds
        // 0.5.
        m_cellUnitSpin->setValue(numberStringFromString(text).toDouble());
        m_cellUnitSpin->setFocus(Qt::OtherFocusReason);
        m_cellUnitSpin->selectAll();
        break;
    case RateColumn:
    case OvertimeColumn:
        if (column == OvertimeColumn && !work)
            return;
        placeEditor(m_cellCostBox);
        {
            // Clearing and refilling the list changes the current index several times; the blocker
            // keeps the box from reporting that as a choice.
            const QSignalBlocker blocker(m_cellCostBox);
            m_cellCostBox->clear();
            if (work) {
                for (int unit = 0; unit < 5; ++unit)
                    m_cellCostBox->addItem(sign() + getCostUintText(unit));
                m_cellCostBox->setCurrentIndex(ResourceInfoData::getCostUnitIndex(text));
            }
            // Has to follow the choice of the index, which puts the bare entry, sign and unit
            // without an amount, into the edit field. For other types the list is empty and the
            // amount is edited as plain text.
            m_cellCostBox->setEditText(text);
        }
        m_cellCostBox->lineEdit()->setFocus(Qt::OtherFocusReason);
        m_cellCostBox->lineEdit()->selectAll();
        break;
    case NameColumn:
    case CostPerColumn:
    case GroupColumn:
    case EmailColumn:
    case NotesColumn: {
        const QSignalBlocker blocker(m_cellEdit);
        placeEditor(m_cellEdit);
        m_cellEdit->setText(text);
        m_cellEdit->setFocus(Qt::OtherFocusReason);
        // A cost or a generated name such as "resource1" is selected so that typing replaces it; a
        // name of the user's own is left unselected, so that typing adds to it.
        if (column == CostPerColumn || (column == NameColumn && text.startsWith(tr("resource"))))
            m_cellEdit->selectAll();
        else
            m_cellEdit->deselect();
        break;
    }
    default:
        break;
    }
}

// The focus goes back to the table, and the current row is then read into the panel again, as if
// it had been clicked.
void ResourceDialog::closeCellEditor(QWidget *editor)
{
    editor->hide();
    m_table->setFocus(Qt::OtherFocusReason);
    if (QTableWidgetItem *item = m_table->currentItem())
        onTableItemClicked(item);
}

// Handles Enter in the type and cost editors; returning true keeps the key from the widget itself.
// Events other than key presses go straight to the base class.
bool ResourceDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return Dialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == m_cellTypeBox) {
        if (enter) {
            // The rate next to the type follows it: with a unit for work, without otherwise.
            const int row = m_table->currentRow();
            if (const QTableWidgetItem *rate = m_table->item(row, RateColumn)) {
                const double amount = numberStringFromString(rate->text()).toDouble();
                // The new type is taken from the box rather than through isWorkRow(), which would
                // go by the text still standing in the cell.
                const bool work = m_cellTypeBox->currentText() == ResourceInfoData::s_typeItems.value(0);
                setCell(row, RateColumn, amountText(amount) + (work ? QStringLiteral("/h") : QString()));
            }
            closeCellEditor(m_cellTypeBox);
        }
        // Applies to other keys as well as Enter, so keys do not step through the types while the
        // list is closed.
        return true;
    }
    if ((watched == m_cellCostBox || watched == m_cellCostBox->lineEdit()) && enter) {
        // Hiding the editor takes the focus from its line edit, which would then report a finished
        // edit as well. The blocker lasts until the end of this block, so the value is committed
        // once, by the direct call.
        const QSignalBlocker blocker(m_cellCostBox->lineEdit());
        onTableCostBoxFinished();
        closeCellEditor(m_cellCostBox);
        return true;
    }
    return Dialog::eventFilter(watched, event);
}

// A press that reaches the dialog itself, beside the table and the fields, puts away whichever
// cell editor is open.
void ResourceDialog::mousePressEvent(QMouseEvent *event)
{
    hideCellEditors();
    Dialog::mousePressEvent(event);
}

void ResourceDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape must not close the sheet: it closes through OK or the title bar only.
    if (event->key() == Qt::Key_Escape) {
        // Accepting the event without passing it on keeps it from the base class, where a QDialog
        // would reject and close on Escape.
        event->accept();
        return;
    }
    Dialog::keyPressEvent(event);
}

// Tells the host before the dialog closes, whether or not something was changed.
void ResourceDialog::onOk()
{
    m_host->edited(ViewChange::ResourceSheet);
    accept();
}

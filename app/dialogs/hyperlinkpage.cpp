/*
 * Builds the controls of the hyperlink dialog and redraws them from the link that m_currentIndex
 * names in m_hyperlinkSheet. updateHyperPage takes a copy of the active task's links and fills the
 * list; updateCurrentHyperlink then shows the selected row, and updateUI shows the fields that
 * suit the Type of that link. Row i of the list table and entry i of the sheet stand for the same
 * link, so the two must grow and shrink together. The signals of these controls carry the user's
 * edits back into the sheet, which is why the refresh code blocks them while it writes.
 */
#include "dialogs/hyperlinkpage.h"

#include "dialogs/dialogbuttons.h"
#include "dialogs/projectdialoghost.h"
#include "widgets/line.h"
#include "widgets/tableview.h"
#include "widgets/tablewidget.h"

#include "document/tldocument.h"
#include "format/unitutil.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "model/translatetext.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Scales a 96 dpi size and rounds it to a whole pixel: at a scale of 1.25, px(23) is 28.75 and
// gives 29.
int px(int size) { return qRound(size * UnitUtil::dpiScale96()); }

// True for a scale within 0.1 of 1.0, which picks the image32 icon folders; a scale of 1.25 is
// 0.25 away and picks the image folders.
bool sharpScale() { return qAbs(UnitUtil::dpiScale96() - 1.0) <= 0.1; }

// The shared minimum width lines up the fields that follow the labels in the different rows.
QLabel *rowLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setMinimumWidth(px(88));
    return label;
}

// Returns a widget around the row instead of a bare layout, so that the whole row can be hidden or
// shown at once. The layout comes back through row, which must not be null.
QWidget *fixedRow(QWidget *parent, QHBoxLayout **row)
{
    auto *widget = new QWidget(parent);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    widget->setMaximumHeight(px(23));
    *row = new QHBoxLayout(widget);
    (*row)->setContentsMargins(0, 0, 0, 0);
    (*row)->setSpacing(px(2));
    return widget;
}

// "Name (tag)" for every task of the list, hidden ones included.
QStringList taskEntries(const TLDocument *doc, QVector<int> *tags)
{
    QStringList entries;
    for (const TLTaskInfo *task : doc->taskList()) {
        // A null task is left out of both lists, so entry i and tag i keep describing the same
        // task. Tags are appended to what the caller passed, so updateTaskList clears its list
        // first.
        if (!task)
            continue;
        const int tag = doc->getTagByTaskID(task->ID);
        if (tags)
            tags->append(tag);
        entries.append(task->Name + QStringLiteral(" (") + QString::number(tag) + QLatin1Char(')'));
    }
    return entries;
}

// The tag of "Name (tag)": the number between the last "(" and the last character.
int tagOf(const QString &entry)
{
    // For "Pour (A) (12)" the last "(" is at 9 and the size is 13, so mid(10, 2) yields "12" and
    // brackets inside the name do not matter. Without a "(" the whole text is tried, and text that
    // is not a number gives 0.
    const int open = entry.lastIndexOf(QLatin1Char('('));
    const QString digits = open < 0 ? entry : entry.mid(open + 1, entry.size() - open - 2);
    bool ok = false;
    const int tag = digits.toInt(&ok);
    return ok ? tag : 0;
}

} // namespace

HyperLinkPage::HyperLinkPage(ProjectDialogHost *host, QWidget *parent)
    : FlatDialog(parent)
    , m_host(host)
{
    // Without a host no controls are created and their pointers stay null; updateHyperPage,
    // updateCurrentHyperlink and newHyperLink test for this and return.
    if (!m_host)
        return;
    setModal(true);
    setWindowTitle(tr("Hyperlink"));
    setFixedSize(px(540), px(400));
    setWindowIcon(QPixmap(sharpScale() ? QStringLiteral(":/home/image32/home/dlg_hyperlink.png")
                                       : QStringLiteral(":/home/image/home/dlg_hyperlink.png")));
    buildUi();

    connect(this, &FlatDialog::closeClicked, this, &HyperLinkPage::rejected);
    // textChanged also fires when code calls setText, so the refresh functions block the field's
    // signals before they write to it.
    connect(m_addressEdit, &QLineEdit::textChanged, this, &HyperLinkPage::addressChanged);
    connect(m_addressEdit, &QLineEdit::editingFinished, this, &HyperLinkPage::addressEditingFinished);
    connect(m_browseButton, &QPushButton::clicked, this, &HyperLinkPage::browsePath);
    // activated is sent only when the user picks an item, so filling the box or setting its index
    // from code does not run shapeChanged.
    connect(m_taskBox, QOverload<int>::of(&QComboBox::activated), this, &HyperLinkPage::shapeChanged);
    // clicked, unlike toggled, is not sent by setChecked, so updateHyperPage and newHyperLink can
    // set the buttons without running savePathChanged.
    connect(m_relativeButton, &QRadioButton::clicked, this, &HyperLinkPage::savePathChanged);
    connect(m_absoluteButton, &QRadioButton::clicked, this, &HyperLinkPage::savePathChanged);
    connect(m_descriptionEdit, &QLineEdit::textChanged, this, &HyperLinkPage::descriptionChanged);
    connect(m_linkTable, &QTableWidget::currentItemChanged, this, &HyperLinkPage::hyperListChanged);
    connect(m_deleteButton, &QPushButton::clicked, this, &HyperLinkPage::deleteHyperLink);
    connect(m_typeTable, &QTableWidget::currentItemChanged, this, &HyperLinkPage::currentTypeHyperLink);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &HyperLinkPage::accepted);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &HyperLinkPage::rejected);
    updateTypeList();
}

// The child widgets are deleted by the base class after this body, when the members their slots
// use are already gone, so the connections have to be cut here.
HyperLinkPage::~HyperLinkPage()
{
    // Fields that lose the focus while the dialog goes report a finished edit: by then
    // there is nothing left to commit to.
    for (QWidget *child : findChildren<QWidget *>())
        child->disconnect(this);
}

void HyperLinkPage::buildUi()
{
    auto *addressRow = new QHBoxLayout;
    addressRow->setSpacing(px(2));
    m_addressLabel = rowLabel(tr("Address:"), this);
    m_addressEdit = new QLineEdit(this);
    m_addressEdit->setMinimumSize(px(80), px(23));
    m_addressEdit->setMaximumHeight(px(23));
    m_addressEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_browseButton = new QPushButton(tr("Browse"), this);
    // Browse takes no focus when clicked, so pressing it does not end the edit in the address
    // field.
    m_browseButton->setFocusPolicy(Qt::NoFocus);
    m_browseButton->setMaximumWidth(px(60));
    m_browseButton->setMinimumHeight(px(23));
    addressRow->addWidget(m_addressLabel);
    addressRow->addWidget(m_addressEdit);
    addressRow->addWidget(m_browseButton);

    QHBoxLayout *taskRow = nullptr;
    m_taskRow = fixedRow(this, &taskRow);
    m_taskLabel = rowLabel(tr("Task:"), m_taskRow);
    m_taskBox = new QComboBox(m_taskRow);
    m_taskBox->setMinimumSize(px(150), px(23));
    m_taskBox->setMaximumHeight(px(23));
    m_taskBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_taskBox->setView(new TableView(false, m_taskBox));
    taskRow->addWidget(m_taskLabel);
    taskRow->addWidget(m_taskBox);

    QHBoxLayout *pathRow = nullptr;
    m_pathRow = fixedRow(this, &pathRow);
    m_relativeButton = new QRadioButton(tr("Relative Path"), m_pathRow);
    m_absoluteButton = new QRadioButton(tr("Absolute Path"), m_pathRow);
    m_relativeButton->setChecked(true);
    pathRow->addWidget(rowLabel(tr("Path Save:"), m_pathRow));
    for (QRadioButton *button : { m_relativeButton, m_absoluteButton }) {
        button->setMinimumSize(px(80), px(23));
        button->setMaximumHeight(px(23));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        pathRow->addWidget(button);
    }
    // The path row and the task row are alternatives: showKindControls shows one and hides the
    // other.
    m_pathRow->hide();

    auto *descriptionRow = new QHBoxLayout;
    descriptionRow->setSpacing(px(2));
    m_descriptionLabel = rowLabel(tr("Description:"), this);
    m_descriptionEdit = new QLineEdit(this);
    m_descriptionEdit->setMinimumSize(px(150), px(23));
    m_descriptionEdit->setMaximumHeight(px(23));
    descriptionRow->addWidget(m_descriptionLabel);
    descriptionRow->addWidget(m_descriptionEdit);

    m_linkTable = new QTableWidget(0, 1, this);
    m_linkTable->setMinimumSize(px(280), px(122));
    m_linkTable->setMaximumHeight(px(122));
    m_linkTable->verticalHeader()->setDefaultSectionSize(px(24));
    m_linkTable->verticalHeader()->hide();
    m_linkTable->horizontalHeader()->hide();
    m_linkTable->horizontalHeader()->setStretchLastSection(true);
    m_linkTable->horizontalHeader()->setSectionsClickable(false);
    m_linkTable->setFocusPolicy(Qt::NoFocus);
    m_linkTable->setShowGrid(false);
    m_linkTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_linkTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_linkTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_linkTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *buttonsRow = new QHBoxLayout;
    auto *newButton = new QPushButton(tr("New"), this);
    newButton->setFocusPolicy(Qt::NoFocus);
    newButton->setMinimumSize(px(70), px(23));
    newButton->setDefault(true);
    connect(newButton, &QPushButton::clicked, this, &HyperLinkPage::newHyperLink);
    m_deleteButton = new QPushButton(tr("Delete"), this);
    m_deleteButton->setFocusPolicy(Qt::NoFocus);
    m_deleteButton->setMinimumSize(px(70), px(23));
    buttonsRow->addWidget(newButton);
    buttonsRow->addWidget(m_deleteButton);
    buttonsRow->addStretch();

    m_typeTable = new TableWidget(this);
    m_typeTable->setColumnCount(1);
    m_typeTable->setFixedSize(px(200), px(241));
    m_typeTable->setIconSize(QSize(px(40), px(40)));
    m_typeTable->setFrameShape(QFrame::NoFrame);
    m_typeTable->verticalHeader()->setDefaultSectionSize(px(60));

    auto *separator = new Line(this);
    separator->m_style = Line::VerticalSolid;
    separator->setMinimumSize(1, px(500));

    m_buttonBox = DialogButtons::okCancel(this);
    m_buttonBox->setFixedHeight(px(25));

    auto *right = new QVBoxLayout;
    right->setSpacing(px(14));
    right->addLayout(addressRow);
    right->addWidget(m_taskRow);
    right->addWidget(m_pathRow);
    right->addLayout(descriptionRow);
    right->addWidget(m_linkTable);
    right->addLayout(buttonsRow);
    right->addSpacing(px(36));
    right->addWidget(m_buttonBox);
    right->addSpacerItem(new QSpacerItem(px(20), px(100), QSizePolicy::Expanding, QSizePolicy::Expanding));
    auto *left = new QVBoxLayout;
    left->setSpacing(px(6));
    left->addWidget(m_typeTable);
    left->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(px(6), px(45), px(20), px(15));
    layout->setSpacing(px(6));
    layout->addLayout(left);
    layout->addWidget(separator);
    layout->addLayout(right);
}

// Can be called again to rebuild the rows. It leaves row 0 current whatever the selected link is,
// so updateCurrentHyperlink has to run afterwards to show that link's kind.
void HyperLinkPage::updateTypeList()
{
    if (!m_typeTable)
        return;
    const QFont font;
    m_typeTable->setFont(font);
    m_typeTable->setRowCount(0);
    const QString folder = sharpScale() ? QStringLiteral(":/backstage/image32/backstage/")
                                        : QStringLiteral(":/backstage/image/backstage/");
    // The order is fixed by typeChanged, which stores row + 1 as the link's Type: row 1, "File or
    // application", becomes Type 2. Labels and icons are paired by index.
    static const char *const labels[] = { QT_TR_NOOP("Current Document"), QT_TR_NOOP("File or application"),
        QT_TR_NOOP("Internet address"), QT_TR_NOOP("Folder") };
    static const char *const icons[] = { "1_recent.png", "1_local.png", "1_Internet-address.png", "1_folder.png" };
    for (int row = 0; row < 4; ++row) {
        m_typeTable->insertRow(row);
        auto *item = new QTableWidgetItem(QIcon(folder + QLatin1String(icons[row])), tr(labels[row]));
        item->setFont(font);
        m_typeTable->setItem(row, 0, item);
    }
    // Unblocked, this selection would reach typeChanged(0) and turn the current link into a link
    // to a task of this project.
    const QSignalBlocker blocker(m_typeTable);
    m_typeTable->setCurrentCell(0, 0);
}

// Returns true once a task's links are loaded, and false without a document, a task collection or
// an active task. In the last case the dialog is emptied and disabled as well.
bool HyperLinkPage::updateHyperPage()
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!m_linkTable || !doc || !doc->m_taskCollection)
        return false;
    // A linked project is read again on each use: the file may have changed meanwhile.
    m_linkedPath.clear();
    m_linkedEntries.clear();
    m_isUpdating = true;
    // Emptying and refilling the table moves its current cell, and hyperListChanged must not react
    // while the table and the sheet are out of step.
    m_linkTable->blockSignals(true);
    m_linkTable->setRowCount(0);
    m_taskInfo = doc->m_taskCollection->activeTask;
    if (!m_taskInfo) {
        setEnabled(false);
        m_isUpdating = false;
        // The table has no rows at this point, so this call takes the branch that clears and
        // disables the fields.
        updateCurrentHyperlink();
        m_linkTable->blockSignals(false);
        return false;
    }
    setEnabled(true);
    m_hyperlinkSheet.assign(m_taskInfo->Hyperlinks);
    for (int i = 0; i < m_hyperlinkSheet.count(); ++i) {
        m_linkTable->insertRow(i);
        m_linkTable->setItem(i, 0, new QTableWidgetItem(m_hyperlinkSheet.at(i)->Description));
    }
    if (m_linkTable->rowCount() > 0)
        m_linkTable->setCurrentCell(0, 0);
    m_linkTable->blockSignals(false);
    m_isUpdating = false;
    // The table's signals were blocked, so hyperListChanged did not set the index; it is set by
    // hand to match the row selected above.
    m_currentIndex = 0;
    if (m_hyperlinkSheet.isEmpty()) {
        // A task without links gets a first one in the working copy, so there is a row to edit.
        // The task itself is not touched until OK.
        newHyperLink();
    } else {
        // The first link decides the radio buttons: a RelatAddress that is not empty means
        // relative.
        const bool relative = !m_hyperlinkSheet.at(0)->RelatAddress.isEmpty();
        m_relativeButton->setChecked(relative);
        m_absoluteButton->setChecked(!relative);
        updateCurrentHyperlink();
    }
    m_buttonBox->button(QDialogButtonBox::Ok)->setFocusPolicy(Qt::NoFocus);
    return true;
}

// Gives null when the index is outside the sheet, such as the -1 left when no row is current, so
// callers test the result before use. The link belongs to the sheet.
TLHyperlink *HyperLinkPage::currentLink() const
{
    return m_currentIndex >= 0 && m_currentIndex < m_hyperlinkSheet.count() ? m_hyperlinkSheet.at(m_currentIndex)
                                                                            : nullptr;
}

// Shows the row that is current in the table. m_currentIndex must already name the same row,
// because the description and the enabled state come from the table but the kind and address come
// from currentLink.
void HyperLinkPage::updateCurrentHyperlink()
{
    if (!m_linkTable)
        return;
    // The earlier value is put back at the end instead of false, so a caller that had already
    // raised the flag keeps it.
    const bool wasUpdating = m_isUpdating;
    m_isUpdating = true;
    const bool hasRow = m_linkTable->currentRow() >= 0 && m_linkTable->currentItem();
    m_deleteButton->setEnabled(hasRow);
    m_typeTable->setEnabled(hasRow);
    m_descriptionEdit->setEnabled(hasRow);
    for (QLabel *label : { m_taskLabel, m_addressLabel, m_descriptionLabel })
        label->setEnabled(hasRow);
    if (!hasRow) {
        // Clearing the fields with signals on would run addressChanged and descriptionChanged,
        // which write to whatever link m_currentIndex still names.
        const QSignalBlocker addressBlocker(m_addressEdit);
        const QSignalBlocker descriptionBlocker(m_descriptionEdit);
        const QSignalBlocker typeBlocker(m_typeTable);
        m_addressEdit->clear();
        m_addressEdit->setEnabled(false);
        m_browseButton->setEnabled(false);
        m_taskRow->show();
        m_pathRow->hide();
        m_taskBox->clear();
        m_taskBox->setCurrentIndex(-1);
        m_taskBox->setEnabled(false);
        m_descriptionEdit->clear();
        m_typeTable->setCurrentItem(nullptr);
    } else {
        {
            const QSignalBlocker blocker(m_descriptionEdit);
            m_descriptionEdit->setText(m_linkTable->currentItem()->text());
        }
        if (TLHyperlink *link = currentLink()) {
            {
                // Type counts from 1 and rows from 0, so Type 3 selects row 2. With signals on,
                // typeChanged would replace the link's Address by the remembered one, which
                // hyperListChanged has just cleared, and the address would be lost.
                const QSignalBlocker blocker(m_typeTable);
                m_typeTable->setCurrentCell(link->Type - 1, 0);
            }
            updateUI();
        }
    }
    m_isUpdating = wasUpdating;
}

// Sets which controls suit the kind. A task link gets the task box and no address; an internet
// link gets the address field, with the task row visible but disabled; a file or folder gets the
// address field, Browse and the path row in place of the task row.
void HyperLinkPage::showKindControls(int type, bool projectFile)
{
    const bool file = type == TLHyperlink::File;
    m_addressEdit->setEnabled(type != TLHyperlink::ThisProject);
    m_browseButton->setEnabled(file || type == TLHyperlink::Folder);
    m_taskBox->setEnabled(type == TLHyperlink::ThisProject || (file && projectFile));
    m_addressLabel->setEnabled(type != TLHyperlink::ThisProject && !(file && projectFile));
    m_taskLabel->setEnabled(type == TLHyperlink::ThisProject || (file && projectFile));
    m_descriptionLabel->setEnabled(!(file && projectFile));
    const bool pathKind = file || type == TLHyperlink::Folder;
    m_taskRow->setVisible(!pathKind);
    m_pathRow->setVisible(pathKind);
    if (type == TLHyperlink::ThisProject)
        m_taskBox->setFocus(Qt::OtherFocusReason);
    else
        m_addressEdit->setFocus(Qt::OtherFocusReason);
}

// Item 0 is a fixed entry that stands for no task, so the task with tag m_taskTags[i] is item i +
// 1 of the box.
void HyperLinkPage::updateTaskList(TLDocument *doc)
{
    if (!doc || !m_host)
        return;
    m_taskBox->clear();
    m_taskBox->addItem(TranslateText::s_translateText.value(0));
    m_taskTags.clear();
    m_taskBox->addItems(taskEntries(doc, &m_taskTags));
}

void HyperLinkPage::fillLinkedProjectTasks(const QString &path)
{
    // Reading a project for every keystroke would load each half-typed path; the
    // file is read when the edit is finished, and a path that was read is not read again.
    if (path != m_linkedPath && !m_isTyping) {
        // The path is noted before the read, so one that fails to load is not tried again until
        // another path is read or updateHyperPage clears it.
        m_linkedPath = path;
        m_linkedEntries.clear();
        // The project is loaded into a local document that is dropped at the end of the block;
        // only its entry texts are kept.
        TLDocument linked;
        ++m_linkedReads;
        if (linked.loadStructure(path)) {
            m_linkedEntries.append(TranslateText::s_translateText.value(0));
            m_linkedEntries += taskEntries(&linked, nullptr);
        }
    }
    // During typing the entries may belong to an earlier path, and the box then stays empty as
    // updateUI left it.
    if (path != m_linkedPath)
        return;
    m_taskBox->addItems(m_linkedEntries);
    TLHyperlink *link = currentLink();
    // The stored SubAddress is compared as whole text, so a task renamed in the other project is
    // not found and item 0 is shown. If the project could not be read there are no entries and the
    // index is -1.
    const int chosen = link ? m_linkedEntries.indexOf(link->SubAddress) : -1;
    m_taskBox->setCurrentIndex(chosen > 0 ? chosen : (m_linkedEntries.isEmpty() ? -1 : 0));
}

// Draws the current link into the fields and also writes to it: RelatAddress is set or cleared
// here to follow the radio buttons. It runs on each change of the address text as well as on a
// change of kind or row.
void HyperLinkPage::updateUI()
{
    TLHyperlink *link = currentLink();
    if (!m_taskInfo || !m_host || !link)
        return;
    {
        const QSignalBlocker blocker(m_addressEdit);
        // setText moves the cursor to the end, which would disturb typing in the middle of the
        // address, so the position is put back afterwards.
        const int cursor = m_addressEdit->cursorPosition();
        m_addressEdit->setText(link->Address);
        m_addressEdit->setCursorPosition(cursor);
    }
    const bool projectFile = link->Type == TLHyperlink::File
        && (link->Address.endsWith(QLatin1String(".tlpx")) || link->Address.endsWith(QLatin1String(".tlp")));
    showKindControls(link->Type, projectFile);

    const QSignalBlocker boxBlocker(m_taskBox);
    m_taskBox->clear();
    TLDocument *doc = m_host->currentDocument();
    // Each kind's target is remembered in its own member, so that typeChanged can bring it back
    // when the user switches the kind and returns.
    switch (link->Type) {
    case TLHyperlink::ThisProject:
        m_taskSubAddress = link->SubAddress;
        if (doc) {
            updateTaskList(doc);
            // With tags 4 and 7, a link to tag 7 has index 1 and selects item 2. A tag that is not
            // in the list gives -1 and so selects item 0.
            m_taskBox->setCurrentIndex(m_taskTags.indexOf(tagOf(link->linkedTaskName())) + 1);
        }
        break;
    case TLHyperlink::File:
        m_fileAddress = link->Address;
        if (projectFile)
            fillLinkedProjectTasks(link->Address);
        break;
    case TLHyperlink::Internet:
        m_webAddress = link->Address;
        break;
    case TLHyperlink::Folder:
        m_folderAddress = link->Address;
        break;
    default:
        break;
    }

    // isVisible is also false while the dialog itself is not on screen, so this block is skipped
    // when the page is refilled before it is shown.
    if (m_pathRow->isVisible()) {
        const QSignalBlocker blocker(m_addressEdit);
        const int cursor = m_addressEdit->cursorPosition();
        if (m_relativeButton->isChecked() && doc) {
            // Only the last part of the path is used: "/plans/a.pdf" gives "../a.pdf". A path
            // ending in a slash has no file name and gives an empty RelatAddress. Address is not
            // changed here.
            const QString name = QFileInfo(link->Address).fileName();
            link->RelatAddress = name.isEmpty() ? QString() : QStringLiteral("../") + name;
            m_addressEdit->setText(link->RelatAddress);
        } else if (m_absoluteButton->isChecked()) {
            link->RelatAddress.clear();
            m_addressEdit->setText(link->Address);
        }
        m_addressEdit->setCursorPosition(cursor);
    }
    // These two kinds have no path to save, so a relative address left from an earlier kind is
    // dropped.
    if (link->Type == TLHyperlink::ThisProject || link->Type == TLHyperlink::Internet)
        link->RelatAddress.clear();
}

// The task page's "Assign Resource" tab: the resource sheet as a grouped tree with the current
// task's assignments, their units and work.
#include "panels/panelhost.h"
#include "panels/taskpage.h"
#include "panels/treeitemdelegate.h"
#include "widgets/memberlistview.h"
#include "widgets/uiscale.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/tltaskinfo.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Kinds kept in m_itemKind. Position in the tree does not tell them apart, since a resource
// without a group is a top-level item just as a group is, so treeItemChanged and
// treeItemDoubleClicked branch on these values.
const int s_resourceRow = 1;
const int s_groupRow = 2;
// Fills the work cell of a resource whose Type is not 0. treeItemChanged also compares cells with
// it, so a row that is cleared keeps the mark.
const QString s_notWork = QStringLiteral("--");

QString number(double value) { return DataFormat::formatNumber(value, 3, 1, 1); }

// The tool tip repeats the text so that it can be read in full where the column cuts it off. Both
// calls make the tree emit itemChanged, so callers block the tree's signals first, or
// treeItemChanged would take the fill for a user's edit.
void setCell(QTreeWidgetItem *item, int column, const QString &text)
{
    item->setText(column, text);
    item->setToolTip(column, text);
}

// The tick a group shows for its members: with three rows, none ticked gives Unchecked, one or two
// PartiallyChecked, three Checked. Zero is tested first, so a group without children is Unchecked
// and not Checked by 0 == 0.
Qt::CheckState stateOfChildren(const QTreeWidgetItem *group)
{
    int checked = 0;
    for (int i = 0; i < group->childCount(); ++i)
        checked += group->child(i)->checkState(0) == Qt::Unchecked ? 0 : 1;
    if (checked == 0)
        return Qt::Unchecked;
    return checked == group->childCount() ? Qt::Checked : Qt::PartiallyChecked;
}

} // namespace

// m_host must be set before this runs: the delegate made here copies the pointer in its
// constructor and, given null, keeps no tree either and opens no number editors.
void TaskPage::createResourcePage()
{
    m_resourcePage = new QWidget;
    m_resourceButton = new QPushButton(tr("Edit Resources"), m_resourcePage);
    m_resourceButton->setFixedSize(UiScale::px(120), UiScale::px(24));
    m_resourceButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_resourceButton->setFont(QFont());
    connect(m_resourceButton, &QPushButton::clicked, this, &TaskPage::showResourceDlg);

    m_resourceTree = new QTreeWidget(m_resourcePage);
    connect(m_resourceTree, &QTreeWidget::itemDoubleClicked, this, &TaskPage::treeItemDoubleClicked);
    connect(m_resourceTree, &QTreeWidget::itemClicked, this, &TaskPage::treeItemClicked);
    connect(m_resourceTree, &QTreeWidget::itemChanged, this, &TaskPage::treeItemChanged);
    m_resourceTree->header()->setSectionResizeMode(QHeaderView::Interactive);
    // A double click emits its signal before the view tries to open an editor, which lets
    // treeItemDoubleClicked decide through the item's flags whether the cell can be edited.
    m_resourceTree->setEditTriggers(QAbstractItemView::DoubleClicked);
    m_resourceTree->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_resourceTree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_resourceTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both scroll bars off, rows beyond the tree's height could not be reached;
    // updateResourceWidget therefore grows the page's minimum height with the number of rows.
    m_resourceTree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_resourceTree->setColumnCount(3);
    m_resourceTree->setColumnWidth(0, UiScale::px(165));
    m_resourceTree->setColumnWidth(1, UiScale::px(60));
    m_resourceTree->setColumnWidth(2, UiScale::px(30));
    m_resourceTree->setItemDelegate(new TreeItemDelegate(m_host, m_resourceTree));
    m_resourceTree->setHeaderLabels({ tr("Resource"), tr("Unit"), tr("Work") });
    for (int c = 0; c < 3; ++c)
        m_resourceTree->headerItem()->setTextAlignment(c, Qt::AlignCenter);
    m_resourceTree->header()->setFixedHeight(UiScale::px(30));
    m_resourceTree->setFont(QFont());
    m_resourceTree->setStyleSheet(QStringLiteral(
        "QTreeView{border:0.5px solid rgb(240,240,240);}"
        "QTreeView::item{border:0.5px solid rgb(240,240,240);border-left-color:transparent;"
        "border-top-color:transparent;}"
        "QTreeView::item:hover{background:#d8e1f2;color:#3c3c3c;}"
        "QTreeView::item:selected{background:#ffffff;color:#3c3c3c;}"
        "QHeaderView::section{background:rgb(241,241,241);border:1px solid #bebebe;border-left-color:transparent;}"));

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addSpacing(UiScale::px(10));
    buttonRow->addWidget(m_resourceButton);
    buttonRow->addSpacerItem(new QSpacerItem(66, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));
    auto *column = new QVBoxLayout(m_resourcePage);
    column->setSpacing(UiScale::px(10));
    column->setContentsMargins(0, UiScale::px(10), 0, UiScale::px(20));
    column->addLayout(buttonRow);
    column->addWidget(m_resourceTree);
}

// Rebuilds the whole tree in two passes: the sheet is first sorted into entries and look-up
// tables, then each entry becomes a group with its rows or a single row. Items from before the
// call are deleted, so no pointer to one may be kept across it.
void TaskPage::updateResourceWidget()
{
    TLDocument *doc = m_host ? m_host->currentDocument() : nullptr;
    if (!m_resourceTree || !m_taskInfo || !doc || !doc->m_resourceInfo || m_treeEditing)
        return;
    // A parent task's tree is greyed but still filled below.
    if (m_taskInfo->isParent()) {
        if (m_resourceTree->isEnabled())
            m_resourceButton->setEnabled(false);
        m_resourceTree->setEnabled(false);
    } else {
        // The tree shows the assignments of m_taskInfo alone, so it is closed while two or more
        // rows are selected, and also while the page itself is disabled.
        const bool open = m_host->selectedRows().size() < 2 && isEnabled();
        m_resourceButton->setEnabled(open);
        m_resourceTree->setEnabled(open);
    }
    const QSignalBlocker quiet(m_resourceTree);
    m_resourceTree->clear();
    // The remembered text belonged to an item just deleted. Empty, it also keeps treeItemChanged
    // from reading the next change as a rename.
    m_oldItemText.clear();
    m_resourceTree->setAnimated(false);

    const QVector<ResourceInfo *> &sheet = doc->m_resourceInfo->m_resources;
    m_resourceTree->setColumnWidth(0, UiScale::px(sheet.isEmpty() ? 100 : 165));

    // Groups in order of first appearance; a resource without group is an entry of its own.
    // Every look-up below goes through a table made here once: a sheet of 20,000 resources
    // searched once per row took seconds at each click on a task.
    struct Entry
    {
        QString group;
        QVector<int> rows; // positions in the sheet
    };
    QVector<Entry> entries;
    QHash<QString, int> entryOfGroup;
    QHash<QString, int> firstOfName; // the name as written: the row an edit of it changes
    QHash<QString, const ResourceInfo *> rowOfName; // trimmed, as the sheet's look-up by name
    for (int i = 0; i < sheet.size(); ++i) {
        const ResourceInfo *resource = sheet.at(i);
        if (!resource)
            continue;
        // Keeps the first position of a repeated name: with "Ann", "Bob", "Ann", the third round
        // finds 0 already stored for "Ann" and writes 0 again, not 2.
        firstOfName.insert(resource->Name, firstOfName.value(resource->Name, i));
        const QString key = resource->Name.trimmed();
        if (!rowOfName.contains(key))
            rowOfName.insert(key, resource);
        // Groups "A", "", "A" give two entries, A with rows 0 and 2 and a nameless one with row 1.
        // An empty group is never entered in the table, so each such resource starts an entry.
        int at = resource->Group.isEmpty() ? -1 : entryOfGroup.value(resource->Group, -1);
        if (at < 0) {
            entries.append(Entry { resource->Group, {} });
            at = entries.size() - 1;
            if (!resource->Group.isEmpty())
                entryOfGroup.insert(resource->Group, at);
        }
        entries[at].rows.append(i);
    }
    QHash<QString, Resource *> assignmentOfName; // trimmed; the first, as the task's look-up
    for (Resource *assignment : qAsConst(m_taskInfo->ResourceList)) {
        if (assignment && !assignmentOfName.contains(assignment->Name.trimmed()))
            assignmentOfName.insert(assignment->Name.trimmed(), assignment);
    }

    m_treeItemCount = 0;
    // Fills one row that already sits in the tree or under its group. An unassigned resource has
    // an empty units cell, and its work cell is empty too unless its Type is not 0.
    auto fillResourceRow = [&](ResourceItem *item, int at) {
        const QString &name = sheet.at(at)->Name;
        item->m_resourceIndex = firstOfName.value(name, -1);
        item->m_itemKind = s_resourceRow;
        setCell(item, 0, name);
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setTextAlignment(2, Qt::AlignCenter);
        Resource *assignment = name.isEmpty() ? nullptr : assignmentOfName.value(name.trimmed());
        item->setCheckState(0, assignment ? Qt::Checked : Qt::Unchecked);
        const ResourceInfo *row = rowOfName.value(name.trimmed());
        if (assignment)
            updateItemText(doc, assignment, item);
        else if (row && row->Type != 0)
            setCell(item, 2, s_notWork);
        ++m_treeItemCount;
    };
    for (const Entry &entry : qAsConst(entries)) {
        // An entry without a group holds exactly one row, so the first is all of it.
        if (entry.group.isEmpty()) {
            fillResourceRow(new ResourceItem(m_resourceTree), entry.rows.first());
            continue;
        }
        auto *group = new ResourceItem(m_resourceTree);
        group->m_itemKind = s_groupRow;
        setCell(group, 0, entry.group);
        ++m_treeItemCount;
        for (int at : entry.rows)
            fillResourceRow(new ResourceItem(group), at);
        // Has to follow the loop, because it reads the ticks the rows have just been given.
        group->setCheckState(0, stateOfChildren(group));
        group->setExpanded(true);
    }
    // Before scaling, 7 items come to 320 + 161 = 481 and the floor of 500 applies; 8 items come
    // to 504 and the page starts to grow.
    setMinimumHeight(qMax(UiScale::px(320 + 23 * m_treeItemCount), UiScale::px(500)));
}

// Type 0 stores its units as a fraction, so a Percent of 0.5 is shown as 50 with a percent sign,
// and its seconds of work are converted to the task's duration unit. For other types Percent is
// shown as it stands. A null argument leaves the cells untouched, which treeItemChanged relies on
// when a look-up by name finds no assignment.
void TaskPage::updateItemText(TLDocument *document, Resource *assignment, ResourceItem *item)
{
    if (!document || !assignment || !item || !m_taskInfo)
        return;
    if (assignment->Type != 0) {
        setCell(item, 1, number(assignment->Percent));
        setCell(item, 2, s_notWork);
        return;
    }
    setCell(item, 1, number(assignment->Percent * 100) + QLatin1Char('%'));
    const double work = TLTaskInfo::getDurationValue(document, assignment->WorkSecs, int(m_taskInfo->DurationUnits));
    setCell(
        item, 2, number(work) + QLatin1Char(' ') + TLDocument::getNameByMinorUnit(m_taskInfo->DurationUnits, false));
}

// Prepares the edit that may follow: the old text is kept so that treeItemChanged can recognise a
// rename and undo a refused one.
void TaskPage::treeItemDoubleClicked(QTreeWidgetItem *item, int column)
{
    if (!item || !m_host)
        return;
    m_itemDoubleClicked = true;
    m_oldItemText = item->text(column);
    TLDocument *doc = m_host->currentDocument();
    if (!doc || !doc->m_resourceInfo)
        return;
    auto *row = dynamic_cast<ResourceItem *>(item);
    // Names can be edited in both kinds of row, units and work only in a resource row. Work is
    // closed when the sheet lists the resource with a Type other than 0.
    bool editable = column == 0;
    if (row && row->m_itemKind == s_resourceRow && column > 0) {
        const ResourceInfo *sheet = doc->m_resourceInfo->getResourceInfoByName(item->text(0));
        editable = column == 1 || !sheet || sheet->Type == 0;
    }
    // Changing the flags makes the tree report a change, which the flag above swallows.
    item->setFlags(editable ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
}

// A plain click drops what a double click left behind, so that a later tick is not taken for a
// rename or swallowed.
void TaskPage::treeItemClicked(QTreeWidgetItem *, int)
{
    m_itemDoubleClicked = false;
    m_oldItemText.clear();
}

void TaskPage::showResourceDlg()
{
    if (m_host)
        m_host->editResources();
}

// The tree's signal does not say whether a text or a tick changed, so the cases are tried in turn:
// a new name in column 0, a typed value in columns 1 and 2, then the tick. A handled name skips
// the tick part; a typed value runs through it.
void TaskPage::treeItemChanged(QTreeWidgetItem *changedItem, int column)
{
    if (!m_host || !m_resourceTree || !changedItem || column < 0)
        return;
    if (m_itemDoubleClicked) {
        m_itemDoubleClicked = false;
        return;
    }
    TLDocument *doc = m_host->currentDocument();
    auto *item = dynamic_cast<ResourceItem *>(changedItem);
    if (!doc || !doc->m_resourceInfo || !item || !m_taskInfo)
        return;
    // Put back on every return path, so an early exit cannot leave refreshes of the tree switched
    // off.
    const QScopedValueRollback<bool> editing(m_treeEditing, true);
    QVector<ResourceInfo *> &sheet = doc->m_resourceInfo->m_resources;
    const QString text = item->text(column).trimmed();
    // Signals are blocked because writing the old text back would otherwise call this method
    // again.
    auto restoreText = [&] {
        const QSignalBlocker quiet(m_resourceTree);
        item->setText(column, m_oldItemText);
    };

    // Means that the change was dealt with as a name, whether it was taken or refused as a
    // duplicate; either way the ticks have not changed.
    bool renamed = false;
    if (!m_oldItemText.isEmpty() && column == 0 && text != m_oldItemText) {
        // A name must stay a name: a blank one would leave assignments nothing to match.
        if (text.isEmpty() && (item->m_itemKind == s_groupRow || item->m_itemKind == s_resourceRow)) {
            restoreText();
            return;
        }
        // A group exists only as the text its resources share, so renaming it rewrites Group in
        // each of them. A name another group already has is accepted, and the next rebuild shows
        // the two as one. All resources are saved before the first is changed, and nothing is
        // committed if none matched.
        if (item->m_itemKind == s_groupRow) {
            TLUndoStep step(doc, UndoName::TaskResource, UndoKind::AllDocResources);
            step.saveAllResources();
            for (ResourceInfo *resource : sheet) {
                if (resource && resource->Group == m_oldItemText) {
                    resource->Group = text;
                    renamed = true;
                }
            }
            if (renamed)
                step.commit(TLChange::Resources);
        } else if (item->m_itemKind == s_resourceRow) {
            // Another resource with the new name refuses the rename: with "Ann" and "Bob" in the
            // sheet, typing "Ann" over "Bob" brings "Bob" back. The row's own position is left out
            // of the search.
            for (int i = 0; i < sheet.size() && !renamed; ++i) {
                if (i != item->m_resourceIndex && sheet.at(i) && sheet.at(i)->Name == text) {
                    restoreText();
                    renamed = true;
                }
            }
            if (!renamed) {
                // The position dates from the last rebuild and is -1 if none was found, so it is
                // checked against the sheet as it is now.
                if (item->m_resourceIndex < 0 || item->m_resourceIndex >= sheet.size()
                    || !sheet.at(item->m_resourceIndex))
                    return;
                ResourceInfo *resource = sheet.at(item->m_resourceIndex);
                TLUndoStep step(doc, UndoName::TaskResource, UndoKind::ResourceName);
                step.saveResourceName(resource);
                // Assignments refer to a resource by name, so they are renamed in the same undo
                // step. This must come before the next line, which overwrites the old name the
                // call needs.
                doc->replaceTaskResourceName(resource->Name, text);
                resource->Name = text;
                step.commit(TLChange::Resources);
                renamed = true;
            }
        }
    }
    {
        const QSignalBlocker quiet(m_resourceTree);
        item->setToolTip(0, item->text(0));
    }

    TLTaskInfo *task = m_taskInfo;
    const QString name = item->text(0);
    if ((column == 1 || column == 2) && item->m_itemKind == s_resourceRow) {
        const QSignalBlocker quiet(m_resourceTree);
        // The number is passed on in the scale the cell shows, 50 for 50%, without conversion
        // here. A text that yields no number gives 0.
        const double typed = DataFormat::numberStringFromString(item->text(column), 1).toDouble();
        // A value typed again records nothing, but the row still shows it as stored.
        TLTaskEdits::setAssignmentValue(doc, task, name,
            column == 2 ? TLTaskEdits::AssignmentValue::Work : TLTaskEdits::AssignmentValue::Units, typed,
            m_durationSpin->value());
        if (!task->getResourceByName(name))
            return; // no assignment can be made for this name
        updateItemText(doc, task->getResourceByName(name), item);
        // A value typed in an unticked row ticks it. Without this the part below would read the
        // row as cleared and remove the assignment just made.
        item->setCheckState(0, Qt::Checked);
    }

    if (!renamed) {
        // The rows ticked or cleared: a group's tick is its members'.
        QList<ResourceItem *> rows;
        if (item->childCount() == 0) {
            rows << item;
        } else {
            for (int i = 0; i < item->childCount(); ++i) {
                if (auto *child = dynamic_cast<ResourceItem *>(item->child(i)))
                    rows << child;
            }
        }
        const Qt::CheckState state = item->checkState(0);
        QList<QPair<QString, bool>> assignments;
        for (ResourceItem *row : qAsConst(rows))
            assignments.append({ row->text(0), state != Qt::Unchecked });
        // After a typed value the row is assigned already, and this records nothing.
        TLTaskEdits::setAssignments(doc, task, assignments);
        const QSignalBlocker quiet(m_resourceTree);
        for (ResourceItem *row : qAsConst(rows)) {
            row->setCheckState(0, state);
            if (state != Qt::Unchecked) {
                updateItemText(doc, task->getResourceByName(row->text(0)), row);
            } else {
                setCell(row, 1, QString());
                // The mark for no work comes from the resource's type and not from the assignment,
                // so it outlives the tick, while a work value is blanked.
                if (row->text(2) != s_notWork)
                    setCell(row, 2, QString());
            }
        }
        if (item->childCount() == 0) {
            // A row's tick can change what its group shows: clearing one of two ticked rows among
            // three leaves it partial, clearing the other unticks it. Signals are still blocked
            // here, or the group's new tick would be applied to all its members.
            if (QTreeWidgetItem *parent = item->parent())
                parent->setCheckState(0, stateOfChildren(parent));
        }
    }
    m_itemDoubleClicked = false;
    m_host->repaintGrid();
}

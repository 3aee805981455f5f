// The task list of a document: positions, rows, tags, look-ups and row geometry.
#include "document/tldocument.h"

#include "format/unitutil.h"
#include "model/resource.h"
#include "model/rowcolumndata.h"
#include "model/tlfreshtaskids.h"
#include "model/tllatedates.h"
#include "model/tltaskinfo.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {
constexpr double headerHeight = 40.0; // the grid's and the chart's column header
constexpr double itemHeight = 16.0; // a bar centred in its row

// Pixel sizes are given at 96 dpi.
double displayScaleForRows() { return UnitUtil::dpiScale96(); }
} // namespace

void TLDocument::listChanged()
{
    touchTasks();
    touchPlan();
    m_idIndexValid = false;
    m_nameIndexValid = false;
    m_rowsValid = false;
}

void TLDocument::appendTaskInfoList(TLTaskInfo *task)
{
    if (!task)
        return;
    m_taskList.append(task);
    m_taskNames.inserted(m_taskList.size() - 1, task);
    listChanged();
}

void TLDocument::insertTaskInfoList(int row, TLTaskInfo *task)
{
    if (!task)
        return;
    const int r = row < 0 ? 0 : qMin(row, m_taskList.size());
    const int pos = getPosByRow(r);
    insertTaskInfoAt(pos < 0 ? m_taskList.size() : pos, task);
}

void TLDocument::insertTaskInfoAt(int pos, TLTaskInfo *task)
{
    if (!task)
        return;
    const int at = qBound(0, pos, m_taskList.size());
    m_taskList.insert(at, task);
    m_taskNames.inserted(at, task);
    listChanged();
}

TLTaskInfo *TLDocument::takeTaskInfoAt(int pos)
{
    if (pos < 0 || pos >= m_taskList.size())
        return nullptr;
    TLTaskInfo *task = m_taskList.takeAt(pos);
    m_taskNames.removed(pos);
    listChanged();
    return task;
}

void TLDocument::moveTaskInfo(int from, int to)
{
    if (from < 0 || from >= m_taskList.size() || to < 0 || to >= m_taskList.size())
        return;
    m_taskList.move(from, to);
    m_taskNames.removed(from);
    m_taskNames.inserted(to, m_taskList.at(to));
    listChanged();
}

void TLDocument::removeTaskInfoByID(unsigned int id)
{
    const int first = getPosByID(id);
    if (first < 0)
        return;
    int last = first;
    for (int pos = m_taskList.size() - 1; pos > first; --pos) {
        if (m_taskList.at(pos) && m_taskList.at(pos)->ID == id) {
            last = pos;
            break;
        }
    }
    delete m_taskList.takeAt(last);
    m_taskNames.removed(last);
    if (m_rowColumn && first < m_rowColumn->m_rowHeights.size())
        m_rowColumn->m_rowHeights.removeAt(first);
    listChanged();
}

TLTaskInfo *TLDocument::getTaskByTag(unsigned int tag) const
{
    if (tag == 0 || tag > unsigned(m_taskList.size()))
        return nullptr;
    TLTaskInfo *task = m_taskList.at(int(tag - 1));
    return (task && task->HideID == 0) ? task : nullptr;
}

TLTaskInfo *TLDocument::getPreTaskInfoByTaskInfo(TLTaskInfo *task) const
{
    if (!task)
        return nullptr;
    for (int pos = 1; pos < m_taskList.size(); ++pos) {
        if (m_taskList.at(pos) && m_taskList.at(pos)->ID == task->ID)
            return m_taskList.at(pos - 1);
    }
    return nullptr;
}

bool TLDocument::namesUnchanged() const
{
    if (!m_nameIndexValid || m_indexedNames.size() != m_taskList.size())
        return false;
    // Names are implicitly shared: an unchanged name still shares the indexed text,
    // so this check costs a pointer comparison per task.
    for (int pos = 0; pos < m_taskList.size(); ++pos) {
        const TLTaskInfo *task = m_taskList.at(pos);
        const QString &indexed = m_indexedNames.at(pos);
        if (!task) {
            if (!indexed.isNull())
                return false;
        } else if (!task->Name.isSharedWith(indexed) && task->Name != indexed) {
            return false;
        }
    }
    return true;
}

TLTaskInfo *TLDocument::getTaskInfoByName(const QString &name) const
{
    if (!namesUnchanged()) {
        m_nameIndex.clear();
        m_indexedNames.resize(m_taskList.size());
        for (int pos = m_taskList.size() - 1; pos >= 0; --pos) {
            const TLTaskInfo *task = m_taskList.at(pos);
            m_indexedNames[pos] = task ? task->Name : QString();
            if (task)
                m_nameIndex.insert(task->Name.trimmed(), pos); // from the end: the first task wins
        }
        m_nameIndexValid = true;
    }
    return getTaskInfoAt(m_nameIndex.value(name.trimmed(), -1));
}

void TLDocument::taskParentZeroIDList(QList<unsigned int> &ids) const
{
    for (const TLTaskInfo *task : m_taskList) {
        if (task && task->ParentID == 0)
            ids.append(task->ID);
    }
}

unsigned int TLDocument::maxTaskID() const
{
    unsigned int maxId = 0;
    for (const TLTaskInfo *task : m_taskList) {
        if (task)
            maxId = qMax(maxId, task->ID);
    }
    return maxId;
}

unsigned int TLDocument::newTaskID() const { return TLFreshTaskIds(m_taskList).next(); }

bool TLDocument::isHaveSameTaskID(unsigned int id) const { return getPosByID(id) >= 0; }

bool TLDocument::isHaveSameTaskName(const QString &name) const
{
    m_taskNames.sync(m_taskList);
    return m_taskNames.contains(name);
}

QString TLDocument::differentSuffixTaskName(QString text, bool fromColumnTitle) const
{
    // A default name counts up from the title's first number ("Task1", "Task2", ...) to the
    // first one no task has: counting from the number of tasks skipped numbers ("Task1",
    // "Task3", "Task4") as soon as one task had been renamed. A name of the user's own keeps
    // its numbers appended ("Design5").
    m_taskNames.sync(m_taskList);
    if (!m_taskNames.contains(text))
        return text;
    // The numbers below the one found last are still taken unless a name went away since,
    // so a project built by adds does not try every number again for each new task.
    if (fromColumnTitle)
        return m_taskNames.firstFreeNumbered(RowColumnData::s_columnNames.value(1));
    // Each attempt changes the text, and there are fewer tasks than attempts can
    // clash with, so this ends after at most one try per task.
    for (qint64 n = m_taskList.size() + 1; m_taskNames.contains(text); ++n)
        text = QStringLiteral("%1%2").arg(text).arg(n);
    return text;
}

void TLDocument::countTaskNames() const { m_taskNames.sync(m_taskList); }

bool TLDocument::countTaskNamesPart(int budgetMs) const
{
    return m_taskNames.syncPart(m_taskList, qint64(budgetMs) * 1000000);
}

unsigned int TLDocument::getMinStartSecs() const
{
    bool any = false;
    unsigned int value = 0;
    for (const TLTaskInfo *task : m_taskList) {
        if (!task)
            continue;
        value = any ? qMin(value, task->Start) : task->Start;
        any = true;
    }
    return value;
}

unsigned int TLDocument::getMaxFinishSecs() const
{
    unsigned int value = 0;
    for (const TLTaskInfo *task : m_taskList) {
        if (task)
            value = qMax(value, task->Finish);
    }
    return value;
}

double TLDocument::getToltalCost() const
{
    double total = 0.0;
    for (const TLTaskInfo *task : m_taskList) {
        if (task && task->ParentID == 0)
            total += task->Cost;
    }
    return total;
}

double TLDocument::getCostToCompletion() const
{
    double total = 0.0;
    for (const TLTaskInfo *task : m_taskList) {
        if (task && task->ParentID == 0)
            total += task->RemainingCost;
    }
    return total;
}

void TLDocument::ensureRowBottoms() const
{
    if (!m_rowsValid)
        rebuildRows();
    const double scale = displayScaleForRows();
    // The heights are an implicitly shared list: any change to them since the sums
    // were taken detaches it from the copy kept here.
    if (m_rowBottomsValid && m_rowBottomsOwner == m_rowColumn && m_rowBottomsScale == scale
        && m_rowColumn->m_rowHeights.isSharedWith(m_heightsSnapshot))
        return;
    m_heightsSnapshot = m_rowColumn->m_rowHeights;
    m_rowBottomsOwner = m_rowColumn;
    m_rowBottomsScale = scale;
    m_rowBottoms.resize(m_rowPositions.size());
    m_shownHeights.resize(m_rowPositions.size());
    m_rowBottomsRising = true;
    double bottom = headerHeight * scale;
    for (int row = 0; row < m_rowPositions.size(); ++row) {
        const double height = m_rowColumn->getRowHeightByPos(m_rowPositions.at(row), true);
        bottom += height;
        m_shownHeights[row] = height;
        m_rowBottoms[row] = bottom;
        if (!(height >= 0.0))
            m_rowBottomsRising = false;
    }
    m_rowBottomsValid = true;
}

double TLDocument::getRowYByPos(int pos, bool centredItem) const
{
    const double scale = displayScaleForRows();
    if (pos < 0 || !m_rowColumn)
        return headerHeight * scale;
    ensureRowBottoms();
    const bool shown = pos < m_taskList.size() && m_taskList.at(pos) && m_taskList.at(pos)->HideID == 0;
    // A position that is not shown gives the bottom of the last row.
    const int row = shown ? m_shownUpTo.at(pos) - 1 : m_rowBottoms.size() - 1;
    const double bottom = row >= 0 ? m_rowBottoms.at(row) : headerHeight * scale;
    const double height = row >= 0 ? m_shownHeights.at(row) : 0.0;
    if (!centredItem)
        return bottom;
    return bottom - height + (height - itemHeight * scale) / 2.0;
}

double TLDocument::getRowYByRow(int row, bool centredItem) const
{
    if (row < 0)
        return headerHeight * displayScaleForRows();
    const int pos = getPosByRow(row);
    return getRowYByPos(pos, centredItem);
}

int TLDocument::rowBandAt(double y, double *lastBottom) const
{
    ensureRowBottoms();
    if (lastBottom)
        *lastBottom = m_rowBottoms.isEmpty() ? headerHeight * displayScaleForRows() : m_rowBottoms.last();
    if (m_rowBottomsRising) {
        // Bottoms only grow: the first row whose bottom reaches y is the only candidate.
        const auto it = std::lower_bound(m_rowBottoms.cbegin(), m_rowBottoms.cend(), y);
        if (it == m_rowBottoms.cend())
            return -1;
        const int row = int(it - m_rowBottoms.cbegin());
        return y > m_rowBottoms.at(row) - m_shownHeights.at(row) ? row : -1;
    }
    for (int row = 0; row < m_rowBottoms.size(); ++row) {
        if (y > m_rowBottoms.at(row) - m_shownHeights.at(row) && y <= m_rowBottoms.at(row))
            return row;
    }
    return -1;
}

int TLDocument::getRowByPtY(double y, bool belowLastIsLast) const
{
    if (!m_rowColumn)
        return -1;
    double lastBottom = headerHeight * displayScaleForRows();
    const int row = rowBandAt(y, &lastBottom);
    if (row >= 0 || !belowLastIsLast)
        return row;
    const int n = m_rowColumn->rowCount();
    if (n < 1)
        return -1;
    return y > lastBottom ? n - 1 : -1;
}

TLTaskInfo *TLDocument::getTaskInfoByToScenePoint(const QPointF &point, bool onBar) const
{
    if (!m_rowColumn)
        return nullptr;
    const int row = rowBandAt(point.y(), nullptr);
    TLTaskInfo *task = getTaskInfoByRow(row);
    if (!task || !onBar)
        return task;
    double left = task->BarBegin.x() - 2.0;
    double right = task->BarEnd.x() + 2.0;
    if (task->Milestone && !task->MilestoneBar) {
        const double b = task->BarBegin.x();
        switch (m_unitWidth) {
        case 20:
            left = b + 2.5;
            break;
        case 60:
            left = b + 22.5;
            break;
        case 100:
            left = b + 42.5;
            break;
        default:
            left = b;
            break;
        }
        right = left + 15.0;
    }
    return (point.x() >= left && point.x() <= right) ? task : nullptr;
}

void TLDocument::updateSlackAndUnit(unsigned int previousMinorUnit)
{
    // The texts change only when the unit the slack is measured in does.
    if (TLLateDates::unitFor(getMinorUnit()) != TLLateDates::unitFor(int(previousMinorUnit)))
        updateSlackTexts();
}

void TLDocument::updateSlackTexts()
{
    settleLateDates();
    // The slack texts change outside any step: the undo history compares the tasks again.
    touchTasks();
    // In the unit and words of the late dates' own count, which a full count would write.
    TLLateDates chains(this);
    for (TLTaskInfo *task : qAsConst(m_taskList)) {
        if (!task)
            continue;
        const double early = task->Percent != 0.0 ? 0.0 : chains.slack(task->Start, task->LateStart);
        task->EarlySlack = chains.slackText(early);
        task->LateSlack = chains.slackText(chains.slack(task->Finish, task->LateFinish));
    }
}

void TLDocument::updateDependTask(bool fromPredecessors)
{
    // The other end of a link is found by id: the lists hold ids everywhere else, and
    // the importers call this with tasks numbered 1 to n in list order, where the two agree.
    for (TLTaskInfo *task : qAsConst(m_taskList)) {
        if (!task)
            continue;
        QList<unsigned int> &from = fromPredecessors ? task->Predecessors : task->Depends;
        std::sort(from.begin(), from.end());
        for (unsigned int id : qAsConst(from)) {
            if (id == 0)
                continue;
            TLTaskInfo *other = getTaskInfoByID(id);
            if (!other)
                continue;
            QList<unsigned int> &to = fromPredecessors ? other->Depends : other->Predecessors;
            if (!to.contains(task->ID))
                to.append(task->ID);
        }
    }
    for (TLTaskInfo *task : qAsConst(m_taskList)) {
        if (!task)
            continue;
        QList<unsigned int> &to = fromPredecessors ? task->Depends : task->Predecessors;
        std::sort(to.begin(), to.end());
    }
}

void TLDocument::assignPartValue(TLTaskInfo *source, TLTaskInfo *target)
{
    if (!source || !target || source == target)
        return;
    target->Name = source->Name;
    target->Level = source->Level;
    target->ID = source->ID;
    target->ParentID = source->ParentID;
    target->Start = source->Start;
    target->Finish = source->Finish;
    if (source->Priority > 8)
        source->Priority = 8;
    target->Priority = source->Priority;
    target->CountWidth = source->CountWidth;
    target->DurationSecs = source->DurationSecs;
    target->DurationUnits = source->DurationUnits;
    target->FirstWidth = source->FirstWidth;
    target->HideID = source->HideID;
    target->Milestone = source->Milestone;
    target->MilestoneBar = source->MilestoneBar;
    target->BarBegin = source->BarBegin;
    target->BarEnd = source->BarEnd;
    target->IsToggler = source->IsToggler;
    target->setPercent(source->Percent);
    target->Childs = source->Childs;
    target->Depends = source->Depends;
    target->Predecessors = source->Predecessors;
    target->Font = source->Font;
    target->Hyperlinks.assign(source->Hyperlinks);
    // Each task owns its own assignments: the target gets copies.
    target->clearResources();
    for (const Resource *resource : qAsConst(source->ResourceList))
        target->ResourceList.append(new Resource(*resource));
    target->LateStart = source->LateStart;
    target->LateFinish = source->LateFinish;
    target->EarlySlack = source->EarlySlack;
    target->LateSlack = source->LateSlack;
    target->Cost = source->Cost;
    target->Work = source->Work;
    target->RemainingCost = source->RemainingCost;
    target->BaselineCost = source->BaselineCost;
    target->BaseStart = source->BaseStart;
    target->BaseFinish = source->BaseFinish;
    target->Notes = source->Notes;
    target->CriticalPath = source->CriticalPath;
    target->SplitPointList = source->SplitPointList;
    target->SplitOffsetDuration = source->SplitOffsetDuration;
    target->BaseLineNumber = source->BaseLineNumber;
    target->LastSaveDate = source->LastSaveDate;
    target->BaseLinePointxBegin = source->BaseLinePointxBegin;
    target->BaseLinePointxEnd = source->BaseLinePointxEnd;
    target->CustomizeColunmName = source->CustomizeColunmName;
    target->m_Istyletext = source->m_Istyletext;
    target->m_Istyletextsize = source->m_Istyletextsize;
    target->m_Istylefontname = source->m_Istylefontname;
    target->m_IstyletextCol = source->m_IstyletextCol;
    target->m_Ifontdesign = source->m_Ifontdesign;
    target->m_Bestyletext = source->m_Bestyletext;
    target->m_Bestyletextsize = source->m_Bestyletextsize;
    target->m_Bestylefontname = source->m_Bestylefontname;
    target->m_BestyletextCol = source->m_BestyletextCol;
    target->m_Befontdesign = source->m_Befontdesign;
}

namespace {
QTextDocument::FindFlags findFlags(bool caseSensitive, bool wholeWords)
{
    QTextDocument::FindFlags flags;
    if (caseSensitive)
        flags |= QTextDocument::FindCaseSensitively;
    if (wholeWords)
        flags |= QTextDocument::FindWholeWords;
    return flags;
}
} // namespace

bool TLDocument::findTextStr(const QString &richText, const QString &text, bool caseSensitive, bool wholeWords)
{
    if (richText.isEmpty())
        return false;
    QTextDocument doc;
    doc.setIndentWidth(40);
    doc.setHtml(richText);
    const QTextCursor found = doc.find(text, 0, findFlags(caseSensitive, wholeWords));
    return !found.isNull() && found.hasSelection();
}

bool TLDocument::replaceTextStr(QString &richText, const QString &text, const QString &replacement, bool caseSensitive,
    bool wholeWords, bool firstOnly)
{
    if (richText.isEmpty() || text.isEmpty() || replacement == text)
        return false;
    QTextDocument doc;
    doc.setIndentWidth(40);
    doc.setHtml(richText);
    const QTextDocument::FindFlags flags = findFlags(caseSensitive, wholeWords);
    QTextCursor cursor = doc.find(text, 0, flags);
    if (cursor.isNull())
        return false;
    while (!cursor.isNull()) {
        cursor.insertText(replacement);
        if (firstOnly)
            break;
        // Search on after the replacement, so a replacement containing the text cannot loop.
        cursor = doc.find(text, cursor, flags);
    }
    richText = doc.toPlainText();
    return true;
}

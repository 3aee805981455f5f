/*
 * Holds the value side of a task: building, copying, clearing, editing its ID lists, converting
 * progress steps and folding the outline. Tasks refer to one another by ID, and a TLDocumentBase
 * passed in by the caller turns an ID into a row position or a task. Both ways of copying go
 * through copyShared, which takes the common fields and clones the resource assignments, because a
 * task deletes its own assignments when it is destroyed. The outline walk records in HideID which
 * summary hides a task, so opening one summary does not reveal what another still hides.
 */
#include "model/tltaskinfo.h"

#include "model/resource.h"
#include "model/tldocumentbase.h"

#include <QSet>
#include <QVector>

// One flag for the whole process, not one per task. TypedTime saves the earlier value and puts it
// back, so an inner scope that ends leaves the flag set for the outer one.
bool TLTaskInfo::s_isSetTime = false;

namespace {
const QString defaultFontDesign = QStringLiteral("Regular");
const QString defaultLabelFamily = QStringLiteral("Microsoft YaHei");

// An ID already in the list keeps its old place. Otherwise the position is clamped: in a list of
// three, -1 inserts at the front and 99 appends.
void insertUnique(QList<unsigned int> &list, int pos, unsigned int id)
{
    if (list.contains(id))
        return;
    pos = qBound(0, pos, list.size());
    list.insert(pos, id);
}

// 0 stands for "no such entry", so callers can probe an index without checking the size first.
unsigned int idAt(const QList<unsigned int> &list, int i) { return (i >= 0 && i < list.size()) ? list.at(i) : 0u; }

// An index outside the list changes nothing. Unlike insertUnique, this does not look for
// duplicates, so the caller must not pass an ID the list already holds elsewhere.
void replaceAt(QList<unsigned int> &list, int i, unsigned int id)
{
    if (i >= 0 && i < list.size())
        list[i] = id;
}

} // namespace

TLTaskInfo::TLTaskInfo()
    : m_Ifontdesign(defaultFontDesign)
    , m_Istylefontname(defaultLabelFamily)
    , m_IstyletextCol(Qt::black)
    , m_Befontdesign(defaultFontDesign)
    , m_Bestylefontname(defaultLabelFamily)
    , m_BestyletextCol(Qt::black)
{
    resetRetainedTexts();
}

TLTaskInfo::TLTaskInfo(Blank)
{
    // A copy starts from empty members: what the copy does not take stays empty.
    BaseLineNumber = 0;
    DurationUnits = 0;
    Level = 0;
    // Label fields are not part of copyShared, so this 0 remains in a copy; getItextsize and
    // getBetextsize read it as 10.
    m_Istyletextsize = 0;
    m_Bestyletextsize = 0;
}

TLTaskInfo::TLTaskInfo(const TLTaskInfo &other)
    : TLTaskInfo(Blank {})
{
    *this = other;
}

TLTaskInfo::~TLTaskInfo() { clearResources(); }

// Shared by the default constructor and clear(), so a cleared task gets the same kept exchange
// values as a new one.
void TLTaskInfo::resetRetainedTexts()
{
    m_uid = 0;
    m_predecessorUIDs.clear();
    m_looseLinks.clear();
    m_stop = 0;
// The list macro expands this once per kept text. The header declares the members from the same
// list and copyShared copies them from it, so a new entry reaches all three places.
#define TL_RESET_MS_TASK(name, constructed, appended) m_micro##name = QStringLiteral(constructed);
    TL_MS_TASK_TEXTS(TL_RESET_MS_TASK)
#undef TL_RESET_MS_TASK
#define TL_RESET_MS_ASSIGN(name, appended) m_assign##name.clear();
    TL_MS_ASSIGN_TEXTS(TL_RESET_MS_ASSIGN)
#undef TL_RESET_MS_ASSIGN
}

void TLTaskInfo::copyResources(const TLTaskInfo &other)
{
    // Each task owns its own assignments, so a copy never deletes what another still reads.
    clearResources();
    for (const Resource *resource : other.ResourceList)
        ResourceList.append(new Resource(*resource));
}

// Fields that both operator= and assign must carry belong here. ID, ParentID and the link lists
// are copied unchanged, so the copy has the same identity as its source until the caller gives it
// another.
void TLTaskInfo::copyShared(const TLTaskInfo &other)
{
    Resources = other.Resources;
    Name = other.Name;
    Priority = other.Priority;
    Progress = other.Progress;
    Percent = other.Percent;
    Start = other.Start;
    Finish = other.Finish;
    LateStart = other.LateStart;
    LateFinish = other.LateFinish;
    BaseStart = other.BaseStart;
    BaseFinish = other.BaseFinish;
    EarlySlack = other.EarlySlack;
    LateSlack = other.LateSlack;
    DurationSecs = other.DurationSecs;
    DurationUnits = other.DurationUnits;
    Milestone = other.Milestone;
    MilestoneBar = other.MilestoneBar;
    SplitPointList = other.SplitPointList;
    SplitOffsetDuration = other.SplitOffsetDuration;
    IsToggler = other.IsToggler;
    Level = other.Level;
    ID = other.ID;
    ParentID = other.ParentID;
    HideID = other.HideID;
    Childs = other.Childs;
    Depends = other.Depends;
    Predecessors = other.Predecessors;
    Hyperlinks.assign(other.Hyperlinks);
    copyResources(other);
    Cost = other.Cost;
    Work = other.Work;
    RemainingCost = other.RemainingCost;
    BaselineCost = other.BaselineCost;
    Notes = other.Notes;
    CriticalPath = other.CriticalPath;
    CustomizeColunmName = other.CustomizeColunmName;
    // The kept Microsoft Project values travel with every copy, so an undo step that
    // rebuilds tasks from copies can still export them.
    m_uid = other.m_uid;
    m_predecessorUIDs = other.m_predecessorUIDs;
    m_looseLinks = other.m_looseLinks;
    m_stop = other.m_stop;
#define TL_COPY_MS_TASK(name, constructed, appended) m_micro##name = other.m_micro##name;
    TL_MS_TASK_TEXTS(TL_COPY_MS_TASK)
#undef TL_COPY_MS_TASK
#define TL_COPY_MS_ASSIGN(name, appended) m_assign##name = other.m_assign##name;
    TL_MS_ASSIGN_TEXTS(TL_COPY_MS_ASSIGN)
#undef TL_COPY_MS_ASSIGN
}

// Adds the bar's chart geometry and the highlight to the shared fields. Fonts, colours, label
// texts and the baseline points keep the values the target already had.
TLTaskInfo &TLTaskInfo::operator=(const TLTaskInfo &other)
{
    // Without this test, copyResources would delete the assignments first and then find nothing
    // left to copy from the same list.
    if (this == &other)
        return *this;
    copyShared(other);
    SplitAbscissaList = other.SplitAbscissaList;
    BarBegin = other.BarBegin;
    BarEnd = other.BarEnd;
    CountWidth = other.CountWidth;
    FirstWidth = other.FirstWidth;
    Highlighted = other.Highlighted;
    return *this;
}

// The counterpart of operator= that takes the baseline points and number instead, leaving the
// target's bar geometry and highlight alone.
TLTaskInfo &TLTaskInfo::assign(const TLTaskInfo &other)
{
    if (this == &other)
        return *this;
    copyShared(other);
    BaseLinePointxBegin = other.BaseLinePointxBegin;
    BaseLinePointxEnd = other.BaseLinePointxEnd;
    BaseLineNumber = other.BaseLineNumber;
    return *this;
}

void TLTaskInfo::clear()
{
    Resources.clear();
    Name.clear();
    EarlySlack.clear();
    LateSlack.clear();
    FontColor.clear();
    BackGroundColor.clear();
    Priority = 0;
    Progress = 0;
    Percent = 0.0;
    Start = 0;
    Finish = 0;
    LateStart = 0;
    LateFinish = 0;
    BaseStart = 0;
    BaseFinish = 0;
    DurationSecs = 0;
    // A new task starts at level 1, and isEmpty accepts only 0 or less, so a task counts as empty
    // after clear() but not when just constructed.
    Level = 0;
    ID = 0;
    ParentID = 0;
    HideID = 0;
    DurationUnits = Day;
    Milestone = false;
    MilestoneBar = false;
    IsToggler = false;
    SplitPointList.clear();
    Depends.clear();
    Predecessors.clear();
    Childs.clear();
    resetRetainedTexts();
}

bool TLTaskInfo::isEmpty() const
{
    return Priority == 0 && Progress == 0 && DurationSecs == 0 && Resources.isEmpty() && Name.isEmpty() && !Milestone
        && !MilestoneBar && !IsToggler && SplitPointList.isEmpty() && Depends.isEmpty() && Predecessors.isEmpty()
        && Childs.isEmpty() && Level <= 0 && ID == 0;
}

// The list owns its pointers. It is emptied right after the deletion so that nothing reads them
// again, and one Resource must never sit in two tasks' lists.
void TLTaskInfo::clearResources()
{
    qDeleteAll(ResourceList);
    ResourceList.clear();
}

void TLTaskInfo::insertDependID(int pos, unsigned int id) { insertUnique(Depends, pos, id); }

void TLTaskInfo::insertDependOnID(int pos, unsigned int id) { insertUnique(Predecessors, pos, id); }

// The gaps are dropped even when the ID is already a child, whereas addTaskInfoChildID returns
// before that.
void TLTaskInfo::insertTaskChildID(int pos, unsigned int id)
{
    // A summary has no gaps of its own (addTaskInfoChildID).
    clearSplits();
    insertUnique(Childs, pos, id);
}

unsigned int TLTaskInfo::getDependIDAt(int i) const { return idAt(Depends, i); }

unsigned int TLTaskInfo::getDependOnIDAt(int i) const { return idAt(Predecessors, i); }

unsigned int TLTaskInfo::getTaskChildIDAt(int i) const { return idAt(Childs, i); }

void TLTaskInfo::replaceDependIDAt(int i, unsigned int id) { replaceAt(Depends, i, id); }

void TLTaskInfo::replaceDependOnIDAt(int i, unsigned int id) { replaceAt(Predecessors, i, id); }

void TLTaskInfo::replaceChlidIDAt(int i, unsigned int id) { replaceAt(Childs, i, id); }

void TLTaskInfo::removeDependIDByID(unsigned int id) { Depends.removeOne(id); }

void TLTaskInfo::removeDependOnIDByID(unsigned int id) { Predecessors.removeOne(id); }

void TLTaskInfo::removeTaskChildIDByID(unsigned int id) { Childs.removeOne(id); }

void TLTaskInfo::removeTaskChildIDAt(int i)
{
    if (i >= 0 && i < Childs.size())
        Childs.removeAt(i);
}

unsigned int TLTaskInfo::getTaskChildIDByID(unsigned int id) const { return Childs.contains(id) ? id : 0u; }

// The new ID takes over the old one's place, so the order of the children is kept; an unknown old
// ID changes nothing.
void TLTaskInfo::replaceChlidIDByID(unsigned int oldId, unsigned int newId)
{
    const int i = Childs.indexOf(oldId);
    if (i >= 0)
        Childs[i] = newId;
}

void TLTaskInfo::addTaskInfoChildID(TLDocumentBase *doc, unsigned int id)
{
    if (!doc || Childs.contains(id))
        return;
    // The document must already know the task: a negative position means no row, and the child is
    // then not added.
    const int pos = doc->getPosByID(id);
    if (pos < 0)
        return;
    // A summary spans its sub-tasks and has no gaps of its own: gaps kept from when it was a
    // split task would come back, outside its bar, were it a task again (an outdent).
    clearSplits();
    // Keeps children in row order. With children at rows 4 and 9, a task at row 6 goes in before
    // the second; one below both is appended.
    for (int i = 0; i < Childs.size(); ++i) {
        if (doc->getPosByID(Childs.at(i)) > pos) {
            Childs.insert(i, id);
            return;
        }
    }
    Childs.append(id);
}

double TLTaskInfo::percentOfIndex(int index) { return (index >= 1 && index <= 8) ? index * 0.125 : 0.0; }

// The match is exact, including case and the percent sign. "37.5%" is entry 3 and gives 0.375; an
// unknown text gives 0.0, the same as "nostart".
double TLTaskInfo::percentOfIndex(const QString &text)
{
    static const char *const texts[] = { "nostart", "12.5%", "25%", "37.5%", "50%", "62.5%", "75%", "87.5%", "100%" };
    for (int i = 0; i < 9; ++i) {
        if (text == QLatin1String(texts[i]))
            return i * 0.125;
    }
    return text == QLatin1String("finished") ? 1.0 : 0.0;
}

// Rounds to the nearest eighth, halves upward, and returns a one-based position from 1 to 9. It
// does not invert percentOfIndex, which counts from 0: 0.25 gives 3 here, while percentOfIndex(3)
// is 0.375.
int TLTaskInfo::indexFromPercent(double fraction)
{
    // Written as a negation so that NaN, which fails every comparison, also ends up at position 1,
    // as values below 0 or above 1 do.
    if (!(fraction >= 0.0 && fraction <= 1.0))
        return 1;
    for (int k = 0; k <= 8; ++k) {
        const double step = k * 0.125;
        if (fraction == step)
            return k + 1;
        // For 0.3 the loop stops at k = 2 (0.25); the midpoint is 0.3125, so the result is 3,
        // while 0.32 gives 4.
        if (fraction < step + 0.125)
            return (fraction >= step + 0.0625 ? k + 1 : k) + 1;
    }
    return 9;
}

// Exact comparison works because multiples of 0.125 have exact binary forms; a value merely close
// to a step is not one.
bool TLTaskInfo::isPercentOfIndex(double fraction)
{
    for (int k = 0; k <= 8; ++k) {
        if (fraction == k * 0.125)
            return true;
    }
    return false;
}

QString TLTaskInfo::unitString(unsigned int unit)
{
    static const char *const names[] = { "year", "quarter", "month", "week", "day", "hour", "minute" };
    return QString::fromLatin1(unit <= Minute ? names[unit] : "day");
}

bool TLTaskInfo::recurveShowOrHide(TLDocumentBase *doc, TLTaskInfo *summary, TLTaskInfo *from, bool hide)
{
    if (!doc || !summary || !from)
        return false;
    bool resolvedChild = false;
    // Depth first in child order, without recursion; a visited set keeps a damaged
    // outline (a task listed as its own descendant) from looping. Each task goes with the
    // outermost summary still folded above it, `summary` aside: shown again, a task under a
    // summary folded while it was hidden stays hidden by that summary.
    QVector<QPair<TLTaskInfo *, unsigned int>> stack;
    QSet<const TLTaskInfo *> visited;
    visited.insert(from);
    // Children are pushed last to first because the stack is read from its end, which makes the
    // first child come out first.
    auto pushChildren = [&](const TLTaskInfo *task, unsigned int folded) {
        for (int i = task->Childs.size() - 1; i >= 0; --i) {
            TLTaskInfo *child = doc->getTaskInfoByID(task->Childs.at(i));
            if (child)
                stack.append(qMakePair(child, folded));
        }
    };
    // When showing, the walk starts from whatever hides `summary` itself, so tasks below a summary
    // that is still hidden pass to that outer one instead of appearing.
    pushChildren(from, hide ? 0 : summary->HideID);
    resolvedChild = !stack.isEmpty();
    while (!stack.isEmpty()) {
        const auto entry = stack.takeLast();
        TLTaskInfo *child = entry.first;
        if (visited.contains(child))
            continue;
        visited.insert(child);
        // Hiding marks only visible tasks, so one already hidden by an inner summary keeps that
        // mark, and showing changes only tasks marked with this summary's ID.
        if (hide && child->HideID == 0)
            child->HideID = summary->ID;
        else if (!hide && child->HideID == summary->ID)
            child->HideID = entry.second;
        // Once an outer summary is recorded, deeper ones do not replace it. Opening visible
        // summary 1 over folded summary 2 with child 3, all hidden by 1, sets 2 to 0 and 3 to 2.
        pushChildren(child, entry.second == 0 && child->IsToggler && child->isParent() ? child->ID : entry.second);
    }
    doc->invalidateRows();
    return resolvedChild;
}

// The weight depends on whether the task has children at this moment, so it must be called again
// when a task gains its first child or loses its last.
void TLTaskInfo::initFont() { Font = defaultFont(isParent()); }

QFont TLTaskInfo::defaultFont(bool parent)
{
    QFont font;
    font.setPointSize(13);
    font.setWeight(parent ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

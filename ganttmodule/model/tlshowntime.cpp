#include "model/tlshowntime.h"

#include "format/dataformat.h"
#include "model/tldocumentbase.h"
#include "model/tltaskinfo.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <climits>

namespace {

// A task of no length shows its start's second. One held at the last second of task time keeps
// that second: a second more would wrap to the epoch's first.
unsigned int ownFinish(const TLTaskInfo *task)
{
    if (task->Finish > task->Start)
        return task->Finish;
    return task->Start < UINT_MAX ? task->Start + 1 : UINT_MAX;
}

QString pattern(bool withTime)
{
    QString text = DataFormat::deftDateFormat();
    if (withTime)
        text += QLatin1String(" hh:mm");
    return text;
}

} // namespace

struct TLShownTime::Memo
{
    const TLDocumentBase *doc = nullptr;
    // For a summary below the one asked about: the latest finish its leaf sub-tasks show,
    // found through sub-tasks that reach `threshold`, and that threshold.
    struct Reach
    {
        unsigned int threshold;
        unsigned int shown;
    };
    QHash<const TLTaskInfo *, Reach> reach;
};

namespace {
thread_local TLShownTime::Memo *s_memo = nullptr;

// The latest finish shown by a leaf below `summary`, reached only through sub-tasks that start
// or end no earlier than `threshold` (the others cannot show a later finish), 0 without one. A
// stack of our own, as an outline may be deeper than the call stack; a summary met again while
// it is open (a loop in a damaged outline) adds nothing.
unsigned int reachBelow(const TLDocumentBase *doc, const TLTaskInfo *asked, const TLTaskInfo *summary,
    unsigned int threshold, QHash<const TLTaskInfo *, TLShownTime::Memo::Reach> &memo)
{
    struct Frame
    {
        const TLTaskInfo *task;
        int next;
        unsigned int shown;
    };
    QVector<Frame> stack { { summary, 0, 0 } };
    QSet<const TLTaskInfo *> open { summary };
    unsigned int result = 0;
    while (!stack.isEmpty()) {
        const int top = stack.size() - 1;
        const TLTaskInfo *parent = stack.at(top).task;
        if (stack.at(top).next < parent->Childs.size()) {
            const TLTaskInfo *child = doc->getTaskInfoByID(parent->Childs.at(stack[top].next++));
            if (!child || child == asked || qMax(child->Start, child->Finish) < threshold)
                continue;
            if (!child->isParent()) {
                stack[top].shown = qMax(stack.at(top).shown, ownFinish(child));
                continue;
            }
            const auto known = memo.constFind(child);
            if (known != memo.constEnd() && known->threshold == threshold) {
                stack[top].shown = qMax(stack.at(top).shown, known->shown);
                continue;
            }
            if (open.contains(child))
                continue;
            open.insert(child);
            stack.append({ child, 0, 0 });
            continue;
        }
        const unsigned int shown = stack.at(top).shown;
        memo.insert(parent, { threshold, shown });
        open.remove(parent);
        stack.removeLast();
        if (stack.isEmpty())
            result = shown;
        else
            stack.last().shown = qMax(stack.last().shown, shown);
    }
    return result;
}
} // namespace

unsigned int TLShownTime::finish(const TLDocumentBase *doc, const TLTaskInfo *task)
{
    if (!task)
        return 0;
    unsigned int shown = ownFinish(task);
    if (!doc || !task->isParent())
        return shown;
    // Only a sub-task that starts or ends where the summary ends can show a later finish; the
    // others are passed over, so a summary costs only its last branches.
    QHash<const TLTaskInfo *, Memo::Reach> local;
    auto &memo = s_memo && s_memo->doc == doc ? s_memo->reach : local;
    const auto known = memo.constFind(task);
    if (known != memo.constEnd() && known->threshold == task->Finish)
        return qMax(shown, known->shown);
    return qMax(shown, reachBelow(doc, task, task, task->Finish, memo));
}

TLShownTime::Scope::Scope(const TLDocumentBase *doc)
    : m_outer(s_memo)
    , m_table(new Memo)
{
    m_table->doc = doc;
    s_memo = m_table;
}

TLShownTime::Scope::~Scope()
{
    s_memo = m_outer;
    delete m_table;
}

QDateTime TLShownTime::start(TLDocumentBase *doc, const TLTaskInfo *task)
{
    return task ? TLTaskInfo::showDateTime(doc, task->Start, true) : QDateTime();
}

QDateTime TLShownTime::shownFinish(TLDocumentBase *doc, const TLTaskInfo *task)
{
    return task ? TLTaskInfo::showDateTime(doc, finish(doc, task), false) : QDateTime();
}

QString TLShownTime::startText(TLDocumentBase *doc, const TLTaskInfo *task, bool withTime)
{
    return DataFormat::toLocalDateString(start(doc, task), pattern(withTime));
}

QString TLShownTime::finishText(TLDocumentBase *doc, const TLTaskInfo *task, bool withTime)
{
    return DataFormat::toLocalDateString(shownFinish(doc, task), pattern(withTime));
}

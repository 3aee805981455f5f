// Late dates, slack and the critical flag; link and hyperlink column texts.
#include "model/tltaskinfo.h"

#include "model/tldocumentbase.h"
#include "model/tllatedates.h"
#include "model/tltaskcollection.h"

#include <QSet>
#include <QVector>

namespace {
// Enumerating every chain grows with the number of paths through the links; the list
// is bounded so that a dense link graph cannot exhaust memory.
constexpr int maxChains = 1 << 20;
} // namespace

void TLTaskInfo::updateEarlyLate(TLDocumentBase *doc, unsigned int projectFinish)
{
    if (!doc || !doc->m_taskCollection)
        return;
    TLLateDates chains(doc);
    updateEarlyLate(doc, projectFinish, chains);
}

void TLTaskInfo::updateEarlyLate(TLDocumentBase *doc, unsigned int projectFinish, TLLateDates &chains)
{
    if (!doc || !doc->m_taskCollection)
        return;
    const double dur = chains.duration(this);
    if (!Depends.isEmpty()) {
        const double tail = chains.longestTail(this);
        chains.countChain(this, projectFinish, dur, tail, LateStart, LateFinish);
    } else {
        LateFinish = projectFinish;
        LateStart = Finish == projectFinish ? Start : chains.countBack(projectFinish, dur);
    }
    const double startSlack = chains.slack(Start, LateStart);
    const double finishSlack = chains.slack(Finish, LateFinish);
    // A started task has no start slack left.
    EarlySlack = chains.slackText(Percent != 0.0 ? 0.0 : startSlack);
    LateSlack = chains.slackText(finishSlack);
    CriticalPath = chains.critical(Finish, LateFinish);
}

void TLTaskInfo::recurDependTaskMaxDurValue(
    TLDocumentBase *doc, TLTaskInfo *task, double &sum, QList<double> &chains) const
{
    if (!doc || !task)
        return;
    TLLateDates durations(doc);
    // Every path along successor links, walked with an explicit stack; a task already
    // on the path closes a cycle (damaged data) and is skipped like a missing one.
    struct Frame
    {
        const TLTaskInfo *task;
        double sum;
        int next;
    };
    QVector<Frame> stack { { task, sum, 0 } };
    QSet<const TLTaskInfo *> onPath { task };
    while (!stack.isEmpty() && chains.size() < maxChains) {
        Frame &frame = stack.last();
        const TLTaskInfo *current = frame.task;
        if (current->Depends.isEmpty()) {
            chains.append(frame.sum);
        } else if (frame.next < current->Depends.size()) {
            const TLTaskInfo *successor = doc->getTaskInfoByID(current->Depends.at(frame.next++));
            if (successor && !onPath.contains(successor)) {
                const double next = frame.sum + durations.duration(successor);
                stack.append({ successor, next, 0 });
                onPath.insert(successor);
            }
            continue;
        }
        onPath.remove(current);
        stack.removeLast();
    }
}

QString TLTaskInfo::getDependOnListTagContent(TLDocumentBase *doc, bool predecessors) const
{
    QString text;
    if (!doc)
        return text;
    const QList<unsigned int> &ids = predecessors ? Predecessors : Depends;
    for (unsigned int id : ids) {
        const int tag = doc->getTagByTaskID(id);
        if (tag <= 0)
            continue;
        if (!text.isEmpty())
            text += QLatin1String("; ");
        text += QString::number(tag);
    }
    return text;
}

QString TLTaskInfo::getHyperlinksContent(bool fullPath) const
{
    QString text;
    for (const TLHyperlink *link : Hyperlinks.hyperlinks()) {
        if (!link)
            continue;
        QString target = link->Type == TLHyperlink::ThisProject ? link->SubAddress : link->Address;
        if (!fullPath)
            target = target.mid(target.lastIndexOf(QLatin1Char('/')) + 1);
        if (text.isEmpty())
            text = target;
        else
            text += QLatin1Char(';') + target;
    }
    return text;
}

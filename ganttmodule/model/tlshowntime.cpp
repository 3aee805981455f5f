#include "model/tlshowntime.h"

#include "format/dataformat.h"
#include "model/tldocumentbase.h"
#include "model/tltaskinfo.h"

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

unsigned int TLShownTime::finish(const TLDocumentBase *doc, const TLTaskInfo *task)
{
    if (!task)
        return 0;
    unsigned int shown = ownFinish(task);
    if (!doc || !task->isParent())
        return shown;
    // Only a sub-task that starts or ends where the summary ends can show a later finish; the
    // others are passed over, so a summary costs only its last branches.
    QVector<const TLTaskInfo *> work { task };
    while (!work.isEmpty()) {
        const TLTaskInfo *parent = work.takeLast();
        for (unsigned int id : parent->Childs) {
            const TLTaskInfo *child = doc->getTaskInfoByID(id);
            if (!child || child == task || qMax(child->Start, child->Finish) < task->Finish)
                continue;
            if (child->isParent())
                work.append(child);
            else
                shown = qMax(shown, ownFinish(child));
        }
    }
    return shown;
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

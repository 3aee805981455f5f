#ifndef TLMSEXPORT_H
#define TLMSEXPORT_H

#include "mspdi/tlmstime.h"
#include "tlganttmodule_export.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

class QDomElement;
class TLDocument;
class TLDocumentBase;
class TLMsXmlSink;
class TLTaskInfo;
class XmlSafeReader;

// Shares equal short texts between the tasks of one import: most kept values are a
// handful of texts ("0", "PT0H0M0S") repeated on every task, and one shared copy
// costs a task nothing but its pointer.
class TLMsTextPool
{
public:
    // The pooled copy of `text`, or a new one of exactly its size.
    QString take(const QString &text);
    // A copy of a text read into a reused buffer: exactly its size, and null when
    // empty, as a text read on its own would be.
    static QString copy(const QString &text);

private:
    QSet<QString> m_texts;
};

// What the reader of one Task element needs besides the task: the working day of
// the dates, the pool of kept texts, and where it notes the task's Resume (the gap
// from Stop to Resume is measured once the working time of the file is known).
struct TLMsTaskReading
{
    // A file converted from .mpp as TLDocument::isMPPXML says now.
    TLGANTTMODULE_EXPORT explicit TLMsTaskReading(const TLMsTime &w, TLMsTextPool *p = nullptr);
    // Told, not read from the shared flag: the import may run on a worker.
    TLMsTaskReading(const TLMsTime &w, TLMsTextPool *p, bool convertedFromMpp)
        : window(w)
        , pool(p)
        , fromMpp(convertedFromMpp)
    {
    }
    const TLMsTime &window;
    TLMsTextPool *pool;
    bool fromMpp; // such a file says the opposite of a milestone
    bool resumed = false;
    unsigned int resume = 0;
    // What says the task's dates are not the scheduler's to move: scheduled by hand
    // ("Manual" 1) or begun ("ActualStart" given).
    bool manual = false;
    bool actualStart = false;
};

// One Assignment element as read, kept until the tasks it names are known: the
// TaskUID and the kept assignment texts it holds (index into them, text).
struct TLMsAssignment
{
    unsigned int taskUid = 0;
    bool hasTaskUid = false;
    QVector<QPair<int, QString>> texts;

    // The reader stands on the Assignment's start; left on its end.
    // Equal short texts are shared through `pool` when one is given.
    static TLMsAssignment read(XmlSafeReader &reader, TLMsTextPool *pool = nullptr);
    static TLMsAssignment fromElement(const QDomElement &assignment);
    void applyTo(TLTaskInfo *task) const;
};

namespace TLMsReader {
// The values of a task appended to an imported file, its creation date `now`.
void initTask(TLTaskInfo &task, const QString &now);
}

// What one export decides once for all tasks: the UID each task is written with
// (tasks without a UID, or sharing one, get free ones) and the outline numbers.
struct TLMsExportContext
{
    QHash<unsigned int, unsigned int> uidById;
    QHash<const TLTaskInfo *, unsigned int> uidByTask;
    QHash<const TLTaskInfo *, QString> outlineNumbers;

    void build(const TLDocument *doc, unsigned int reservedUid);
    unsigned int uidOf(const TLTaskInfo *task) const;
};

// The element names of a template element with the rule that fills each, in the
// template's order. Names without a rule, repeated names and the elements the
// writer inserts itself are left out, so every written element has its text.
struct TLMsTemplate
{
    struct Entry
    {
        QString name;
        int rule = 0;
    };
    QVector<Entry> entries;

    static TLMsTemplate forTask(const QDomElement &templ);
    static TLMsTemplate forAssignment(const QDomElement &templ);
};

namespace TLMsWriter {
// Writes the children of one Task element; `context` may be null (UIDs as kept,
// outline numbers computed from the document).
void writeTask(TLMsXmlSink &sink, const TLTaskInfo &task, const TLMsTemplate &templ, const TLMsTime &window,
    const TLMsExportContext *context, TLDocumentBase *doc);
// Writes the children of one Assignment element for the task, written with `uid`.
void writeAssignment(
    TLMsXmlSink &sink, const TLTaskInfo &task, const TLMsTemplate &templ, const TLMsTime &window, unsigned int uid);
}

#endif

#ifndef TLMSEXPORT_H
#define TLMSEXPORT_H

#include "tlmstime.h"

#include <QHash>
#include <QString>
#include <QVector>

class QDomElement;
class TLDocument;
class TLMsXmlSink;
class TLTaskInfo;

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
    const TLMsExportContext *context, TLDocument *doc);
// Writes the children of one Assignment element for the task, written with `uid`.
void writeAssignment(
    TLMsXmlSink &sink, const TLTaskInfo &task, const TLMsTemplate &templ, const TLMsTime &window, unsigned int uid);
}

#endif

#ifndef TLTASKXML_H
#define TLTASKXML_H

#include "tlganttmodule_export.h"

#include <QFont>
#include <QString>

class TLTaskInfo;
class TLXmlFastReader;
class TLXmlReader;
class TLXmlWriter;

// The "Task" element streamed: the same bytes as TLTaskInfo::saveTo gives through a
// DOM tree, and the same task as TLTaskInfo::parse reads from one.
namespace TLTaskXml {
// Writes nothing for a blank row, as saveTo.
TLGANTTMODULE_EXPORT void write(TLXmlWriter &writer, const TLTaskInfo &task, unsigned int version);
// The tasks of one list mostly carry the same format: what one task's reading leaves
// here lets the next share its font instead of holding a copy of its own.
class TLGANTTMODULE_EXPORT ReadShare
{
public:
    bool m_valid = false;
    QFont m_before;
    QString m_format[6];
    QFont m_after;
};

// Reads the element the reader has just entered, up to its end.
TLGANTTMODULE_EXPORT void read(TLXmlReader &reader, TLTaskInfo &task, unsigned int version, ReadShare *share = nullptr);
TLGANTTMODULE_EXPORT void read(
    TLXmlFastReader &reader, TLTaskInfo &task, unsigned int version, ReadShare *share = nullptr);
} // namespace TLTaskXml

#endif

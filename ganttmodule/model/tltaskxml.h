#ifndef TLTASKXML_H
#define TLTASKXML_H

#include "tlganttmodule_export.h"

class TLTaskInfo;
class TLXmlFastReader;
class TLXmlReader;
class TLXmlWriter;

// The "Task" element streamed: the same bytes as TLTaskInfo::saveTo gives through a
// DOM tree, and the same task as TLTaskInfo::parse reads from one.
namespace TLTaskXml {
// Writes nothing for a blank row, as saveTo.
TLGANTTMODULE_EXPORT void write(TLXmlWriter &writer, const TLTaskInfo &task, unsigned int version);
// Reads the element the reader has just entered, up to its end.
TLGANTTMODULE_EXPORT void read(TLXmlReader &reader, TLTaskInfo &task, unsigned int version);
TLGANTTMODULE_EXPORT void read(TLXmlFastReader &reader, TLTaskInfo &task, unsigned int version);
} // namespace TLTaskXml

#endif

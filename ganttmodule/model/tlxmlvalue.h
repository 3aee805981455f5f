#ifndef TLXMLVALUE_H
#define TLXMLVALUE_H

#include "tlganttmodule_export.h"

#include <QList>
#include <QString>
#include <QStringRef>

class QDomElement;

// The lenient attribute readers of the task-model elements: a missing or empty
// attribute leaves the field as it is, a text that does not convert gives 0.
namespace TLXmlValue {
TLGANTTMODULE_EXPORT void readText(const QDomElement &e, const QString &name, QString &field);
TLGANTTMODULE_EXPORT void readInt(const QDomElement &e, const QString &name, int &field);
TLGANTTMODULE_EXPORT void readUInt(const QDomElement &e, const QString &name, unsigned int &field);
TLGANTTMODULE_EXPORT void readDouble(const QDomElement &e, const QString &name, double &field);
// A flag is true for any integer other than 0.
TLGANTTMODULE_EXPORT void readFlag(const QDomElement &e, const QString &name, bool &field);
// Unsigned numbers joined by ";"; empty or unreadable pieces are skipped, so a
// damaged list never invents the id 0.
TLGANTTMODULE_EXPORT void readIdList(const QDomElement &e, const QString &name, QList<unsigned int> &list);
TLGANTTMODULE_EXPORT QString joinIdList(const QList<unsigned int> &list);
TLGANTTMODULE_EXPORT QList<unsigned int> splitIdList(const QString &text);

// The same rules on an attribute's text already at hand (empty when it is missing),
// for readers that take attributes as they come instead of asking for them by name.
TLGANTTMODULE_EXPORT void readText(const QStringRef &text, QString &field);
TLGANTTMODULE_EXPORT void readInt(const QStringRef &text, int &field);
TLGANTTMODULE_EXPORT void readUInt(const QStringRef &text, unsigned int &field);
TLGANTTMODULE_EXPORT void readDouble(const QStringRef &text, double &field);
TLGANTTMODULE_EXPORT void readFlag(const QStringRef &text, bool &field);
TLGANTTMODULE_EXPORT void readIdList(const QStringRef &text, QList<unsigned int> &list);

// The reader that fits the field's type, for code that walks a list of fields.
inline void readValue(const QDomElement &e, const QString &name, QString &field) { readText(e, name, field); }
inline void readValue(const QDomElement &e, const QString &name, int &field) { readInt(e, name, field); }
inline void readValue(const QDomElement &e, const QString &name, unsigned int &field) { readUInt(e, name, field); }
inline void readValue(const QDomElement &e, const QString &name, double &field) { readDouble(e, name, field); }
inline void readValue(const QStringRef &text, QString &field) { readText(text, field); }
inline void readValue(const QStringRef &text, int &field) { readInt(text, field); }
inline void readValue(const QStringRef &text, unsigned int &field) { readUInt(text, field); }
inline void readValue(const QStringRef &text, double &field) { readDouble(text, field); }
} // namespace TLXmlValue

#endif

#ifndef QUARKMANAGER_H
#define QUARKMANAGER_H

#include "tlbasecore_export.h"

#include <QMap>
#include <QString>
#include <QVector>

// Integer ids for the element and attribute names of the program's XML formats.
// The registration order is a contract: readers in every library switch on these ids.
class TLBASECORE_EXPORT QuarkManager
{
public:
    static void init();
    static void addAndVerify(unsigned int expectedId, const QString &name);
    static QString quarkToString(int id);
    static int quarkFromString(const QString &name);

private:
    static bool m_inited;
    static QVector<QString> m_names;
    static QMap<QString, unsigned int> m_idMap;
};

#endif

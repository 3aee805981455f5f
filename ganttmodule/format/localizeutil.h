#ifndef LOCALIZEUTIL_H
#define LOCALIZEUTIL_H

#include "tlganttmodule_export.h"

#include <QMap>
#include <QString>

// Texts handed out by number: undo-step names from a process-wide table and the
// localised strings of Config/LocalStrings_<language>.xml, read on first use.
class TLGANTTMODULE_EXPORT LocalizeUtil
{
public:
    static QString undoName(int index);
    static QString localStr(unsigned int id);
    static QString localStringsPath();

    static QMap<int, QString> s_undoString;
    static QMap<unsigned int, QString> s_mapLocStrs;
};

#endif

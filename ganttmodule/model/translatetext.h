#ifndef TRANSLATETEXT_H
#define TRANSLATETEXT_H

#include "tlganttmodule_export.h"

#include <QMap>
#include <QString>

// Two translated words the library shows: 0 "None", 1 "Yes"; filled by the program at start-up.
class TLGANTTMODULE_EXPORT TranslateText
{
public:
    TranslateText() = default;
    static QMap<int, QString> s_translateText;
};

#endif

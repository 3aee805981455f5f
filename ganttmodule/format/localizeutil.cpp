#include "format/localizeutil.h"

#include "tlfilepathmanager.h"
#include "tlversion.h"

#include <QDomDocument>
#include <QDomElement>

QMap<int, QString> LocalizeUtil::s_undoString;
QMap<unsigned int, QString> LocalizeUtil::s_mapLocStrs;

QString LocalizeUtil::undoName(int index)
{
    const auto it = s_undoString.constFind(index);
    if (it != s_undoString.constEnd())
        return it.value();
    // The entry under 0 is the fallback; it is created empty when missing.
    return s_undoString[0];
}

QString LocalizeUtil::localStringsPath()
{
    return TLFilePathManager::macAppPath() + QLatin1String("/Config/LocalStrings_") + TLVersion::langBrev()
        + QLatin1String(".xml");
}

QString LocalizeUtil::localStr(unsigned int id)
{
    if (s_mapLocStrs.isEmpty()) {
        QDomDocument doc;
        // A failed load leaves the map empty, so the next call tries again.
        if (!TLFilePathManager::loadXmlFile(doc, localStringsPath()))
            return QString();
        unsigned int number = 0;
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            s_mapLocStrs.insert(number++, e.attribute(QStringLiteral("Name")));
    }
    const auto it = s_mapLocStrs.constFind(id);
    if (it != s_mapLocStrs.constEnd())
        return it.value();
    return s_mapLocStrs[0];
}

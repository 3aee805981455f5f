#ifndef XLSXDATABASE_H
#define XLSXDATABASE_H

#include "tlimportexport_export.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TLDocument;

// The state of one .xlsx export or import: the package's folder paths, the formats
// and the shared strings. s_xmlNameList names the three sheets of both spreadsheet
// formats: tasks, resources, work assignments, in that order.
class TLIMPORTEXPORT_EXPORT XLSXDataBase
{
public:
    QString m_rootPath;
    QString m_relsPath;
    QString m_docPropsPath;
    QString m_xlPath;
    QString m_dateTimeFormat;
    QString m_worksheetsPath;
    QString m_xlRelsPath;
    QString m_worksheetRelsPath;
    QString m_themePath;
    TLDocument *m_doc = nullptr;
    QStringList m_sharedStrings;
    QList<QPair<int, QString>> m_numFmts;
    QString m_currencyFormat;
    QList<int> m_formatKinds;

    static QStringList s_xmlNameList;
};

#endif

#ifndef XLSXDATABASE_H
#define XLSXDATABASE_H

#include "tlimportexport_export.h"

#include <QHash>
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
    // Folder tree and the fixed parts of a package in `folder`; false when a folder or
    // a part could not be written.
    bool initExport(const QString &folder);
    bool createContent();
    bool createApp();
    bool createCore();
    bool createOthers();
    // The index of a cell text in the shared-string table, added when new.
    int sharedStringIndex(const QString &text);
    bool createSharedString();
    void combineExportFormat();
    // The texts of a package's shared-string part, by index; empty without one or when
    // it cannot be read.
    static QStringList praserShareStrXml(const QString &folder);
    // The texts of a shared-string part. False, with the reason, when the part is no
    // well-formed XML, declares a document type, or holds more than `maxCount` entries.
    static bool parseSharedStrings(const QByteArray &xml, QStringList &strings, int maxCount, QString *reason);
    // "A" 1, "Z" 26, "AA" 27 ... "XFD" 16384; 0 for anything that is no column.
    static int convertCharToNum(const QString &letters);
    // Column 1 is "A", 27 "AA".
    static QString columnLetters(int column);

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
    // Positions in m_sharedStrings by text: a large sheet must not search the table per cell.
    QHash<QString, int> m_sharedIndex;

    static QStringList s_xmlNameList;
};

#endif

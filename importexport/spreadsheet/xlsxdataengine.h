#ifndef XLSXDATAENGINE_H
#define XLSXDATAENGINE_H

#include "spreadsheet/xlsxdatabase.h"
#include "tlimportexport_export.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

class TLDocument;
class XlsxPackage;

// Exchanges one project with an Excel workbook (.xlsx). The export writes the package
// parts into a folder that the caller zips; the import unpacks a package into a private
// work folder and reads it with the same rules as the .xls import.
class TLIMPORTEXPORT_EXPORT XLSXDataEngine : public XLSXDataBase
{
public:
    Q_DECLARE_TR_FUNCTIONS(XLSXDataEngine)

public:
    explicit XLSXDataEngine(TLDocument *doc);
    ~XLSXDataEngine();

    bool exportData(const QString &folder);
    bool createMindmapSheet();
    bool createStyles();

    bool initExcelTitles(const QString &path);
    bool importData(const QString &path);
    void parseStylesXml(const QString &folder);
    void parseStyles(const QByteArray &bytes);
    // The number format codes of a styles part, in its order; false, with the reason, when
    // the part cannot be read.
    static bool styleFormatCodes(const QByteArray &bytes, QStringList &codes, QString *reason);
    // A Qt date-time pattern for an Excel number format; empty when it is no date format.
    static QString parseFormatType(const QString &code);

    // Why the last call failed, in words for the user; empty after a success.
    QString errorString() const { return m_errorText; }

private:
    bool writeSheet(int index, const QString &path);
    // The package at `path`, opened once for the titles and the data that follow.
    XlsxPackage *package(const QString &path);

    QString m_errorText;
    // Shared only for its deleter: the class is known to the import alone.
    std::shared_ptr<XlsxPackage> m_package;
};

#endif

#ifndef FILETYPES_H
#define FILETYPES_H

#include "tlimportexport_export.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

// The one table of the file types the program reads and writes. Every route that opens,
// drops, starts with, saves or exports a file asks it, so a suffix the Open dialog offers
// is one a drop takes and the start-up opens, and each type's filter text is written once.
// Suffixes are compared exactly: the program writes its own endings in lower case.
class TLIMPORTEXPORT_EXPORT FileTypes
{
public:
    Q_DECLARE_TR_FUNCTIONS(FileTypes)

public:
    // How a file of the type becomes a document; the shell dispatches on it.
    enum class Reader
    {
        None,
        Package,
        ProjectXml,
        Workbook,
        MppConverter
    };
    // How a document becomes a file of the type. Package and ProjectXml keep the whole
    // project (a save); the others are exports.
    enum class Writer
    {
        None,
        Package,
        ProjectXml,
        Xlsx,
        Xls,
        Pdf,
        Docx
    };
    // What the recent list learns once a file of the type opened or was written: the file
    // itself only when the program can open it again, else only its folder.
    enum class Recent
    {
        File,
        FolderOnly
    };

    struct Type
    {
        const char *suffix; // without the dot
        const char *openFilter; // in the Open dialogs; null: not offered there
        const char *saveAsFilter; // in the Save As dialogs; null: not offered
        const char *exportFilter; // on the export commands and pages; null: not offered
        Reader reader;
        Writer writer;
        Recent recent;

        QString suffixText() const { return QLatin1String(suffix); }
        bool opens() const { return reader != Reader::None; }
        // A save keeps the document's own path; an export leaves it alone.
        bool keepsProject() const { return writer == Writer::Package || writer == Writer::ProjectXml; }
    };

    static const QVector<Type> &all();
    static const Type *bySuffix(const QString &suffix);
    static const Type *ofPath(const QString &path);
    // The type a chosen dialog filter stands for, by its "(*.suffix)" ending.
    static const Type *ofFilter(const QString &filter);
    // The type a Save As answer stands for: the chosen filter, else the name's own ending,
    // else the package.
    static const Type &ofSaveAnswer(const QString &path, const QString &chosenFilter);

    // True when some route can open the file: the Open dialog, a drop, the start-up, a recent row.
    static bool canOpen(const QString &path);
    // The Open dialogs' filter; built untranslated, as the open dialogs have always shown it.
    static QString openFilter();
    // The Save As filter; Microsoft Project XML only over a project read from it.
    static QString saveAsFilter(bool projectXml);
    // Only the types that keep the whole project: the save question before a close.
    static QString keepingFilter(bool projectXml);
    // The export filters of the given suffixes, in that order.
    static QString exportFilter(const QStringList &suffixes);
    // The Open dialog of the Microsoft Project import.
    static QString mppFilter();
};

#endif // FILETYPES_H

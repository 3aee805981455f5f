#ifndef TLFILEPATHMANAGER_H
#define TLFILEPATHMANAGER_H

#include "tlbasecore_export.h"

#include <QString>
#include <QTime>

class QDomDocument;

// Where the program's files go: the per-user configuration folder, the
// application's data folders and the private temporary area with fresh names.
class TLBASECORE_EXPORT TLFilePathManager
{
public:
    static QString configPath(const QString &name = QString());
    static QString configDir(const QString &sub = QString());
    static QString macAppPath();
    static QString appConfigDir();
    static QString appLibraryDir();
    static bool loadXmlFile(QDomDocument &doc, const QString &path);
    static QString fileRandName();
    static QString fileRandName(const QTime &time);
    static QString shortRandName();
    static QString templatePath(const QString &name = QString());
    static QString templatePathName(const QString &suffix);
    static QString templateFolder();
    static QString fileIndStr();
    static QString folderIndStr();

    // The private temporary area itself (created and checked on demand), or an
    // empty text when it is missing, not ours or not private.
    static QString temporaryArea();
    // True when `path` lies strictly inside the private temporary area.
    static bool isInsideTemporaryArea(const QString &path);
    // The untranslated name of the configuration and temporary folders.
    static QString folderName();

private:
    static int s_tmpFileInd;
    static int s_tmpFolderInd;
};

#endif

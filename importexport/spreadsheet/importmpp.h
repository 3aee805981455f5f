#ifndef IMPORTMPP_H
#define IMPORTMPP_H

#include "tlimportexport_export.h"

#include <QCoreApplication>
#include <QString>

class TLDocument;

// The bridge to the outside converter that turns a Microsoft Project .mpp file into
// Microsoft Project XML. The converter is a library beside the program's own
// (<program folder>/../lib/libmpp4c.so), loaded by absolute path and nowhere else;
// its XML goes to a fresh name in the private temporary area, never beside the
// user's file, and is removed again when the bridge is destroyed.
class TLIMPORTEXPORT_EXPORT ImportMpp
{
public:
    Q_DECLARE_TR_FUNCTIONS(ImportMpp)

public:
    using ExportXml = int (*)(const char *mppPath, const char *xmlPath);

    ImportMpp();
    ~ImportMpp();
    ImportMpp(const ImportMpp &) = delete;
    ImportMpp &operator=(const ImportMpp &) = delete;

    // Converts m_strMppPath into m_strXmlPath; 1 without a converter, else its result.
    int ImportAction();
    // Deletes the converted file (only ever one inside the temporary area).
    void removeXml();
    QString errorString() const { return m_errorText; }

    // The one place the converter is looked for.
    static QString converterPath();
    // Converts and loads an .mpp file into a fresh document; the converted file is
    // removed whatever happens. False with `error` set when nothing could be loaded.
    static bool importFile(TLDocument *doc, const QString &mppPath, QString *error = nullptr);

    // Tests point this at their own folder; empty means the program's lib folder.
    static QString s_libraryFolder;

    ExportXml m_exportXml = nullptr;
    QString m_strMppPath;
    QString m_strWorkPath;
    QString m_strXmlPath;

private:
    QString m_errorText;
};

#endif

#ifndef WORDDATABASE_H
#define WORDDATABASE_H

#include "tlimportexport_export.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class ResourceInfo;
class TLDocument;
class TLTaskInfo;
namespace PartXml {
class Stream;
}

// Writes a project's task table or resource table as the parts of a Word (.docx)
// package into a folder; the caller packs the folder (exportPackage does both).
// One object serves one export.
class TLIMPORTEXPORT_EXPORT WordDataBase
{
public:
    explicit WordDataBase(TLDocument *doc);

    // Both true only when every folder and part was written; the caller zips the
    // folder only then.
    bool exportWord(const QString &folder);
    bool exportResourWord(const QString &folder);

    // Lays out the package folder and writes every part but word/document.xml.
    void initExport(const QString &folder);
    void createContent();
    void createApp();
    void createCore();
    void createRels();
    void createfontTable();
    void createSetting();
    void createWordtheme();
    void createStyles();
    void createWordRels();
    void createwebSetting();
    // Notes and footer parts that a Word document may carry; no export writes them.
    void createFootnotes();
    void createEndnotes();
    void createFooter1();

    // word/document.xml: the title and the task or resource table, written row by row.
    bool createDocument();
    bool createResourDocument();
    // One cell of a task or resource row, for the column of that index.
    void exportTaskData(int column, PartXml::Stream &out, TLTaskInfo *task);
    void exportResourData(int column, PartXml::Stream &out, ResourceInfo *resource);
    // The text a cell of that column shows; the column's key decides the field.
    QString taskColumnText(int column, TLTaskInfo *task) const;

    // The time written into docProps/core.xml; the current time when not set.
    void setExportTime(const QDateTime &time) { m_exportTime = time; }
    // True while every folder and part of the current package was written.
    bool allWritten() const { return m_allWritten; }

    // The whole export: the parts into a private temporary folder, packed into
    // `docxPath`. A file already there is replaced only by a complete package.
    // `outOfMemory`, when given, is set when the export failed because memory ran out.
    static bool exportPackage(TLDocument *doc, const QString &docxPath, bool resources,
        const QDateTime &exportTime = QDateTime(), bool *outOfMemory = nullptr);

    static QStringList s_xmlNameList;

    QString m_packagePath;
    QString m_relsPath;
    QString m_docPropsPath;
    QString m_wordPath;
    QString m_dateTimeFormat;
    QString m_themePath;
    QString m_wordRelsPath;
    TLDocument *m_doc = nullptr;
    QList<QString> m_list;

private:
    void save(const QString &path, QDomDocument &doc);
    void copyTemplate(const QString &resource, const QString &target);
    bool writeDocument(bool resources);
    static void addCell(PartXml::Stream &out, int width, const QString &text, int halfPoints);
    QString taskCellText(const QString &key, TLTaskInfo *task) const;
    QString resourceColumnText(int column, ResourceInfo *resource, int position) const;
    // `position` is the resource's place in the document's list, from 0.
    QString resourceCellText(const QString &key, ResourceInfo *resource, int position) const;

    QDateTime m_exportTime;
    bool m_allWritten = true;
};

#endif

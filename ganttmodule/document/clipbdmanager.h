#ifndef CLIPBDMANAGER_H
#define CLIPBDMANAGER_H

#include "tlganttmodule_export.h"

#include <QByteArray>
#include <QList>
#include <QString>

class TLDocument;
class TLTaskInfo;

// Copy, cut and paste of task rows with their subtasks through the system clipboard,
// as "application/tavlo-xml". Rows are visible rows of the task grid.
class TLGANTTMODULE_EXPORT ClipbdManager
{
public:
    ClipbdManager() = default;
    virtual ~ClipbdManager() = default;
    ClipbdManager(const ClipbdManager &) = delete;
    ClipbdManager &operator=(const ClipbdManager &) = delete;

    void setDocument(TLDocument *doc) { m_document = doc; }
    TLDocument *document() const { return m_document; }

    void copy(QList<int> &rows);
    void getCopyIDList(QList<unsigned int> &ids, QList<int> &rows);
    void cut(QList<int> &rows);
    void paste(int row, int column = 0);
    void topTaskListByMultiRow(QList<int> &rows);
    void appendTopTaskList(TLTaskInfo *task, QList<int> &rows);
    bool isTopTask(TLTaskInfo *task) const;

    // The clipboard data of the given tasks, and the paste of such data before a row;
    // the clipboard members above go through these.
    QByteArray clipboardData(const QList<unsigned int> &ids) const;
    bool pasteData(const QByteArray &data, int row);

    static const QString s_mimeType;
    // Clipboard data comes from anywhere: larger data is not read.
    static const int MaxDataSize = 64 * 1024 * 1024;

    TLDocument *m_sourceDocument = nullptr;
    QList<unsigned int> m_topTaskIDs;

private:
    TLDocument *m_document = nullptr;
};

#endif

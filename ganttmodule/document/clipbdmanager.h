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
    // False when nothing was pasted; lastRefusal says why.
    bool paste(int row, int column = 0);
    void topTaskListByMultiRow(QList<int> &rows);
    void appendTopTaskList(TLTaskInfo *task, QList<int> &rows);
    bool isTopTask(TLTaskInfo *task) const;

    // The clipboard data of the given tasks, and the paste of such data before a row;
    // the clipboard members above go through these.
    QByteArray clipboardData(const QList<unsigned int> &ids) const;
    bool pasteData(const QByteArray &data, int row);

    // Why the last paste put nothing in: the clipboard held none of our data, the data
    // could not be read, it was larger than MaxDataSize, it held more than MaxPasteTasks
    // tasks, more than MaxPasteElements elements or more than MaxPasteValues values, there was not memory enough to
    // read it, it declared an encoding the readers do not take (XmlParser::encodingRefusal), it nested deeper than
    // XmlParser::maxNesting, or it held a value, text or tag past XmlParser::maxTokenBytes or a tag of more than
    // XmlParser::MaxAttributes attributes. Each is decided before the document is touched.
    enum class Refusal
    {
        None,
        NothingToPaste,
        Unreadable,
        TooLarge,
        TooManyTasks,
        OutOfMemory,
        Encoding,
        TooManyElements,
        TooManyValues,
        TooDeep,
        PieceTooLarge
    };
    Refusal lastRefusal() const { return m_refusal; }
    // The new IDs of the tasks the last paste put at the top of its outline.
    const QList<unsigned int> &pastedTopIds() const { return m_pastedTopIds; }
    // The tasks the data holds, counted from its bytes before any parser reads them
    // (the elements directly inside a TaskList); the count stops once past `most`.
    static qint64 taskCount(const QByteArray &data, qint64 most);
    // What the data holds, counted from its bytes in the same pass: the tasks (up to `most`
    // + 1), every start tag (up to MaxPasteElements + 1) and every quoted attribute value
    // (up to MaxPasteValues + 1).
    struct Measure
    {
        qint64 tasks = 0;
        qint64 elements = 0;
        qint64 values = 0;
    };
    static Measure measure(const QByteArray &data, qint64 most);

    static const QString s_mimeType;
    // Clipboard data comes from anywhere: larger data is not read.
    static const int MaxDataSize = 64 * 1024 * 1024;
    // The most tasks one paste takes. An empty task pasted holds about a kilobyte and a
    // quarter of memory, and takes more on the way in, so a flood of small elements well
    // under MaxDataSize would take gigabytes and minutes; the largest plans the program is
    // measured with paste whole under this bound.
    static const int MaxPasteTasks = 200000;
    // The most elements of every kind (tasks, their formats, hyperlinks, assignments,
    // resource rows) and attribute values one paste reads. The data is read as a stream, but
    // many an element is an object of the plan, a hundred bytes and more: a task with its
    // format, links and a few assignments is five elements, so the most tasks a paste takes
    // fit; a task carries about a hundred values of thirty bytes, so no copy within
    // MaxDataSize holds more than about two million.
    static const int MaxPasteElements = 1000000;
    static const int MaxPasteValues = 4000000;

    TLDocument *m_sourceDocument = nullptr;
    QList<unsigned int> m_topTaskIDs;

private:
    TLDocument *m_document = nullptr;
    Refusal m_refusal = Refusal::None;
    QList<unsigned int> m_pastedTopIds;
};

#endif

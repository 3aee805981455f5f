#ifndef TLDOCUMENT_H
#define TLDOCUMENT_H

#include "document/actionmanager.h"
#include "document/clipbdmanager.h"
#include "document/tltasknames.h"
#include "format/tlprintconfig.h"
#include "format/tlwatermark.h"
#include "model/tldocumentbase.h"
#include "model/tltaskcollection.h"
#include "tlganttmodule_export.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

class QDomDocument;
class QDomElement;
class QIODevice;
class QPixmap;
class ResourceInfoData;
class RowColumnData;
class TLCalendar;
class TLDayTime;
class TLLateDateCache;
class TLLateDateRun;
class QElapsedTimer;
class TLTaskCollection;
class TLTaskInfo;
struct TLDocumentPart;

// One open project: the flat task list in outline order and every per-project part.
// The task list, its look-ups and what the task model reads live in TLDocumentBase.
// Every change recorded as a step is announced by `changed`, the one signal the views follow.
class TLGANTTMODULE_EXPORT TLDocument : public QObject, public TLDocumentBase
{
    Q_OBJECT
public:
    // The eight colours of one Gantt colour theme.
    class TLGANTTMODULE_EXPORT GanttThemeColor
    {
    public:
        GanttThemeColor();
        QColor colors[8];
    };

    TLDocument();
    ~TLDocument() override;
    TLDocument(const TLDocument &) = delete;
    TLDocument &operator=(const TLDocument &) = delete;

    // Tells the listeners what a step committed, undone or redone changed (TLChange bits).
    void announce(unsigned int changes);
    // A change saved with the document that no undo step records (the project's name, the
    // unit its duration is shown in, the connector lines, the watermark): the document is
    // marked modified and announces it.
    void markModified(unsigned int changes = 0);

    void clearTaskInfoList();
    void clearDayTimes();
    void clearCalendar();
    void initThemeColor();
    QColor themeColor(int number) const;
    void setThemeIndexBodyColor(int index, const QColor &color);

    void setLineindex(int index) { m_lineIndex = index; }
    int getLineindex() const { return (m_lineIndex >= 0 && m_lineIndex <= 23) ? m_lineIndex : 0; }
    void setlinewidth(double width) { m_lineWidth = width; }
    double getlinewidth() const { return m_lineWidth > 0.0 ? m_lineWidth : 1.0; }
    void setlineroudingsize(double size) { m_lineRoundSize = size; }
    double getlineroundingsize() const { return m_lineRoundSize > 0.0 ? m_lineRoundSize : 0.0; }
    void setLineCol(const QColor &color) { m_lineColor = color; }
    QColor getlineCol() const { return m_lineColor; }
    void setShowCritical() { m_showCritical = true; }
    void clearShowCritical() { m_showCritical = false; }
    void setShowDelayed() { m_showDelayed = true; }
    void clearShowDelayed() { m_showDelayed = false; }

    // Working weekdays by QDate::dayOfWeek (1 Monday ... 7 Sunday).
    void setWorkDayOfWeek(int dayOfWeek, bool working);

    static int getTextWidth(const QString &text, const QFont &font);
    static QString getElidedText(const QString &text, int width, const QFont &font);
    static bool savePixmapToFile(const QPixmap &picture, const QString &path);
    static QString suffixToFormat(const QString &suffix);
    static QString formatToSuffix(const QString &format);

    // The task list. Change it only through the operations below, so that the
    // look-up indexes stay right.
    void appendTaskInfoList(TLTaskInfo *task);
    void insertTaskInfoList(int row, TLTaskInfo *task);
    void insertTaskInfoAt(int pos, TLTaskInfo *task);
    TLTaskInfo *takeTaskInfoAt(int pos);
    void moveTaskInfo(int from, int to);
    void removeTaskInfoByID(unsigned int id);

    // Look-ups.
    TLTaskInfo *getTaskByTag(unsigned int tag) const;
    TLTaskInfo *getPreTaskInfoByTaskInfo(TLTaskInfo *task) const;
    TLTaskInfo *getTaskInfoByName(const QString &name) const;
    void taskParentZeroIDList(QList<unsigned int> &ids) const;
    unsigned int maxTaskID() const;
    // The ID a new row takes: one above the highest in use, never past TLTaskInfo::MaxID
    // (then the lowest free one).
    unsigned int newTaskID() const;
    bool isHaveSameTaskID(unsigned int id) const;
    bool isHaveSameTaskName(const QString &name) const;
    QString differentSuffixTaskName(QString text, bool fromColumnTitle) const;
    // The index of the task names that new tasks are named from, built ahead of the first
    // new task (when the event loop is idle) rather than by it.
    bool taskNamesCounted() const { return m_taskNames.counted(); }
    void countTaskNames() const;
    // Counts on for about `budgetMs` (at least 1,024 tasks); true once every name is counted.
    bool countTaskNamesPart(int budgetMs) const;
    unsigned int getMinStartSecs() const;
    unsigned int getMaxFinishSecs() const;
    double getToltalCost() const;
    double getCostToCompletion() const;

    // Row geometry and hit tests.
    double getRowYByPos(int pos, bool centredItem) const;
    double getRowYByRow(int row, bool centredItem) const;
    int getRowByPtY(double y, bool belowLastIsLast = false) const;
    TLTaskInfo *getTaskInfoByToScenePoint(const QPointF &point, bool onBar) const;

    void updateSlackAndUnit(unsigned int previousMinorUnit);
    // Every task's slack texts in the lower scale's unit, as they stand: after an undo or
    // redo gave back texts written in the unit of their day.
    void updateSlackTexts();

    // Refreshes of costs, resource names, roll-ups and late dates over every task.
    void updateAllTaskEarlyLate();
    // The same late dates after an edit, counted again only for the tasks whose dates,
    // progress or links changed since the last call and for those linked before them;
    // all of them when the project finish or the working time moved.
    void updateChangedTaskEarlyLate();
    // While late dates are due: those of the given tasks (late dates, slack, critical flag)
    // as settling them all will give them, the rest left due. A frame that shows a few rows
    // of a large plan needs no more; whatever reads the others settles them first. For a
    // large part of the plan, or after a loop of links, everything is settled.
    void settleLateDatesOf(const QVector<TLTaskInfo *> &tasks);
    // For a view that counts due late dates while the event loop is idle: about `budgetMs`
    // of that count, true once none is due. A count over every task goes on from where
    // the last part left it while the plan stays as it was; the late dates stay due until
    // it ends, so whatever reads them in between settles the rest first.
    bool countLateDatesPart(int budgetMs);
    // Whether the count in parts has counted every task and is keeping what it measured.
    bool keepingLateDates() const;
    void updateResourcesName();
    // The text updateResourcesName gives each of the tasks that has no sub-tasks: its own
    // resources.
    void updateResourcesNameOf(const QList<TLTaskInfo *> &tasks);
    void updateCostCompletCostWork();
    // The two above in that order, in one walk of the outline.
    void updateRemainingCostsAndNames();
    void basisSubUpdateFromSomeColumn();
    // The same roll-up for the summaries in the outlines of the given tasks only: each task's
    // top-level ancestor and every summary below it. Gives every summary it reaches what
    // the roll-up of all summaries gives it.
    void basisSubUpdateOutlinesOf(const QList<TLTaskInfo *> &tasks);
    // The three above in that order, in one walk of the outline.
    void rollUpAll();
    void replaceTaskResourceName(QString oldName, QString newName);

    void updateDependTask(bool fromPredecessors);

    // --- Scheduling ------------------------------------------------------------------
    // The completed part of every bar, after the bars were laid out.
    void updateAllTaskFirstWidth() override;
    // While the completed parts are due (TLDocumentBase::deferFirstWidths): those of the given
    // tasks, as settling them all will give them, the rest left due.
    void settleFirstWidthsOf(const QVector<TLTaskInfo *> &tasks);
    // Settles them all in parts of about `budgetMs` (at least 256 tasks) for the idle time
    // after a document is shown: true once none is due.
    bool settleFirstWidthsPart(int budgetMs);
    // The progress (and completed bar part) of every summary from its direct
    // sub-tasks, deepest summaries first, each once.
    void updateAllSummaryPercent();
    // The task collection's full refresh (summary spans with the links they push, the
    // axis with its auto zoom, every bar), each task's completed part measured once.
    void layoutAll();
    // The full reschedule after opening, in the order of a single change: every task that
    // starts before a predecessor ends placed behind it, begun or not, as an edit pushes it
    // (the pass of settleLinksOnOpen, keeping no dates); summary spans with the links they
    // push, the axis and every bar; then the roll-ups of cost, work, baseline, remaining
    // cost, resource names and progress; last the late dates and slack. `asOpened`, for a
    // file just read: begun tasks keep their dates, as settleLinksOnOpen keeps them.
    void rescheduleAll(bool asOpened = false);
    // After a file is read: each task scheduled automatically that starts before a
    // predecessor ends moves to the first working time its links allow, successors
    // following (TLTaskCollection::settleLinks). A task already begun (progress above 0)
    // keeps its dates, as do those `keepsDates` names; a link read from Microsoft Project
    // XML with a lag holds its task back that many working days past the finish, one read
    // as another type than finish-to-start, or with a lead, holds no task back. A project
    // in which nothing is to move is left exactly as read, bars included.
    // Returns the number of tasks moved.
    int settleLinksOnOpen(const std::function<bool(const TLTaskInfo *)> &keepsDates = {});
    // Automatic progress, when it is on: each task done up to `now` (the caller's clock),
    // read from its laid-out bar; the completed part of each bar follows. The edit layer
    // runs it after every change of the working time.
    void updateAutoPercent(const QDateTime &now);
    // --- end of scheduling -------------------------------------------------------------

    static void assignPartValue(TLTaskInfo *source, TLTaskInfo *target);
    static bool findTextStr(const QString &richText, const QString &text, bool caseSensitive, bool wholeWords);
    static bool replaceTextStr(QString &richText, const QString &text, const QString &replacement, bool caseSensitive,
        bool wholeWords, bool firstOnly);

    // Outline editing: the task grid's commands, one call per selected row.
    void addTaskInfo();
    void insertTaskByRow(int row);
    void insertSubTaskByRow(int row);
    void removeTaskByRow(int row);
    void indentTaskByRow(int row);
    void outdentTaskByRow(int row);
    void upgradeChildTaskByRow(int row);
    bool isCanMoveUp(int row) const;
    bool isCanMoveDown(int row) const;
    int moveUpByRow(int row);
    int moveDownByRow(int row);
    int moveTaskInfo(TLTaskInfo *task, int from, int to);
    bool expandTaskInfo(TLTaskInfo *task);
    bool collapseTaskInfo(TLTaskInfo *task);

    // Outline walks that stop on loops in damaged data: descendants depth first
    // (missing ids skipped) and ancestors nearest first.
    void subTaskIDs(const TLTaskInfo *task, QList<unsigned int> &ids) const;
    void parentTaskList(const TLTaskInfo *task, QList<TLTaskInfo *> &parents) const;
    // Summary spans and percentages from their children.
    void updateSummarySpan(TLTaskInfo *summary);
    void updateParentSpans(TLTaskInfo *task);
    void updateAllSummarySpans();
    void updateParentPercent(TLTaskInfo *task);
    // Drops the links of a summary that would close a loop through its sub-tasks, no other;
    // notes each in m_droppedSummaryLinks.
    void deleteSummaryLinks(TLTaskInfo *summary);
    // An edit that gives several summaries sub-tasks drops links at each in turn, and a link
    // one drops may close a loop only through a link a later one drops: the links dropped
    // since the last call that close no loop now are linked again. Returns how many.
    int putBackSummaryLinks();
    // Links deleteSummaryLinks dropped, by task id, until putBackSummaryLinks.
    QVector<QPair<unsigned int, unsigned int>> m_droppedSummaryLinks;
    // Makes outside data safe: repeated or zero ids renumbered, looping or missing
    // parents made top level, child lists, levels and hide marks rebuilt from the
    // parents, links to missing tasks and links that close a cycle dropped.
    void repairOutline();

    // The native package (.tlpx) and its document part.
    bool save(const QString &path);
    bool saveTo(const QString &path, bool asCopy, bool adoptPath);
    bool saveToTLGT(const QString &path, bool asCopy, bool adoptPath);
    bool saveBackup();
    bool loadFromFile(const QString &path);
    bool loadFromTLGT(const QString &path);
    // Starts reading the package's document part in the background; the next
    // loadFromTLGT of the same file takes it (see TLZip::prefetchXmlEntry). beforeParsing,
    // when given, runs on the worker between inflating the part and parsing it: a start-up
    // inflates while it loads the settings and screen measures, which the parsing takes.
    static void prefetchPackage(const QString &path, std::function<void()> beforeParsing = {});
    bool loadStructure(const QString &path);
    bool loadStructureFromZPX(const QString &path);
    void setFilePath(const QString &path, const QString &sourcePath);
    void setFileName(const QString &name);
    QString fileSaveName() const;
    bool saveDocument(const QString &folder);
    bool loadDocument(const QString &folder, unsigned int flags);
    QByteArray documentXml() const;
    // The document part written as it goes, in chunks; false when the device refused a write.
    // readable, when given, tells whether every value, text and picture written is within
    // what the readers take (XmlParser's limits): a part that is not would not open again.
    bool writeDocumentXml(QIODevice *device, bool *readable = nullptr) const;
    // The same bytes built as a DOM tree first: the streamed writer is checked against it.
    QByteArray documentXmlDom() const;
    bool readDocumentXml(const QDomDocument &xml, unsigned int flags);
    // Reads a document part from its bytes; false, with the document unchanged, when they
    // are not well-formed or are refused as outside XML.
    bool readDocumentBytes(const QByteArray &bytes, unsigned int flags);
    // The same reading in two halves: the part read apart from any document (on any
    // thread; null when only the careful readers can take it), then put in this one.
    static std::shared_ptr<void> stageDocumentBytes(const QByteArray &bytes, unsigned int flags);
    // The same from bytes as they come (TLXmlFastReader::Source), never held whole.
    static std::shared_ptr<void> stageDocumentStream(
        const std::function<qint64(char *to, qint64 most)> &more, unsigned int flags);
    void takeStagedDocument(const std::shared_ptr<void> &staged, unsigned int flags);
    // Largest document part a package may hold: as much as one read of a part can take in
    // (TLZip::MaxPartSize), so that whatever the writer may write, the reader takes.
    static constexpr qint64 MaxDocumentPartSize = qint64(2047) * 1024 * 1024;
    // The limit in force: MaxDocumentPartSize, unless lowered, which lets tests reach it with
    // a small project. 0 restores it.
    static qint64 maxDocumentPartSize();
    static void setMaxDocumentPartSize(qint64 bytes);
    // The elements a package's document part may hold for each byte of the package. Deflate
    // packs a run of equal elements about a thousand times: a package of 100 KB unpacks into
    // ten million empty tasks, a kilobyte of memory each once read. A plan of ours whose tasks
    // all keep their default values, the most packable we write, holds some 0.3 elements to
    // the byte; eight leaves a wide margin and refuses such a flood before any reader sees it.
    static constexpr qint64 ElementsPerPackageByte = 8;
    // Why the last save failed: the system's error number of the step that failed (ENOSPC,
    // EACCES, ENOENT ...), SavePartTooLarge when the document part is larger than a package
    // may hold, 0 when it did not fail or nothing was seen. A failure in the private work
    // area, not at the target, names that folder in lastSaveErrorFolder.
    static const int SavePartTooLarge = -1;
    // A text in the document (a task's notes, say) longer than the readers take
    // (XmlParser::maxTokenBytes, as written with its escapes): the package would not open.
    static const int SaveTextTooLong = -2;
    // Memory ran out while the file was made: nothing was written, the old file stays.
    static constexpr int SaveOutOfMemory = -3;
    // An outline deeper than Microsoft Project XML is written for (MaxProjectXmlOutlineLevel).
    static constexpr int SaveOutlineTooDeep = -4;
    // Another program (or the same project open elsewhere) replaced or changed the target
    // while the file was written: the new file was not put in its place.
    static constexpr int SaveChangedOnDisk = -5;
    // The deepest outline written as Microsoft Project XML. Each task's OutlineNumber names
    // every level above it, so the file grows with the square of the depth (20,000 levels
    // made 465 MB); the programs that read the format keep outlines far shallower than this.
    static constexpr int MaxProjectXmlOutlineLevel = 100;
    // The deepest outline level of the tasks.
    int deepestOutlineLevel() const;
    int lastSaveError() const { return m_saveError; }
    QString lastSaveErrorFolder() const { return m_saveErrorFolder; }
    // The size of the document part the last save wrote, refused or not.
    qint64 lastSavedPartSize() const { return m_savedPartSize; }
    // Why the last read of a document part failed: TooLarge when a value, text or tag in it
    // is longer than the readers hold (XmlParser::maxTokenBytes), Damaged for anything else.
    enum class LoadError
    {
        None,
        Damaged,
        TooLarge,
        // Its XML declares an encoding the readers do not take (XmlParser::encodingRefusal).
        Encoding,
        // Its elements nest deeper than XmlParser::maxNesting.
        TooDeep
    };
    LoadError lastLoadError() const { return m_loadError; }
    // Which of the readers' bounds refused the last read (TooLarge or TooDeep), for the
    // refusal to name it; lastLoadBound() is the bound in force when it follows the file's
    // size (tasks, kept elements, elements of a package part).
    enum class LoadLimit
    {
        None,
        // A value, text or tag past XmlParser::maxTokenBytes (a CDATA section past
        // maxCDataBytes), or a tag of more than XmlParser::MaxAttributes attributes.
        Piece,
        // Elements nested deeper than XmlParser::maxNesting.
        Nesting,
        // A Project XML file larger than the import reads.
        ProjectXmlBytes,
        // More tasks than xmlTasks() of the file's size.
        ProjectXmlTasks,
        // More elements and texts outside the tasks than keptXmlNodes() of the file's size.
        ProjectXmlKeptNodes,
        // A tag of more than MaxProjectXmlAttributes attributes.
        ProjectXmlAttributes,
        // A package's document part that unpacks to more than its packed size and its
        // elements allow (TLZip::XmlBytesFloor, XmlBytesPerPackedByte, XmlBytesPerElement).
        PartUnpacked,
        // A package's document part of more elements than the package's size allows.
        PartElements,
        // A package's document part larger than maxDocumentPartSize().
        PartBytes
    };
    LoadLimit lastLoadLimit() const { return m_loadLimit; }
    qint64 lastLoadBound() const { return m_loadBound; }
    // What the open says of the last read refused for one of the bounds above: which bound,
    // in numbers. Empty when the read was not refused for a bound.
    QString loadRefusalText() const;

    // Microsoft Project XML exchange (ganttmodule/mspdi).
    // Imports an MSPDI file into this fresh document; false when it cannot be read.
    bool loadFromXml(const QString &path);
    bool loadXmlDocument(const QString &path, unsigned int flags = 0);
    // Starts reading and parsing the file on a worker; the next import of the same file
    // into a fresh document takes what it read, unless the file changed since.
    static void prefetchProjectXml(const QString &path);
    // Writes the document by refilling the imported file; false for a document that
    // was never imported (nothing is created) and when the file cannot be written.
    // An outline deeper than MaxProjectXmlOutlineLevel is refused (SaveOutlineTooDeep).
    bool saveXml(const QString &path, bool asCopy = false, bool adoptPath = false);
    static bool syncXml(QDomElement &target, QDomElement &source, QDomDocument &document);
    // Whether an imported file is kept, so that the document can be saved as MSPDI.
    bool hasProjectXml() const;
    double linkMinutesPerDay() const override;
    static unsigned int getUintTime(unsigned int instant);
    static QString uintToMicroTimeFormat(unsigned int instant, const QString &timeText, bool useText);
    static QString uintToMicroTimeFormat(unsigned int midnight, unsigned int clockSecs);

    static bool isMPPXML;
    // The most elements and texts a Project XML file of `bytes` bytes keeps whole for the
    // export beside its tasks (its calendars, resources, extended attributes ..., the first
    // task and assignment). A kept node costs a few hundred bytes of memory, a task nothing
    // of the kind; other programs' files keep one for every 17 bytes at the most, so one for
    // each 16 bytes, and a million in any file, leaves them a margin and refuses a flood
    // of tiny elements (a 30 MB file of them took 1.5 GB) as too large.
    static constexpr qint64 MinKeptXmlNodes = 1000000;
    static constexpr qint64 BytesPerKeptXmlNode = 16;
    static qint64 keptXmlNodes(qint64 bytes) { return qMax(MinKeptXmlNodes, bytes / BytesPerKeptXmlNode); }
    // The most tasks a Project XML file of `bytes` bytes may hold: a task read costs about
    // 1.2 KB however few bytes it takes in the file ("<Task/>" is seven), so a file of 100 MB
    // of them would need 17 GB. Other programs write hundreds of bytes a task, ours about a
    // kilobyte: a million tasks in any file, or one for each 128 bytes of a larger one.
    // The most attributes one tag of a Project XML file may hold: the format has none but the
    // root's namespaces, and the parser compares each with every one before it (a file of
    // tags of 256 empty attributes, 30 MB, read for 5 s).
    static constexpr int MaxProjectXmlAttributes = 32;
    static constexpr qint64 MinXmlTasks = 1000000;
    static constexpr qint64 BytesPerXmlTask = 128;
    static qint64 xmlTasks(qint64 bytes) { return qMax(s_minXmlTasks, bytes / BytesPerXmlTask); }
    // Lowers MinXmlTasks, which lets tests reach the bound with a small file; 0 restores it.
    static void setMinXmlTasks(qint64 tasks) { s_minXmlTasks = tasks > 0 ? tasks : MinXmlTasks; }
    // Package relationship id to target path; never filled, pictures travel inside document.xml.
    static QMap<QString, QString> s_relsMap;
    static bool AddfilenamePDF_flag;

    QList<GanttThemeColor> m_themeColors;
    int m_themeIndex = 0;
    bool m_autoPercent = false;
    bool m_modified = false;
    // Marks the document modified and counts it: a save that took the plan at one count and
    // ends at another leaves the mark, for the file lacks what was edited meanwhile.
    void noteModified()
    {
        m_modified = true;
        ++m_modifiedCount;
    }
    quint64 modifiedCount() const { return m_modifiedCount; }
    ActionManager m_actionManager;
    QString m_docGuid;
    ClipbdManager m_clipboard;
    QString m_projectName;
    bool m_durationEdited = false;
    unsigned int m_startDate = 0;
    unsigned int m_finishDate = 0;
    int m_projectUnit = 4;
    double m_baselineCost = 0.0;
    QString m_fileName;
    QString m_sourcePath;
    QString m_autosaveName;
    TLPrintConfig m_printConfig;
    TLWatermark m_watermark;
    bool m_watermarkHover = false;
    QString m_customizeTitle;
    bool m_showCritical = false;
    bool m_showDelayed = false;
    QDomDocument *m_projectXml = nullptr;
    // Whether the first Task kept in m_projectXml is the file's project summary; when the
    // file had none, it is the first task, kept only as the template of the export.
    bool m_projectXmlHasSummary = true;
    unsigned int m_projectStart = 0;
    unsigned int m_projectFinish = 0;
    unsigned int m_projectLateStart = 0;
    unsigned int m_projectLateFinish = 0;
    QString m_defaultStartTime;
    QString m_defaultFinishTime;
    bool m_importedFromMpp = false;
    int m_lineIndex = 0;
    QColor m_lineColor = QColor(0, 0, 0, 255);
    double m_lineWidth = 1.0;
    double m_lineRoundSize = 0.0;

signals:
    // Once per step committed, undone or redone (once for steps undone together), with what
    // it changed (TLChange bits, possibly none): the undo history changed with it.
    void changed(unsigned int changes);

private:
    // The one forward pass over the links (TLTaskCollection::settleLinks) over the whole
    // plan, as opening and the full reschedule run it; the tasks `keepsDates` names stay
    // where they are.
    int pushBehindLinks(
        const std::function<bool(const TLTaskInfo *)> &keepsDates, TLTaskCollection::SettleRules::Summaries summaries);
    void appendSheetParts(QDomDocument &doc, QDomElement &root) const;
    // What the document part writes, taken from the document as it stands; with copyTasks,
    // the tasks copied too, so that the part can be written where the document is not read.
    void takeDocumentPart(TLDocumentPart &part, bool copyTasks) const;
    // Records why a save failed (see lastSaveError); returns false for the caller to pass on.
    bool saveFailed(int error, const QString &folder = QString());
    // The saves themselves, which saveTo and saveXml run where running out of memory is
    // a failed save like any other.
    bool writePackage(const QString &path, bool asCopy, bool adoptPath);
    bool writeProjectXml(const QString &path, bool asCopy, bool adoptPath);
    int m_saveError = 0;
    QString m_saveErrorFolder;
    quint64 m_modifiedCount = 0;
    LoadError m_loadError = LoadError::None;
    LoadLimit m_loadLimit = LoadLimit::None;
    qint64 m_loadBound = 0;
    // Sets the three above for a read refused for `limit`.
    void refuseLoad(LoadLimit limit, qint64 bound = 0);
    qint64 m_savedPartSize = 0;
    static qint64 s_maxDocumentPartSize;
    static qint64 s_minXmlTasks;
    void listChanged();
    bool namesUnchanged() const;
    int rowBandAt(double y, double *lastBottom) const;
    void ensureRowBottoms() const;

    mutable QHash<QString, int> m_nameIndex; // trimmed name to its first position
    mutable QVector<QString> m_indexedNames;
    mutable bool m_nameIndexValid = false;
    mutable TLTaskNames m_taskNames;

    // Bottom of each shown row (header included), as running sums of the heights.
    mutable QVector<double> m_rowBottoms;
    mutable QVector<double> m_shownHeights;
    mutable QList<double> m_heightsSnapshot;
    mutable const RowColumnData *m_rowBottomsOwner = nullptr;
    mutable double m_rowBottomsScale = 0.0;
    mutable bool m_rowBottomsRising = true;
    // The end of each task's completed part, with the values it was worked out from
    // (see updateAllTaskFirstWidth).
    struct PercentFinish
    {
        const TLTaskInfo *task = nullptr;
        unsigned int start = 0;
        unsigned int finish = 0;
        double percent = 0.0;
        unsigned int unit = 0;
        QList<unsigned int> splits;
        unsigned int at = 0;
    };
    QVector<PercentFinish> m_percentFinishes; // by list position
    quint64 m_percentFinishesKey = 0; // the working time they were counted in
    // Where settleFirstWidthsPart goes on, and the task stamp it began on; -1 when none.
    int m_firstWidthsFrom = -1;
    quint64 m_firstWidthsStamp = 0;
    // What the bars' positions were found from when its widths began, and where they go on;
    // an edit or other working time begins the walks again, and the widths with them.
    struct BarScale
    {
        int layouts = 0;
        int unit = 0;
        unsigned int rangeStart = 0;
        unsigned int rangeFinish = 0;
        unsigned int totalWidth = 0;
        double unitWidth = 0.0;
        bool operator==(const BarScale &o) const
        {
            return layouts == o.layouts && unit == o.unit && rangeStart == o.rangeStart && rangeFinish == o.rangeFinish
                && totalWidth == o.totalWidth && unitWidth == o.unitWidth;
        }
    };
    BarScale barScale() const;
    BarScale m_widthsScale;
    int m_widthsFrom = -1;
    // Brings m_percentFinishes to the task list's positions and working time.
    void alignPercentFinishes();
    // The kept end of the completed part of the task at `pos`, walked again if it changed.
    const PercentFinish &percentFinishAt(int pos);
    // The completed part of the (present) task at `pos` on the chart's scale.
    void setFirstWidthAt(int pos);

protected:
    void countDueLateDates() override { updateChangedTaskEarlyLate(); }

private:
    // What the last updateChangedTaskEarlyLate read and wrote.
    TLLateDateCache *m_lateDateCache = nullptr;
    // A count of every task's late dates done in parts (countLateDatesPart), while it lasts.
    TLLateDateRun *m_lateDateRun = nullptr;
    // The late dates counted again, in parts of about `budgetMs` or all at once (negative):
    // true once they are all counted.
    bool countLateDates(int budgetMs);
    bool goOnLateDates(int budgetMs);
    // Leaves a run of the count for the next part.
    void pauseLateDates(TLLateDateRun *run, const QElapsedTimer &clock);
    // Drops the run, the plan having changed under it, and counts every task at once.
    bool countLateDatesAgain();
};

#endif

#ifndef RESOURCEINFODATA_H
#define RESOURCEINFODATA_H

#include "tlganttmodule_export.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include <utility>

class QDomElement;
class Resource;
class ResourceInfo;
class TLDocumentBase;
class TLTaskInfo;

// The document's resource sheet: its rows in sheet order (also the file order) and
// the vocabularies the resource dialog, importers and exporters use. Tasks tie to a
// row by the resource name alone, compared after trimming blanks at both ends.
class TLGANTTMODULE_EXPORT ResourceInfoData
{
public:
    explicit ResourceInfoData(TLDocumentBase *doc);
    virtual ~ResourceInfoData();
    ResourceInfoData(const ResourceInfoData &) = delete;
    ResourceInfoData &operator=(const ResourceInfoData &) = delete;

    TLDocumentBase *document() const { return m_doc; }

    void clearResourceInfoData();
    void save(QDomElement &parent) const;
    void parse(const QDomElement &element);

    ResourceInfo *getResourceInfoByName(QString name) const;
    ResourceInfo *getResourceInfoByID(int id) const;
    ResourceInfo *getResourceInfoAt(int index) const;
    void deleteResourceByName(QString name);
    int maxID() const;
    QString getTypeTextByIndex(int index) const;
    static QString getCostUintText(int index);
    int getTypeIndex(const QString &text) const;
    static int getCostUnitIndex(const QString &text);
    bool isHaveSameResourceName(QString name) const;
    QString differentSuffixResourceName(QString name) const;

    void udpateWorkAndCost(TLDocumentBase *doc);
    void updateWorkStarAndFinishWork(TLDocumentBase *doc);
    // udpateWorkAndCost, then updateWorkStarAndFinishWork, from one gathering of the plan's
    // assignments. The gathering visits every assignment of the plan; the totals are kept
    // (one set a row) and it is skipped while the plan, the working time and the sheet's
    // rows, names and types are as they were when the totals were last counted here.
    void updateTotals(TLDocumentBase *doc);
    static void resourceGetTaskList(TLDocumentBase *doc, ResourceInfo *resource, QList<TLTaskInfo *> &tasks);
    // The resources tasks are assigned to that this sheet does not list (a package from
    // elsewhere, or one edited by hand), one row each in the order first assigned, with the
    // name, type and rates of that first assignment and no ID. The rows are the caller's; the
    // sheet is left as it is.
    QVector<ResourceInfo *> unlistedResources(TLDocumentBase *doc) const;

    // Translated resource type texts by index (0 "Work" ... 4 "Company"); filled by
    // the program once at start-up, before the first document.
    static QMap<int, QString> s_typeItems;

    TLDocumentBase *m_doc = nullptr;
    QVector<ResourceInfo *> m_resources;
    QList<QString> m_typeList;

private:
    // Each task's first assignment of a trimmed name, by that name, in the plan's order.
    using AssignmentsByName = QHash<QString, QVector<std::pair<TLTaskInfo *, Resource *>>>;
    void workAndCost(TLDocumentBase *doc, const AssignmentsByName &byName);
    void workStartAndFinish(TLDocumentBase *doc, const AssignmentsByName &byName);

    // What the totals were counted from: the plan's stamp, the working time and each row as
    // it was named and typed then. Any announced change moves the stamp; the chart's full
    // recompute, which counts nothing the totals read, does not.
    struct TotalsRow
    {
        const ResourceInfo *row = nullptr;
        QString name;
        int type = 0;
        bool operator==(const TotalsRow &other) const
        {
            return row == other.row && type == other.type && name == other.name;
        }
    };
    struct TotalsKey
    {
        const TLDocumentBase *doc = nullptr;
        quint64 planStamp = 0;
        quint64 workingTime = 0;
        QVector<TotalsRow> rows;
        bool operator==(const TotalsKey &other) const
        {
            return doc == other.doc && planStamp == other.planStamp && workingTime == other.workingTime
                && rows == other.rows;
        }
    };
    TotalsKey totalsKey(const TLDocumentBase *doc) const;
    TotalsKey m_totalsKey;
    bool m_totalsKept = false;
};

#endif

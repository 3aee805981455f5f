#ifndef WORDTITLES_H
#define WORDTITLES_H

#include "model/rowcolumndata.h"
#include "tlimportexport_export.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class TLDocument;

// One column of a Word title map: its title, whether it is hidden, and its link to
// the project side (see WordTitles). Owned by the list that holds it.
struct TLIMPORTEXPORT_EXPORT WordData
{
    bool m_bHide = false;
    int m_nPos = -1;
    QString m_strTitle = QStringLiteral("");
};

// The column-title maps of the Word export, kept apart from the spreadsheet ones so
// that an Excel export never changes the Word choices. A document-side entry's
// position is an index into the project-side list of the same table; that entry
// names the field the column shows. An entry whose position is outside the project
// list is known by its own title.
class TLIMPORTEXPORT_EXPORT WordTitles
{
public:
    enum ExportType
    {
        Task = 0,
        Resource = 1
    };

    WordTitles() { }

    // Index of the first project-side entry titled exactly `title`; -1 for an empty title or none.
    static int getPosByTaskTitles(const QString &title);
    static int getPosByResTitles(const QString &title);
    static int getPosByWorkTitls(const QString &title);

    // The first entry whose position equals `pos`; null for a negative position or none.
    static WordData *getTaskProjectDataByPos(int pos);
    static WordData *getResProjectDataByPos(int pos);
    static WordData *getWorkProjectDataByPos(int pos);
    static WordData *getTaskWordDataByPos(int pos);
    static WordData *getResWordDataByPos(int pos);
    static WordData *getWorkWordDataByPos(int pos);

    static void clearWordTitles(QList<WordData *> &list);
    static void clearProjectTaskTitles(QList<RowColumnData::ColumnData *> &list);

    // Rebuilds the three project-side lists from the document's grid columns and the
    // resource and assignment title lists.
    static void initImportMapList(TLDocument *doc);

    static int s_nType;
    static QMap<int, QString> s_resourcNames;
    static QMap<int, QString> s_workAssignNames;
    static QStringList s_strResourceList;
    static QStringList s_strWorkAssignList;
    static QList<WordData *> s_projectTaskTitles;
    static QList<WordData *> s_projectResTitles;
    static QList<WordData *> s_projectWorkTitls;
    static QList<WordData *> s_WordTaskTitles;
    static QList<WordData *> s_WordResourceTitles;
    static QList<WordData *> s_WordWorkTitles;
};

#endif

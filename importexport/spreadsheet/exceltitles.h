#ifndef EXCELTITLES_H
#define EXCELTITLES_H

#include "model/rowcolumndata.h"
#include "tlimportexport_export.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class TLDocument;

// One column of a title map: its title, whether it is hidden, and its link to the
// other side of the map (see ExcelTitles). Owned by the list that holds it.
struct TLIMPORTEXPORT_EXPORT ExcelData
{
    bool m_bHide = false;
    int m_nPos = -1;
    QString m_strTitle = QStringLiteral("");
};

// The column-title maps shared by the spreadsheet engines and the program's Excel
// dialog. A sheet-side entry's position is an index into the project-side list of
// the same table; that entry names the field the sheet column holds. An entry whose
// position is outside the project list is known by its own title.
class TLIMPORTEXPORT_EXPORT ExcelTitles
{
public:
    enum ExportType
    {
        Task = 0,
        Resource = 1,
        WorkAssign = 2
    };

    ExcelTitles() { }

    // Index of the first project-side entry titled exactly `title`; -1 for an empty title or none.
    static int getPosByTaskTitles(const QString &title);
    static int getPosByResTitles(const QString &title);
    static int getPosByWorkTitls(const QString &title);

    // The first entry whose position equals `pos`; null for a negative position or none.
    static ExcelData *getTaskProjectDataByPos(int pos);
    static ExcelData *getResProjectDataByPos(int pos);
    static ExcelData *getWorkProjectDataByPos(int pos);
    static ExcelData *getTaskExcelDataByPos(int pos);
    static ExcelData *getResExcelDataByPos(int pos);
    static ExcelData *getWorkExcelDataByPos(int pos);

    // The title naming the field of a sheet-side entry: that of the project-side entry
    // its position indexes, else its own.
    static QString fieldTitle(const ExcelData *entry, const QList<ExcelData *> &projectSide);
    // The first key of `order` whose title in `titles` equals `title`; -1 for none or an empty title.
    static int keyOfTitle(const QString &title, const QMap<int, QString> &titles, const QVector<int> &order);

    static void clearExcelTitles(QList<ExcelData *> &list);
    static void clearProjectTaskTitles(QList<RowColumnData::ColumnData *> &list);

    // Rebuilds the three project-side lists for an import from the document's grid
    // columns and the resource and assignment title lists.
    static void initImportMapList(TLDocument *doc);

    static int s_nType;
    static QMap<int, QString> s_resourcNames;
    static QMap<int, QString> s_workAssignNames;
    static QStringList s_strResourceList;
    static QStringList s_strWorkAssignList;
    static QList<ExcelData *> s_projectTaskTitles;
    static QList<ExcelData *> s_projectResTitles;
    static QList<ExcelData *> s_projectWorkTitls;
    static QList<ExcelData *> s_excelTaskTitles;
    static QList<ExcelData *> s_excelResourceTitles;
    static QList<ExcelData *> s_excelWorkTitles;
};

#endif

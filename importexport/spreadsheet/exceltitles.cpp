/*
 * Keeps the static title lists that tie sheet columns to project fields, and the look-ups over
 * them. A sheet-side entry's position indexes the project-side list of the same table; fieldTitle
 * follows that link to a title, and keyOfTitle turns the title into a field key. The lists own
 * their entries and are shared by the whole process. initImportMapList deletes and rebuilds the
 * project side, so a pointer taken from it earlier dangles afterwards.
 */
#include "spreadsheet/exceltitles.h"

#include "common/titlemap_p.h"
#include "document/tldocument.h"
#include "spreadsheet/xlsxdatabase.h"

int ExcelTitles::s_nType = ExcelTitles::Task;
QMap<int, QString> ExcelTitles::s_resourcNames;
QMap<int, QString> ExcelTitles::s_workAssignNames;
QStringList ExcelTitles::s_strResourceList;
QStringList ExcelTitles::s_strWorkAssignList;
QList<ExcelData *> ExcelTitles::s_projectTaskTitles;
QList<ExcelData *> ExcelTitles::s_projectResTitles;
QList<ExcelData *> ExcelTitles::s_projectWorkTitls;
QList<ExcelData *> ExcelTitles::s_excelTaskTitles;
QList<ExcelData *> ExcelTitles::s_excelResourceTitles;
QList<ExcelData *> ExcelTitles::s_excelWorkTitles;

// Lives beside the Excel maps so that both spreadsheet formats find it filled.
QStringList XLSXDataBase::s_xmlNameList;

using TitleMap::dataByPos;
using TitleMap::posByTitle;

int ExcelTitles::getPosByTaskTitles(const QString &title) { return posByTitle(s_projectTaskTitles, title); }

int ExcelTitles::getPosByResTitles(const QString &title) { return posByTitle(s_projectResTitles, title); }

int ExcelTitles::getPosByWorkTitls(const QString &title) { return posByTitle(s_projectWorkTitls, title); }

ExcelData *ExcelTitles::getTaskProjectDataByPos(int pos) { return dataByPos(s_projectTaskTitles, pos); }

ExcelData *ExcelTitles::getResProjectDataByPos(int pos) { return dataByPos(s_projectResTitles, pos); }

ExcelData *ExcelTitles::getWorkProjectDataByPos(int pos) { return dataByPos(s_projectWorkTitls, pos); }

ExcelData *ExcelTitles::getTaskExcelDataByPos(int pos) { return dataByPos(s_excelTaskTitles, pos); }

ExcelData *ExcelTitles::getResExcelDataByPos(int pos) { return dataByPos(s_excelResourceTitles, pos); }

ExcelData *ExcelTitles::getWorkExcelDataByPos(int pos) { return dataByPos(s_excelWorkTitles, pos); }

QString ExcelTitles::fieldTitle(const ExcelData *entry, const QList<ExcelData *> &projectSide)
{
    if (!entry)
        return QString();
    // With three project-side entries, position 2 gives the third one's title; positions -1 and 3
    // fall outside and the entry's own title is used.
    if (entry->m_nPos >= 0 && entry->m_nPos < projectSide.size() && projectSide.at(entry->m_nPos))
        return projectSide.at(entry->m_nPos)->m_strTitle;
    return entry->m_strTitle;
}

int ExcelTitles::keyOfTitle(const QString &title, const QMap<int, QString> &titles, const QVector<int> &order)
{
    // An empty title would match every key the table lacks.
    if (title.isEmpty())
        return -1;
    // The order settles a tie: where two keys carry the same title, the one listed first is
    // returned, whatever its number.
    for (int key : order) {
        if (titles.value(key) == title)
            return key;
    }
    return -1;
}

void ExcelTitles::clearExcelTitles(QList<ExcelData *> &list) { TitleMap::clear(list); }

void ExcelTitles::clearProjectTaskTitles(QList<RowColumnData::ColumnData *> &list)
{
    // qDeleteAll frees the entries but leaves their pointers in the list, so the clear has to
    // follow.
    qDeleteAll(list);
    list.clear();
}

void ExcelTitles::initImportMapList(TLDocument *doc)
{
    // Without a document or its grid nothing is rebuilt and the previous lists stay as they were.
    TitleMap::rebuildProjectSide(
        doc, s_projectTaskTitles, s_projectResTitles, s_projectWorkTitls, s_strResourceList, s_strWorkAssignList);
}

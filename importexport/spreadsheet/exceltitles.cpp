#include "exceltitles.h"

#include "tldocument.h"
#include "xlsxdatabase.h"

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

namespace {

int posByTitle(const QList<ExcelData *> &list, const QString &title)
{
    if (title.isEmpty())
        return -1;
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i) && list.at(i)->m_strTitle == title)
            return i;
    }
    return -1;
}

ExcelData *dataByPos(const QList<ExcelData *> &list, int pos)
{
    if (pos < 0)
        return nullptr;
    for (ExcelData *entry : list) {
        if (entry && entry->m_nPos == pos)
            return entry;
    }
    return nullptr;
}

ExcelData *newEntry(const QString &title, bool hide)
{
    auto *entry = new ExcelData;
    entry->m_strTitle = title;
    entry->m_bHide = hide;
    return entry;
}

} // namespace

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
    if (entry->m_nPos >= 0 && entry->m_nPos < projectSide.size() && projectSide.at(entry->m_nPos))
        return projectSide.at(entry->m_nPos)->m_strTitle;
    return entry->m_strTitle;
}

int ExcelTitles::keyOfTitle(const QString &title, const QMap<int, QString> &titles, const QVector<int> &order)
{
    // An empty title would match every key the table lacks.
    if (title.isEmpty())
        return -1;
    for (int key : order) {
        if (titles.value(key) == title)
            return key;
    }
    return -1;
}

void ExcelTitles::clearExcelTitles(QList<ExcelData *> &list)
{
    qDeleteAll(list);
    list.clear();
}

void ExcelTitles::clearProjectTaskTitles(QList<RowColumnData::ColumnData *> &list)
{
    qDeleteAll(list);
    list.clear();
}

void ExcelTitles::initImportMapList(TLDocument *doc)
{
    if (!doc || !doc->m_rowColumn)
        return;
    // Every position, hidden columns included: the dialog offers them too.
    const RowColumnData *grid = doc->m_rowColumn;
    const QString outlineTitle = RowColumnData::s_columnNames.value(23);

    clearExcelTitles(s_projectTaskTitles);
    for (int pos = 0; pos < grid->m_colDataList.size(); ++pos) {
        const RowColumnData::ColumnData *column = grid->getColumnDataByPos(pos);
        if (!column)
            continue;
        // The outline is always offered: without it an import would flatten the plan.
        const bool hide = column->Key == outlineTitle ? false : column->IsHide;
        s_projectTaskTitles.append(newEntry(column->Key, hide));
    }
    s_projectTaskTitles.append(newEntry(RowColumnData::s_columnNames.value(24), false));

    clearExcelTitles(s_projectResTitles);
    for (const QString &title : qAsConst(s_strResourceList))
        s_projectResTitles.append(newEntry(title, false));
    clearExcelTitles(s_projectWorkTitls);
    for (const QString &title : qAsConst(s_strWorkAssignList))
        s_projectWorkTitls.append(newEntry(title, false));
}

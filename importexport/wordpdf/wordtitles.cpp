#include "wordtitles.h"

#include "tldocument.h"

int WordTitles::s_nType = WordTitles::Task;
QMap<int, QString> WordTitles::s_resourcNames;
QMap<int, QString> WordTitles::s_workAssignNames;
QStringList WordTitles::s_strResourceList;
QStringList WordTitles::s_strWorkAssignList;
QList<WordData *> WordTitles::s_projectTaskTitles;
QList<WordData *> WordTitles::s_projectResTitles;
QList<WordData *> WordTitles::s_projectWorkTitls;
QList<WordData *> WordTitles::s_WordTaskTitles;
QList<WordData *> WordTitles::s_WordResourceTitles;
QList<WordData *> WordTitles::s_WordWorkTitles;

namespace {

int posByTitle(const QList<WordData *> &list, const QString &title)
{
    if (title.isEmpty())
        return -1;
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i) && list.at(i)->m_strTitle == title)
            return i;
    }
    return -1;
}

WordData *dataByPos(const QList<WordData *> &list, int pos)
{
    if (pos < 0)
        return nullptr;
    for (WordData *entry : list) {
        if (entry && entry->m_nPos == pos)
            return entry;
    }
    return nullptr;
}

WordData *newEntry(const QString &title, bool hide)
{
    auto *entry = new WordData;
    entry->m_strTitle = title;
    entry->m_bHide = hide;
    return entry;
}

} // namespace

int WordTitles::getPosByTaskTitles(const QString &title)
{
    return posByTitle(s_projectTaskTitles, title);
}

int WordTitles::getPosByResTitles(const QString &title)
{
    return posByTitle(s_projectResTitles, title);
}

int WordTitles::getPosByWorkTitls(const QString &title)
{
    return posByTitle(s_projectWorkTitls, title);
}

WordData *WordTitles::getTaskProjectDataByPos(int pos)
{
    return dataByPos(s_projectTaskTitles, pos);
}

WordData *WordTitles::getResProjectDataByPos(int pos)
{
    return dataByPos(s_projectResTitles, pos);
}

WordData *WordTitles::getWorkProjectDataByPos(int pos)
{
    return dataByPos(s_projectWorkTitls, pos);
}

WordData *WordTitles::getTaskWordDataByPos(int pos)
{
    return dataByPos(s_WordTaskTitles, pos);
}

WordData *WordTitles::getResWordDataByPos(int pos)
{
    return dataByPos(s_WordResourceTitles, pos);
}

WordData *WordTitles::getWorkWordDataByPos(int pos)
{
    return dataByPos(s_WordWorkTitles, pos);
}

void WordTitles::clearWordTitles(QList<WordData *> &list)
{
    qDeleteAll(list);
    list.clear();
}

void WordTitles::clearProjectTaskTitles(QList<RowColumnData::ColumnData *> &list)
{
    qDeleteAll(list);
    list.clear();
}

void WordTitles::initImportMapList(TLDocument *doc)
{
    if (!doc || !doc->m_rowColumn)
        return;
    const RowColumnData *grid = doc->m_rowColumn;
    const QString outlineTitle = RowColumnData::s_columnNames.value(23);

    clearWordTitles(s_projectTaskTitles);
    for (int pos = 0; pos < grid->m_colDataList.size(); ++pos) {
        const RowColumnData::ColumnData *column = grid->getColumnDataByPos(pos);
        if (!column)
            continue;
        const bool hide = column->Key == outlineTitle ? false : column->IsHide;
        s_projectTaskTitles.append(newEntry(column->Key, hide));
    }
    s_projectTaskTitles.append(newEntry(RowColumnData::s_columnNames.value(24), false));

    clearWordTitles(s_projectResTitles);
    for (const QString &title : qAsConst(s_strResourceList))
        s_projectResTitles.append(newEntry(title, false));
    clearWordTitles(s_projectWorkTitls);
    for (const QString &title : qAsConst(s_strWorkAssignList))
        s_projectWorkTitls.append(newEntry(title, false));
}

/*
 * Holds the process-wide column-title maps of the Word export and hands searches and rebuilding to
 * the TitleMap helpers shared by all lists. The lists come in pairs: a Word-side entry's position
 * is an index into the project-side list, so the project side has to be filled before positions
 * are resolved, and reordering it changes which field a Word column shows.
 */
#include "wordpdf/wordtitles.h"

#include "common/titlemap_p.h"
#include "document/tldocument.h"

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

using TitleMap::dataByPos;
using TitleMap::posByTitle;

int WordTitles::getPosByTaskTitles(const QString &title) { return posByTitle(s_projectTaskTitles, title); }

int WordTitles::getPosByResTitles(const QString &title) { return posByTitle(s_projectResTitles, title); }

int WordTitles::getPosByWorkTitls(const QString &title) { return posByTitle(s_projectWorkTitls, title); }

WordData *WordTitles::getTaskProjectDataByPos(int pos) { return dataByPos(s_projectTaskTitles, pos); }

WordData *WordTitles::getResProjectDataByPos(int pos) { return dataByPos(s_projectResTitles, pos); }

WordData *WordTitles::getWorkProjectDataByPos(int pos) { return dataByPos(s_projectWorkTitls, pos); }

WordData *WordTitles::getTaskWordDataByPos(int pos) { return dataByPos(s_WordTaskTitles, pos); }

WordData *WordTitles::getResWordDataByPos(int pos) { return dataByPos(s_WordResourceTitles, pos); }

WordData *WordTitles::getWorkWordDataByPos(int pos) { return dataByPos(s_WordWorkTitles, pos); }

void WordTitles::clearWordTitles(QList<WordData *> &list) { TitleMap::clear(list); }

// Takes the grid's own column type, not WordData. The list must be the sole owner of its entries;
// qDeleteAll frees them but leaves the pointers behind, hence the clear.
void WordTitles::clearProjectTaskTitles(QList<RowColumnData::ColumnData *> &list)
{
    qDeleteAll(list);
    list.clear();
}

// Passes only project-side lists, so the Word-side choices are not touched here.
void WordTitles::initImportMapList(TLDocument *doc)
{
    TitleMap::rebuildProjectSide(
        doc, s_projectTaskTitles, s_projectResTitles, s_projectWorkTitls, s_strResourceList, s_strWorkAssignList);
}

#include "backstage/worddialog.h"

#include "worddatabase.h"

namespace {

QList<WordData *> *projectSide(int page)
{
    switch (page) {
    case 1:
        return &WordTitles::s_projectResTitles;
    case 2:
        return &WordTitles::s_projectWorkTitls;
    default:
        return &WordTitles::s_projectTaskTitles;
    }
}

QList<WordData *> *sheetSide(int page)
{
    switch (page) {
    case 1:
        return &WordTitles::s_WordResourceTitles;
    case 2:
        return &WordTitles::s_WordWorkTitles;
    default:
        return &WordTitles::s_WordTaskTitles;
    }
}

} // namespace

WordDialog::WordDialog(WordTitles::ExportType type, QWidget *parent, bool isExport)
    : ColumnMapDialog(parent, isExport)
{
    build(type);
}

WordDialog::~WordDialog()
{
    for (int page = 0; page <= 2; ++page)
        WordTitles::clearWordTitles(*sheetSide(page));
}

QString WordDialog::pageLabel(int page) const { return WordDataBase::s_xmlNameList.value(page); }

QList<ColumnMapDialog::Entry> WordDialog::projectList(int page) const { return mapEntries(*projectSide(page)); }

QList<ColumnMapDialog::Entry> WordDialog::sheetList(int page) const { return mapEntries(*sheetSide(page)); }

void WordDialog::setSheetList(int page, const QList<Entry> &entries) { setMapEntries(*sheetSide(page), entries); }

void WordDialog::setProjectPos(int page, int index, int pos) { setMapPos(*projectSide(page), index, pos); }

void WordDialog::setSheetPos(int page, int index, int pos) { setMapPos(*sheetSide(page), index, pos); }

QString WordDialog::mapTitle() const
{
    return isExport() ? tr("Quillfern Tavloplan Map Word") : tr("Word Map Quillfern Tavloplan");
}

void WordDialog::initExportMapList()
{
    QList<Entry> project, sheet;
    exportEntries(m_host, &project, &sheet);
    if (project.isEmpty())
        return;
    setMapEntries(WordTitles::s_projectTaskTitles, project);
    setMapEntries(WordTitles::s_WordTaskTitles, sheet);
    for (int page = 1; page <= 2; ++page) {
        QList<Entry> entries = projectList(page);
        for (int k = 0; k < entries.size(); ++k)
            entries[k].pos = k;
        setSheetList(page, entries);
    }
}

#include "backstage/exceldialog.h"

#include "xlsxdatabase.h"

namespace {

QList<ExcelData *> *projectSide(int page)
{
    switch (page) {
    case 1:
        return &ExcelTitles::s_projectResTitles;
    case 2:
        return &ExcelTitles::s_projectWorkTitls;
    default:
        return &ExcelTitles::s_projectTaskTitles;
    }
}

QList<ExcelData *> *sheetSide(int page)
{
    switch (page) {
    case 1:
        return &ExcelTitles::s_excelResourceTitles;
    case 2:
        return &ExcelTitles::s_excelWorkTitles;
    default:
        return &ExcelTitles::s_excelTaskTitles;
    }
}

} // namespace

ExcelDialog::ExcelDialog(ExcelTitles::ExportType type, QWidget *parent, bool isExport)
    : ColumnMapDialog(parent, isExport)
{
    build(type);
}

ExcelDialog::~ExcelDialog()
{
    for (int page = 0; page <= 2; ++page)
        ExcelTitles::clearExcelTitles(*sheetSide(page));
}

QString ExcelDialog::pageLabel(int page) const { return XLSXDataBase::s_xmlNameList.value(page); }

QList<ColumnMapDialog::Entry> ExcelDialog::projectList(int page) const { return mapEntries(*projectSide(page)); }

QList<ColumnMapDialog::Entry> ExcelDialog::sheetList(int page) const { return mapEntries(*sheetSide(page)); }

void ExcelDialog::setSheetList(int page, const QList<Entry> &entries) { setMapEntries(*sheetSide(page), entries); }

void ExcelDialog::setProjectPos(int page, int index, int pos) { setMapPos(*projectSide(page), index, pos); }

void ExcelDialog::setSheetPos(int page, int index, int pos) { setMapPos(*sheetSide(page), index, pos); }

QString ExcelDialog::mapTitle() const
{
    return isExport() ? tr("Quillfern Tavloplan Map Excel") : tr("Excel Map Quillfern Tavloplan");
}

void ExcelDialog::initExportMapList()
{
    QList<Entry> project, sheet;
    exportEntries(m_host, &project, &sheet);
    if (project.isEmpty())
        return;
    setMapEntries(ExcelTitles::s_projectTaskTitles, project);
    setMapEntries(ExcelTitles::s_excelTaskTitles, sheet);
    for (int page = 1; page <= 2; ++page) {
        QList<Entry> entries = projectList(page);
        for (int k = 0; k < entries.size(); ++k)
            entries[k].pos = k;
        setSheetList(page, entries);
    }
}

/*
 * Binds the shared mapping dialog to the static lists and page number in ExcelTitles, adding only
 * its two names.
 */
#include "backstage/exceldialog.h"

#include "spreadsheet/xlsxdatabase.h"

ExcelDialog::ExcelDialog(ExcelTitles::ExportType type, QWidget *parent, bool isExport)
    : TitleListsDialog<ExcelData>(parent, isExport,
        { &ExcelTitles::s_nType, 2,
            { &ExcelTitles::s_projectTaskTitles, &ExcelTitles::s_projectResTitles, &ExcelTitles::s_projectWorkTitls },
            { &ExcelTitles::s_excelTaskTitles, &ExcelTitles::s_excelResourceTitles, &ExcelTitles::s_excelWorkTitles },
            &XLSXDataBase::s_xmlNameList })
{
    // Called here because the virtual functions of this class cannot be reached from a base
    // constructor.
    build(type);
}

QString ExcelDialog::mapTitle() const
{
    return isExport() ? tr("Quillfern Tavloplan Map Excel") : tr("Excel Map Quillfern Tavloplan");
}

QString ExcelDialog::fileSideName() const { return tr("excel"); }

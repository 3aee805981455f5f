/*
 * Looks titles up by key in tables that other classes hold, at each call; a key missing from its
 * table gives an empty string.
 */
#include "reports/reporttitles.h"

#include "reports/resourcetableview.h"

#include "model/rowcolumndata.h"
#include "spreadsheet/exceltitles.h"

namespace ReportTitles {

QString task(int key) { return RowColumnData::s_columnNames.value(key); }

QString resource(int key) { return ExcelTitles::s_resourcNames.value(key); }

QString assignment(int key) { return ExcelTitles::s_workAssignNames.value(key); }

QString remainingWork() { return ResourceTableView::s_leftResViewNames.value(8); }

} // namespace ReportTitles

#include "reports/reporttitles.h"

#include "reports/resourcetableview.h"

#include "exceltitles.h"
#include "rowcolumndata.h"

namespace ReportTitles {

QString task(int key) { return RowColumnData::s_columnNames.value(key); }

QString resource(int key) { return ExcelTitles::s_resourcNames.value(key); }

QString assignment(int key) { return ExcelTitles::s_workAssignNames.value(key); }

QString remainingWork() { return ResourceTableView::s_leftResViewNames.value(8); }

} // namespace ReportTitles

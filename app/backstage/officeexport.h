#pragma once
// The writers behind the spreadsheet and Word exports, whoever asks: each writes the
// whole file or reports why not, and a file already at the path is replaced only by a
// complete one.
#include <QString>

class TLDocument;

namespace OfficeExport {

// An .xlsx package (the parts zipped through a private temporary folder) or an Excel
// 97-2003 workbook, under the column maps as they stand. `reason` gets the writer's own
// explanation of a failure, when it has one.
bool writeWorkbook(TLDocument *doc, const QString &path, bool xlsx, QString *reason = nullptr);
// "Plan.docx" gives "Plan_Resour.docx", "Plan" gives "PlanResour.docx".
QString resourceDocumentPath(const QString &chosen);
QString withSuffix(const QString &path, const QString &suffix);

} // namespace OfficeExport

#pragma once
// The spreadsheet and Word exchange, whoever asks (the Export page, Save As, opening a
// workbook): the column-mapping dialog first, then the writer or reader while the dialog,
// and with it the title lists it leaves, still exists. Each write produces the whole file
// or reports why not; a file already at the path is replaced only by a complete one.
#include <QString>
#include <QStringList>

class QWidget;
class TLDocument;

namespace OfficeExport {

enum class Outcome
{
    Cancelled, // the user closed the mapping dialog: nothing was written or read
    Done,
    Failed
};

// The export map dialog over `window` (the main window, whose current document is `doc`),
// then the workbook: an .xlsx package or an Excel 97-2003 file at `path` as given.
Outcome exportWorkbook(QWidget *window, TLDocument *doc, const QString &path, bool xlsx, QString *reason = nullptr);
// The Word map dialog, then the task document (".docx" appended to `chosen` when missing)
// and, unless every resource column was left out, the resource document beside it.
// `written` gets the documents written, in that order; `failedPath` the one that was not, and
// `reason` why, when the writer knows (memory ran out).
Outcome exportWordDocuments(QWidget *window, TLDocument *doc, const QString &chosen, QStringList *written,
    QString *failedPath = nullptr, QString *reason = nullptr);
// Reads a workbook's title rows, maps its columns in the import dialog and fills `doc`.
// With `ask` false the dialog is not shown: the columns it matches by title are taken.
// `reason` gets the reader's own explanation of a failure, when it has one.
Outcome importWorkbook(QWidget *window, TLDocument *doc, const QString &path, bool ask, QString *reason = nullptr);

// The bare writer, under the column maps as they stand. `reason` gets the writer's own
// explanation of a failure, when it has one.
bool writeWorkbook(TLDocument *doc, const QString &path, bool xlsx, QString *reason = nullptr);
// "Plan.docx" gives "Plan_Resour.docx", "Plan" gives "PlanResour.docx".
QString resourceDocumentPath(const QString &chosen);
QString withSuffix(const QString &path, const QString &suffix);
// The message of an export to `path` that ran out of memory.
QString outOfMemoryReason(const QString &path);

} // namespace OfficeExport

#include "backstage/officeexport.h"

#include "backstage/exceldialog.h"
#include "backstage/worddialog.h"
#include "widgets/dialogseam.h"

#include "document/tldocument.h"
#include "spreadsheet/xlsdataengine.h"
#include "spreadsheet/xlsxdataengine.h"
#include "tlallocationprobe.h"
#include "tltemporarydir.h"
#include "tlzip.h"
#include "wordpdf/worddatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>

#include <new>

namespace {

using OfficeExport::Outcome;

// The wait cursor while a file is written or read, whatever way the step ends.
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

template <class Engine>
Outcome importWith(QWidget *window, TLDocument *doc, const QString &path, bool ask, QString *reason)
{
    Engine engine(doc);
    {
        BusyCursor busy;
        if (!engine.initExcelTitles(path)) {
            if (reason)
                *reason = engine.errorString();
            return Outcome::Failed;
        }
    }
    // Mappings an earlier map left on the project side would show as this file's: the
    // dialog starts from none and matches page 0 by title while it is built. The reader
    // reads the lists it leaves, which go with the dialog.
    for (QList<ExcelData *> *list :
        { &ExcelTitles::s_projectTaskTitles, &ExcelTitles::s_projectResTitles, &ExcelTitles::s_projectWorkTitls }) {
        for (ExcelData *entry : qAsConst(*list))
            if (entry)
                entry->m_nPos = -1;
    }
    ExcelDialog dialog(ExcelTitles::Task, window, false);
    if (ask) {
        if (DialogSeam::exec(&dialog) != QDialog::Accepted)
            return Outcome::Cancelled;
    } else {
        dialog.onOk();
        if (dialog.result() != QDialog::Accepted)
            return Outcome::Cancelled;
    }
    BusyCursor busy;
    if (engine.importData(path))
        return Outcome::Done;
    if (reason)
        *reason = engine.errorString();
    return Outcome::Failed;
}

} // namespace

namespace OfficeExport {

Outcome exportWorkbook(QWidget *window, TLDocument *doc, const QString &path, bool xlsx, QString *reason)
{
    if (!doc || path.isEmpty())
        return Outcome::Failed;
    ExcelDialog dialog(ExcelTitles::Task, window, true);
    if (DialogSeam::exec(&dialog) != QDialog::Accepted)
        return Outcome::Cancelled;
    BusyCursor busy;
    return writeWorkbook(doc, path, xlsx, reason) ? Outcome::Done : Outcome::Failed;
}

Outcome exportWordDocuments(
    QWidget *window, TLDocument *doc, const QString &chosen, QStringList *written, QString *failedPath, QString *reason)
{
    if (!doc || chosen.isEmpty())
        return Outcome::Failed;
    WordDialog dialog(WordTitles::Task, window, true);
    if (DialogSeam::exec(&dialog) != QDialog::Accepted)
        return Outcome::Cancelled;
    const QString taskPath = withSuffix(chosen, QStringLiteral(".docx"));
    const QString resourcePath = resourceDocumentPath(chosen);
    BusyCursor busy;
    bool outOfMemory = false;
    if (!WordDataBase::exportPackage(doc, taskPath, false, QDateTime(), &outOfMemory)) {
        if (failedPath)
            *failedPath = taskPath;
        if (reason && outOfMemory)
            *reason = outOfMemoryReason(taskPath);
        return Outcome::Failed;
    }
    if (written)
        written->append(taskPath);
    // A resource page with every column left out asks for no resource document.
    if (WordTitles::s_WordResourceTitles.isEmpty())
        return Outcome::Done;
    if (!WordDataBase::exportPackage(doc, resourcePath, true, QDateTime(), &outOfMemory)) {
        if (failedPath)
            *failedPath = resourcePath;
        if (reason && outOfMemory)
            *reason = outOfMemoryReason(resourcePath);
        return Outcome::Failed;
    }
    if (written)
        written->append(resourcePath);
    return Outcome::Done;
}

Outcome importWorkbook(QWidget *window, TLDocument *doc, const QString &path, bool ask, QString *reason)
{
    if (!doc || path.isEmpty())
        return Outcome::Failed;
    if (path.endsWith(QLatin1String(".xlsx")))
        return importWith<XLSXDataEngine>(window, doc, path, ask, reason);
    return importWith<XLSDataEngine>(window, doc, path, ask, reason);
}

bool writeWorkbook(TLDocument *doc, const QString &path, bool xlsx, QString *reason)
{
    if (!doc || path.isEmpty())
        return false;
    bool written = false;
    QString why;
    // Memory that runs out while the workbook is made fails the export, not the program:
    // the parts and the file being written are temporary until complete.
    try {
        if (xlsx) {
            // The parts are laid out in the private temporary area, so that what a killed export
            // leaves is cleared by the next start of the program.
            TLTemporaryDir parts;
            XLSXDataEngine engine(doc);
            TLAllocationProbe::pass("export.workbook");
            written
                = !parts.path().isEmpty() && engine.exportData(parts.path()) && TLZip::zip(path, QDir(parts.path()));
            why = engine.errorString();
        } else {
            XLSDataEngine engine(doc);
            TLAllocationProbe::pass("export.workbook");
            written = engine.exportData(path);
            why = engine.errorString();
        }
    } catch (const std::bad_alloc &) {
        written = false;
        why = outOfMemoryReason(path);
    }
    if (reason)
        *reason = written ? QString() : why;
    return written;
}

QString outOfMemoryReason(const QString &path)
{
    return QCoreApplication::translate("OfficeExport",
        "Export failed! %1 could not be written: there was not enough memory to make it. The file that was there "
        "is as it was.")
        .arg(QDir::toNativeSeparators(path));
}

QString withSuffix(const QString &path, const QString &suffix) { return path.endsWith(suffix) ? path : path + suffix; }

QString resourceDocumentPath(const QString &chosen)
{
    QString base = chosen;
    if (base.endsWith(QLatin1String(".docx")))
        base = base.left(base.size() - 5) + QLatin1Char('_');
    return base + QLatin1String("Resour.docx");
}

} // namespace OfficeExport

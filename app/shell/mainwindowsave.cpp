// Saving, Save As, the exports and the save question before a document closes. A
// failed write is reported and changes nothing: the old file, the document's path,
// its modified mark and its autosave copy all stay.
#include "shell/mainwindow.h"

#include "widgets/dialogseam.h"
#include "widgets/externalopener.h"
#include "widgets/msgbox.h"

#include "shell/savefailure.h"

#include "backstage/officeexport.h"
#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"

#include "document/tldocument.h"
#include "tlfilepathmanager.h"
#include "wordpdf/ganttpdfexport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString lastFolder()
{
    const QString folder = TLDocument::s_config.m_recentFiles.m_recentFileFolder;
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : folder;
}

// The filter a path stands for when the dialog named none.
QString filterOf(const QString &path, const QString &chosen)
{
    if (!chosen.isEmpty())
        return chosen;
    const QString suffix = QFileInfo(path).suffix();
    return suffix.isEmpty() ? QStringLiteral("(*.tlpx)") : QStringLiteral("(*.%1)").arg(suffix);
}

QString withSuffix(const QString &path, const QString &suffix) { return OfficeExport::withSuffix(path, suffix); }

// A save gives the document a new autosave name; the copy under the old one would be
// offered again after a crash, long after the document was saved.
void removeStaleCopy(const TLDocument *doc, const QString &oldName)
{
    if (oldName.isEmpty() || oldName == doc->m_autosaveName || oldName.contains(QLatin1Char('/'))
        || oldName.contains(QLatin1String("..")))
        return;
    const QString folder = TLFilePathManager::configDir(QStringLiteral("autosave"));
    if (!folder.isEmpty())
        QFile::remove(folder + QLatin1Char('/') + oldName + QLatin1String(".tlpx"));
}

} // namespace

bool MainWindow::confirmOverwriteChanged(TLDocument *doc, const QString &path)
{
    if (!m_diskStamps.changedOnDisk(doc, path))
        return true;
    // Another program, or the same project open elsewhere, wrote the file since this
    // document read or saved it: replacing it silently would lose that work.
    const int answer = MsgBox::question(this, tr("Save"),
        tr("The file \"%1\" has been changed on disk since it was opened. Replace it with this project?").arg(path),
        QMessageBox::Yes, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

QString MainWindow::saveAsFilter(const TLDocument *doc)
{
    QString filter
        = QObject::tr("Quillfern Tavloplan XML Files (*.tlpx);;Adobe PDF(*.pdf);;Excel Format(*.xlsx);;Excel "
                      "Format(*.xls)");
    // Microsoft Project XML is written only over the project it was read from.
    if (doc && doc->hasProjectXml())
        filter += QObject::tr(";;Microsoft Project XML Files (*.xml)");
    return filter;
}

bool MainWindow::saveDocument(TLDocument *doc)
{
    if (!doc)
        return false;
    if (!confirmOverwriteChanged(doc, doc->m_filePath))
        return false;
    const QString oldCopy = doc->m_autosaveName;
    setWaitCursor(true);
    const bool saved = doc->save(doc->m_filePath);
    setWaitCursor(false);
    if (saved) {
        removeStaleCopy(doc, oldCopy);
        m_diskStamps.remember(doc, doc->m_filePath);
    }
    refreshDocumentTab(doc);
    if (!saved)
        reportFailure(tr("Save"),
            SaveFailure::message(
                tr("Save failed. You do not have enough access privileges to create the file."), doc->m_filePath));
    return saved;
}

bool MainWindow::saveAsDocument(TLDocument *doc, const QString &path, bool xml)
{
    if (!confirmOverwriteChanged(doc, path))
        return false;
    const QString oldCopy = doc->m_autosaveName;
    setWaitCursor(true);
    const bool saved = xml ? doc->saveXml(path, false, true) : doc->saveTo(path, false, true);
    setWaitCursor(false);
    if (!saved) {
        reportFailure(tr("Save As"),
            SaveFailure::message(tr("Save failed. You do not have enough access privileges to create the file."), path));
        return false;
    }
    m_diskStamps.remember(doc, path);
    if (doc->m_filePath != path)
        doc->setFilePath(path, QString());
    removeStaleCopy(doc, oldCopy);
    doc->m_projectName = doc->m_fileName;
    // Written at once (atomically): a run that ends in a crash keeps the files it saved.
    TLDocument::s_config.m_recentFiles.addSaveFileInfo(path, 1, QString());
    TLDocument::s_config.m_recentFiles.save();
    refreshDocumentTab(doc);
    return true;
}

void MainWindow::save()
{
    TLDocument *doc = m_currentDoc;
    if (!doc) {
        reportFailure(tr("Save"), tr("No document!"));
        return;
    }
    if (!doc->m_filePath.isEmpty() && doc->m_fileName == doc->m_projectName && !doc->m_importedFromMpp)
        saveDocument(doc);
    else if (doc->m_importedFromMpp)
        saveAs();
    else
        // A new or renamed project: the user picks the place on the Save As page.
        showSaveAsPage();
    updateUIBtnStatus(1022);
}

void MainWindow::showSaveAsPage()
{
    if (!m_backstage)
        return;
    backstageValid();
    m_backstage->setActivePage(m_saveAsPage);
    changePageActive();
    m_backstage->open();
}

void MainWindow::saveAs()
{
    TLDocument *doc = m_currentDoc;
    if (!doc) {
        reportFailure(tr("Save As"), tr("No document!"));
        updateUIBtnStatus(1022);
        return;
    }
    const QString name = doc->m_projectName.isEmpty() ? doc->m_fileName : doc->m_projectName;
    const QString proposal = name.isEmpty() ? lastFolder() : lastFolder() + QLatin1Char('/') + name;
    QString chosen;
    QString path = DialogSeam::getSaveFileName(this, tr("Save As"), proposal, saveAsFilter(doc), &chosen);
    if (path.isEmpty())
        return;
    const QString filter = filterOf(path, chosen);
    if (filter.endsWith(QLatin1String("(*.tlpx)")))
        saveAsDocument(doc, withSuffix(path, QStringLiteral(".tlpx")), false);
    else if (filter.endsWith(QLatin1String("(*.xml)")))
        saveAsDocument(doc, withSuffix(path, QStringLiteral(".xml")), true);
    else
        exportToFile(path, filter);
    setWaitCursor(false);
    doc->m_importedFromMpp = false;
    if (m_backstage)
        m_backstage->close();
    updateUIBtnStatus(1022);
}

bool MainWindow::exportToFile(QString &fileName, const QString &filter)
{
    TLDocument *doc = m_currentDoc;
    if (!doc)
        return false;
    QString reason;
    QStringList written;
    OfficeExport::Outcome outcome = OfficeExport::Outcome::Failed;
    if (filter.endsWith(QLatin1String("(*.pdf)"))) {
        fileName = withSuffix(fileName, QStringLiteral(".pdf"));
        setWaitCursor(true);
        GanttPdfExport pdf(doc);
        if (pdf.exportGannt(fileName))
            outcome = OfficeExport::Outcome::Done;
        setWaitCursor(false);
        written.append(fileName);
    } else if (filter.endsWith(QLatin1String("(*.xlsx)")) || filter.endsWith(QLatin1String("(*.xls)"))) {
        const bool xlsx = filter.endsWith(QLatin1String("(*.xlsx)"));
        fileName = withSuffix(fileName, xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".xls"));
        outcome = OfficeExport::exportWorkbook(this, doc, fileName, xlsx, &reason);
        written.append(fileName);
    } else if (filter.endsWith(QLatin1String("(*.docx)"))) {
        QString failed;
        const QString chosen = fileName;
        fileName = withSuffix(fileName, QStringLiteral(".docx"));
        outcome = OfficeExport::exportWordDocuments(this, doc, chosen, &written, &failed);
        if (!failed.isEmpty())
            reason = tr("Export failed! %1 could not be written.").arg(failed);
    } else {
        return false;
    }
    if (outcome == OfficeExport::Outcome::Cancelled)
        return false;
    if (outcome == OfficeExport::Outcome::Failed) {
        reportFailure(tr("Export"),
            reason.isEmpty() ? SaveFailure::message(tr("Export failed! %1 could not be written.").arg(fileName), fileName)
                             : reason);
        return false;
    }
    TLDocument::s_config.m_recentFiles.setRecentFileFolder(QFileInfo(fileName).absoluteFilePath());
    for (const QString &path : qAsConst(written))
        ExternalOpener::openLocalFile(path, this);
    return true;
}

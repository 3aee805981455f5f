// Saving, Save As, the exports and the save question before a document closes. Save takes
// the plan at once and writes the package aside while the window goes on taking input. A
// failed write is reported and changes nothing: the old file, the document's path,
// its modified mark and its autosave copy all stay.
#include "shell/mainwindow.h"

#include "widgets/dialogseam.h"
#include "widgets/externalopener.h"
#include "widgets/msgbox.h"

#include "widgets/savefailure.h"

#include "backstage/officeexport.h"
#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"

#include "common/filetypes.h"
#include "document/tldocument.h"
#include "document/tlpackagesave.h"
#include "tlfilepathmanager.h"
#include "wordpdf/ganttpdfexport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <functional>
#include <memory>

namespace {

QString lastFolder()
{
    const QString folder = TLDocument::s_config.m_recentFiles.m_recentFileFolder;
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : folder;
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

// What the window does around a save written aside; the window's own parts, given by the
// command that began it.
struct AsideSteps
{
    std::function<bool(TLDocument *, const QString &)> confirm;
    // Asked when another program changed the file while it was written.
    std::function<bool(TLDocument *, const QString &)> replaceChanged;
    std::function<void(TLDocument *)> begun;
    std::function<void(TLDocument *, const QString &, const TLPackageSave::Outcome &)> failed;
    std::function<void(TLDocument *, const QString &, const QString &)> saved;
    // Where the plan goes should the program be killed during the write; empty for nowhere.
    std::function<QString(TLDocument *)> recoveryCopy;
};

// Takes the plan and begins writing it to the package at `path`; its end is told to `steps`,
// and a save asked for meanwhile follows it, to the document's path then. False when nothing
// was begun.
bool beginAside(QObject *context, TLDocument *doc, const QString &path, const std::shared_ptr<const AsideSteps> &steps,
    bool confirmed = false)
{
    if (!confirmed && !steps->confirm(doc, path))
        return false;
    const QString oldCopy = doc->m_autosaveName;
    TLPackageSave::Outcome failure;
    TLPackageSave *write = TLPackageSave::begin(doc, path, &failure, steps->recoveryCopy(doc));
    if (!write) {
        steps->failed(doc, path, failure);
        return false;
    }
    steps->begun(doc);
    QObject::connect(write, &TLPackageSave::finished, context, [context, doc, write, path, oldCopy, steps](bool saved) {
        if (!saved && write->outcome().error == TLDocument::SaveChangedOnDisk) {
            // Another program wrote the file while this one was packed: the user is asked as
            // a save asks at its start. The one waiting for this write saves next and asks.
            steps->begun(doc);
            if (!write->waitedFor() && steps->replaceChanged(doc, path))
                beginAside(context, doc, path, steps, true);
            return;
        }
        if (!saved) {
            // The edits stay marked unsaved; the user decides when to try again.
            steps->failed(doc, path, write->outcome());
            return;
        }
        steps->saved(doc, path, oldCopy);
        if (write->followUp() && doc->m_modified)
            beginAside(context, doc, doc->m_filePath, steps);
    });
    return true;
}

// Ends the write of `doc` under way, if any, and tells its end; no save follows it.
void endAside(TLDocument *doc)
{
    if (TLPackageSave *write = TLPackageSave::running(doc)) {
        write->followWith(false);
        write->wait();
    }
}

} // namespace

bool MainWindow::confirmOverwriteChanged(TLDocument *doc, const QString &path)
{
    if (!m_diskStamps.changedOnDisk(doc, path))
        return true;
    return replaceChangedFile(path);
}

bool MainWindow::replaceChangedFile(const QString &path)
{
    // Another program, or the same project open elsewhere, wrote the file since this
    // document read or saved it: replacing it silently would lose that work.
    const int answer = MsgBox::question(this, tr("Save"),
        tr("The file \"%1\" has been changed on disk since it was opened. Replace it with this project?").arg(path),
        QMessageBox::Yes, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

QString MainWindow::saveAsFilter(const TLDocument *doc)
{
    // Microsoft Project XML is written only over the project it was read from.
    return FileTypes::saveAsFilter(doc && doc->hasProjectXml());
}

bool MainWindow::saveDocument(TLDocument *doc)
{
    if (!doc)
        return false;
    endAside(doc);
    if (!confirmOverwriteChanged(doc, doc->m_filePath))
        return false;
    const QString oldCopy = doc->m_autosaveName;
    setWaitCursor(true);
    bool saved = doc->save(doc->m_filePath);
    setWaitCursor(false);
    if (!saved && doc->lastSaveError() == TLDocument::SaveChangedOnDisk) {
        // Changed by another program while this file was written.
        if (!replaceChangedFile(doc->m_filePath)) {
            refreshDocumentTab(doc);
            return false;
        }
        setWaitCursor(true);
        saved = doc->save(doc->m_filePath);
        setWaitCursor(false);
    }
    if (saved) {
        removeStaleCopy(doc, oldCopy);
        m_diskStamps.remember(doc, doc->m_filePath);
    }
    refreshDocumentTab(doc);
    if (!saved)
        reportFailure(tr("Save"), SaveFailure::saveMessage(doc, doc->m_filePath));
    return saved;
}

bool MainWindow::saveAsDocument(TLDocument *doc, const QString &path, bool xml)
{
    endAside(doc);
    if (!confirmOverwriteChanged(doc, path))
        return false;
    const QString oldCopy = doc->m_autosaveName;
    setWaitCursor(true);
    bool saved = xml ? doc->saveXml(path, false, true) : doc->saveTo(path, false, true);
    setWaitCursor(false);
    if (!saved && doc->lastSaveError() == TLDocument::SaveChangedOnDisk) {
        // Changed by another program while this file was written.
        if (!replaceChangedFile(path))
            return false;
        setWaitCursor(true);
        saved = doc->saveTo(path, false, true);
        setWaitCursor(false);
    }
    if (!saved) {
        reportFailure(tr("Save As"), SaveFailure::saveMessage(doc, path));
        return false;
    }
    m_diskStamps.remember(doc, path);
    if (doc->m_filePath != path)
        doc->setFilePath(path, QString());
    removeStaleCopy(doc, oldCopy);
    doc->m_projectName = doc->m_fileName;
    rememberFile(path, true);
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
    // The value typed in the open cell is saved with the rest; a refused one stops the save.
    if (!finishGridEdit())
        return;
    if (!doc->m_filePath.isEmpty() && doc->m_fileName == doc->m_projectName && !doc->m_importedFromMpp) {
        if (TLPackageSave *write = TLPackageSave::running(doc)) {
            // One writer at a time on a file: the next save takes the plan as it stands once
            // this write has ended.
            write->followWith(true);
        } else if (doc->m_filePath.endsWith(QLatin1String(".tlpx"))) {
            beginSaveAside(doc, doc->m_filePath, false, false);
        } else {
            saveDocument(doc);
        }
    } else if (doc->m_importedFromMpp)
        saveAs();
    else
        // A new or renamed project: the user picks the place on the Save As page.
        showSaveAsPage();
    updateUIBtnStatus(GridHost::AllGroups);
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
        updateUIBtnStatus(GridHost::AllGroups);
        return;
    }
    if (!finishGridEdit())
        return;
    const QString name = doc->m_projectName.isEmpty() ? doc->m_fileName : doc->m_projectName;
    const QString proposal = name.isEmpty() ? lastFolder() : lastFolder() + QLatin1Char('/') + name;
    QString chosen;
    QString path = DialogSeam::getSaveFileName(this, tr("Save As"), proposal, saveAsFilter(doc), &chosen);
    if (path.isEmpty())
        return;
    if (saveOrExport(doc, path, chosen))
        doc->m_importedFromMpp = false;
    setWaitCursor(false);
    if (m_backstage)
        m_backstage->close();
    updateUIBtnStatus(GridHost::AllGroups);
}

bool MainWindow::saveAsAside(TLDocument *doc, const QString &path)
{
    endAside(doc);
    return beginSaveAside(doc, path, true, false);
}

bool MainWindow::beginSaveAside(TLDocument *doc, const QString &path, bool saveAs, bool closing)
{
    const QString title = saveAs ? tr("Save As") : tr("Save");
    const bool imported = doc->m_importedFromMpp;
    auto steps = std::make_shared<AsideSteps>();
    steps->confirm = [this, closing](TLDocument *d, const QString &target) {
        if (confirmOverwriteChanged(d, target))
            return true;
        if (closing)
            keepOpen(d);
        return false;
    };
    steps->replaceChanged = [this, closing](TLDocument *d, const QString &target) {
        if (replaceChangedFile(target))
            return true;
        if (closing)
            keepOpen(d);
        return false;
    };
    steps->begun = [this](TLDocument *d) { refreshDocumentTab(d); };
    steps->recoveryCopy = [this](TLDocument *d) { return recoveryCopyPath(d); };
    steps->failed = [this, title, saveAs, imported, closing](
                        TLDocument *d, const QString &target, const TLPackageSave::Outcome &outcome) {
        // The edits stay marked unsaved and the document keeps its path and its origin; one
        // being closed stays open.
        if (saveAs)
            d->m_importedFromMpp = imported;
        if (closing)
            keepOpen(d);
        refreshDocumentTab(d);
        updateUIBtnStatus(GridHost::AllGroups);
        reportFailure(title, SaveFailure::saveMessage(d, target, outcome.error, outcome.folder, outcome.partSize));
    };
    steps->saved = [this, saveAs](TLDocument *d, const QString &target, const QString &oldCopy) {
        m_diskStamps.remember(d, target);
        if (saveAs) {
            // The document takes the path once the file is there. Edited meanwhile, it keeps
            // the copy that holds those edits, under its name.
            if (d->m_filePath != target) {
                const QString copyName = d->m_autosaveName;
                d->setFilePath(target, QString());
                if (d->m_modified)
                    d->m_autosaveName = copyName;
            }
            d->m_projectName = d->m_fileName;
            d->m_importedFromMpp = false;
        }
        removeStaleCopy(d, oldCopy);
        if (saveAs)
            rememberFile(target, true);
        refreshDocumentTab(d);
        updateUIBtnStatus(GridHost::AllGroups);
    };
    return beginAside(this, doc, path, steps);
}

bool MainWindow::saveOrExport(TLDocument *doc, QString path, const QString &chosenFilter)
{
    const FileTypes::Type &type = FileTypes::ofSaveAnswer(path, chosenFilter);
    if (type.writer == FileTypes::Writer::Package) {
        // Written aside as Save writes: the document takes the path when the file is there.
        return saveAsAside(doc, withSuffix(path, QLatin1Char('.') + type.suffixText()));
    }
    if (type.keepsProject()) {
        // Exact: "plan.TLPX" is not the program's ending, so the suffix is added to it.
        return saveAsDocument(
            doc, withSuffix(path, QLatin1Char('.') + type.suffixText()), type.writer == FileTypes::Writer::ProjectXml);
    }
    if (!exportToFile(path, QStringLiteral("(*.%1)").arg(type.suffixText())))
        return false;
    rememberFile(path, true);
    return true;
}

bool MainWindow::exportToFile(QString &fileName, const QString &filter)
{
    TLDocument *doc = m_currentDoc;
    if (!doc)
        return false;
    QString reason;
    QStringList written;
    // The one of the two Word documents whose write failed.
    QString failed;
    OfficeExport::Outcome outcome = OfficeExport::Outcome::Failed;
    const FileTypes::Type *type = FileTypes::ofFilter(filter);
    const FileTypes::Writer writer = type ? type->writer : FileTypes::Writer::None;
    if (writer == FileTypes::Writer::Pdf) {
        fileName = withSuffix(fileName, QStringLiteral(".pdf"));
        setWaitCursor(true);
        GanttPdfExport pdf(doc);
        if (pdf.exportGannt(fileName))
            outcome = OfficeExport::Outcome::Done;
        else if (pdf.ranOutOfMemory())
            reason = OfficeExport::outOfMemoryReason(fileName);
        setWaitCursor(false);
        written.append(fileName);
    } else if (writer == FileTypes::Writer::Xlsx || writer == FileTypes::Writer::Xls) {
        const bool xlsx = writer == FileTypes::Writer::Xlsx;
        fileName = withSuffix(fileName, xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".xls"));
        outcome = OfficeExport::exportWorkbook(this, doc, fileName, xlsx, &reason);
        written.append(fileName);
    } else if (writer == FileTypes::Writer::Docx) {
        const QString chosen = fileName;
        fileName = withSuffix(fileName, QStringLiteral(".docx"));
        outcome = OfficeExport::exportWordDocuments(this, doc, chosen, &written, &failed, &reason);
    } else {
        return false;
    }
    if (outcome == OfficeExport::Outcome::Cancelled)
        return false;
    if (outcome == OfficeExport::Outcome::Failed) {
        // The writer's own words when it has them; the reason the target shows follows, as a
        // save's does.
        const QString failedPath = failed.isEmpty() ? fileName : failed;
        if (reason.isEmpty() && TLFilePathManager::temporaryArea().isEmpty()) {
            // The parts are laid out in the private temporary area first: without it nothing
            // is written, and the target's folder is not to blame.
            // As the system names it: QDir::tempPath() gives nothing for a folder that is missing.
            const QByteArray named = qgetenv("TMPDIR");
            const QString folder = named.isEmpty() ? QStringLiteral("/tmp") : QDir::cleanPath(QFile::decodeName(named));
            const QString tmp = QDir::toNativeSeparators(folder);
            reason = QFileInfo(folder).isDir()
                ? tr("Export failed! %1 could not be written: the temporary folder \"%2\" cannot be used.")
                      .arg(QDir::toNativeSeparators(failedPath), tmp)
                : tr("Export failed! %1 could not be written: the temporary folder \"%2\" does not exist.")
                      .arg(QDir::toNativeSeparators(failedPath), tmp);
        }
        reportFailure(tr("Export"),
            SaveFailure::message(
                reason.isEmpty() ? tr("Export failed! %1 could not be written.").arg(failedPath) : reason, failedPath));
        return false;
    }
    TLDocument::s_config.m_recentFiles.setRecentFileFolder(QFileInfo(fileName).absoluteFilePath());
    for (const QString &path : qAsConst(written))
        ExternalOpener::openLocalFile(path, this);
    return true;
}

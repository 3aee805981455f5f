// Autosave copies and their recovery: the timer writes a copy of every modified
// document; after a start that followed an abnormal end the copies written since the
// last start are offered again.
#include "shell/filerecoverydialog.h"
#include "shell/mainwindow.h"
#include "widgets/savefailure.h"

#include "widgets/clock.h"
#include "widgets/dialogseam.h"

#include "ribbonkit/ribbonbackstageview.h"

#include "document/tldocument.h"
#include "document/tlpackagesave.h"
#include "model/tlconfig.h"
#include "tlfilepathmanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <new>

void MainWindow::saveTimerTimeOut()
{
    // Each modified document keeps its own copy, replaced at every tick; a document
    // without changes needs none. The copies are written aside, as Save writes its file:
    // a large plan would hold the window for seconds at every tick.
    // A copy is written only under its lock, which tells other instances it is in use.
    syncCopyLocks();
    for (TLDocument *doc : qAsConst(m_documents)) {
        // The copy of the last tick still being written: the next tick takes the plan.
        if (!doc->m_modified || TLPackageSave::copying(doc))
            continue;
        const QString name = doc->m_autosaveName;
        const QString copy = recoveryCopyPath(doc);
        if (copy.isEmpty()) {
            autosaveEnded(false);
            continue;
        }
        TLPackageSave::Outcome failure;
        TLPackageSave *write = TLPackageSave::beginCopy(doc, copy, &failure);
        if (!write) {
            autosaveEnded(false);
            continue;
        }
        connect(write, &TLPackageSave::finished, this, [this, doc, name, copy](bool saved) {
            // Saved meanwhile, the document took a new name for its copy and the old copy
            // went: this one, written after, would be offered again.
            if (saved && !doc->m_modified && doc->m_autosaveName != name)
                QFile::remove(copy);
            autosaveEnded(saved);
        });
    }
}

QString MainWindow::recoveryCopyPath(const TLDocument *doc)
{
    const QString folder = TLFilePathManager::configDir(QStringLiteral("autosave"));
    const QString name = doc->m_autosaveName;
    if (folder.isEmpty() || name.isEmpty() || !m_copyLocks.hold(name))
        return QString();
    return folder + QLatin1Char('/') + name + QLatin1String(".tlpx");
}

void MainWindow::autosaveEnded(bool saved)
{
    // Said once while the copies keep failing (a full disk fails every tick), and again
    // after they have worked in between.
    if (saved) {
        m_autosaveFailureShown = false;
        return;
    }
    if (m_autosaveFailureShown)
        return;
    m_autosaveFailureShown = true;
    const QString folder = TLFilePathManager::configDir(QStringLiteral("autosave"));
    reportFailure(tr("Save"),
        SaveFailure::message(tr("The automatic recovery copy could not be saved."),
            folder.isEmpty() ? TLFilePathManager::configPath() : folder + QLatin1String("/copy.tlpx")));
}

void MainWindow::syncCopyLocks()
{
    QSet<QString> names;
    for (const TLDocument *doc : qAsConst(m_documents))
        names.insert(doc->m_autosaveName);
    m_copyLocks.keepOnly(names);
}

void MainWindow::saveSettingsFiles()
{
    const bool settings = TLDocument::s_config.save(QStringLiteral("settings.xml"));
    const bool recent = TLDocument::s_config.m_recentFiles.save();
    if (settings && recent)
        return;
    const QString path = TLFilePathManager::configPath(QStringLiteral("settings.xml"));
    reportFailure(windowTitle(),
        SaveFailure::message(tr("The settings and the recent file lists could not be saved."),
            path.isEmpty() ? TLFilePathManager::configPath() : path));
}

void MainWindow::applyAutoSaveInterval()
{
    if (!m_saveTimer)
        return;
    // "0 minutes" turns the autosave off, as the Options page reads; the settings keep
    // their seconds, bounded when read, so the milliseconds never overflow.
    const unsigned int seconds = TLDocument::s_config.m_autoSaveElapse;
    if (seconds == 0) {
        m_saveTimer->stop();
        return;
    }
    m_saveTimer->start(int(qBound(60u, seconds, 1000u * 60u)) * 1000);
}

void MainWindow::startFileRecovery()
{
    if (TLDocument::s_config.m_optionFlags & TLConfig::RecoveryOn)
        QTimer::singleShot(1000, this, &MainWindow::showFileRecoveryDialog);
}

void MainWindow::showFileRecoveryDialog()
{
    finishBuilding();
    const quint32 lastCrash = TLDocument::s_config.m_lastCrashTime;
    for (const QFileInfo &info : FileRecoveryDialog::autosaveCopies()) {
        if (quint32(info.lastModified().toSecsSinceEpoch()) < lastCrash)
            continue;
        setWaitCursor(true);
        QCoreApplication::processEvents();
        FileRecoveryDialog dialog(this, true);
        if (DialogSeam::exec(&dialog) == QDialog::Accepted && m_backstage)
            m_backstage->close();
        setWaitCursor(false);
        return;
    }
    TLDocument::s_config.m_lastCrashTime = FileRecoveryDialog::seenUpTo();
}

void MainWindow::viewFileRecovery()
{
    setWaitCursor(true);
    FileRecoveryDialog dialog(this, false);
    DialogSeam::exec(&dialog);
    setWaitCursor(false);
}

bool MainWindow::openRecoveryCopy(const QString &path)
{
    if (!m_treeView || !m_ganttView || !path.endsWith(QLatin1String(".tlpx")))
        return false;
    // The copy keeps its name as the document's autosave name: the next autosave
    // replaces it rather than adding a second one.
    const QString copyName = QFileInfo(path).completeBaseName();
    for (TLDocument *doc : qAsConst(m_documents)) {
        if (doc->m_autosaveName == copyName) {
            showDocument(doc);
            return true;
        }
    }
    // What keeps the file from being read is told first: a copy that is not there has no
    // lock to ask for.
    QString reason = openRefusal(path);
    if (!reason.isEmpty()) {
        reportOpenFailure(path, reason);
        return false;
    }
    // Another running instance's copy is its own, not a leftover: it stays where it is.
    if (!m_copyLocks.hold(copyName)) {
        reportFailure(tr("Open File"), tr("The recovered file is in use by another Quillfern Tavloplan window."));
        return false;
    }
    setWaitCursor(true);
    auto *doc = new TLDocument;
    bool loaded = false;
    if (reason.isEmpty()) {
        try {
            loaded = doc->loadFromFile(path);
            reason = damagedReason(doc);
        } catch (const std::bad_alloc &) {
            reason = tr("too large for the memory available");
        }
    }
    setWaitCursor(false);
    if (!loaded) {
        delete doc;
        syncCopyLocks();
        reportOpenFailure(path, reason);
        return false;
    }
    // Untitled and modified: saving asks for a place, and the user's own file is never
    // overwritten by a copy that may be older.
    const int backup = copyName.lastIndexOf(QLatin1String("_backup_"));
    doc->m_filePath.clear();
    doc->m_sourcePath.clear();
    doc->m_fileName = backup > 0 ? copyName.left(backup) : copyName;
    doc->m_projectName = doc->m_fileName;
    doc->m_autosaveName = copyName;
    doc->m_modified = true;
    m_documents.append(doc);
    listenTo(doc);
    ++m_untitledIndex;
    addDocumentTab(doc);
    showDocument(doc);
    return true;
}

// Autosave copies and their recovery: the timer writes a copy of every modified
// document; after a start that followed an abnormal end the copies written since the
// last start are offered again.
#include "shell/filerecoverydialog.h"
#include "shell/mainwindow.h"

#include "widgets/clock.h"
#include "widgets/dialogseam.h"

#include "ribbonkit/ribbonbackstageview.h"

#include "document/tldocument.h"
#include "model/tlconfig.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

void MainWindow::saveTimerTimeOut()
{
    // Each modified document keeps its own copy, replaced at every tick; a document
    // without changes needs none.
    for (TLDocument *doc : qAsConst(m_documents)) {
        if (doc->m_modified)
            doc->saveBackup();
    }
}

void MainWindow::startFileRecovery()
{
    if (TLDocument::s_config.m_optionFlags & TLConfig::RecoveryOn)
        QTimer::singleShot(1000, this, &MainWindow::showFileRecoveryDialog);
}

void MainWindow::showFileRecoveryDialog()
{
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
    TLDocument::s_config.m_lastCrashTime = quint32(Clock::now().toSecsSinceEpoch());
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
    setWaitCursor(true);
    auto *doc = new TLDocument;
    const bool loaded = doc->loadFromFile(path);
    setWaitCursor(false);
    if (!loaded) {
        delete doc;
        reportFailure(tr("Open File"), tr("Open file failed!"));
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
    ++m_untitledIndex;
    addDocumentTab(doc);
    showDocument(doc);
    return true;
}

// The save question before a document closes. A refused or failed save keeps the
// document open with its changes and its autosave copy: closing never loses work. A package
// is written aside, as Save writes it, while the window goes on taking input; the document
// goes (and the window, when it was closing) once its file is whole on disk.
#include "shell/mainwindow.h"

#include "panels/mdititle.h"

#include "widgets/dialogseam.h"
#include "widgets/msgbox.h"

#include "common/filetypes.h"
#include "document/savepacking.h"
#include "document/tldocument.h"
#include "document/tlpackagesave.h"

#include <QApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

bool MainWindow::canClose(TLDocument *doc) { return askToClose(doc) == CloseStep::Close; }

MainWindow::CloseStep MainWindow::askToClose(TLDocument *doc)
{
    if (doc && doc == m_currentDoc && !finishGridEdit())
        return CloseStep::Keep;
    // Asked again while its file is written: it goes when the write is done, and not before.
    if (doc && m_closingAfterWrite.contains(doc))
        return CloseStep::Wait;
    // A save being written ends first, and says if it failed: the question then asks about
    // what the file lacks.
    if (TLPackageSave::running(doc)) {
        closeAfterWrite(doc);
        return CloseStep::Wait;
    }
    if (!doc || !doc->m_modified)
        return CloseStep::Close;
    const int answer = MsgBox::question(this, tr("Tavloplan"), tr("Do you want to save %1?").arg(doc->m_fileName),
        tr("Save"), tr("Don't Save"), tr("Cancel"));
    if (answer == 2)
        return CloseStep::Keep;
    if (answer == 1)
        return CloseStep::Close;
    // The answer may have taken a while: a save begun meanwhile (the autosave's copy does not
    // count) is waited for, then the document asked about again.
    if (TLPackageSave::running(doc)) {
        closeAfterWrite(doc);
        return CloseStep::Wait;
    }
    const auto aside = [this, doc](const QString &path, bool saveAs) {
        if (!beginSaveAside(doc, path, saveAs, true))
            return CloseStep::Keep;
        closeAfterWrite(doc);
        return CloseStep::Wait;
    };
    if (!doc->m_filePath.isEmpty() && !doc->m_importedFromMpp) {
        if (doc->m_filePath.endsWith(QLatin1String(".tlpx")))
            return aside(doc->m_filePath, false);
        return saveDocument(doc) ? CloseStep::Close : CloseStep::Keep;
    }

    QString proposal = TLDocument::s_config.m_recentFiles.m_recentFileFolder;
    if (proposal.isEmpty())
        proposal = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!doc->m_fileName.isEmpty())
        proposal += QLatin1Char('/') + doc->m_fileName + QLatin1String(".tlpx");
    // Only the formats that keep the whole project: an export would close it unsaved.
    QString chosen;
    const QString path = DialogSeam::getSaveFileName(
        this, tr("Save As"), proposal, FileTypes::keepingFilter(doc->hasProjectXml()), &chosen);
    if (path.isEmpty())
        return CloseStep::Keep;
    const FileTypes::Type &type = FileTypes::ofSaveAnswer(path, chosen);
    const bool xml = type.writer == FileTypes::Writer::ProjectXml && doc->hasProjectXml();
    const QString suffix = xml ? QStringLiteral(".xml") : QStringLiteral(".tlpx");
    const QString target = path.endsWith(suffix) ? path : path + suffix;
    if (!xml)
        return aside(target, true);
    return saveAsDocument(doc, target, xml) ? CloseStep::Close : CloseStep::Keep;
}

void MainWindow::closeAfterWrite(TLDocument *doc)
{
    TLPackageSave *write = TLPackageSave::running(doc);
    if (!write)
        return;
    m_closingAfterWrite.insert(doc);
    // The write is the document's child and tells its end from inside its own call: the
    // document is closed from the event loop, after that call.
    const QPointer<TLDocument> alive(doc);
    connect(write, &TLPackageSave::finished, this, [this, doc, alive] {
        QTimer::singleShot(0, this, [this, doc, alive] {
            if (alive)
                goOnClosing(doc);
            else if (m_closingAfterWrite.remove(doc))
                closeWhenWritten();
        });
    });
}

void MainWindow::goOnClosing(TLDocument *doc)
{
    // Dropped meanwhile: its failure was told and it stays.
    if (!m_closingAfterWrite.contains(doc))
        return;
    if (!m_documents.contains(doc)) {
        m_closingAfterWrite.remove(doc);
        closeWhenWritten();
        return;
    }
    // A save asked for during the write follows it: the close waits for that one too.
    if (TLPackageSave::running(doc)) {
        m_closingAfterWrite.remove(doc);
        closeAfterWrite(doc);
        return;
    }
    // Not from inside a dialog, a menu or a save's wait, whose caller may hold the document:
    // once they are over.
    if (m_closingAll || SavePacking::active() || QApplication::activeModalWidget()
        || QApplication::activePopupWidget()) {
        const QPointer<TLDocument> alive(doc);
        QTimer::singleShot(100, this, [this, doc, alive] {
            if (alive)
                goOnClosing(doc);
            else if (m_closingAfterWrite.remove(doc))
                closeWhenWritten();
        });
        return;
    }
    m_closingAfterWrite.remove(doc);
    // Written whole, it goes; edited during the write (or the write failed), it is asked
    // about again: the file lacks those edits.
    switch (askToClose(doc)) {
    case CloseStep::Close:
        removeDocument(doc);
        closeWhenWritten();
        break;
    case CloseStep::Keep:
        keepOpen(doc);
        break;
    case CloseStep::Wait:
        break;
    }
}

void MainWindow::keepOpen(TLDocument *doc)
{
    m_closingAfterWrite.remove(doc);
    // The user keeps a document: the window stays, and a restart asked for is dropped, as
    // when the question is cancelled.
    if (m_closeAfterWrites) {
        m_closeAfterWrites = false;
        m_restartOnExit = false;
    }
}

void MainWindow::closeWhenWritten()
{
    if (!m_closeAfterWrites || m_closingAll || !m_closingAfterWrite.isEmpty())
        return;
    // A save packing in the foreground keeps a close out (see closeEvent): tried again after it.
    if (SavePacking::active()) {
        QTimer::singleShot(50, this, &MainWindow::closeWhenWritten);
        return;
    }
    m_closeAfterWrites = false;
    close();
}

bool MainWindow::closeAllDocuments()
{
    // From the last tab to the first; then any document that never had a tab. A question may
    // run the event loop, which may close a document whose write ended.
    QList<QPointer<TLDocument>> order;
    if (m_mdiTitle) {
        const QList<MdiButton *> &tabs = m_mdiTitle->buttons();
        for (int i = tabs.size() - 1; i >= 0; --i)
            order.append(tabs.at(i)->document());
    }
    for (int i = m_documents.size() - 1; i >= 0; --i) {
        if (!order.contains(m_documents.at(i)))
            order.append(m_documents.at(i));
    }
    // The window goes once the documents being written are on disk, unless one is kept.
    m_closeAfterWrites = true;
    m_closingAll = true;
    bool kept = false;
    for (const QPointer<TLDocument> &doc : qAsConst(order)) {
        if (!doc || !m_documents.contains(doc))
            continue;
        const CloseStep step = askToClose(doc);
        if (step == CloseStep::Close) {
            removeDocument(doc);
        } else if (step == CloseStep::Keep) {
            kept = true;
            break;
        }
    }
    m_closingAll = false;
    if (kept || !m_closeAfterWrites) {
        m_closeAfterWrites = false;
        return false;
    }
    if (!m_closingAfterWrite.isEmpty())
        return false;
    m_closeAfterWrites = false;
    return m_documents.isEmpty();
}

// The save question before a document closes. A refused or failed save keeps the
// document open with its changes and its autosave copy: closing never loses work.
#include "shell/mainwindow.h"

#include "panels/mdititle.h"

#include "widgets/dialogseam.h"
#include "widgets/msgbox.h"

#include "common/filetypes.h"
#include "document/tldocument.h"
#include "document/tlpackagesave.h"

#include <QStandardPaths>

bool MainWindow::canClose(TLDocument *doc)
{
    if (doc && doc == m_currentDoc && !finishGridEdit())
        return false;
    // A save being written ends first, and says if it failed: the question then asks about
    // what the file lacks. No save follows it.
    if (TLPackageSave *write = TLPackageSave::running(doc)) {
        write->followWith(false);
        write->wait();
    }
    if (!doc || !doc->m_modified)
        return true;
    const int answer = MsgBox::question(this, tr("Tavloplan"), tr("Do you want to save %1?").arg(doc->m_fileName),
        tr("Save"), tr("Don't Save"), tr("Cancel"));
    if (answer == 2)
        return false;
    if (answer == 1)
        return true;
    if (!doc->m_filePath.isEmpty() && !doc->m_importedFromMpp)
        return saveDocument(doc);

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
        return false;
    const FileTypes::Type &type = FileTypes::ofSaveAnswer(path, chosen);
    const bool xml = type.writer == FileTypes::Writer::ProjectXml && doc->hasProjectXml();
    const QString suffix = xml ? QStringLiteral(".xml") : QStringLiteral(".tlpx");
    return saveAsDocument(doc, path.endsWith(suffix) ? path : path + suffix, xml);
}

bool MainWindow::closeAllDocuments()
{
    // From the last tab to the first; then any document that never had a tab.
    if (m_mdiTitle && !m_mdiTitle->closeDoc(nullptr, true))
        return false;
    while (!m_documents.isEmpty()) {
        TLDocument *doc = m_documents.last();
        if (!canClose(doc))
            return false;
        removeDocument(doc);
    }
    return true;
}

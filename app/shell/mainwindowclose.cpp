// The save question before a document closes. A refused or failed save keeps the
// document open with its changes and its autosave copy: closing never loses work.
#include "shell/mainwindow.h"

#include "panels/mdititle.h"

#include "widgets/dialogseam.h"
#include "widgets/msgbox.h"

#include "document/tldocument.h"

#include <QFileInfo>
#include <QStandardPaths>

bool MainWindow::canClose(TLDocument *doc)
{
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
    QString filter = QObject::tr("Quillfern Tavloplan XML Files (*.tlpx)");
    if (doc->hasProjectXml())
        filter += QObject::tr(";;Microsoft Project XML Files (*.xml)");
    QString chosen;
    const QString path = DialogSeam::getSaveFileName(this, tr("Save As"), proposal, filter, &chosen);
    if (path.isEmpty())
        return false;
    const bool xml
        = (chosen.endsWith(QLatin1String("(*.xml)")) || (chosen.isEmpty() && path.endsWith(QLatin1String(".xml"))))
        && doc->hasProjectXml();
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

// Closing documents with the save question. Only the question and the plain save it may
// lead to live here; the File commands (new, open, save, save as) are elsewhere.
#include "shell/mainwindow.h"

#include "widgets/dialogseam.h"

#include "tldocument.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace {

QString saveAsFilter()
{
    return QObject::tr("Quillfern Tavloplan XML Files (*.tlpx);;Adobe PDF(*.pdf);;Excel Format(*.xlsx);;"
                       "Excel Format(*.xls);;Microsoft Project XML Files (*.xml)");
}

} // namespace

bool MainWindow::canClose(TLDocument *doc)
{
    if (!doc || !doc->m_modified)
        return true;
    QString folder = TLDocument::s_config.m_recentFiles.m_recentFileFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString proposal
        = doc->m_fileName.isEmpty() ? folder : folder + QLatin1Char('/') + doc->m_fileName + QLatin1String(".tlpx");

    QMessageBox box(QMessageBox::Question, tr("Tavloplan"), tr("Do you want to save %1?").arg(doc->m_fileName),
        QMessageBox::NoButton, this);
    QPushButton *save = box.addButton(tr("Save"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(tr("Don't Save"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    DialogSeam::execMessageBox(&box);
    // Closing the box any other way than by Save or Don't Save counts as Cancel.
    if (box.clickedButton() == discard)
        return true;
    if (box.clickedButton() != save)
        return false;

    if (!doc->m_filePath.isEmpty()) {
        // A failed save at close is not reported; the document is closed as asked.
        doc->save(doc->m_filePath);
        return true;
    }
    QString filter;
    QString path = DialogSeam::getSaveFileName(this, tr("Save As"), proposal, saveAsFilter(), &filter);
    if (path.isEmpty())
        return false;
    if (filter.endsWith(QLatin1String("(*.tlpx)")) && !path.endsWith(QLatin1String(".tlpx")))
        path += QLatin1String(".tlpx");
    TLDocument::s_config.m_recentFiles.addSaveFileInfo(path, 1, QString());
    doc->save(path);
    return true;
}

bool MainWindow::closeAllDocuments()
{
    while (!m_documents.isEmpty()) {
        TLDocument *doc = m_documents.last();
        if (!canClose(doc))
            return false;
        m_documents.removeLast();
        if (doc == m_currentDoc)
            activeDocChanged(m_documents.isEmpty() ? nullptr : m_documents.last());
        delete doc;
    }
    return true;
}

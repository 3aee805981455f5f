// The Gantt PDF command and the picture of the shown view that the picture export writes.
#include "shell/mainwindow.h"

#include "backstage/officeexport.h"
#include "backstage/printlayout.h"
#include "widgets/dialogseam.h"
#include "widgets/externalopener.h"
#include "widgets/msgbox.h"
#include "widgets/savefailure.h"

#include "chart/ganttgraphicsview.h"
#include "grid/gttreeview.h"

#include "common/filetypes.h"
#include "document/tldocument.h"
#include "model/tltaskcollection.h"
#include "wordpdf/ganttpdfexport.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QtMath>

void MainWindow::exportPDFGantt()
{
    TLDocument *doc = m_currentDoc;
    if (!doc)
        return;
    QString proposal = TLDocument::s_config.m_recentFiles.m_recentFileFolder;
    if (!doc->m_fileName.isEmpty()) {
        const QString base = QFileInfo(doc->m_filePath).completeBaseName();
        proposal += QLatin1Char('/') + (base.isEmpty() ? doc->m_fileName : base) + QLatin1String(".pdf");
    }
    if (proposal.isEmpty())
        proposal = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString chosen = DialogSeam::getSaveFileName(
        this, tr("Export Quillfern Tavloplan"), proposal, FileTypes::exportFilter({ QStringLiteral("pdf") }));
    if (chosen.isEmpty())
        return;
    // Named by the rule Save As names its PDF by: a name without the ending gets it.
    const QString path = OfficeExport::withSuffix(chosen, QStringLiteral(".pdf"));
    setMyCursor(Qt::WaitCursor);
    bool written = false;
    bool outOfMemory = false;
    {
        GanttPdfExport pdf(doc);
        written = pdf.exportGannt(path);
        outOfMemory = pdf.ranOutOfMemory();
    }
    setMyCursor(Qt::ArrowCursor);
    if (!written) {
        MsgBox::information(this, tr("Export"),
            outOfMemory ? OfficeExport::outOfMemoryReason(path)
                        : SaveFailure::message(
                            tr("Export failed! %1 could not be written.").arg(QDir::toNativeSeparators(path)), path));
        return;
    }
    ExternalOpener::openLocalFile(path, this);
}

QImage MainWindow::renderDrawing()
{
    TLTaskCollection *collection = getTaskCollection();
    if (!m_currentDoc || !m_treeView || !m_ganttView || !collection)
        return QImage();
    // Stays: the picture lays the bars out for itself, whatever the view last did.
    collection->updateTaskPoint();
    const QSizeF drawing = measureDrawing();
    const TLPrintConfig &config = m_currentDoc->m_printConfig;
    const double mL = PrintLayout::marginLeft(config);
    const double mT = PrintLayout::marginTop(config);
    const QSize size(qCeil(drawing.width() + 2 * mL), qCeil(drawing.height() + 2 * mT));
    // A picture of more than 16,384 pixels a side is beyond what readers open.
    if (drawing.isEmpty() || size.width() > 16384 || size.height() > 16384)
        return QImage();
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.translate(mL, mT);
    painter.setClipRect(QRectF(-mL, -mT, size.width(), size.height()));
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_printDrawingSize = drawing;
    s_isPreView = GtTreeView::s_isPreView = true;
    paintShownView(painter, drawing, mT);
    s_isPreView = GtTreeView::s_isPreView = false;
    return picture;
}

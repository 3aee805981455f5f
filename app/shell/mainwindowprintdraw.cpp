// The shown view cut into sheets: measuring the drawing, the scale and the sheet grid of
// the print setup, painting each sheet through its clip, the preview and the print job.
#include "model/tlshowntime.h"
#include "model/tlsubtaskresources.h"
#include "shell/mainwindow.h"
#include "widgets/savefailure.h"

#include "backstage/printlayout.h"
#include "backstage/printpreviewwidget.h"
#include "widgets/dialogseam.h"
#include "widgets/msgbox.h"

#include "chart/ganttgraphicsview.h"
#include "grid/gttreeview.h"
#include "reports/reportsview.h"
#include "reports/resourcestatusview.h"
#include "reports/resourcetableview.h"

#include "document/customtable.h"
#include "document/tldocument.h"
#include "format/unitutil.h"
#include "model/tltaskcollection.h"
#include "tlsavejournal.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QProgressDialog>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtMath>

#include <cerrno>
#include <memory>

bool MainWindow::s_isPreView = false;

namespace {
// The engine ends a PDF it finished with the end-of-file mark; one cut short does not.
bool completePdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(qMax<qint64>(0, file.size() - 64)))
        return false;
    return file.readAll().contains("%%EOF");
}
} // namespace

double MainWindow::getDevice(QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    return device ? device->logicalDpiX() / 72.0 : 1.0;
}

QSizeF MainWindow::measureDrawing() const
{
    if (!m_currentDoc)
        return QSizeF();
    if (m_viewKind == 0 && m_treeView && m_ganttView) {
        const TLTaskCollection *collection = getTaskCollection();
        const int columns = m_treeView->columnCount();
        const double grid = columns > 0 ? int(m_treeView->columnX(columns - 1)) : 0;
        const int rows = m_treeView->rowCount();
        const double bottom = rows > 0 ? int(m_currentDoc->getRowYByRow(rows - 1, false)) : GtTreeView::HeaderHeight;
        return QSizeF(grid + (collection ? int(collection->totalWidth) : 0), bottom);
    }
    if (m_viewKind == 1 && m_resourceTable && m_resourceStatus && m_resourceTable->table() && m_resourceStatus->table())
        return QSizeF(int(m_resourceTable->table()->m_width) + int(m_resourceStatus->table()->m_width),
            int(m_resourceTable->table()->m_height));
    if (m_viewKind == 2 && m_reportsView && m_reportsView->table())
        return QSizeF(int(m_reportsView->table()->m_width), int(m_reportsView->table()->m_height));
    return QSizeF();
}

int MainWindow::printSheetCount()
{
    int down = 0;
    int across = 0;
    double pageWidth = 0;
    double pageHeight = 0;
    return calcPrintSheet(down, across, pageWidth, pageHeight) > 0 ? down * across : 0;
}

double MainWindow::calcPrintSheet(int &down, int &across, double &pageWidth, double &pageHeight)
{
    if (!m_currentDoc || !m_treeView || !getTaskCollection())
        return 0;
    const PrintSheets sheets = PrintLayout::sheets(m_currentDoc->m_printConfig, measureDrawing());
    down = sheets.down;
    across = sheets.across;
    pageWidth = sheets.pageWidth;
    pageHeight = sheets.pageHeight;
    return sheets.scale;
}

void MainWindow::paintShownView(QPainter &painter, const QSizeF &drawing, double marginTop, bool onPaper)
{
    if (m_viewKind == 0) {
        painter.save();
        drawPrintWaterMark(painter, int(drawing.width()), int(drawing.height() + 2 * marginTop), m_currentDoc);
        painter.restore();
        painter.save();
        m_treeView->paintForPrint(painter, onPaper && AddProjectName_flag);
        painter.restore();
        const int columns = m_treeView->columnCount();
        painter.translate(columns > 0 ? int(m_treeView->columnX(columns - 1)) : 0, 0);
        m_ganttView->paintForPrint(painter);
    } else if (m_viewKind == 1 && m_resourceTable && m_resourceTable->table() && m_resourceStatus) {
        m_resourceTable->drawLeftTableView(painter);
        painter.translate(int(m_resourceTable->table()->m_width) + UnitUtil::dpiScale96(), 0);
        m_resourceStatus->drawRightStatusView(painter);
    } else if (m_viewKind == 2 && m_reportsView) {
        m_reportsView->drawCusomView(painter);
    }
}

int MainWindow::drawPrintPage(QPrinter *printer, QPainter &painter, bool onOpenPage, int first, int last)
{
    TLTaskCollection *collection = getTaskCollection();
    if (!printer || !m_currentDoc || !m_treeView || !m_ganttView || !collection)
        return 0;
    // Stays: the printed page lays the bars out for itself, whatever the view last did.
    collection->updateTaskPoint();
    const TLPrintConfig &config = m_currentDoc->m_printConfig;
    const QSizeF drawing = measureDrawing();
    const PrintSheets sheets = PrintLayout::sheets(config, drawing);
    const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
    if (sheets.count() <= 0 || sheets.pageWidth <= 0 || sheets.pageHeight <= 0)
        return 0;
    const double fit = qMin(paper.width() / sheets.pageWidth, paper.height() / sheets.pageHeight);
    const double mL = PrintLayout::marginLeft(config);
    const double mT = PrintLayout::marginTop(config);
    QPointF origin;
    if (m_viewKind == 2 && m_reportsView && m_reportsView->table())
        origin = QPointF(m_reportsView->table()->m_x, m_reportsView->table()->m_y - 10 * UnitUtil::dpiScale96());
    const QRectF whole(-mL, -mT, drawing.width() + 2 * mL, drawing.height() + 2 * mT);

    const int from = qMax(first, 1) - 1;
    const int to = last > 0 ? qMin(last, sheets.count()) : sheets.count();

    painter.save();
    painter.scale(fit * sheets.scale, fit * sheets.scale);
    int painted = 0;
    for (int i = from; i < to; ++i) {
        if (i > from || !onOpenPage)
            printer->newPage();
        m_printDrawingSize = drawing;
        const QRectF sheet = PrintLayout::sheetRect(sheets, i, drawing, mL, mT);
        ++painted;
        // A sheet beyond the drawing (its margin only) stays blank.
        if (!sheet.intersects(whole))
            continue;
        const QRectF place = sheet.translated(origin);
        painter.save();
        painter.translate(-place.x(), -place.y());
        painter.setClipRect(place, Qt::ReplaceClip);
        painter.setRenderHint(QPainter::Antialiasing, true);
        s_isPreView = GtTreeView::s_isPreView = true;
        paintShownView(painter, drawing, mT, true);
        s_isPreView = GtTreeView::s_isPreView = false;
        painter.restore();
    }
    painter.restore();
    return painted;
}

void MainWindow::drawPrintWaterMark(QPainter &painter, int w, int h, TLDocument *doc)
{
    if (!doc)
        return;
    TLWatermark &mark = doc->m_watermark;
    const QPointF centre(w / 2.0, h / 2.0);
    if (mark.Type == 2 && !mark.Text.isEmpty()) {
        painter.save();
        QFont font(mark.FontName);
        font.setPointSize(mark.FontSize < 1 ? 72 : mark.FontSize);
        QPainterPath path;
        path.addText(0, 0, font, mark.Text);
        path.translate(centre - path.boundingRect().center());
        QTransform turn;
        if (mark.Mode == 1) {
            turn.translate(centre.x(), centre.y());
            turn.rotate(-qRadiansToDegrees(std::atan2(double(h), double(w))));
            turn.translate(-centre.x(), -centre.y());
            path = turn.map(path);
        }
        if (mark.FontSize < 1) {
            const QRectF box = path.boundingRect();
            if (box.width() > 0 && box.height() > 0) {
                const double k = qMin((w - 100) / box.width(), (h - 100) / box.height());
                if (k > 0) {
                    QTransform scale;
                    scale.translate(centre.x(), centre.y());
                    scale.scale(k, k);
                    scale.translate(-centre.x(), -centre.y());
                    path = scale.map(path);
                }
            }
        }
        QColor colour = mark.Color;
        colour.setAlpha(mark.Transparency);
        painter.setPen(colour);
        painter.setBrush(colour);
        painter.drawPath(path);
        painter.restore();
    } else if (mark.Type == 1 && !mark.Data.isNull()) {
        painter.save();
        painter.setClipRect(QRect(0, 0, w, h), Qt::IntersectClip);
        const double pw = mark.Data.width();
        const double ph = mark.Data.height();
        QSize size = QSize(int(pw), int(ph));
        if (mark.Zoom > 0) {
            size = QSize(qRound(pw * mark.Zoom), qRound(ph * mark.Zoom));
        } else if (mark.Zoom < 0) {
            const double k = qMin((w - 200) / pw, (h - 200) / ph);
            size = QSize(qRound(k * pw), qRound(k * ph));
        }
        if (size.width() > 0 && size.height() > 0) {
            const QRect target(qRound(w / 2.0 - size.width() / 2.0), qRound(h / 2.0 - size.height() / 2.0),
                size.width(), size.height());
            painter.drawPixmap(target, mark.Gray ? mark.grayPicture() : mark.Data);
        }
        painter.restore();
    }
}

void MainWindow::printPreview(QPrinter *printer)
{
    if (!printer || !m_currentDoc)
        return;
    // Every summary's sub-tasks looked at once for the whole print, not once a row and column.
    const TLSubTaskResources::Scope subTasks(m_currentDoc);
    const TLShownTime::Scope shownFinishes(m_currentDoc);
    printer->setPageOrientation(m_currentDoc->m_printConfig.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer->setFullPage(true);
    QPainter painter;
    if (!painter.begin(printer))
        return;
    drawPrintPage(printer, painter, true);
    painter.end();
}

void MainWindow::quickPrint()
{
    if (!m_printer || !m_currentDoc)
        return;
    setMyCursor(Qt::BusyCursor);
    QCoreApplication::processEvents();
    const bool toFile = m_printToFile && m_printToFile->isChecked();
    if (toFile) {
        QString proposal = TLDocument::s_config.m_recentFiles.m_recentFileFolder;
        if (proposal.isEmpty())
            proposal = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!m_currentDoc->m_fileName.isEmpty())
            proposal += QLatin1Char('/')
                + QFileInfo(m_currentDoc->m_filePath.isEmpty() ? m_currentDoc->m_fileName : m_currentDoc->m_filePath)
                      .completeBaseName();
        QString path = DialogSeam::getSaveFileName(
            this, tr("Print to File"), proposal, tr("PDF Files (*.pdf);;Print Files (*.prn);;All Files (*.*)"));
        setMyCursor(Qt::ArrowCursor);
        // Cancelling the file dialog cancels the print: nothing goes to a printer instead.
        if (path.isEmpty())
            return;
        // What is written is a PDF; a bare name would leave a file no viewer recognises.
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".pdf");
        TLDocument::s_config.m_recentFiles.setRecentFileFolder(QFileInfo(path).absoluteFilePath());
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(path);
    } else {
        setMyCursor(Qt::ArrowCursor);
        if (m_printerNames.isEmpty()) {
            MsgBox::information(this, tr("Print"), tr("No printer available."), tr("OK"));
            return;
        }
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        m_printer->setOutputFileName(QString());
    }
    // Print to File is cleared once the file is written; a print that failed leaves it as the
    // user chose it, so that the next Print does not go to a printer instead.
    if (!printDocument(m_printer))
        return;
    // The pages chosen in the printer dialog were this print's: the next print, of this
    // document or another, prints every page unless pages are chosen again.
    m_printer->setPrintRange(QPrinter::AllPages);
    if (toFile)
        m_printToFile->setChecked(false);
}

bool MainWindow::printDocument(QPrinter *printer)
{
    if (!printer || !m_currentDoc)
        return false;
    // Every summary's sub-tasks looked at once for the whole print, not once a row and column.
    const TLSubTaskResources::Scope subTasks(m_currentDoc);
    const TLShownTime::Scope shownFinishes(m_currentDoc);
    printer->setPageOrientation(m_currentDoc->m_printConfig.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer->setFullPage(true);
    // The range the printer dialog chose; one reaching past the last sheet prints up to it.
    int first = 1;
    int last = 0;
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        const int count = printSheetCount();
        first = printer->fromPage();
        last = printer->toPage() >= first ? qMin(printer->toPage(), count) : count;
        if (first > count) {
            MsgBox::information(this, tr("Print"),
                tr("Nothing was printed: the chosen pages %1 to %2 lie past the last page of this print, page %3.")
                    .arg(first)
                    .arg(printer->toPage())
                    .arg(count),
                tr("OK"));
            return false;
        }
    }
    // A file is written beside the chosen one and takes its name only once whole, as a save
    // does: a print cut short (a full disk) leaves the file that was there as it was.
    // A link at the file is kept: the file it points to is replaced.
    const QString file = printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName() : QString();
    QFileInfo target(file);
    if (target.isSymLink() && !target.canonicalFilePath().isEmpty())
        target = QFileInfo(target.canonicalFilePath());
    // A file is named with what stops it from being written; a printer that cannot be opened
    // is none to print on.
    const auto failed = [&](int error) {
        printer->setOutputFileName(file);
        const QString text = tr("The print could not be written to %1.").arg(QDir::toNativeSeparators(file));
        MsgBox::information(this, tr("Print"),
            file.isEmpty() ? tr("No printer available.") : SaveFailure::message(text, file, error), tr("OK"));
        return false;
    };
    // The rename at the end would replace a folder's or a write-protected file's name: refused
    // first, as every save refuses it.
    if (!file.isEmpty() && (target.isDir() || (target.exists() && !target.isWritable())))
        return failed(0);
    // The print never goes to the file itself: when no partial file can be made beside it
    // (a folder that takes no new files, a full disk), the print fails and the file stays.
    std::unique_ptr<QTemporaryFile> partial;
    std::unique_ptr<TLSaveJournal> journal;
    if (!file.isEmpty()) {
        partial = std::make_unique<QTemporaryFile>(
            TLSaveJournal::partialTemplate(target.absolutePath(), target.fileName()));
        errno = 0;
        if (!partial->open())
            return failed(errno);
        journal = std::make_unique<TLSaveJournal>(partial->fileName());
        partial->close();
        printer->setOutputFileName(partial->fileName());
    }
    QPainter painter;
    if (!painter.begin(printer))
        return failed(0);
    bool painted = false;
    {
        // Shown only while the pages are drawn, and gone before any box that follows: a
        // progress box still alive would come up over that box and take its clicks.
        QProgressDialog progress(tr("Preview..."), tr("&Cancel"), 0, 0, this);
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setWindowTitle(tr("Print"));
        QCoreApplication::processEvents();
        if (!progress.wasCanceled()) {
            painted = drawPrintPage(printer, painter, true, first, last) > 0;
            progress.setValue(0);
        }
    }
    painted = painter.end() && painted;
    if (file.isEmpty())
        return painted;
    printer->setOutputFileName(file);
    if (!painted)
        return false;
    const QString written = partial->fileName();
    if (!completePdf(written))
        return failed(0);
    int error = 0;
    if (!TLSaveJournal::commitPartial(written, target.absoluteFilePath(), &error))
        return failed(error);
    partial->setAutoRemove(false);
    return true;
}

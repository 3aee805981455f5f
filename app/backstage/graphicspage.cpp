/*
 * Builds a page with two buttons, both of which lead to exportPicture() with a flag for TIFF. That
 * method asks for a path, settles the picture format from the typed ending or the chosen filter,
 * has the window render its view and writes the image through a temporary file. The folder is
 * remembered and the file opened only after a complete write.
 */
#include "backstage/graphicspage.h"

#include "backstage/exporthost.h"
#include "backstage/officepage.h"
#include "widgets/dialogseam.h"
#include "widgets/externalopener.h"
#include "widgets/line.h"
#include "widgets/msgbox.h"
#include "widgets/savefailure.h"
#include "widgets/stylebutton.h"

#include "document/tldocument.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QSaveFile>
#include <QVBoxLayout>

QFont GraphicsPage::s_font;
int GraphicsPage::s_btnWidth = 120;
int GraphicsPage::s_btnHeight = 90;

GraphicsPage::GraphicsPage(QWidget *parent)
    : QWidget(parent)
    , m_mainWindow(dynamic_cast<ExportHost *>(parent))
{
    // A parent that is no ExportHost leaves the cast null, so no widgets are made; exportPicture()
    // checks the pointer again because its slots stay callable.
    if (!m_mainWindow)
        return;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(7);
    auto *title = new QLabel(tr("Export to Graphics"), this);
    title->setFixedHeight(18);
    title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // The font is copied at this moment, so a later change of s_font does not reach a page already
    // built.
    title->setFont(s_font);
    layout->addWidget(title);
    auto *line = new Line(this);
    line->setMinimumSize(210, 1);
    layout->addWidget(line);
    layout->addSpacing(5);
    auto *content = new QWidget(this);
    content->setMinimumHeight(400);
    layout->addWidget(content);
    auto *rows = new QVBoxLayout(content);
    rows->setSpacing(25);
    const auto text = [content](const QString &t) {
        auto *label = new QLabel(t, content);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        return label;
    };
    rows->addWidget(text(tr("Save to the graphics file to make this document available from any computer as image.  "
                            "BMP, JPEG, PNG, GIF.")));
    StyleButton *graphics = ExportPages::makeButton(content, QStringLiteral("4_jpg.png"), StyleButton::PictureTwoLines);
    ExportPages::setCaptions(graphics, tr("Graphics"), tr("Format..."));
    graphics->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    connect(graphics, &StyleButton::clicked, this, &GraphicsPage::graphicsFormat);
    rows->addWidget(graphics);
    rows->addWidget(text(tr("Save to the graphics file to mutiple page tiff file.")));
    StyleButton *tiff = ExportPages::makeButton(content, QStringLiteral("4_tiff.png"), StyleButton::PictureTwoLines);
    ExportPages::setCaptions(tiff, tr("Tiff"), tr("Format..."));
    connect(tiff, &StyleButton::clicked, this, &GraphicsPage::tiffFormat);
    rows->addWidget(tiff);
    rows->addStretch();
    layout->addStretch();
}

QString GraphicsPage::pictureFilter(bool tiff)
{
    // An empty filter is the sign that TIFF cannot be written; exportPicture() tests for it before
    // showing a file dialog.
    if (tiff)
        return QImageWriter::supportedImageFormats().contains("tiff") ? tr("TIFF Image(*.tif)") : QString();
    return tr("PNG Image(*.png);;JPEG Image(*.jpg);;Bitmap Image(*.bmp)");
}

void GraphicsPage::graphicsFormat() { exportPicture(false); }

void GraphicsPage::tiffFormat() { exportPicture(true); }

void GraphicsPage::exportPicture(bool tiff)
{
    TLDocument *doc = m_mainWindow ? m_mainWindow->currentDocument() : nullptr;
    if (!doc)
        return;
    const QString filter = pictureFilter(tiff);
    if (filter.isEmpty()) {
        MsgBox::information(
            this, tr("Export"), tr("TIFF pictures cannot be written: the image format plugins are not installed."));
        return;
    }
    QString proposal = ExportPages::startFolder();
    // completeBaseName() drops only the last ending, so a document plan.v2.abc is proposed as
    // plan.v2.
    if (!doc->m_fileName.isEmpty())
        proposal += QLatin1Char('/') + QFileInfo(doc->m_fileName).completeBaseName();
    QString selected;
    QString path = DialogSeam::getSaveFileName(this, tr("Export"), proposal, filter, &selected);
    if (path.isEmpty())
        return;
    // The filter's ending, unless the name already carries a picture ending.
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format == "jpeg")
        format = "jpg";
    // An ending counts only if Qt can write it, and it then wins over the chosen filter. For
    // plan.v2 the ending "v2" is unknown, so with the PNG filter the path becomes plan.v2.png.
    if (!QImageWriter::supportedImageFormats().contains(format == "tif" ? QByteArray("tiff") : format)) {
        const int star = selected.indexOf(QLatin1String("*."));
        // From "JPEG Image(*.jpg)" the text after "*." is "jpg)", and chopping one character
        // leaves "jpg". Without a reported filter the default is tif or png, depending on the
        // button.
        format = star >= 0 ? selected.mid(star + 2).chopped(1).toLatin1() : QByteArray(tiff ? "tif" : "png");
        path += QLatin1Char('.') + QString::fromLatin1(format);
    }
    setCursor(Qt::WaitCursor);
    const QImage picture = m_mainWindow->renderDrawing();
    bool written = false;
    if (!picture.isNull()) {
        // QSaveFile replaces the target only in commit(), so a failure before that leaves an
        // existing file of this name as it was.
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            QImageWriter writer(&file, format == "tif" ? QByteArray("tiff") : format);
            // The file's own buffer is emptied before commit, which would not notice a failure to.
            written = writer.write(picture) && file.flush() && file.commit();
        }
    }
    // Reset before the result is checked, so the wait cursor also ends when rendering or writing
    // failed.
    setCursor(Qt::ArrowCursor);
    if (!written) {
        MsgBox::information(this, tr("Export"),
            SaveFailure::message(
                tr("Export failed! %1 could not be written.").arg(QDir::toNativeSeparators(path)), path));
        return;
    }
    TLDocument::s_config.m_recentFiles.setRecentFileFolder(QFileInfo(path).absoluteFilePath());
    ExternalOpener::openLocalFile(path, this);
}

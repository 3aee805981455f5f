#include "backstage/officepage.h"

#include "backstage/exporthost.h"
#include "backstage/graphicspage.h"
#include "backstage/officeexport.h"
#include "widgets/dialogseam.h"
#include "widgets/externalopener.h"
#include "widgets/msgbox.h"
#include "widgets/savefailure.h"
#include "widgets/stylebutton.h"

#include "common/filetypes.h"
#include "document/tldocument.h"
#include "format/unitutil.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace ExportPages {

QString pictureSet()
{
    const bool native = qAbs(UnitUtil::dpiScale96() - 1.0) <= 0.1;
    return native ? QStringLiteral(":/backstage/image32/backstage/") : QStringLiteral(":/backstage/image/backstage/");
}

StyleButton *makeButton(QWidget *parent, const QString &picture, int style)
{
    auto *button = new StyleButton(parent);
    button->setStyleType(StyleButton::ButtonStyle(style));
    button->setIcon(QPixmap(pictureSet() + picture), false);
    button->setObjectName(QStringLiteral(":/backstage/image32/backstage/") + picture + QStringLiteral("-StyleButton"));
    const QSize size(GraphicsPage::s_btnWidth, GraphicsPage::s_btnHeight);
    button->setMinimumSize(size);
    button->setMaximumSize(size);
    return button;
}

void setCaptions(StyleButton *button, const QString &caption, const QString &second)
{
    // Each layout paints its own members: a text put in another one leaves the tile nameless.
    if (button->styleType() == StyleButton::PictureLabel || button->styleType() == StyleButton::PictureLowLabel) {
        button->m_label = caption;
    } else {
        button->m_caption = caption;
        button->m_subCaption = second;
    }
}

QString startFolder()
{
    const QString folder = TLDocument::s_config.m_recentFiles.m_recentFileFolder;
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : folder;
}

QVBoxLayout *contentLayout(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(7);
    layout->addSpacing(5);
    auto *content = new QWidget(page);
    content->setMinimumHeight(600);
    layout->addWidget(content);
    layout->addStretch();
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(25);
    return rows;
}

void addButtonRow(QVBoxLayout *rows, QWidget *button)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(11);
    row->addWidget(button);
    row->addStretch();
    rows->addLayout(row);
}

} // namespace ExportPages

OfficePage::OfficePage(QWidget *parent)
    : QWidget(parent)
    , m_mainWindow(dynamic_cast<ExportHost *>(parent))
{
    if (!m_mainWindow)
        return;
    QVBoxLayout *rows = ExportPages::contentLayout(this);
    StyleButton *excel = ExportPages::makeButton(this, QStringLiteral("4_excel.png"), StyleButton::PictureLabel);
    ExportPages::setCaptions(excel, tr("Excel"));
    connect(excel, &StyleButton::clicked, this, &OfficePage::exportExcel);
    ExportPages::addButtonRow(rows, excel);
    StyleButton *word = ExportPages::makeButton(this, QStringLiteral("4_word.png"), StyleButton::PictureLabel);
    ExportPages::setCaptions(word, tr("Word"));
    connect(word, &StyleButton::clicked, this, &OfficePage::exportWord);
    ExportPages::addButtonRow(rows, word);
    rows->addStretch();
}

QString OfficePage::askTarget(const QString &suffix, const QString &filters, QString *selected)
{
    TLDocument *doc = m_mainWindow ? m_mainWindow->currentDocument() : nullptr;
    if (!doc)
        return QString();
    QString proposal = ExportPages::startFolder();
    if (!doc->m_fileName.isEmpty())
        proposal += QLatin1Char('/') + QFileInfo(doc->m_fileName).completeBaseName() + suffix;
    const QString path = DialogSeam::getSaveFileName(this, tr("Export"), proposal, filters, selected);
    if (!path.isEmpty())
        TLDocument::s_config.m_recentFiles.setRecentFileFolder(QFileInfo(path).absoluteFilePath());
    return path;
}

void OfficePage::reportFailure(const QString &path, const QString &reason)
{
    // The writer's own words when it has them, then what stops a write at the target, as a
    // failed save tells it.
    MsgBox::information(this, tr("Export"),
        SaveFailure::message(reason.isEmpty()
                ? tr("Export failed! %1 could not be written.").arg(QDir::toNativeSeparators(path))
                : reason,
            path));
}

void OfficePage::exportExcel()
{
    QString selected;
    QString path = askTarget(
        QStringLiteral(".xlsx"), FileTypes::exportFilter({ QStringLiteral("xlsx"), QStringLiteral("xls") }), &selected);
    if (path.isEmpty())
        return;
    // Without a named filter the name's own ending decides.
    const FileTypes::Type *type = selected.isEmpty() ? FileTypes::ofPath(path) : FileTypes::ofFilter(selected);
    const bool xlsx = !type || type->writer != FileTypes::Writer::Xls;
    path = OfficeExport::withSuffix(path, xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".xls"));
    QString reason;
    const OfficeExport::Outcome outcome = OfficeExport::exportWorkbook(
        dynamic_cast<QWidget *>(m_mainWindow), m_mainWindow->currentDocument(), path, xlsx, &reason);
    if (outcome == OfficeExport::Outcome::Cancelled)
        return;
    if (outcome == OfficeExport::Outcome::Failed) {
        reportFailure(path, reason);
        return;
    }
    TLDocument::s_config.m_recentFiles.setRecentFileFolder(QFileInfo(path).absoluteFilePath());
    ExternalOpener::openLocalFile(path, this);
}

void OfficePage::exportWord()
{
    QString selected;
    // Only .docx is offered: nothing writes the old binary .doc format.
    const QString chosen
        = askTarget(QStringLiteral(".docx"), FileTypes::exportFilter({ QStringLiteral("docx") }), &selected);
    if (chosen.isEmpty())
        return;
    QStringList written;
    QString failed;
    QString reason;
    const OfficeExport::Outcome outcome = OfficeExport::exportWordDocuments(
        dynamic_cast<QWidget *>(m_mainWindow), m_mainWindow->currentDocument(), chosen, &written, &failed, &reason);
    if (outcome == OfficeExport::Outcome::Cancelled)
        return;
    if (outcome == OfficeExport::Outcome::Failed)
        reportFailure(failed, reason);
    // A task document written before its resource document failed is still opened.
    if (written.isEmpty())
        return;
    TLDocument::s_config.m_recentFiles.setRecentFileFolder(QFileInfo(written.first()).absoluteFilePath());
    for (const QString &path : qAsConst(written))
        ExternalOpener::openLocalFile(path, this);
}

// The watermark gallery of the View tab: twelve built-in text watermarks, previewed
// while the pointer rests on them and applied as one undo step.
#include "shell/mainwindow.h"

#include "format/watermarkdialog.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"
#include "widgets/dialogseam.h"

#include "document/actionmanager.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "document/tlopeaction.h"
#include "format/unitutil.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

namespace {

// Two gallery items share each text: the even item shows it level, the odd one slanted. The macro
// only marks the strings for the translation tools, and its context has to stay "MainWindow"
// because watermarkText() looks them up through MainWindow::tr.
const char *const watermarkTexts[]
    = { QT_TRANSLATE_NOOP("MainWindow", "ASAP"), QT_TRANSLATE_NOOP("MainWindow", "CONFIDENTIAL"),
          QT_TRANSLATE_NOOP("MainWindow", "COPY"), QT_TRANSLATE_NOOP("MainWindow", "DO NOT COPY"),
          QT_TRANSLATE_NOOP("MainWindow", "DRAFT"), QT_TRANSLATE_NOOP("MainWindow", "ORIGINAL") };

// Integer division pairs the items: 6 and 7 both give entry 3, "DO NOT COPY". The index must lie
// in 0-11, as nothing is checked here.
QString watermarkText(int index) { return MainWindow::tr(watermarkTexts[index / 2]); }

// Gallery positions count the three captioned separators: 1-4, 6-9 and 11-14 are the
// items 0-11; anything else gives no watermark.
int watermarkIndex(Ribbon::RibbonGalleryItem *item)
{
    if (!item)
        return -1;
    // Each further separator shifts the items by one more, so position 7 becomes item 5, the
    // slanted "COPY", while positions 0, 5 and 10 fall through to -1.
    const int pos = item->getIndex();
    if (pos >= 1 && pos <= 4)
        return pos - 1;
    if (pos >= 6 && pos <= 9)
        return pos - 2;
    if (pos >= 11 && pos <= 14)
        return pos - 3;
    return -1;
}

// The document's watermark before and after, exchanged on undo and redo alike.
// Sets the document's watermark as one undo step, which keeps the one it replaced.
void applyWatermark(TLDocument *doc, const TLWatermark &watermark)
{
    // The step is opened while the document still holds the old watermark and committed only after
    // the new one is in place; keep that order.
    TLUndoStep step(doc, UndoName::DocumentChange, UndoKind::Watermark);
    doc->m_watermark = watermark;
    step.commit(TLChange::Look);
}

} // namespace

void MainWindow::hideWatermarkMenu()
{
    if (QAction *act = action(QStringLiteral("WaterMark"))) {
        act->setChecked(false);
        if (act->menu())
            act->menu()->hide();
    }
}

// The pointer refers to a member that the next hover overwrites, so read it at once rather than
// keep it. Null means that no preview is active.
const TLWatermark *MainWindow::previewWatermark() const
{
    return (m_currentDoc && m_currentDoc->m_watermarkHover) ? &m_hoverWatermark : nullptr;
}

Ribbon::RibbonGalleryGroup *MainWindow::createWaterMarkGalleryItems()
{
    // The group is built once and handed out again afterwards, so the icons are drawn a single
    // time at the scale then in force.
    if (m_waterMarkGroup)
        return m_waterMarkGroup;
    const double s = UnitUtil::dpiScale96();
    m_waterMarkGroup = Ribbon::RibbonGalleryGroup::createGalleryGroup(this);
    m_waterMarkGroup->setSize(QSize(int(127 * s), int(112 * s)));
    const char *const groups[] = { QT_TR_NOOP("Built-In 1"), QT_TR_NOOP("Built-In 2"), QT_TR_NOOP("Built-In 3") };
    for (int g = 0; g < 3; ++g) {
        m_waterMarkGroup->addSeparator(tr(groups[g]));
        // The order of adding fixes the positions watermarkIndex() decodes: the group with g = 1
        // adds items 4 to 7, which land at positions 6 to 9 behind their separator.
        for (int index = g * 4; index < g * 4 + 4; ++index)
            m_waterMarkGroup->addItem(QString(), generateWatermarkIcon(index), QColor(), 1, QString());
    }
    return m_waterMarkGroup;
}

QPixmap MainWindow::generateWatermarkIcon(int index)
{
    if (index < 0 || index >= 12)
        return QPixmap();
    const double s = UnitUtil::dpiScale96();
    QPixmap pixmap(int(113 * s), int(100 * s));
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(14);
    painter.setFont(font);
    const QRect frame = pixmap.rect().adjusted(1, 1, -1, -1);
    painter.setPen(QColor(168, 168, 168));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the
    // smaller rectangle.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    if (index % 2) {
        // QRect's right() and bottom() name the last pixel inside, so the 1 is added to find the
        // true middle. At scale 1 the frame spans 1-111 by 1-98, which gives (56.5, 50). Turning
        // about that point keeps the slanted text centred.
        const QPointF centre((frame.left() + frame.right() + 1) / 2.0, (frame.top() + frame.bottom() + 1) / 2.0);
        painter.translate(centre);
        painter.rotate(-45);
        painter.translate(-centre);
    }
    painter.setBrush(QColor(188, 188, 188));
    painter.drawText(frame, Qt::AlignCenter, watermarkText(index));
    return pixmap;
}

void MainWindow::clickedWatermarkItem(Ribbon::RibbonGalleryItem *item)
{
    hideWatermarkMenu();
    const int index = watermarkIndex(item);
    if (!m_currentDoc || index < 0)
        return;
    TLWatermark watermark;
    watermark.setTextWatermark(watermarkText(index), index % 2 == 1);
    // The preview ends before the change is committed, so previewWatermark() already returns null
    // when views react to the new watermark.
    m_currentDoc->m_watermarkHover = false;
    applyWatermark(m_currentDoc, watermark);
}

// A separator or a null item returns early and leaves a running preview as it is; hoverLeavePage()
// is what ends it. Only the flag and the window's own copy change here, so no undo step arises.
void MainWindow::moveHoverWatermark(Ribbon::RibbonGalleryItem *item)
{
    const int index = watermarkIndex(item);
    if (!m_currentDoc || index < 0)
        return;
    m_currentDoc->m_watermarkHover = true;
    m_hoverWatermark.setTextWatermark(watermarkText(index), index % 2 == 1);
    updateViewPort(true);
}

void MainWindow::hoverLeavePage()
{
    if (m_currentDoc) {
        m_hoverWatermark.setTextWatermark(QString(), false);
        m_currentDoc->m_watermarkHover = false;
    }
    updateViewPort(true);
}

void MainWindow::removeWatermark()
{
    hideWatermarkMenu();
    if (!m_currentDoc)
        return;
    if (m_currentDoc->m_watermark.Type != 0) {
        // Type 0 stands for no watermark. The other fields are copied unchanged, so only the type
        // differs from the watermark being replaced.
        TLWatermark none = m_currentDoc->m_watermark;
        none.Type = 0;
        applyWatermark(m_currentDoc, none);
    } else {
        // Nothing to remove, yet the document counts as modified; the document says so, and
        // the window follows its announcement.
        m_currentDoc->markModified(TLChange::Look);
    }
}

// The menu is hidden before the modal dialog opens. Without a document no dialog appears, and any
// result but Accepted leaves the document alone.
void MainWindow::customizeWatermark()
{
    hideWatermarkMenu();
    if (!m_currentDoc)
        return;
    WaterMarkDialog dialog(this);
    dialog.setWindowTitle(tr("Custom Watermark"));
    // The dialog's step is announced by the document.
    if (DialogSeam::exec(&dialog) == QDialog::Accepted)
        dialog.applyWatermark();
}

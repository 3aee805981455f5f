// The gallery groups the window builds before its ribbon: text background swatches, the
// undo history and the Gantt themes, with the two theme galleries and their commands.
#include "shell/mainwindow.h"

#include "panels/galleryitemundo.h"
#include "ribbonkit/officepopupmenu.h"
#include "ribbonkit/ribbongallery.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"
#include "ribbonkit/ribbongroup.h"
#include "ribbonkit/ribbonpage.h"

#include "document/taskaction.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "format/unitutil.h"

#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

// Shared by all windows and refilled by createGalleryItems. The swatches are added in the order of
// this list, so position 0 in both is #6eb7ff.
QList<QColor> MainWindow::s_textBkColors;

// Has to run before createUndoDropDown, which hands m_undoGalleryGroup to its gallery and reads
// the row height set here. Both groups belong to the window.
void MainWindow::createGalleryItems()
{
    const double s = UnitUtil::dpiScale96();
    // The list is static and would otherwise hold each colour twice after a second call.
    s_textBkColors.clear();
    for (const char *name : { "#6eb7ff", "#956456", "#7073ce", "#f29f96", "#0ab5cb", "#d4adbf", "#f9bf7a", "#209090" })
        s_textBkColors.append(QColor(QLatin1String(name)));
    m_textBkGroup = new Ribbon::RibbonGalleryGroup(this);
    m_textBkGroup->setSize(QSize(int(28 * s), int(28 * s)));
    for (const QColor &colour : qAsConst(s_textBkColors)) {
        // The swatch has a fixed pixel size while the cell around it scales. A 20 by 20 rectangle
        // with a one pixel outline covers pixels 0 to 20, which leaves one white column at the
        // right and one white row at the bottom.
        QPixmap swatch(22, 22);
        swatch.fill(Qt::white);
        QPainter p(&swatch);
        p.setPen(Qt::gray);
        p.setBrush(colour);
        p.drawRect(0, 0, 20, 20);
        // Painting has to end before the pixmap is passed on, as a pixmap should not be copied
        // while a painter is still active on it.
        p.end();
        Ribbon::RibbonGalleryItem *item = m_textBkGroup->addItem(QString(), swatch);
        item->setToolTip(tr("Hex = {%1}").arg(colour.name()));
    }

    m_undoGalleryGroup = new Ribbon::RibbonGalleryGroup(this);
    m_undoGalleryGroup->clear();
    m_undoGalleryGroup->setClipItems(false);
    // The height is the height of one history row; createUndoDropDown multiplies it by the number
    // of rows to size the menu.
    m_undoGalleryGroup->setSize(QSize(0, int(20 * s)));
}

// The theme pictures are only seen on the Report tab's gallery.
void MainWindow::createThemeGalleryItems()
{
    // Makes repeated calls harmless: the first builds the eight items, later ones keep them and
    // whatever the galleries show.
    if (m_themeGalleryGroup)
        return;
    const double s = UnitUtil::dpiScale96();
    m_themeGalleryGroup = new Ribbon::RibbonGalleryGroup(this);
    m_themeGalleryGroup->clear();
    m_themeGalleryGroup->setSize(QSize(int(100 * s), int(72 * s)));
    // A scale close to 1.0, such as 1.05, takes the image32 pictures; 1.25 takes the other folder.
    const bool native = qAbs(s - 1.0) <= 0.1;
    const QString folder = native ? QStringLiteral(":/view/image32/view/") : QStringLiteral(":/view/image/view/");
    // Item 0 is the default theme and has its own caption and file name; item 3 is "Theme 3" with
    // Theme3.png. The order matters, because themes are stored and checked by index.
    for (int i = 0; i < 8; ++i) {
        const QString caption = i == 0 ? tr("Default theme") : tr("Theme") + QLatin1Char(' ') + QString::number(i);
        const QString file = i == 0 ? QStringLiteral("Default-theme.png") : QStringLiteral("Theme%1.png").arg(i);
        // A picture that fails to load stays null and skips the scaling, so the item still appears
        // with its caption. Scaling keeps the proportions: 160 by 90 becomes 80 by 45.
        QPixmap picture(folder + file);
        if (!picture.isNull())
            picture = picture.scaled(80, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_themeGalleryGroup->addItem(caption, picture);
    }
}

// Hangs the history gallery under the Undo action, so that action must already be in the table;
// without it nothing is built. The window owns the menu, since QAction::setMenu does not take
// ownership, and the widget action owns the gallery.
void MainWindow::createUndoDropDown()
{
    QAction *undo = action(QStringLiteral("Undo"));
    if (!undo)
        return;
    auto *menu = new QMenu(this);
    m_undoGallery = new WidgetGalleryUndo;
    m_undoGallery->setGalleryGroup(m_undoGalleryGroup);
    auto *holder = new QWidgetAction(menu);
    holder->setDefaultWidget(m_undoGallery);
    menu->addAction(holder);
    // The history is read each time the menu opens, so it follows the document that is current
    // then. The height allows 1 to 20 rows: an empty history still gets one row, and 35 steps get
    // 20.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        WidgetGalleryUndo::fillGroup(m_undoGalleryGroup, m_currentDoc);
        const int rows = qMin(m_undoGalleryGroup->itemCount(), 20);
        m_undoGallery->setFixedSize(
            int(160 * UnitUtil::dpiScale96()), qMax(rows, 1) * m_undoGalleryGroup->size().height());
    });
    connect(m_undoGallery, &Ribbon::RibbonGallery::itemPressed, this, &MainWindow::undoItemPressed);
    undo->setMenu(menu);
}

// With a null page only the two galleries are made, and the theme slots can still work with them.
void MainWindow::createGroupThemes(Ribbon::RibbonPage *page)
{
    const double s = UnitUtil::dpiScale96();
    if (page) {
        const bool native = qAbs(s - 1.0) <= 0.1;
        page->addGroup(QIcon(native ? QStringLiteral(":/view/image32/view/Columns.png")
                                    : QStringLiteral(":/view/image/view/Columns.png")),
            tr("Themes"));
    }
    // Shown nowhere (the page is taken off the bar): a hidden child keeps it with the window.
    m_themeGallery = new Ribbon::RibbonGallery(this);
    m_themeGallery->hide();
    m_themeGallery->setMinimumSize(int(418 * s), int(74 * s));
    m_themeGallery->setMaximumSize(int(419 * s), int(74 * s));
    m_themeGallery->setContentsMargins(0, 1, 0, 1);
    m_themeGallery->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_themePopupGallery = new Ribbon::RibbonGallery;
    m_themePopupGallery->resize(int(419 * s), int(149 * s));
    m_themePopupGallery->setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_themePopupGallery->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    // Both galleries show the same group of items and use the same slots, so a hover or click
    // means the same in either. Each keeps its own checked item, which is why every change of
    // theme is set on both.
    for (Ribbon::RibbonGallery *gallery : { m_themeGallery, m_themePopupGallery }) {
        gallery->setGalleryGroup(m_themeGalleryGroup);
        gallery->setCheckedIndex(0);
        connect(gallery, &Ribbon::RibbonGallery::itemClicked, this, &MainWindow::clickedThemeItem);
        connect(gallery, &Ribbon::RibbonGallery::itemMoveHover, this, &MainWindow::moveHoverThemes);
        connect(gallery, &Ribbon::RibbonGallery::leaveGallery, this, &MainWindow::themesLeaveGallery);
    }
    Ribbon::OfficePopupMenu *popup = Ribbon::OfficePopupMenu::createPopupMenu(this);
    m_themeGallery->setPopupMenu(popup);
    popup->addWidget(m_themePopupGallery);
}

// Makes the hovered theme permanent as one undo step. A click on the theme already checked returns
// before the step is opened, so it leaves no entry in the history.
void MainWindow::clickedThemeItem(Ribbon::RibbonGalleryItem *item)
{
    TLDocument *doc = m_currentDoc;
    if (!doc || !item || item == m_themePopupGallery->checkedItem())
        return;
    TLUndoStep step(doc, UndoName::DocumentChange, UndoKind::ThemeIndex);
    // Saves the window's index and not the document's, which the hover has already overwritten.
    // With theme 2 in force and the mouse on 5, the document says 5 and m_themeIndex still says 2,
    // the value that undo needs.
    step.saveThemeIndex(m_themeIndex);
    m_themeGallery->setCheckedItem(item);
    m_themePopupGallery->setCheckedItem(item);
    // From here on themesLeaveGallery restores the new theme, so moving the mouse away after the
    // click changes nothing.
    m_themeIndex = item->getIndex();
    doc->m_themeIndex = m_themeIndex;
    step.commit(TLChange::Look);
}

// Writes the hovered index into the document alone; m_themeIndex keeps the theme in force for
// themesLeaveGallery to put back.
void MainWindow::moveHoverThemes(Ribbon::RibbonGalleryItem *item)
{
    // A preview only: no undo step, the document stays unmodified.
    if (!m_currentDoc || !item)
        return;
    m_currentDoc->m_themeIndex = item->getIndex();
    updateViewPort(false);
}

void MainWindow::themesLeaveGallery()
{
    if (!m_currentDoc)
        return;
    m_currentDoc->m_themeIndex = m_themeIndex;
    updateViewPort(false);
}

// Carries the index from the document to the window, the opposite way to clickedThemeItem. It
// should not run during a hover, because the previewed index would then become the one that
// themesLeaveGallery restores.
void MainWindow::updateThemeIndex()
{
    if (!m_currentDoc || m_currentDoc->m_themeIndex == m_themeIndex)
        return;
    m_themeIndex = m_currentDoc->m_themeIndex;
    for (Ribbon::RibbonGallery *gallery : { m_themeGallery, m_themePopupGallery }) {
        if (gallery)
            gallery->setCheckedIndex(m_themeIndex);
    }
}

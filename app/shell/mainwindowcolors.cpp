// The fill and text colour buttons of the Format Font group and the one colour group every
// colour gallery of the window shows. A colour goes to the selected tasks as one undo step,
// like the other text formats.
#include "shell/mainwindow.h"

#include "widgets/colorbutton.h"
#include "widgets/colordialog.h"
#include "widgets/stylebutton.h"

#include "format/layoutmenu.h"
#include "grid/gttreeview.h"
#include "panels/galleryitemcolor.h"
#include "ribbonkit/ribbongallery.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"
#include "ribbonkit/ribbongroup.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "format/themecolor.h"
#include "format/unitutil.h"
#include "model/tltaskinfo.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {
// Builds the fill and text colour drop-downs and carries a chosen colour to the selected tasks.
// Both buttons come from the same functions, where a fill flag picks the member, slot and config
// entry, and both galleries show the one m_colorPanel group, so that group must exist before a
// menu first opens. A swatch, No Colors and the colour dialog all end in setTaskColor, which reads
// the current document and selection at that moment. The other way round, updateColorButtons shows
// a task's colours on the buttons. Pictures follow the screen scale: 1.05 takes the image32 set,
// 1.25 the image set.
QString homePicture(const char *name)
{
    const bool native = qAbs(UnitUtil::dpiScale96() - 1.0) <= 0.1;
    return (native ? QStringLiteral(":/home/image32/home/") : QStringLiteral(":/home/image/home/"))
        + QLatin1String(name);
}
} // namespace

// Rebuilds the whole group from the config, so a change to the recent colours shows in both
// galleries at once. Without recent colours their heading is left out and the theme colours come
// first.
void MainWindow::updateColorPanel()
{
    if (!m_colorPanel)
        return;
    m_colorPanel->clear();
    if (!TLDocument::s_config.m_shapeColors.isEmpty()) {
        m_colorPanel->addSeparator(tr("Recently Used Colors"));
        GalleryItemColor::addRecentUsedColors(m_colorPanel);
        m_colorPanel->addSeparator(QString());
    }
    GalleryItemColor::addThemeColors(m_colorPanel, ThemeColor());
    m_colorPanel->addSeparator(tr("Standard Colors"));
    GalleryItemColor::addStandardColors(m_colorPanel);
}

// The cast fails for an item of another kind, and for null, and the base class then answers.
QColor MainWindow::galleryItemColor(Ribbon::RibbonGalleryItem *item) const
{
    if (const auto *swatch = dynamic_cast<const GalleryItemColor *>(item))
        return swatch->color().m_color;
    return FormatHost::galleryItemColor(item);
}

StyleButton *MainWindow::makeColorButton(bool fill)
{
    // The drop-down's gallery and rows are made when it first opens: most sessions never
    // open it, and every start paid for their pictures and style sheets.
    auto *menu = new LayoutMenu;
    menu->setAdjust(true);
    // aboutToShow comes before the menu appears, so the first opening already shows the contents.
    // The missing layout is the sign that nothing is built yet; buildColorMenu sets it as its last
    // step, and later openings skip the work.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, fill] {
        if (!menu->layout())
            buildColorMenu(menu, fill);
    });

    auto *button = new StyleButton;
    button->setAutoRaise(true);
    button->setIcon(QPixmap(homePicture(fill ? "fillcolor.png" : "fontcolor.png")), true);
    button->setStyleType(StyleButton::PictureUnderBar);
    button->setMinimumSize(35, 25);
    button->setMaximumSize(35, 25);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolTip(fill ? tr("Fill Color") : tr("Font Color"));
    button->setMenu(menu);
    (fill ? m_fillColorMenu : m_fontColorMenu) = menu;
    return button;
}

void MainWindow::buildColorMenu(LayoutMenu *menu, bool fill)
{
    const double s = UnitUtil::dpiScale96();
    auto *gallery = new Ribbon::RibbonGallery;
    // The size grows with the scale plus a fixed rest: 211 by 169 at scale 1, 316 by 249 at 1.5.
    // Minimum and maximum are the same, so the menu's layout cannot stretch or squeeze the
    // gallery, whose scroll bar is off.
    const QSize size(int(210 * s + 1), int(160 * s + 9));
    gallery->setBaseSize(size);
    gallery->setMinimumSize(size);
    gallery->setMaximumSize(size);
    gallery->setLabelsVisible(true);
    gallery->setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gallery->setGalleryGroup(m_colorPanel);
    connect(gallery, &Ribbon::RibbonGallery::itemClicked, this,
        fill ? &MainWindow::defaultFillColorChange : &MainWindow::defaultFontColorChange);

    menu->setColorGallery(gallery);
    auto *galleryRow = new QHBoxLayout;
    galleryRow->setSpacing(0);
    galleryRow->setContentsMargins(15, 0, 15, 0);
    galleryRow->addWidget(gallery);
    auto *panel = new QVBoxLayout;
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    panel->addLayout(galleryRow);
    // Only a fill can be taken away: the text menu has no such row, and NoColor works on the fill
    // alone.
    if (fill) {
        auto *none = new ColorButton(nullptr, tr("No Colors"), homePicture("noFill.png"), 15);
        connect(none, &ColorButton::clicked, this, &MainWindow::NoColor);
        panel->addSpacing(5);
        panel->addWidget(none);
    }
    auto *more = new ColorButton(nullptr, tr("More Colors"), homePicture("moreColor.png"), 15);
    connect(more, &ColorButton::clicked, this, fill ? &MainWindow::moreFillColor : &MainWindow::TextMoreFontColor);
    panel->addSpacing(5);
    panel->addWidget(more);
    menu->setLayout(panel);
}

void MainWindow::createColorButtons()
{
    // The group is made and filled before the buttons, whose menus hand it to their galleries when
    // they open.
    m_colorPanel = Ribbon::RibbonGalleryGroup::createGalleryGroup(this);
    m_colorPanel->setObjectName(QStringLiteral("s_objectColorPanel"));
    m_colorPanel->setSize(QSize(17, 17));
    updateColorPanel();
    m_btnFillColor = makeColorButton(true);
    m_btnFontColor = makeColorButton(false);
    m_btnFillColor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_btnFillColor->updateColorSelect(QBrush(Qt::black));
}

// A swatch of a colour gallery: it goes to the selected tasks and leads the recent colours.
void MainWindow::takeGalleryColor(bool fill, Ribbon::RibbonGalleryItem *item)
{
    // The colour is read first because updateColorPanel, at the end, clears the group the swatch
    // belongs to; item must not be used after that. An item without a valid colour changes nothing
    // and leaves the menu open.
    const QColor colour = galleryItemColor(item);
    if (!colour.isValid())
        return;
    if (QMenu *menu = fill ? m_fillColorMenu : m_fontColorMenu)
        menu->hide();
    TLDocument::s_config.insertShapeColor(colour.name());
    setTaskColor(fill, colour);
    updateColorPanel();
}

void MainWindow::defaultFillColorChange(Ribbon::RibbonGalleryItem *item) { takeGalleryColor(true, item); }

void MainWindow::defaultFontColorChange(Ribbon::RibbonGalleryItem *item) { takeGalleryColor(false, item); }

// Passes an invalid colour, which setTaskColor turns into an empty name. The recent colours stay
// as they are.
void MainWindow::NoColor()
{
    if (m_fillColorMenu)
        m_fillColorMenu->hide();
    setTaskColor(true, QColor());
}

void MainWindow::moreFillColor()
{
    bool accepted = false;
    const QColor colour = ColorDialog::chooseColor(Qt::white, this, &accepted);
    // Cancelling leaves the tasks and the stored default colour untouched; an invalid colour must
    // not get through either, as it would remove the fill.
    if (!accepted || !colour.isValid())
        return;
    addCustomColor(colour);
    setTaskColor(true, colour);
}

void MainWindow::TextMoreFontColor()
{
    bool accepted = false;
    const QColor colour = ColorDialog::chooseColor(Qt::white, this, &accepted);
    if (accepted && colour.isValid())
        setTaskColor(false, colour);
}

// The name is also stored as the default fill or font colour, even when no row is selected, but
// not without a document or grid. Pure red is stored as #ff0000. The selected tasks are collected
// first and passed in one call, which keeps the change a single undo step.
void MainWindow::setTaskColor(bool fill, const QColor &colour)
{
    TLDocument *doc = m_currentDoc;
    if (!doc || !m_treeView)
        return;
    // An invalid colour is "No Colors": the row loses its fill.
    const QString name = colour.isValid() ? colour.name() : QString();
    (fill ? TLDocument::s_config.m_defaultFillColor : TLDocument::s_config.m_defaultFontColor) = name;
    QList<TLTaskInfo *> tasks;
    for (int row : m_treeView->selectedRows())
        tasks.append(doc->getTaskInfoByRow(row));
    TLTaskEdits::setRowColor(doc, tasks, fill, name);
}

// Without a task both buttons are disabled and their bars keep the last colours shown.
void MainWindow::updateColorButtons(TLTaskInfo *task)
{
    if (!m_btnFillColor || !m_btnFontColor)
        return;
    m_btnFillColor->setEnabled(task);
    m_btnFontColor->setEnabled(task);
    if (!task)
        return;
    const QString fill = task->getBackgroundColor();
    const QString font = task->getFontColor();
    // A task without a colour of its own has an empty name here and gets a brush with alpha 0, so
    // the bar shows no colour instead of a wrong one.
    m_btnFillColor->updateColorSelect(QBrush(fill.isEmpty() ? QColor(255, 255, 255, 0) : QColor(fill)));
    m_btnFontColor->updateColorSelect(QBrush(font.isEmpty() ? QColor(0, 0, 0, 0) : QColor(font)));
}

/*
 * Builds a pane with a page for colour themes and a page for link lines, and passes what the user
 * picks to the host's current document. document() is asked anew in each handler and may return
 * null, in which case nothing is written. UpdateThemeUIState carries values the other way, from
 * the document to the controls, with the line controls' signals blocked meanwhile. A theme choice
 * goes through an undo step; line settings are set directly and reported by connectorChanged.
 * setMainWindow has to be called before any choice can reach a document.
 */
#include "format/themewidget.h"

#include "format/formathost.h"
#include "format/layoutmenu.h"
#include "format/themebasebutton.h"
#include "format/themebutton.h"
#include "ribbonkit/ribbongallery.h"
#include "widgets/colordialog.h"
#include "widgets/combobox.h"
#include "widgets/kitbridge.h"
#include "widgets/nofocusdelegate.h"
#include "widgets/stylebutton.h"
#include "widgets/stylesheets.h"

#include "document/taskaction.h"
#include "document/taskedits.h"
#include "format/tllineformat.h"
#include "shapepath/tlpath.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The themes every new document starts with: the previews show these.
const QList<TLDocument::GanttThemeColor> &defaultThemes()
{
    // Built once, on first use, from a temporary document. The lambda returns the list by value,
    // so it outlives that document.
    static const QList<TLDocument::GanttThemeColor> themes = [] {
        TLDocument doc;
        if (doc.m_themeColors.isEmpty())
            doc.initThemeColor();
        return doc.m_themeColors;
    }();
    return themes;
}

StyleButton *toggleButton(const QString &picture, const QString &caption, QWidget *parent)
{
    auto *button = new StyleButton(parent);
    button->setStyleType(StyleButton::PictureTextArrow);
    button->setIcon(QPixmap(picture), false);
    button->m_text = caption;
    // An exclusive QButtonGroup works through the checked state, so the toggles must be checkable.
    // The checked background keeps the current page marked.
    button->setCheckable(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setStyleSheet(QStringLiteral("QToolButton{border: none; background: transparent;}QToolButton:hover{"
                                         "background: #EEEEEE;}QToolButton:pressed, QToolButton:checked{background: "
                                         "#E0E0E0;}"));
    return button;
}

// The stretch pushes the caption to the left edge and the control to the right, so rows with
// captions of different lengths still line up. The row has no parent until the caller adds it to a
// layout.
QHBoxLayout *captionRow(QLabel *caption, QWidget *control)
{
    auto *row = new QHBoxLayout;
    row->addWidget(caption);
    row->addStretch();
    row->addWidget(control);
    return row;
}

} // namespace

// The order matters in two places. The colour page's layout and spacer must exist before
// updateColorWidget fills the page, and the line controls get their starting values before their
// signals are connected, so building the pane runs none of the handlers.
ThemeWidget::ThemeWidget(QWidget *parent)
    : QWidget(parent)
{
    StyleSheets::initResources();
    setBackgroundRole(QPalette::Window);
    setPalette(QPalette(QColor(255, 255, 255)));
    setFocusPolicy(Qt::NoFocus);
    // The order fixes the indexes used below: 0 for the theme toggle, 1 for colour, 2 for
    // connector.
    for (const char *name : { "themestyle.png", "themecolor.png", "linkline.png" })
        m_iconPaths << KitBridge::picturePath(QStringLiteral("dock"), QLatin1String(name));

    // The theme-style page has a toggle of its own, but no place in the layout: it never shows.
    m_themeTabButton = toggleButton(m_iconPaths.at(0), tr("Theme"), this);
    m_themeTabButton->setMinimumSize(60, 60);
    m_themeTabButton->setMaximumHeight(60);
    m_themeTabButton->hide();
    connect(m_themeTabButton, &QToolButton::clicked, this, &ThemeWidget::buttonClicked);
    m_colorTabButton = toggleButton(m_iconPaths.at(1), tr("Color"), this);
    m_connectorTabButton = toggleButton(m_iconPaths.at(2), tr("Connector"), this);
    m_colorTabButton->setFixedSize(85, 60);
    m_connectorTabButton->setFixedSize(85, 60);
    // Only the two visible toggles join the group, so checking one unchecks the other, while
    // m_themeTabButton has no effect on them.
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(m_colorTabButton);
    group->addButton(m_connectorTabButton);
    // setChecked emits toggled but not clicked, so this marks the first page without running
    // buttonClicked.
    m_colorTabButton->setChecked(true);
    connect(m_colorTabButton, &QToolButton::clicked, this, &ThemeWidget::buttonClicked);
    connect(m_connectorTabButton, &QToolButton::clicked, this, &ThemeWidget::buttonClicked);

    m_themeList = new QListWidget(this);
    m_themeList->setViewMode(QListView::IconMode);
    m_themeList->setMovement(QListView::Static);
    m_themeList->setItemDelegate(new NoFocusDelegate(m_themeList));
    m_themeList->setFrameShape(QFrame::NoFrame);
    m_themeList->setResizeMode(QListView::Adjust);
    m_themeList->setSpacing(5);
    m_themeList->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_themeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_themeList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_themeList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_themeList->setStyleSheet(QStringLiteral("QListWidget{border: none; background: transparent;}"));
    m_themeList->hide();

    // Colour page.
    m_colorPanel = new QWidget(this);
    m_colorPanel->setMinimumWidth(255);
    m_colorLayout = new QVBoxLayout(m_colorPanel);
    m_colorLayout->setSpacing(0);
    m_colorLayout->setContentsMargins(5, 0, 5, 0);
    m_colorSpacer = new QWidget(m_colorPanel);
    m_colorSpacer->setStyleSheet(QStringLiteral("QWidget{border: none; background: transparent;}"));
    m_colorLayout->addWidget(m_colorSpacer);
    // No host is set yet, so document() is null and the row with colour id 0 is the one marked.
    updateColorWidget();

    // Connector page.
    const QFont font;
    m_connectorPanel = new QWidget(this);
    m_connectorPanel->setMinimumWidth(255);
    auto *connector = new QVBoxLayout(m_connectorPanel);
    connector->setContentsMargins(0, 0, 0, 0);
    connector->setSpacing(10);
    auto *typeCaption = new QLabel(tr("Type:"), m_connectorPanel);
    typeCaption->setFont(font);
    m_lineTypeBox = new ComboBox(m_connectorPanel);
    m_lineTypeBox->setFont(font);
    m_lineTypeBox->setFixedHeight(23);
    m_lineTypeBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_lineTypeBox->setIconSize(QSize(170, 18));
    m_lineTypeBox->setMaxVisibleItems(13);
    // The entry's index is the line pattern itself: connectorlinePattern stores it unchanged and
    // updateConnectorWidget selects by it. Reordering the entries would change what stored values
    // show. The text is empty because the icon alone identifies the pattern.
    for (int p = 0; p < 23; ++p)
        m_lineTypeBox->addItem(QIcon(generateConnectorThemeIcon(p)), QString());
    auto *typeRow = new QHBoxLayout;
    typeRow->setContentsMargins(0, 0, 0, 0);
    typeRow->setSpacing(0);
    typeRow->addWidget(typeCaption);
    typeRow->addSpacing(20);
    typeRow->addWidget(m_lineTypeBox);
    connector->addLayout(typeRow);

    auto *colorCaption = new QLabel(tr("Color:"), m_connectorPanel);
    colorCaption->setFont(font);
    m_lineColorButton = new StyleButton(m_connectorPanel);
    m_lineColorButton->setStyleType(StyleButton::FramedSwatch);
    m_lineColorButton->setFixedSize(60, 23);
    m_lineColorButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_lineColorButton->updateColorSelect(QBrush(QColor(65, 65, 65)));
    m_lineColorButton->setPopupMode(QToolButton::InstantPopup);
    connector->addLayout(captionRow(colorCaption, m_lineColorButton));

    auto *widthCaption = new QLabel(tr("Line Width:"), m_connectorPanel);
    widthCaption->setFont(font);
    m_lineWidthBox = new QDoubleSpinBox(m_connectorPanel);
    m_lineWidthBox->setFont(font);
    m_lineWidthBox->setFixedSize(110, 23);
    // A document value outside 0 to 10 is shown clamped, but the document keeps its own value,
    // since updateConnectorWidget blocks the signal that would write it back.
    m_lineWidthBox->setRange(0, 10);
    m_lineWidthBox->setDecimals(2);
    m_lineWidthBox->setSingleStep(0.25);
    m_lineWidthBox->setValue(0.75);
    m_lineWidthBox->setSuffix(QStringLiteral(" pt"));
    m_lineWidthBox->setStyleSheet(StyleSheets::spinBox());
    connector->addLayout(captionRow(widthCaption, m_lineWidthBox));

    auto *roundCaption = new QLabel(tr("Rounding Size:"), m_connectorPanel);
    roundCaption->setFont(font);
    m_roundingBox = new QDoubleSpinBox(m_connectorPanel);
    m_roundingBox->setFont(font);
    m_roundingBox->setFixedSize(110, 23);
    m_roundingBox->setRange(0, 80);
    m_roundingBox->setSingleStep(1);
    m_roundingBox->setValue(0);
    m_roundingBox->setDecimals(2);
    m_roundingBox->setSuffix(QStringLiteral(" mm"));
    m_roundingBox->setStyleSheet(StyleSheets::spinBox());
    connector->addLayout(captionRow(roundCaption, m_roundingBox));

    QPushButton *more = nullptr;
    // The gallery and the "More Colors" button come back through the pointer arguments, and the
    // connects below need both. The gallery gets its colour group later, in setMainWindow.
    m_lineColorMenu = LayoutMenu::createColorMenu(this, tr("More Colors"), &m_lineColorGallery, &more);
    m_lineColorButton->setMenu(m_lineColorMenu);
    connect(more, &QPushButton::clicked, this, &ThemeWidget::connectorMoreColor);
    connect(m_lineColorGallery, &Ribbon::RibbonGallery::itemClicked, this, &ThemeWidget::ConnectorColorItemClicked);
    // activated is emitted for a user's choice only, while valueChanged also follows a setValue
    // call from code. The spin boxes therefore need their signals blocked whenever the document's
    // values are loaded.
    connect(m_lineTypeBox, QOverload<int>::of(&QComboBox::activated), this, &ThemeWidget::connectorlinePattern);
    connect(m_lineWidthBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &ThemeWidget::lineWidth);
    connect(m_roundingBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &ThemeWidget::roundingSize);
    m_connectorPanel->hide();

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(25, 0, 15, 15);
    outer->setSpacing(15);
    auto *toggles = new QVBoxLayout;
    toggles->setContentsMargins(30, 15, 30, 0);
    auto *toggleRow = new QHBoxLayout;
    toggleRow->setContentsMargins(5, 0, 5, 0);
    toggleRow->setSpacing(15);
    toggleRow->addWidget(m_colorTabButton);
    toggleRow->addWidget(m_connectorTabButton);
    toggles->addLayout(toggleRow);
    outer->addLayout(toggles);
    // The pages share one column. A hidden widget takes no room in a layout, so showing one page
    // and hiding the others is enough to switch.
    outer->addWidget(m_themeList);
    outer->addWidget(m_colorPanel);
    outer->addWidget(m_connectorPanel);
}

ThemeWidget::~ThemeWidget() = default;

// The position of a name is the theme index kept in the document, and updateColorWidget reads
// positions 0 to 7. Names must keep their order, and the list must not get shorter than eight.
QStringList ThemeWidget::themeNames()
{
    return { tr("Business"), tr("Classical"), tr("Dream"), tr("Fleeting Time"), tr("Blues"), tr("Sunny"), tr("Lively"),
        tr("Grace") };
}

QPixmap ThemeWidget::generateColorThemeIcon(const TLDocument::GanttThemeColor &theme)
{
    QPixmap picture(110, 20);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Indexes into theme.colors in drawing order, so the array needs at least eight entries.
    // Swatches are 20 pixels wide at steps of 22, which leaves a white gap of 2: the third starts
    // at x = 44, the last covers 88 to 107.
    const int order[] = { 7, 1, 2, 4, 5 };
    for (int i = 0; i < 5; ++i)
        painter.fillRect(QRect(22 * i, 0, 20, 20), theme.colors[order[i]]);
    return picture;
}

QPixmap ThemeWidget::generateConnectorThemeIcon(int position)
{
    QPixmap picture(190, 18);
    // Alpha 0 makes the background transparent, so the combo box's own row colour shows behind the
    // line.
    picture.fill(QColor(255, 255, 255, 0));
    QPainter painter(&picture);
    TLLineFormat line;
    TLColor black = TLColor::defaultColor();
    black.setColor(QColor(0, 0, 0));
    line.m_fill.setSolidColor(black);
    line.m_width = 1.0f;
    // Combo box positions start at 0 and the dash kinds drawn here at 1: position 0 draws kind 1,
    // position 22 draws kind 23.
    line.m_dash.m_kind = quint32(position + 1);
    line.drawLine(painter, QPointF(15, 8), QPointF(195, 8), QRectF(0, 0, 190, 18), 1.0, nullptr);
    return picture;
}

// The host is not owned and must stay alive while it is set. Null is allowed: document() then
// returns null and the handlers leave early. A host without a colour panel leaves the gallery's
// group as it was.
void ThemeWidget::setMainWindow(FormatHost *mainWindow)
{
    m_mainWindow = mainWindow;
    if (mainWindow && mainWindow->colorPanel())
        m_lineColorGallery->setGalleryGroup(mainWindow->colorPanel());
}

TLDocument *ThemeWidget::document() const { return m_mainWindow ? m_mainWindow->currentDocument() : nullptr; }

// Refreshes the pages whether they are shown or not. buttonClicked refreshes the colour page when
// it opens but not the connector page, which depends on an earlier refresh for its values.
void ThemeWidget::UpdateThemeUIState()
{
    updateThemeWidget();
    updateColorWidget();
    updateConnectorWidget();
}

// sender() tells which toggle was clicked, so a call with no signal behind it switches no page and
// only adjusts the size.
void ThemeWidget::buttonClicked()
{
    if (sender() == m_colorTabButton) {
        m_colorTabButton->setChecked(true);
        m_colorPanel->show();
        m_themeList->hide();
        m_connectorPanel->hide();
        updateColorWidget();
    } else if (sender() == m_connectorTabButton) {
        m_connectorTabButton->setChecked(true);
        m_themeList->hide();
        m_colorPanel->hide();
        m_connectorPanel->show();
    } else if (sender() == m_themeTabButton) {
        m_themeTabButton->setChecked(true);
        m_themeList->show();
        m_connectorPanel->hide();
        updateThemeWidget();
    }
    adjustSize();
}

// deleteLater keeps a row alive until control returns to the event loop, so it is first taken out
// of the layout and hidden; otherwise old rows could show beside the new ones. Emptying the list
// at once keeps later code from reaching rows about to be deleted.
void ThemeWidget::clearColorButtonList()
{
    for (ThemeColorButton *button : qAsConst(m_colorButtons)) {
        m_colorLayout->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    m_colorButtons.clear();
}

void ThemeWidget::updateColorWidget()
{
    clearColorButtonList();
    m_colorSpacer->setFixedHeight(20);
    const QStringList names = themeNames();
    const QList<TLDocument::GanttThemeColor> &themes = defaultThemes();
    // Name, preview and colour id of a row all come from the same i. themes.value(i) yields a
    // default-constructed theme if the list is shorter than eight, where at(i) would be out of
    // range. The previews come from the default themes, not from the current document.
    for (int i = 0; i < 8; ++i) {
        auto *row = new ThemeColorButton(m_colorPanel);
        row->setText(names.at(i));
        row->setColorPixmap(generateColorThemeIcon(themes.value(i)));
        row->setColorID(i);
        m_colorLayout->addWidget(row);
        m_colorButtons.append(row);
        connect(row, &QToolButton::clicked, this, &ThemeWidget::colorButtonClicked);
        connect(row, &ThemeBaseButton::enterItem, this, &ThemeWidget::enterColor);
        connect(row, &ThemeBaseButton::leaveItem, this, &ThemeWidget::clearThemePreview);
    }
    m_colorPanel->setMinimumHeight(300);
    // The rows are new, so the current theme has to be marked again.
    recheckColorButtons();
}

// Sets the state of each row, not just the chosen one, which also corrects whatever a click has
// toggled. An m_themeIndex of 3 checks the fourth row; an index without a row checks none. With no
// document, row 0 is checked.
void ThemeWidget::recheckColorButtons()
{
    const TLDocument *doc = document();
    const int index = doc ? doc->m_themeIndex : 0;
    for (ThemeColorButton *row : qAsConst(m_colorButtons))
        row->setChecked(row->getColorID() == index);
}

// The clicked row's position in m_colorButtons becomes the theme index, so the list must stay in
// theme order. indexOf gives -1 when the sender is not a listed row, and the document is then left
// alone. The rows are rechecked in either case.
void ThemeWidget::colorButtonClicked()
{
    const int index = m_colorButtons.indexOf(static_cast<ThemeColorButton *>(sender()));
    TLDocument *doc = document();
    if (doc && index >= 0) {
        TLUndoStep step(doc, UndoName::DocumentChange, UndoKind::ThemeIndex);
        // Must come before the assignment: saved afterwards, the old index would already be lost
        // and undo could not bring it back.
        step.saveThemeIndex(doc->m_themeIndex);
        doc->m_themeIndex = index;
        step.commit(TLChange::Look);
    }
    recheckColorButtons();
}

void ThemeWidget::updateConnectorWidget()
{
    const TLDocument *doc = document();
    if (!doc)
        return;
    // The blockers last until the method returns. Without them, setValue would run lineWidth and
    // roundingSize, which would write the values back and mark the document modified merely for
    // being shown.
    const QSignalBlocker type(m_lineTypeBox);
    const QSignalBlocker width(m_lineWidthBox);
    const QSignalBlocker rounding(m_roundingBox);
    // A stored index past the last entry selects nothing: with 23 entries, 22 selects the last one
    // and 23 gives -1, an empty box.
    m_lineTypeBox->setCurrentIndex(doc->getLineindex() < m_lineTypeBox->count() ? doc->getLineindex() : -1);
    m_lineColorButton->updateColorSelect(QBrush(doc->getlineCol()));
    m_lineWidthBox->setValue(doc->getlinewidth());
    m_roundingBox->setValue(doc->getlineroundingsize());
}

// doc must not be null; the callers check that before they change anything.
void ThemeWidget::connectorChanged(TLDocument *doc) { doc->markModified(TLChange::Look); }

void ThemeWidget::connectorlinePattern(int position)
{
    if (TLDocument *doc = document()) {
        doc->setLineindex(position);
        connectorChanged(doc);
    }
}

void ThemeWidget::lineWidth(double width)
{
    if (TLDocument *doc = document()) {
        doc->setlinewidth(width);
        connectorChanged(doc);
    }
}

void ThemeWidget::roundingSize(double size)
{
    if (TLDocument *doc = document()) {
        doc->setlineroudingsize(size);
        connectorChanged(doc);
    }
}

void ThemeWidget::ConnectorColorItemClicked(Ribbon::RibbonGalleryItem *item)
{
    TLDocument *doc = document();
    if (!doc)
        return;
    // m_mainWindow needs no check of its own, because document() returns a document only when the
    // host is set.
    const QColor color = m_mainWindow->galleryItemColor(item);
    if (color.isValid()) {
        m_lineColorMenu->hide();
        m_lineColorButton->updateColorSelect(QBrush(color));
        doc->setLineCol(color);
        // name() gives the colour as #rrggbb, so an alpha value is not recorded there.
        TLDocument::s_config.insertShapeColor(color.name());
        m_mainWindow->edited(ViewChange::Colors);
    }
    connectorChanged(doc);
}

void ThemeWidget::connectorMoreColor()
{
    TLDocument *doc = document();
    if (!doc)
        return;
    bool accepted = false;
    // The dialog starts from the host's fill colour, and an accepted colour is given back to the
    // host as well as to the line. The accepted flag decides, so a cancelled dialog changes
    // nothing.
    const QColor color = ColorDialog::chooseColor(m_mainWindow->fillColor(), this, &accepted);
    if (!accepted)
        return;
    m_mainWindow->setFillColor(color);
    m_lineColorButton->updateColorSelect(QBrush(color));
    doc->setLineCol(color);
    connectorChanged(doc);
}

// Takes row 0 until the list is empty, which avoids indexes that shift as rows go. takeItem passes
// ownership to the caller, so the item has to be deleted here; the tile is a separate widget and
// is released separately.
void ThemeWidget::clearThemeWidget()
{
    while (m_themeList->count() > 0) {
        QListWidgetItem *item = m_themeList->item(0);
        if (QWidget *tile = m_themeList->itemWidget(item)) {
            m_themeList->removeItemWidget(item);
            tile->deleteLater();
        }
        delete m_themeList->takeItem(0);
    }
}

void ThemeWidget::updateThemeWidget()
{
    clearThemeWidget();
    auto *tiles = new QButtonGroup(m_themeList);
    tiles->setExclusive(true);
    const QPixmap picture = generateThemeIcon();
    for (int i = 0; i < 10; ++i) {
        auto *tile = new ThemeButton(m_themeList);
        // Replaces the size that the ThemeButton constructor may have set, so that the tile, the
        // item's size hint and the 115 by 98 picture agree.
        tile->setFixedSize(115, 98);
        tile->setIcon(picture);
        tile->setThemeID(i);
        // Creating the item with the list as parent also appends it, which setItemWidget needs.
        auto *item = new QListWidgetItem(m_themeList);
        item->setSizeHint(QSize(115, 98));
        m_themeList->setItemWidget(item, tile);
        tiles->addButton(tile, i);
    }
    connect(tiles, &QButtonGroup::idClicked, this, &ThemeWidget::setTheme);
    m_themeList->setMinimumHeight(qMax(52 * 10, 400));
}

// Outlines a strip from y = 61 to 68 whose two ends run down to points at y = 77. The coordinates
// belong to the 115 by 98 picture of generateThemeIcon, so the path and that picture have to
// change together.
QPainterPath ThemeWidget::drawParentGanttPath()
{
    QPainterPath path;
    path.moveTo(67, 61);
    path.lineTo(104, 61);
    path.lineTo(104, 77);
    path.lineTo(100, 68);
    path.lineTo(71, 68);
    path.lineTo(67, 77);
    path.closeSubpath();
    return path;
}

QPixmap ThemeWidget::generateThemeIcon()
{
    QPixmap picture(115, 98);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(Qt::gray);
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::MiterJoin);
    const QRectF bar(14, 17, 51, 16);
    const QPainterPath summary = drawParentGanttPath();
    // The solid fill comes first because the hatched brush used below paints only its lines; the
    // grey shows between them.
    painter.fillRect(bar, QColor(0xc4, 0xc4, 0xc4));
    painter.fillPath(summary, QColor(0xc4, 0xc4, 0xc4));
    painter.setPen(pen);
    painter.setBrush(QBrush(QColor(0xe2, 0xe2, 0xe2), Qt::FDiagPattern));
    painter.drawRect(bar);
    painter.drawPath(summary);
    painter.setBrush(QColor(0xA0, 0xA0, 0xA0));
    painter.drawRect(QRectF(14, 22, 22, 6));
    painter.drawRect(QRectF(67, 68, 22, 4));
    TLLineFormat link;
    TLColor grey = TLColor::defaultColor();
    grey.setColor(QColor(0xA0, 0xA0, 0xA0));
    link.m_fill.setSolidColor(grey);
    link.m_width = 1.0f;
    link.m_tail.set(2, 4);
    TLPath path;
    // The link leaves the first bar at its right edge, x = 14 + 51 = 65, near mid-height, turns
    // down at x = 86, about the middle of the summary, and stops at y = 60, just above its top at
    // 61.
    path.moveTo(QPointF(65, 25));
    path.lineTo(86, 25);
    path.lineTo(86, 60);
    link.drawPath(path, painter, QRectF(), 1.0, 1.2, nullptr, false);
    return picture;
}

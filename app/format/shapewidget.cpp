/*
 * Lets the user pick a hatch and a foreground colour from drop-down galleries, and switch the
 * critical and delayed highlights of the current document. The constructor builds the controls,
 * connects them to the slots and fills the hatch gallery last. A gallery click changes m_fill or
 * m_foreColor, refreshes the matching button and emits hatchChanged. The two check boxes meet in
 * switchHighlight, which changes the document and repaints the chart. Gallery positions and hatch
 * style numbers differ, so updateHatchType and hatchTypeItemClicked convert between them and have
 * to agree.
 */
#include "format/shapewidget.h"

#include "format/formathost.h"
#include "format/layoutmenu.h"
#include "widgets/colordialog.h"
#include "widgets/stylebutton.h"
#include "widgets/stylesheets.h"

#include "ribbonkit/ribbongallery.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"
#include "ribbonkit/slider.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "format/tlcolor.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The returned row has no parent until the caller's addLayout takes it over, while the label
// belongs to the owner from the start. A null control leaves just caption and stretch, as for the
// headings above the slider rows; a labelWidth of 0 keeps the label's natural width.
QLayout *captionRow(QWidget *owner, const QString &caption, QWidget *control, int labelWidth = 0)
{
    auto *row = new QHBoxLayout;
    auto *label = new QLabel(caption, owner);
    if (labelWidth > 0)
        label->setMinimumWidth(labelWidth);
    row->addWidget(label);
    row->addStretch();
    if (control)
        row->addWidget(control);
    return row;
}

} // namespace

ShapeWidget::ShapeWidget(QWidget *parent, FormatHost *mainWindow)
    : QWidget(parent)
    , m_mainWindow(mainWindow)
{
    // Without a host the control pointers stay null, which is why updateHatchType and
    // initializeShapeWidget test them and switchHighlight leaves before it touches a box.
    if (!m_mainWindow)
        return;
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setPalette(QPalette(QColor(245, 245, 245)));
    setFocusPolicy(Qt::NoFocus);

    m_hatchButton = new StyleButton(this);
    m_hatchButton->setStyleType(StyleButton::ColorSwatch);
    m_hatchButton->setFixedSize(52, 23);
    m_hatchButton->setPopupMode(QToolButton::InstantPopup);
    m_hatchButton->updateSelectTLStyle(m_fill);
    m_hatchGroup = Ribbon::RibbonGalleryGroup::createGalleryGroup(this);
    m_hatchGroup->setSize(QSize(46, 46));
    // Created without a parent; the layout handed to the menu below carries it onto the menu's
    // panel.
    m_hatchGallery = new Ribbon::RibbonGallery;
    m_hatchGallery->setGalleryGroup(m_hatchGroup);
    m_hatchGallery->setBaseSize(232, 368);
    m_hatchGallery->setFixedSize(232, 368);
    m_hatchGallery->setLabelsVisible(true);
    m_hatchGallery->setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_hatchMenu = new LayoutMenu(this);
    auto *hatchLayout = new QVBoxLayout;
    hatchLayout->addWidget(m_hatchGallery);
    m_hatchMenu->setLayout(hatchLayout);
    m_hatchButton->setMenu(m_hatchMenu);
    connect(m_hatchGallery, &Ribbon::RibbonGallery::itemClicked, this, &ShapeWidget::hatchTypeItemClicked);

    m_foreButton = new StyleButton(this);
    m_foreButton->setStyleType(StyleButton::FramedSwatch);
    m_foreButton->setFixedSize(52, 23);
    m_foreButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_foreButton->setPopupMode(QToolButton::InstantPopup);
    QPushButton *more = nullptr;
    // The gallery and the "more colours" button come back through the two pointer arguments, so
    // both can be connected below.
    m_foreMenu = LayoutMenu::createColorMenu(this, tr("More Colors"), &m_foreGallery, &more);
    if (Ribbon::RibbonGalleryGroup *colors = m_mainWindow->colorPanel())
        m_foreGallery->setGalleryGroup(colors);
    m_foreGallery->setMiniHeight();
    m_foreButton->setMenu(m_foreMenu);
    connect(m_foreGallery, &Ribbon::RibbonGallery::itemClicked, this, &ShapeWidget::fHatchColorItemClicked);
    connect(more, &QPushButton::clicked, this, &ShapeWidget::foreMoreFillColor);

    m_criticalBox = new QCheckBox(this);
    m_delayedBox = new QCheckBox(this);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    auto *rows = new QVBoxLayout;
    rows->setSpacing(20);
    rows->addLayout(captionRow(this, tr("Hatch:"), m_hatchButton));
    rows->addLayout(captionRow(this, tr("Foreground:"), m_foreButton));
    rows->addLayout(captionRow(this, tr("Critical Path"), m_criticalBox, 77));
    rows->addLayout(captionRow(this, tr("Display Delay Tasks"), m_delayedBox, 77));
    rows->addLayout(captionRow(this, tr("Shade/Tint:"), nullptr));
    rows->addLayout(sliderRow(m_shadeSlider, m_shadeBox));
    rows->addLayout(captionRow(this, tr("Transparency:"), nullptr));
    rows->addLayout(sliderRow(m_transparencySlider, m_transparencyBox));
    outer->addLayout(rows);
    outer->addStretch();
    // clicked follows the user's clicks and not setChecked, so unchecking a box from code never
    // runs these slots.
    connect(m_criticalBox, &QCheckBox::clicked, this, &ShapeWidget::CriticalClicked);
    connect(m_delayedBox, &QCheckBox::clicked, this, &ShapeWidget::DelayedClicked);

    m_foreColor = QColor(Qt::black);
    m_foreButton->updateColorSelect(QBrush(m_foreColor));
    updateHatchType();
}

ShapeWidget::~ShapeWidget() = default;

// Stores the new controls in the caller's members through the reference parameters. Both get the
// same range and the same start value before they are connected, so they agree from the beginning.
QLayout *ShapeWidget::sliderRow(Ribbon::Slider *&slider, QSpinBox *&box)
{
    slider = new Ribbon::Slider(Qt::Horizontal, this);
    slider->setMinimumWidth(156);
    slider->setRange(0, 100);
    slider->setPageStep(1);
    slider->setValue(50);
    box = new QSpinBox(this);
    box->setFixedSize(63, 23);
    box->setRange(0, 100);
    box->setSingleStep(1);
    box->setValue(50);
    box->setSuffix(QStringLiteral("%"));
    box->setStyleSheet(StyleSheets::spinBox());
    // The two show one value: a slider and a number that disagree would mislead.
    connect(slider, &QSlider::valueChanged, box, &QSpinBox::setValue);
    // The two connections do not loop: setValue with the value already held emits nothing. Moving
    // the slider to 30 sets the box to 30, and the box's answer finds the slider at 30 already.
    connect(box, qOverload<int>(&QSpinBox::valueChanged), slider, &QSlider::setValue);
    auto *row = new QHBoxLayout;
    row->addWidget(slider);
    row->addStretch();
    row->addWidget(box);
    return row;
}

void ShapeWidget::updateHatchType()
{
    if (!m_hatchGroup)
        return;
    // Starting from an empty group makes an item's index equal its place in the loop, which the
    // click handler relies on.
    m_hatchGroup->clear();
    const int count = s_hatchStyles + TLPaint::s_patterns.size();
    for (int i = 0; i < count; ++i) {
        QPixmap picture(40, 40);
        picture.fill(Qt::white);
        if (m_fill.m_type == TLPaint::HatchFill) {
            // A copy takes the style under trial, so m_fill keeps the chosen one.
            TLPaint sample(m_fill);
            // Style numbers jump after the 15 fixed styles: items 0 to 14 are styles 0 to 14, item
            // 15 is style 101 and item 16 is style 102.
            sample.m_hatchStyle = qint16(i < s_hatchStyles ? i : 101 + i - s_hatchStyles);
            QPainter painter(&picture);
            sample.fillRect(QRectF(0, 0, 40, 40), painter);
        }
        m_hatchGroup->addItem(QString(), picture);
    }
    const int style = m_fill.m_hatchStyle;
    // The way back from style to item: style 103 checks item 15 + 103 - 101 = 17.
    m_hatchGallery->setCheckedIndex(style >= 101 ? s_hatchStyles + style - 101 : style);
}

void ShapeWidget::hatchTypeItemClicked(Ribbon::RibbonGalleryItem *item)
{
    if (!item)
        return;
    const int index = item->getIndex();
    if (m_fill.m_type == TLPaint::HatchFill) {
        // The same conversion as in updateHatchType; a change to one has to be made in both.
        m_fill.m_hatchStyle = qint16(index < s_hatchStyles ? index : 101 + index - s_hatchStyles);
        m_hatchButton->updateSelectTLStyle(m_fill);
    }
    if (!m_settingShade)
        emit hatchChanged(HatchPattern, false);
    m_hatchGallery->setCheckedItem(item);
}

void ShapeWidget::fHatchColorItemClicked(Ribbon::RibbonGalleryItem *item)
{
    // A null host yields an invalid colour, so the check below also covers the later uses of
    // m_mainWindow. An item without a valid colour changes nothing and leaves the menu open.
    QColor colour = m_mainWindow ? m_mainWindow->galleryItemColor(item) : QColor();
    if (!colour.isValid())
        return;
    m_foreMenu->close();
    // Percent of transparency becomes alpha: 0 gives 255, 20 gives 255 - 51 = 204 and 100 gives 0.
    colour.setAlpha(qBound(0, qRound(255 - 2.55 * m_transparencyBox->value()), 255));
    m_foreColor = colour;
    m_foreButton->updateColorSelect(QBrush(colour));
    {
        // Lighter colours sit towards the tint end, darker towards the shade end.
        m_settingShade = true;
        // With both signals blocked neither control can pass its value to the other, so each is
        // set here. Black gives 0, pure red 50 and white 100.
        const QSignalBlocker sliderQuiet(m_shadeSlider);
        const QSignalBlocker boxQuiet(m_shadeBox);
        const int amount = qRound(colour.lightnessF() * 100);
        m_shadeSlider->setValue(amount);
        m_shadeBox->setValue(amount);
        m_settingShade = false;
    }
    updateHatchType();
    emit hatchChanged(ForegroundColor, false);
    m_mainWindow->edited(ViewChange::Colors);
}

void ShapeWidget::foreMoreFillColor()
{
    if (!m_mainWindow)
        return;
    // This flag, not the returned colour, tells a cancelled dialog, which leaves the host's font
    // colour and the button as they were.
    bool accepted = false;
    const QColor colour = ColorDialog::chooseColor(m_mainWindow->fontColor(), this, &accepted);
    if (!accepted)
        return;
    m_mainWindow->setFontColor(colour);
    m_foreColor = colour;
    m_foreButton->updateColorSelect(QBrush(colour));
}

void ShapeWidget::initializeShapeWidget()
{
    if (m_criticalBox)
        m_criticalBox->setChecked(false);
    if (m_delayedBox)
        m_delayedBox->setChecked(false);
}

// Runs after the click has already toggled the box, so isChecked is the new state. A highlight
// that is shown and whose box is now unchecked is cleared; otherwise this highlight is set and the
// other one cleared, which keeps the two exclusive.
void ShapeWidget::switchHighlight(bool critical)
{
    TLDocument *doc = m_mainWindow ? m_mainWindow->currentDocument() : nullptr;
    if (!doc)
        return;
    QCheckBox *box = critical ? m_criticalBox : m_delayedBox;
    QCheckBox *other = critical ? m_delayedBox : m_criticalBox;
    const bool shown = critical ? doc->m_showCritical : doc->m_showDelayed;
    if (shown && !box->isChecked()) {
        if (critical)
            doc->clearShowCritical();
        else
            doc->clearShowDelayed();
    } else {
        if (critical) {
            doc->setShowCritical();
            doc->clearShowDelayed();
        } else {
            doc->setShowDelayed();
            doc->clearShowCritical();
        }
        // Brings the other box in line with the document without running its slot, since
        // setChecked emits no clicked.
        other->setChecked(false);
    }
    m_mainWindow->repaintChart();
}

void ShapeWidget::CriticalClicked() { switchHighlight(true); }

void ShapeWidget::DelayedClicked() { switchHighlight(false); }

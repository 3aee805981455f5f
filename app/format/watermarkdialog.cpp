/*
 * Lets the user choose between no watermark, a picture and a text, numbered 0, 1 and 2 in the
 * watermark's Type and in updateUi. initDialog copies the current document's watermark into
 * m_watermark and from there into the controls. updateUi and the radio button slots enable the
 * area that belongs to the chosen kind. applyWatermark takes the reverse path, from the controls
 * into m_watermark and then into the document as one undo step. The host may be null, and the
 * document is looked up again each time it is needed.
 */
#include "format/watermarkdialog.h"

#include "format/formathost.h"
#include "ribbonkit/officepopupmenu.h"
#include "ribbonkit/ribbongallery.h"
#include "widgets/checkbox.h"
#include "widgets/colorbutton.h"
#include "widgets/colordialog.h"
#include "widgets/dialogseam.h"
#include "widgets/kitbridge.h"
#include "widgets/stylebutton.h"
#include "widgets/stylesheets.h"

#include "document/taskaction.h"
#include "document/taskedits.h"
#include "document/tldocument.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// Shown on the colour button until a watermark is loaded, and again whenever updateUi selects kind
// 0 or 1.
const QColor kStandardGray(220, 220, 220);

// Keeps the style's side margins but drops the top one, so an area sits close under the radio
// button it belongs to.
QGridLayout *areaGrid(QWidget *area)
{
    auto *grid = new QGridLayout(area);
    grid->setSpacing(6);
    const QMargins m = grid->contentsMargins();
    grid->setContentsMargins(m.left(), 0, m.right(), 5);
    return grid;
}

// The picture and text areas have separate grids. The shared minimum width lines up their second
// columns as long as no caption needs more than 51 pixels.
QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setMinimumWidth(51);
    return label;
}

} // namespace

WaterMarkDialog::WaterMarkDialog(QWidget *parent)
    : Dialog(parent)
    , m_mainWindow(FormatHost::of(parent))
{
    StyleSheets::initResources();
    setWindowIcon(QIcon(FormatHost::picturePath(QStringLiteral("skin"), QStringLiteral("option.png"))));
    // The controls must exist before initDialog writes to them. m_mainWindow is already set by
    // then, which the colour gallery's setup depends on.
    CreateWaterMarkUI();
    initDialog();
}

WaterMarkDialog::~WaterMarkDialog() = default;

void WaterMarkDialog::CreateWaterMarkUI()
{
    // Radio buttons with the same parent exclude each other. These three have the dialog as
    // parent, while the Horizontal and Diagonal pair has m_textArea, so the two choices don't
    // disturb one another.
    m_noRadioBtn = new QRadioButton(tr("No watermark"), this);
    m_noRadioBtn->setObjectName(QStringLiteral("noRadioBtn"));
    m_noRadioBtn->setChecked(true);
    m_picRadioBtn = new QRadioButton(tr("Picture watermark"), this);
    m_picRadioBtn->setObjectName(QStringLiteral("picRadioBtn"));
    m_textRadioBtn = new QRadioButton(tr("Text watermark"), this);
    m_textRadioBtn->setObjectName(QStringLiteral("textRadioBtn"));

    // Picture area.
    m_picArea = new QWidget(this);
    // Both areas start disabled to match the checked "No watermark" button. Without a document,
    // initDialog returns before updateUi, and the dialog stays in this state.
    m_picArea->setEnabled(false);
    QGridLayout *pic = areaGrid(m_picArea);
    m_selPicureBtn = new QPushButton(tr("Select picture..."), m_picArea);
    m_selPicureBtn->setObjectName(QStringLiteral("selPicureBtn"));
    m_selPicureBtn->setFixedHeight(23);
    m_selPicureBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_selPicureBtn->setStyleSheet(QStringLiteral(
        "QPushButton::menu-indicator{image: none;}QPushButton{background: #FFFFFF; border: 1px solid rgb(1,127,255); "
        "border-radius: 3px;}QPushButton:hover{background: rgb(1,127,255); color: #FFFFFF;}"
        "QPushButton:!enabled{border: 1px solid #DCDEE2;}"));
    auto *picFiller = new QWidget(m_picArea);
    picFiller->setFixedHeight(23);
    pic->addWidget(m_selPicureBtn, 0, 0, 1, 2);
    pic->addWidget(picFiller, 0, 2);
    pic->addWidget(caption(tr("Scale:"), m_picArea), 1, 0);
    m_scaleBox = new QComboBox(m_picArea);
    m_scaleBox->setEditable(true);
    m_scaleBox->setFixedSize(100, 23);
    // "Auto" has to stay first, because initDialog and applyWatermark both refer to it by index 0.
    m_scaleBox->addItems({ tr("Auto"), QStringLiteral("500%"), QStringLiteral("200%"), QStringLiteral("150%"),
        QStringLiteral("100%"), QStringLiteral("50%") });
    pic->addWidget(m_scaleBox, 1, 1);
    m_grayBox = new CheckBox(tr("Gray"), m_picArea);
    m_grayBox->setMinimumWidth(120);
    m_grayBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pic->addWidget(m_grayBox, 1, 2);

    // Text area.
    m_textArea = new QWidget(this);
    m_textArea->setEnabled(false);
    m_textArea->setMinimumHeight(160);
    QGridLayout *text = areaGrid(m_textArea);
    QLabel *textLabel = caption(tr("Text:"), m_textArea);
    textLabel->setFixedWidth(51);
    text->addWidget(textLabel, 0, 0);
    m_textBox = new QComboBox(m_textArea);
    m_textBox->setEditable(true);
    m_textBox->setFixedHeight(23);
    m_textBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_textBox->addItems({ tr("ASAP"), tr("CONFIDENTIAL"), tr("COPY"), tr("DONOTCOPY"), tr("DRAFT"), tr("ORIGINAL"),
        tr("PERSONAL"), tr("SAMPLE"), tr("TOPSECREF"), tr("URGENT") });
    text->addWidget(m_textBox, 0, 1, 1, 2);
    text->addWidget(caption(tr("Font"), m_textArea), 1, 0);
    m_fontBox = new QFontComboBox(m_textArea);
    m_fontBox->setFixedHeight(23);
    m_fontBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_fontBox->setMaxVisibleItems(18);
    text->addWidget(m_fontBox, 1, 1, 1, 2);
    text->addWidget(caption(tr("Size"), m_textArea), 2, 0);
    m_sizeBox = new QComboBox(m_textArea);
    m_sizeBox->setEditable(true);
    m_sizeBox->setMinimumWidth(99);
    m_sizeBox->setFixedHeight(23);
    m_sizeBox->setMaxVisibleItems(15);
    // Unlike the scale, this entry is recognised by its translated text, so applyWatermark must
    // compare with the same string.
    m_sizeBox->addItem(tr("Auto"));
    for (int size : { 36, 40, 48, 60, 72, 96, 105, 120, 144, 168, 220, 260, 300, 360 })
        m_sizeBox->addItem(QString::number(size));
    text->addWidget(m_sizeBox, 2, 1);
    auto *sizeFiller = new QWidget(m_textArea);
    sizeFiller->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    text->addWidget(sizeFiller, 2, 2);
    text->addWidget(caption(tr("Color:"), m_textArea), 3, 0);
    m_colorButton = new StyleButton(m_textArea);
    m_colorButton->setStyleType(StyleButton::FramedSwatch);
    m_colorButton->setMinimumSize(99, 23);
    m_colorButton->setMaximumHeight(23);
    m_colorButton->setToolTip(tr("Select color"));
    // A click opens the attached menu directly, so the button needs no clicked handler of its own.
    m_colorButton->setPopupMode(QToolButton::InstantPopup);
    text->addWidget(m_colorButton, 3, 1);
    m_semitransparentBox = new CheckBox(tr("Semitransparent"), m_textArea);
    m_semitransparentBox->setMinimumWidth(120);
    text->addWidget(m_semitransparentBox, 3, 2);
    text->addWidget(caption(tr("Layout"), m_textArea), 4, 0);
    m_horizontalRadio = new QRadioButton(tr("Horizontal"), m_textArea);
    m_diagonalRadio = new QRadioButton(tr("Diagonal"), m_textArea);
    m_diagonalRadio->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    text->addWidget(m_horizontalRadio, 4, 1);
    text->addWidget(m_diagonalRadio, 4, 2);

    // The colour pop-up: the shared colour gallery and "more Colors".
    m_colorMenu = Ribbon::OfficePopupMenu::createPopupMenu(this);
    auto *popup = new QWidget(m_colorMenu);
    auto *popupLayout = new QVBoxLayout(popup);
    popupLayout->setSpacing(0);
    popupLayout->setContentsMargins(0, 15, 0, 15);
    auto *galleryRow = new QHBoxLayout;
    galleryRow->setSpacing(0);
    galleryRow->setContentsMargins(15, 0, 15, 0);
    m_colorGallery = new Ribbon::RibbonGallery(popup);
    m_colorGallery->setFixedSize(211, 169);
    m_colorGallery->setLabelsVisible(true);
    m_colorGallery->setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The gallery shows the host's own colour group, and a click is later turned into a colour by
    // the same host. Without a host no group is set.
    if (m_mainWindow && m_mainWindow->colorPanel())
        m_colorGallery->setGalleryGroup(m_mainWindow->colorPanel());
    galleryRow->addWidget(m_colorGallery);
    popupLayout->addLayout(galleryRow);
    popupLayout->addSpacing(5);
    auto *more = new ColorButton(
        popup, tr("more Colors"), KitBridge::picturePath(QStringLiteral("home"), QStringLiteral("moreColor.png")), 15);
    popupLayout->addWidget(more);
    m_colorMenu->addWidget(popup);
    m_colorButton->setMenu(m_colorMenu);
    connect(m_colorGallery, &Ribbon::RibbonGallery::itemClicked, this, &WaterMarkDialog::colorItemClicked);
    connect(more, &QPushButton::clicked, this, &WaterMarkDialog::moreColor);

    m_buttonBox = new QDialogButtonBox(Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setCenterButtons(false);
    m_buttonBox->setContentsMargins(0, 0, 0, 0);
    if (auto *boxLayout = m_buttonBox->layout())
        boxLayout->setSpacing(15);
    // The roles decide which signals the box emits: AcceptRole gives accepted and RejectRole gives
    // rejected, while ApplyRole has only the general clicked signal.
    QPushButton *ok = m_buttonBox->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    QPushButton *apply = m_buttonBox->addButton(tr("Apply"), QDialogButtonBox::ApplyRole);
    QPushButton *cancel = m_buttonBox->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    for (QPushButton *button : { ok, apply, cancel })
        button->setFixedSize(75, 27);
    ok->setStyleSheet(StyleSheets::dialogButton());
    apply->setStyleSheet(StyleSheets::dialogButton());
    cancel->setStyleSheet(QStringLiteral("QPushButton{background-color: #D5D7DB; color: #000000; border-radius: 3px;}"
                                         "QPushButton:hover{background-color: #C5C6C9;}"));

    auto *layout = new QVBoxLayout;
    layout->setSpacing(10);
    layout->setContentsMargins(15, 30, 15, 10);
    layout->addWidget(m_noRadioBtn);
    layout->addWidget(m_picRadioBtn);
    layout->addWidget(m_picArea);
    layout->addWidget(m_textRadioBtn);
    layout->addWidget(m_textArea);
    layout->addWidget(m_buttonBox);
    setLayout(layout);

    // clicked follows a user's action and not a setChecked call, so updateUi can check these
    // buttons without running the slots again.
    connect(m_noRadioBtn, &QRadioButton::clicked, this, &WaterMarkDialog::on_noRadioBtn_clicked);
    connect(m_picRadioBtn, &QRadioButton::clicked, this, &WaterMarkDialog::on_picRadioBtn_clicked);
    connect(m_textRadioBtn, &QRadioButton::clicked, this, &WaterMarkDialog::on_textRadioBtn_clicked);
    connect(m_selPicureBtn, &QPushButton::released, this, &WaterMarkDialog::on_selPicureBtn_released);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &WaterMarkDialog::on_buttonBox_clicked);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &WaterMarkDialog::watermark_accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The button itself holds the chosen colour. There is no separate field, so what it shows is what
// applyWatermark stores for a text watermark.
QColor WaterMarkDialog::buttonColor() const { return m_colorButton->colorBrush().color(); }

void WaterMarkDialog::setButtonColor(const QColor &color) { m_colorButton->updateColorSelect(QBrush(color)); }

void WaterMarkDialog::initDialog()
{
    setButtonColor(kStandardGray);
    TLDocument *doc = m_mainWindow ? m_mainWindow->currentDocument() : nullptr;
    if (!doc)
        return;
    // From here on the dialog works on its own copy, and the document stays as it is until
    // applyWatermark runs.
    m_watermark.assign(doc->m_watermark);
    m_grayBox->setChecked(m_watermark.Gray);
    // Zoom is a factor and the box shows percent, so 1.5 appears as "150%". The value -1 stands
    // for "Auto".
    if (m_watermark.Zoom == -1.0)
        m_scaleBox->setCurrentIndex(0);
    else
        m_scaleBox->setEditText(QString::number(m_watermark.Zoom * 100, 'g', 6) + QLatin1Char('%'));
    // An empty text is shown as "ASAP", so the box starts with something usable for a document
    // that has no watermark text.
    m_textBox->setEditText(m_watermark.Text.isEmpty() ? tr("ASAP") : m_watermark.Text);
    m_fontBox->setCurrentFont(QFont(m_watermark.FontName));
    // A size of -1 stands for "Auto"; other sizes appear as plain numbers.
    m_sizeBox->setEditText(m_watermark.FontSize == -1 ? tr("Auto") : QString::number(m_watermark.FontSize));
    setButtonColor(m_watermark.Color);
    // The check box has two states only. A stored 200 shows as checked, and applying a text
    // watermark then writes 128.
    m_semitransparentBox->setChecked(m_watermark.Transparency != 255);
    if (m_watermark.Mode == 1)
        m_diagonalRadio->setChecked(true);
    else
        m_horizontalRadio->setChecked(true);
    // Comes last because updateUi puts the colour button back to grey for kinds 0 and 1, replacing
    // the colour set above.
    updateUi(m_watermark.Type);
}

// Checking one of the three kind buttons unchecks the others. The text case leaves the colour
// button alone, while the other two reset it to grey. An unknown kind changes nothing.
void WaterMarkDialog::updateUi(int kind)
{
    switch (kind) {
    case 2:
        m_textRadioBtn->setChecked(true);
        m_picArea->setEnabled(false);
        m_textArea->setEnabled(true);
        break;
    case 1:
        m_picRadioBtn->setChecked(true);
        setButtonColor(kStandardGray);
        m_picArea->setEnabled(true);
        m_textArea->setEnabled(false);
        break;
    case 0:
        m_noRadioBtn->setChecked(true);
        setButtonColor(kStandardGray);
        m_picArea->setEnabled(false);
        m_textArea->setEnabled(false);
        break;
    default:
        break;
    }
}

void WaterMarkDialog::on_noRadioBtn_clicked() { updateUi(0); }

void WaterMarkDialog::on_picRadioBtn_clicked() { updateUi(1); }

// Has the same effect as updateUi(2). The colour button keeps what it shows, so after a click on
// either of the other kinds it is grey until a colour is picked.
void WaterMarkDialog::on_textRadioBtn_clicked()
{
    m_textRadioBtn->setChecked(true);
    m_picArea->setEnabled(false);
    m_textArea->setEnabled(true);
}

// Only remembers the path; the picture is handed to the watermark in applyWatermark. A cancelled
// dialog returns an empty path, which keeps an earlier choice. The dialog opens in the configured
// folder, or in the user's documents folder if none is set.
void WaterMarkDialog::on_selPicureBtn_released()
{
    QString folder = TLDocument::s_config.m_recentFiles.m_symbolFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path
        = DialogSeam::getOpenFileName(this, tr("Select Picture"), folder, tr("Watermark (*.png *.jpg *.bmp *.jpeg)"));
    if (!path.isEmpty())
        m_picturePath = path;
}

void WaterMarkDialog::colorItemClicked(Ribbon::RibbonGalleryItem *item)
{
    const QColor color = m_mainWindow ? m_mainWindow->galleryItemColor(item) : QColor();
    // The colour is invalid without a host or when the host has none for the item. The menu then
    // stays open and the button keeps its colour.
    if (!color.isValid())
        return;
    m_colorMenu->hide();
    setButtonColor(color);
    if (m_mainWindow)
        TLDocument::s_config.insertShapeColor(color.name());
}

// Also works without a host: the dialog then starts from white and the result goes to the button
// alone. With a host, the accepted colour becomes its fill colour too.
void WaterMarkDialog::moreColor()
{
    const QColor start = m_mainWindow ? m_mainWindow->fillColor() : QColor(Qt::white);
    bool accepted = false;
    const QColor color = ColorDialog::chooseColor(start, this, &accepted);
    if (!accepted)
        return;
    if (m_mainWindow)
        m_mainWindow->setFillColor(color);
    setButtonColor(color);
}

// Reads only the controls of the checked kind. The other fields of m_watermark keep their values,
// so a text applied earlier is still there after a switch to a picture.
void WaterMarkDialog::applyWatermark()
{
    TLDocument *doc = m_mainWindow ? m_mainWindow->currentDocument() : nullptr;
    if (!doc)
        return;
    if (m_noRadioBtn->isChecked()) {
        m_watermark.Type = 0;
    } else if (m_picRadioBtn->isChecked()) {
        m_watermark.Type = 1;
        // An empty path means that no new picture was picked in this dialog, and the image already
        // in m_watermark is kept.
        if (!m_picturePath.isEmpty())
            m_watermark.setImage(m_picturePath);
        if (m_scaleBox->currentIndex() == 0) {
            m_watermark.Zoom = -1.0;
        } else {
            QString scale = m_scaleBox->currentText();
            scale.remove(QLatin1Char('%'));
            m_watermark.Zoom = scale.trimmed().toDouble() * 0.01;
        }
        m_watermark.Gray = m_grayBox->isChecked();
    } else {
        m_watermark.Type = 2;
        m_watermark.Text = m_textBox->currentText();
        m_watermark.FontName = m_fontBox->currentText();
        const QString size = m_sizeBox->currentText();
        // "Auto" becomes -1 and "48" becomes 48. toInt gives 0 for text that is not a whole
        // number.
        m_watermark.FontSize = size == tr("Auto") ? -1 : size.trimmed().toInt();
        m_watermark.Color = buttonColor();
        m_watermark.Transparency = m_semitransparentBox->isChecked() ? 128 : 255;
        // 0 is horizontal and 1 diagonal, the same values that initDialog reads back.
        m_watermark.Mode = m_horizontalRadio->isChecked() ? 0 : 1;
    }
    // A watermark change is saved with the document, so it is an edit like any other: one
    // step that Undo takes back, and the document asks to be saved.
    TLUndoStep step(doc, UndoName::DocumentChange, UndoKind::Watermark);
    // Has to stand between opening the step and committing it, so that the step covers the change.
    doc->m_watermark.assign(m_watermark);
    step.commit(TLChange::Look);
}

// clicked arrives for each button of the box, so the role picks out Apply. The dialog stays open
// afterwards, and each further Apply makes a step of its own. A later Cancel only closes the
// dialog and does not take back what was applied.
void WaterMarkDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (m_buttonBox->buttonRole(button) == QDialogButtonBox::ApplyRole)
        applyWatermark();
}

void WaterMarkDialog::watermark_accept()
{
    if (TLDocument *doc = m_mainWindow ? m_mainWindow->currentDocument() : nullptr)
        doc->markModified(TLChange::Look);
    accept();
}

/*
 * Shows and edits the two labels of the active task through two parallel sets of controls built by
 * the same code. Data comes in through updateTextPageInfoPage(), which fills both sets and selects
 * the inside label. User input goes out through the editing slots, which fetch the document and
 * task with takeTask() and then send one label part through editLabel(). Two flags record which
 * label is selected, and the colour dialog shared by both sets depends on them. Until
 * setmainWindow() has supplied a host, takeTask() fails and no edit is made.
 */
#include "format/textwidget.h"

#include "format/formathost.h"
#include "format/layoutmenu.h"
#include "ribbonkit/ribbongallery.h"
#include "widgets/checkbox.h"
#include "widgets/colordialog.h"
#include "widgets/combobox.h"
#include "widgets/kitbridge.h"
#include "widgets/stylebutton.h"
#include "widgets/stylesheets.h"
#include "widgets/tlfontcombobox.h"

#include "document/taskaction.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QString fontBoxStyle()
{
    // The sheet is joined around the arrow's picture path, which is only known at run time.
    return QStringLiteral("QComboBox{border: 1px solid #DCDEE2; border-radius: 2px; background: #ffffff;}"
                          "QComboBox:hover{border: 1px solid #FFAA01; border-radius: 2px;}"
                          "QComboBox:!enabled{background-color: #EEEEEE;}QLineEdit:!enabled{background-color: #EEEEEE;}"
                          "QComboBox::drop-down{width:15px; border-top-right-radius: 2px;border-bottom-right-radius: "
                          "2px;image: url(")
        + KitBridge::picturePath(QStringLiteral("button"), QStringLiteral("down.png"))
        + QStringLiteral(");}QComboBox::drop-down:hover,QComboBox::drop-down:pressed,QComboBox::drop-down:checked"
                         "{background-color: #C4C4C4;}QComboBox QAbstractItemView{outline:0px;color: #000000;"
                         "selection-color: #000000;selection-background-color: #EEEEEE;}");
}

} // namespace

TextWidget::TextWidget(QWidget *parent)
    : QWidget(parent)
{
    StyleSheets::initResources();
    // A child widget normally lets its parent's background show through; autofill makes this one
    // paint its own white.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setPalette(QPalette(QColor(255, 255, 255)));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 10, 30, 0);
    layout->setSpacing(10);
    // Each buildGroup() call sets the member pointers of its own set. The other methods use those
    // pointers without testing them, so both calls belong in the constructor.
    layout->addLayout(buildGroup(true));
    layout->addSpacing(20);
    layout->addLayout(buildGroup(false));
    layout->addStretch();
}

TextWidget::~TextWidget() = default;

// Creates one colour menu and returns its gallery through the reference parameter. The "more
// Colors" buttons of both menus lead to the same slot, which therefore cannot tell from the signal
// which label is meant and reads m_beTextFlag instead.
LayoutMenu *TextWidget::colorPopup(Ribbon::RibbonGallery *&gallery)
{
    QPushButton *more = nullptr;
    LayoutMenu *menu = LayoutMenu::createColorMenu(this, tr("more Colors"), &gallery, &more);
    connect(more, &QPushButton::clicked, this, &TextWidget::TextmoreColor);
    return menu;
}

// Builds the controls of one label in local variables, lays them out, then stores them in the
// members of the chosen set and connects that set's slots. A control added here appears for both
// labels, but it also needs a member in each branch and a place in groupControls() to be enabled
// and disabled with the rest.
QLayout *TextWidget::buildGroup(bool inside)
{
    const QFont font;
    auto *group = new QVBoxLayout;
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(8);

    auto *check = new CheckBox(inside ? tr("Add text inside") : tr("Add text after"), this);
    check->setFont(font);
    auto *edit = new QLineEdit(this);
    edit->setFixedHeight(24);
    edit->setStyleSheet(StyleSheets::lineEdit());
    if (inside)
        edit->setFont(font);
    auto *caption = new QLabel(tr("Text"), this);
    caption->setFont(font);
    auto *fontBox = new TLFontComboBox(this);
    fontBox->setMaxVisibleItems(15);
    if (inside)
        fontBox->setObjectName(QStringLiteral("FontComboBox"));
    fontBox->setFixedHeight(24);
    fontBox->setSizePolicy(QSizePolicy::Expanding, inside ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    fontBox->setFocusPolicy(Qt::ClickFocus);
    fontBox->setStyleSheet(fontBoxStyle());
    fontBox->setFont(font);
    auto *styleBox = new ComboBox(this);
    styleBox->setFixedHeight(24);
    styleBox->addItems({ tr("Regular"), tr("Bold"), tr("Bold Italic"), tr("Italic") });
    styleBox->setFont(font);
    auto *sizeBox = new ComboBox(this);
    sizeBox->setFixedSize(80, 24);
    // The list skips 13, so an index cannot be turned into a size by adding 6; the size slots read
    // the text instead.
    for (int size : { 6, 7, 8, 9, 10, 11, 12, 14 })
        sizeBox->addItem(QString::number(size));
    sizeBox->setFont(font);
    auto *colorCaption = new QLabel(tr("Color:"), this);
    colorCaption->setFont(font);
    auto *colorButton = new StyleButton(this);
    colorButton->setStyleType(StyleButton::FramedSwatch);
    colorButton->setFixedSize(60, 24);
    colorButton->setSizePolicy(QSizePolicy::Expanding, inside ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    colorButton->setPopupMode(QToolButton::InstantPopup);
    colorButton->setFont(font);

    group->addWidget(check);
    group->addWidget(edit);
    group->addSpacing(6);
    group->addWidget(caption);
    group->addWidget(fontBox);
    group->addSpacing(3);
    auto *boxes = new QHBoxLayout;
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->setSpacing(0);
    boxes->addWidget(styleBox);
    boxes->addSpacing(inside ? 20 : 14);
    boxes->addWidget(sizeBox);
    group->addLayout(boxes);
    group->addSpacing(6);
    auto *colorRow = new QHBoxLayout;
    colorRow->addWidget(colorCaption);
    colorRow->addStretch();
    colorRow->addWidget(colorButton);
    group->addLayout(colorRow);

    if (inside) {
        m_iTextCheck = check;
        m_iTextEdit = edit;
        m_iFontBox = fontBox;
        m_iStyleBox = styleBox;
        m_iSizeBox = sizeBox;
        m_iColorButton = colorButton;
        // colorPopup() sets m_iColorGallery, so it must run before the gallery's itemClicked
        // signal is connected below.
        m_iColorMenu = colorPopup(m_iColorGallery);
        colorButton->setMenu(m_iColorMenu);
        // The connected check box, line edit and combo box signals report user actions.
        // setChecked(), setText() and setCurrentIndex() do not emit them, so loading a task into
        // the controls does not write it back as an edit.
        connect(check, &QCheckBox::clicked, this, &TextWidget::m_ITextRadio_cliked);
        connect(edit, &QLineEdit::editingFinished, this, &TextWidget::m_ItextEditFinish);
        connect(fontBox, &QComboBox::textActivated, this, &TextWidget::m_IFontNameSelect);
        connect(styleBox, &QComboBox::textActivated, this, &TextWidget::m_Ifontdesign);
        connect(sizeBox, QOverload<int>::of(&QComboBox::activated), this, &TextWidget::m_IfontSize);
        connect(m_iColorGallery, &Ribbon::RibbonGallery::itemClicked, this, &TextWidget::I_TextColorItemClicked);
    } else {
        m_beTextCheck = check;
        m_beTextEdit = edit;
        m_beFontBox = fontBox;
        m_beStyleBox = styleBox;
        m_beSizeBox = sizeBox;
        m_beColorButton = colorButton;
        m_beColorMenu = colorPopup(m_beColorGallery);
        colorButton->setMenu(m_beColorMenu);
        connect(check, &QCheckBox::clicked, this, &TextWidget::m_beTextRadio_cliked);
        connect(edit, &QLineEdit::editingFinished, this, &TextWidget::m_BetextEditFinish);
        connect(fontBox, &QComboBox::textActivated, this, &TextWidget::m_beFontNameSelect);
        connect(styleBox, &QComboBox::textActivated, this, &TextWidget::m_befontdesign);
        connect(sizeBox, QOverload<int>::of(&QComboBox::activated), this, &TextWidget::m_befontSize);
        connect(m_beColorGallery, &Ribbon::RibbonGallery::itemClicked, this, &TextWidget::be_TextColorItemClicked);
    }
    return group;
}

// Both galleries show the same colour group owned by the host's side. When the host has no colour
// panel yet, the host is still stored and the galleries are left as they are.
void TextWidget::setmainWindow(FormatHost *mainWindow)
{
    if (!mainWindow)
        return;
    m_mainWindow = mainWindow;
    if (Ribbon::RibbonGalleryGroup *colors = mainWindow->colorPanel()) {
        m_iColorGallery->setGalleryGroup(colors);
        m_beColorGallery->setGalleryGroup(colors);
    }
}

// The check box is not in the list: it has to stay clickable while the rest of its set is
// disabled, or the user could not switch to that label.
QList<QWidget *> TextWidget::groupControls(bool inside) const
{
    if (inside)
        return { m_iTextEdit, m_iFontBox, m_iStyleBox, m_iSizeBox, m_iColorButton };
    return { m_beTextEdit, m_beFontBox, m_beStyleBox, m_beSizeBox, m_beColorButton };
}

// Changes only what the controls show. The flags are left alone, so a caller that switches labels
// must set them itself, as the two check box slots do.
void TextWidget::updateTextPage(bool i, bool be)
{
    m_iTextCheck->setChecked(i);
    for (QWidget *w : groupControls(true))
        w->setEnabled(i);
    m_beTextCheck->setChecked(be);
    for (QWidget *w : groupControls(false))
        w->setEnabled(be);
}

void TextWidget::fillGroup(bool inside, TLTaskInfo *task)
{
    QLineEdit *edit = inside ? m_iTextEdit : m_beTextEdit;
    // setText() still emits textChanged, and setCurrentFont() below emits its own change signals;
    // both are held back while the task is loaded.
    const QSignalBlocker blockEdit(edit);
    edit->setText(inside ? task->getItext() : task->getBetext());
    (inside ? m_iColorButton : m_beColorButton)
        ->updateColorSelect(QBrush(inside ? task->getItextColor() : task->getBetextColor()));
    ComboBox *size = inside ? m_iSizeBox : m_beSizeBox;
    // findText() gives -1 for a value that is not listed, which leaves the box with no entry
    // selected. A stored size of 12 selects index 6, while 13 selects nothing. The style box below
    // behaves the same way.
    size->setCurrentIndex(size->findText(QString::number(inside ? task->getItextsize() : task->getBetextsize())));
    TLFontComboBox *font = inside ? m_iFontBox : m_beFontBox;
    const QSignalBlocker blockFont(font);
    font->setCurrentFont(QFont(inside ? task->getIfontName() : task->getBefontName()));
    ComboBox *style = inside ? m_iStyleBox : m_beStyleBox;
    style->setCurrentIndex(style->findText(inside ? task->getIfontDesign() : task->getBefontDesign()));
}

// Loads a task and always returns the selection to the inside label, whichever label was selected
// before. A null task clears and disables the two check boxes only; texts, fonts and flags keep
// their last state.
void TextWidget::updateTextPageInfoPage(TLTaskInfo *task)
{
    if (!m_mainWindow)
        return;
    if (!task) {
        m_iTextCheck->setEnabled(false);
        m_iTextCheck->setChecked(false);
        m_beTextCheck->setEnabled(false);
        m_beTextCheck->setChecked(false);
        return;
    }
    m_iTextFlag = true;
    m_iTextCheck->setEnabled(true);
    m_beTextCheck->setEnabled(true);
    m_iTextCheck->setChecked(true);
    for (QWidget *w : groupControls(true))
        w->setEnabled(true);
    // Both sets are filled, including the disabled one, so switching labels later only has to
    // enable controls and needs no reload.
    fillGroup(true, task);
    m_beTextCheck->setChecked(false);
    for (QWidget *w : groupControls(false))
        w->setEnabled(false);
    fillGroup(false, task);
    m_beTextFlag = false;
}

void TextWidget::m_ITextRadio_cliked()
{
    // Clicking a box that is already checked would uncheck it. Setting it again makes the pair act
    // like radio buttons, with one label selected after each click.
    m_iTextCheck->setChecked(true);
    m_iTextFlag = true;
    m_beTextFlag = false;
    updateTextPage(true, false);
}

void TextWidget::m_beTextRadio_cliked()
{
    m_beTextCheck->setChecked(true);
    m_iTextFlag = false;
    m_beTextFlag = true;
    updateTextPage(false, true);
}

// Looks up the document and task afresh for each edit, because either may have changed since the
// last one. On failure m_task is null, and m_document too if there is no document. Success also
// means that m_mainWindow is set, which the colour slots rely on.
bool TextWidget::takeTask()
{
    m_document = m_mainWindow ? m_mainWindow->currentDocument() : nullptr;
    m_task = m_document && m_document->m_taskCollection ? m_document->m_taskCollection->activeTask : nullptr;
    return m_document && m_task;
}

// The document announces the label's step to the views.
void TextWidget::editLabel(bool inside, TLTaskEdits::LabelPart part, const QVariant &value)
{
    // Uses the members as they stand, so every caller must have had true from takeTask() first.
    TLTaskEdits::setBarLabel(m_document, m_task, inside, part, value);
}

void TextWidget::m_ItextEditFinish()
{
    if (!takeTask())
        return;
    const QString text = m_iTextEdit->text();
    // editingFinished also arrives when the field merely loses focus. Comparing with the stored
    // text keeps an unchanged field from adding an undo step.
    if (text == m_task->getItext())
        return;
    editLabel(true, TLTaskEdits::LabelPart::Text, text);
    // The field is put back to the text read before the edit, so it ends on that text even if it
    // was refilled while the step ran. Blocking its signals keeps this from looking like new
    // input.
    const QSignalBlocker block(m_iTextEdit);
    m_iTextEdit->setText(text);
}

void TextWidget::m_BetextEditFinish()
{
    if (!takeTask())
        return;
    const QString text = m_beTextEdit->text();
    if (text == m_task->getBetext())
        return;
    editLabel(false, TLTaskEdits::LabelPart::Text, text);
    const QSignalBlocker block(m_beTextEdit);
    m_beTextEdit->setText(text);
}

void TextWidget::m_IFontNameSelect(const QString &family)
{
    // An empty family name is ignored, so the label keeps the font it has.
    if (!takeTask() || family.isEmpty())
        return;
    editLabel(true, TLTaskEdits::LabelPart::Family, family);
}

void TextWidget::m_beFontNameSelect(const QString &family)
{
    if (!takeTask() || family.isEmpty())
        return;
    editLabel(false, TLTaskEdits::LabelPart::Family, family);
}

void TextWidget::m_Ifontdesign(const QString &design)
{
    if (!takeTask() || design.isEmpty())
        return;
    editLabel(true, TLTaskEdits::LabelPart::Design, design);
}

void TextWidget::m_befontdesign(const QString &design)
{
    if (!takeTask() || design.isEmpty())
        return;
    editLabel(false, TLTaskEdits::LabelPart::Design, design);
}

void TextWidget::m_IfontSize(int index)
{
    // A negative index means that no entry is chosen, and there is then no size to read.
    if (!takeTask() || index < 0)
        return;
    // Read from the text, not the index: the last entry has index 7 but stands for size 14.
    const int size = m_iSizeBox->currentText().toInt();
    editLabel(true, TLTaskEdits::LabelPart::Size, size);
}

void TextWidget::m_befontSize(int index)
{
    if (!takeTask() || index < 0)
        return;
    const int size = m_beSizeBox->currentText().toInt();
    editLabel(false, TLTaskEdits::LabelPart::Size, size);
}

// The caller must have run takeTask() and checked the colour. The button is updated first, then
// the task, the recent colours and the views.
void TextWidget::applyColor(bool inside, const QColor &color)
{
    (inside ? m_iColorButton : m_beColorButton)->updateColorSelect(QBrush(color));
    editLabel(inside, TLTaskEdits::LabelPart::Color, color);
    // name() gives the "#rrggbb" form, so pure red is remembered as "#ff0000" and any transparency
    // is dropped from the recent colour.
    TLDocument::s_config.insertShapeColor(color.name());
    m_mainWindow->edited(ViewChange::Colors);
}

void TextWidget::I_TextColorItemClicked(Ribbon::RibbonGalleryItem *item)
{
    if (!takeTask())
        return;
    m_iColorMenu->hide();
    const QColor color = m_mainWindow->galleryItemColor(item);
    // An item that yields no valid colour closes the menu and changes nothing else.
    if (color.isValid())
        applyColor(true, color);
}

void TextWidget::be_TextColorItemClicked(Ribbon::RibbonGalleryItem *item)
{
    if (!takeTask())
        return;
    m_beColorMenu->hide();
    const QColor color = m_mainWindow->galleryItemColor(item);
    if (color.isValid())
        applyColor(false, color);
}

// Serves both menus. The label is picked from m_beTextFlag alone: false means the inside label,
// which is also the result when neither flag has been set. Cancelling the dialog leaves the host's
// fill colour and the task untouched.
void TextWidget::TextmoreColor()
{
    if (!takeTask())
        return;
    bool accepted = false;
    const QColor color = ColorDialog::chooseColor(m_mainWindow->fillColor(), this, &accepted);
    if (!accepted)
        return;
    m_mainWindow->setFillColor(color);
    // The same road as a gallery colour: one step, the recent colours and a repaint.
    applyColor(!m_beTextFlag, color);
}

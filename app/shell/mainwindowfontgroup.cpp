// The Home tab's text format group: family and size boxes with a hover preview on the
// selected rows, the style buttons and the two colour buttons. Each applied format is one
// undo step of setTextFormat; previews touch neither the document nor the undo list.
#include "shell/mainwindow.h"

#include "widgets/line.h"
#include "widgets/sizecombobox.h"
#include "widgets/stylebutton.h"
#include "widgets/stylesheets.h"
#include "widgets/tlfontcombobox.h"

#include "grid/gttreeview.h"
#include "ribbonkit/ribbongroup.h"

#include "document/tldocument.h"
#include "format/unitutil.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Binds a square button to an action, which supplies its icon, checked state and click handling.
// The tip goes on the action because a tool button copies the tip of its default action. The font
// is set on the button alone, so the action and anything else that shows it keep theirs. The
// button has no parent until the caller puts it into a layout.
QToolButton *styleButton(QAction *act, const QString &tip, const QFont &font)
{
    auto *button = new QToolButton;
    button->setDefaultAction(act);
    act->setToolTip(tip);
    button->setFont(font);
    button->setIconSize(QSize(32, 32));
    // The side is cut down to whole pixels: a scale of 1.25 gives 32.5 and so 32. Equal minimum
    // and maximum sizes keep the button square inside the expanding row.
    const int side = int(26 * UnitUtil::dpiScale96());
    button->setMinimumSize(side, side);
    button->setMaximumSize(side, side);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// Builds the boxes and buttons without parents, lays them out in two holder widgets and hands
// those to the group, which must not be null. It also fills m_fontFamilyBox, m_fontSizeBox and the
// style button members; the plus and minus slots use the size box without testing it, so this has
// to run before them.
void MainWindow::createFormatFont(Ribbon::RibbonGroup *group)
{
    const double s = UnitUtil::dpiScale96();
    // Lengths are written for scale 1.0 and truncated after scaling, so px(23) at 1.5 is 34, not
    // 35.
    const auto px = [s](int v) { return int(v * s); };

    auto *family = new TLFontComboBox;
    family->setObjectName(QStringLiteral("FontComboBox"));
    family->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    family->setFocusPolicy(Qt::ClickFocus);
    family->setMaxVisibleItems(18);
    family->setFixedSize(px(143), px(23));
    family->setStyleSheet(StyleSheets::comboBox() + QStringLiteral("QLineEdit{margin-left: 5px;}"));
    // textActivated comes only from a user's choice, so code that sets the box to show a row's
    // family formats nothing. Hovering sends the index of the list entry, and leaving the list
    // ends the preview.
    connect(family, &QComboBox::textActivated, this, &MainWindow::textFamily);
    connect(family, &TLFontComboBox::itemHovered, this, &MainWindow::textFamilyPreview);
    connect(family, &TLFontComboBox::leavePupop, this, &MainWindow::hoverLeave);
    m_fontFamilyBox = family;

    auto *size = new SizeComboBox;
    size->setObjectName(QStringLiteral("FontComboBox"));
    size->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    size->setFocusPolicy(Qt::ClickFocus);
    size->setMaxVisibleItems(18);
    size->setFixedSize(px(44), px(23));
    size->setEditable(true);
    // A typed size that is not in the list applies to the rows but is not added as a new entry.
    size->setInsertPolicy(QComboBox::NoInsert);
    size->setStyleSheet(StyleSheets::comboBox());
    for (int points : QFontDatabase::standardSizes())
        size->addItem(QString::number(points));
    // When the application font's size is not a standard one, findText gives -1 and the box starts
    // with no entry selected.
    size->setCurrentIndex(size->findText(QString::number(QApplication::font().pointSize()), Qt::MatchExactly));
    // A size applies when the user picks an entry or commits typed text, never while the
    // text is typed or when the window shows the current row's size.
    connect(size, &QComboBox::textActivated, this, [this](const QString &text) {
        // With the flag cleared first, an editingFinished from the same Enter or from a later loss
        // of focus makes applyFontSizeText return early, and the size is not applied twice.
        m_fontSizeBox->lineEdit()->setModified(false);
        textSize(text);
    });
    // editingFinished comes on Enter and also when the box merely loses focus, so the slot has to
    // find out for itself whether anything was typed.
    connect(size->lineEdit(), &QLineEdit::editingFinished, this, &MainWindow::applyFontSizeText);
    connect(size, &SizeComboBox::itemHovered, this, &MainWindow::textSizePreview);
    connect(size, &SizeComboBox::leavePupop, this, &MainWindow::hoverLeave);
    m_fontSizeBox = size;

    auto *first = new QWidget;
    auto *firstRow = new QHBoxLayout(first);
    firstRow->setContentsMargins(10, 5, 10, 5);
    firstRow->setSpacing(0);
    firstRow->addWidget(family);
    firstRow->addSpacing(11);
    firstRow->addWidget(size);
    group->addWidget(first);

    // Plus, Minus and Strikethrough stand in no row: never shown, their shortcuts never fire.
    QAction *plus = makeCommand(QStringLiteral("Plus"), ribbonPicture("home", "1_plusSize.png"), QT_TR_NOOP("Plus"),
        QT_TR_NOOP("Plus font size."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Period));
    // Without a button these slots run only when the action is triggered from code. They work on
    // the text of the size box created above.
    connect(plus, &QAction::triggered, this, &MainWindow::plusFontSize);
    QAction *minus = makeCommand(QStringLiteral("Minus"), ribbonPicture("home", "1_minusSize.png"), QT_TR_NOOP("Minus"),
        QT_TR_NOOP("Minus font size."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Comma));
    connect(minus, &QAction::triggered, this, &MainWindow::reduceFontSize);
    QAction *strike = makeCommand(QStringLiteral("Strikethrough"), ribbonPicture("home", "1_strikethrough.png"),
        QT_TR_NOOP("Strikethrough"), QT_TR_NOOP("Draw a line through the middle of the selected text."), QKeySequence(),
        true);
    connect(strike, &QAction::triggered, this, &MainWindow::charStrikethrough);

    QFont bold;
    // The button draws its letter with the same weight that textBold sends to the rows.
    bold.setWeight(75);
    // No tip is passed here because styleButton sets one, already translated by tr, on the same
    // action.
    QAction *boldAct = makeCommand(QStringLiteral("Bold"), ribbonPicture("home", "1_textBold.png"), QT_TR_NOOP("Bold"),
        nullptr, QKeySequence(), true);
    connect(boldAct, &QAction::triggered, this, &MainWindow::textBold);
    m_btnBold = styleButton(boldAct, tr("Make the selected text bold."), bold);
    QFont italic;
    italic.setItalic(true);
    QAction *italicAct = makeCommand(QStringLiteral("Italic"), ribbonPicture("home", "1_textItalic.png"),
        QT_TR_NOOP("Italic"), nullptr, QKeySequence(), true);
    connect(italicAct, &QAction::triggered, this, &MainWindow::textItalic);
    m_btnItalic = styleButton(italicAct, tr("Italicize the selected text."), italic);
    QFont underline;
    underline.setUnderline(true);
    QAction *underlineAct = makeCommand(QStringLiteral("Underline"), ribbonPicture("home", "1_textUnderline.png"),
        QT_TR_NOOP("Underline"), nullptr, QKeySequence(), true);
    connect(underlineAct, &QAction::triggered, this, &MainWindow::textUnderline);
    m_btnUnderline = styleButton(underlineAct, tr("Underline the selected text."), underline);

    auto *line = new Line;
    line->m_style = Line::VerticalSolid;
    line->setMinimumSize(1, 10);

    // Has to come before the second row is filled, as that row takes m_btnFillColor and
    // m_btnFontColor, which nothing else in this method sets.
    createColorButtons();
    auto *second = new QWidget;
    auto *secondRow = new QHBoxLayout(second);
    secondRow->setContentsMargins(10, 5, 10, 0);
    secondRow->setSpacing(9);
    secondRow->addWidget(m_btnBold);
    secondRow->addWidget(m_btnItalic);
    secondRow->addWidget(m_btnUnderline);
    secondRow->addSpacing(2);
    secondRow->addWidget(line);
    secondRow->addSpacing(2);
    secondRow->addWidget(m_btnFillColor);
    secondRow->addWidget(m_btnFontColor);
    group->addWidget(second);
}

// Applies typed text once. QLineEdit raises its modified flag for the user's typing and drops it
// when code sets the text, so a box that only shows the current row's size passes through here
// without formatting anything. Text that is not a positive number is turned down by textSize.
void MainWindow::applyFontSizeText()
{
    QLineEdit *edit = m_fontSizeBox ? m_fontSizeBox->lineEdit() : nullptr;
    if (!edit || !edit->isModified())
        return;
    // The flag drops before the format is applied, because setTextFormat may end a cell edit and
    // move the focus; a second editingFinished then finds nothing to do.
    edit->setModified(false);
    textSize(edit->text());
}

// Selector 32 makes setTextFormat copy the family alone, so the default size and style of this
// temporary font never reach the rows.
void MainWindow::textFamily(const QString &family)
{
    if (family.isEmpty())
        return;
    QFont font;
    font.setFamily(family);
    setTextFormat(font, 32);
}

// The row is an index into the box's list, not a grid row. The second argument of setPreviewFont
// has its own numbering, apart from setTextFormat's selectors: 1 goes with a family, 2 with a size
// and 0 ends the preview.
void MainWindow::textFamilyPreview(int row)
{
    if (!m_treeView || !m_fontFamilyBox)
        return;
    QFont font;
    font.setFamily(m_fontFamilyBox->itemText(row));
    m_treeView->setPreviewFont(font, 1);
    m_treeView->viewport()->update();
}

// Works like textFamilyPreview, but an entry that is not a positive number returns early and
// leaves the preview as it was, since a QFont takes no point size of zero or less.
void MainWindow::textSizePreview(int row)
{
    if (!m_treeView || !m_fontSizeBox)
        return;
    bool ok = false;
    const double points = m_fontSizeBox->itemText(row).toDouble(&ok);
    if (!ok || points <= 0)
        return;
    QFont font;
    font.setPointSizeF(points);
    m_treeView->setPreviewFont(font, 2);
    m_treeView->viewport()->update();
}

// Ends a preview whether or not an entry was picked. setTextFormat makes the same call before it
// applies a format, so the order of pick and leave does not matter.
void MainWindow::hoverLeave()
{
    if (!m_treeView)
        return;
    m_treeView->setPreviewFont(QFont(), 0);
    m_treeView->viewport()->update();
}

// Steps the number in the box, not each row's own size: with 10 in the box and selected rows of 9
// and 12, both rows become 11. Changing the edit text from code does not emit textActivated, hence
// the explicit call to textSize.
void MainWindow::plusFontSize()
{
    if (!m_currentDoc || !m_treeView)
        return;
    fontSizeUpOrDown(true);
    textSize(m_fontSizeBox->currentText());
}

// Mirrors plusFontSize. From 1 the box goes to 0, which textSize refuses, so the rows keep their
// size.
void MainWindow::reduceFontSize()
{
    if (!m_currentDoc || !m_treeView)
        return;
    fontSizeUpOrDown(false);
    textSize(m_fontSizeBox->currentText());
}

// A checkable action flips before it emits triggered, so isChecked is already the wanted state.
// The two weights fall on either side of the limit of 57 in setTextFormat, which stores 75 or 50.
void MainWindow::textBold()
{
    QFont font;
    font.setWeight(action(QStringLiteral("Bold"))->isChecked() ? 75 : 50);
    setTextFormat(font, 64);
}

// The checked state decides for all selected rows together: with a mixed selection, every row ends
// up italic or every row upright.
void MainWindow::textItalic()
{
    QFont font;
    font.setItalic(action(QStringLiteral("Italic"))->isChecked());
    setTextFormat(font, 128);
}

void MainWindow::textUnderline()
{
    QFont font;
    font.setUnderline(action(QStringLiteral("Underline"))->isChecked());
    setTextFormat(font, 256);
}

// As the action has no button, it is triggered from code; trigger flips the check first, so two
// calls in a row set the line and take it away again.
void MainWindow::charStrikethrough()
{
    QFont font;
    font.setStrikeOut(action(QStringLiteral("Strikethrough"))->isChecked());
    setTextFormat(font, 512);
}

void MainWindow::textColorSlot() { setTextFormat(QFont(), 1024); }

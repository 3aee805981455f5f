/*
 * Collects the search text, replacement, options and column choice, and reports button presses as
 * signals; it does no searching itself. Find and replace signals carry the texts, while the case,
 * whole-word and column settings are read through the accessors. The column list is rebuilt from
 * the current document, and the same pass decides whether the replace controls are visible, so it
 * can run only after those controls exist. The choice is remembered as a position in that list,
 * not as a title.
 */
#include "ribbon/findreplacedialog.h"

#include "ribbon/ribbondialoghost.h"

#include "widgets/uiscale.h"

#include "document/tldocument.h"
#include "model/rowcolumndata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The returned row has no parent until it is added to the dialog's layout; label and field stay
// children of the dialog.
QHBoxLayout *fieldRow(QLabel *label, QWidget *field)
{
    label->setFont(QFont());
    field->setFont(QFont());
    field->setMinimumWidth(UiScale::px(300));
    field->setFixedHeight(UiScale::px(23));
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(field);
    return row;
}

} // namespace

// Without a host the constructor stops before creating any field, so the members stay null; the
// accessors test for this and then answer with empty text or false.
FindReplaceDialog::FindReplaceDialog(QWidget *parent)
    : Dialog(parent)
    , m_mainWindow(RibbonDialogHost::of(parent))
{
    setWindowTitle(tr("Find & Replace"));
    setFixedWidth(UiScale::px(420));
    setMinimumHeight(UiScale::px(220));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setCanScale(false);
    // A child drawn over the main window, not a window of its own.
    setWindowFlags(Qt::FramelessWindowHint);
    setMouseTracking(true);
    if (!m_mainWindow)
        return;
    m_columnIndex = 0;

    m_findEdit = new QLineEdit(this);
    connect(m_findEdit, &QLineEdit::returnPressed, this, &FindReplaceDialog::EnterFindNextStr);
    m_replaceLabel = new QLabel(tr("Replace:"), this);
    m_replaceEdit = new QLineEdit(this);
    m_columnsBox = new QComboBox(this);
    m_columnsBox->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView{outline:0px;}"));
    // activated is sent only for a choice by the user. The setCurrentIndex call in
    // updateColumnsBox therefore does not come back into onActivated, which would rebuild the list
    // again.
    connect(m_columnsBox, QOverload<int>::of(&QComboBox::activated), this, &FindReplaceDialog::onActivated);

    m_caseSensitiveBox = new QCheckBox(tr("Case sensitive"), this);
    m_caseSensitiveBox->setFont(QFont());
    m_wholeWordsBox = new QCheckBox(tr("Whole words only"), this);
    m_wholeWordsBox->setFont(QFont());
    auto *options = new QHBoxLayout;
    options->setSpacing(0);
    options->setContentsMargins(0, 0, 0, 0);
    options->addSpacing(UiScale::px(6));
    options->addWidget(m_caseSensitiveBox);
    options->addWidget(m_wholeWordsBox);

    auto makeButton = [this](const QString &text, void (FindReplaceDialog::*slot)()) {
        auto *button = new QPushButton(text, this);
        // Clicking a button leaves the keyboard focus where it was, for example in the search
        // field.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(UiScale::px(90), UiScale::px(23));
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    m_findPreviousBtn = makeButton(tr("Find Previous"), &FindReplaceDialog::findPreviousBtnReleased);
    m_findNextBtn = makeButton(tr("Find Next"), &FindReplaceDialog::findNextBtnReleased);
    m_replaceBtn = makeButton(tr("Replace"), &FindReplaceDialog::replaceBtnReleased);
    m_replaceAllBtn = makeButton(tr("Replace All"), &FindReplaceDialog::replaceAllBtnReleased);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(UiScale::px(6));
    buttons->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *button : { m_findPreviousBtn, m_findNextBtn, m_replaceBtn, m_replaceAllBtn })
        buttons->addWidget(button);

    // Must follow the creation of the replace label, field and buttons, because it sets their
    // visibility without testing for null.
    updateColumnsBox();

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(UiScale::px(20), UiScale::px(20), UiScale::px(20), 0);
    layout->setSpacing(UiScale::px(6));
    layout->addLayout(fieldRow(new QLabel(tr("Find:"), this), m_findEdit));
    layout->addLayout(fieldRow(m_replaceLabel, m_replaceEdit));
    layout->addLayout(fieldRow(new QLabel(tr("Columns:"), this), m_columnsBox));
    layout->addLayout(options);
    layout->addLayout(buttons);
    layout->addStretch();
    setLayout(layout);
    m_findEdit->setFocus();
}

FindReplaceDialog::~FindReplaceDialog() = default;

// Rebuilds the list and selects by position again. If columns were shown, hidden or moved in
// between, the same position can stand for another title.
void FindReplaceDialog::updateColumnsBox()
{
    if (!m_columnsBox)
        return;
    m_columnsBox->clear();
    m_columnsBox->addItem(tr("All Columns"));
    TLDocument *doc = m_mainWindow->currentDocument();
    if (doc && doc->m_rowColumn) {
        for (const RowColumnData::ColumnData *entry : qAsConst(doc->m_rowColumn->m_colDataList)) {
            // Hidden columns are left out, so a position in the box is neither a column id nor an
            // index into m_colDataList.
            if (entry && !entry->IsHide)
                m_columnsBox->addItem(entry->Key);
        }
    }
    // A position that no longer exists falls back to "All Columns": 7 in a list of 5 becomes 0,
    // and so does the -1 of a failed findText.
    if (m_columnIndex < 0 || m_columnIndex >= m_columnsBox->count())
        m_columnIndex = 0;
    m_columnsBox->setCurrentIndex(m_columnIndex);

    bool replaceable = m_columnIndex == 0;
    const QString chosen = m_columnsBox->currentText();
    // The box holds titles only, so each id is turned into its registered title and compared with
    // the chosen one. constFind passes over an unregistered id without adding an entry to the map.
    for (int id : { 1, 4, 5, 6, 19, 22, 25 }) {
        const auto title = RowColumnData::s_columnNames.constFind(id);
        if (title != RowColumnData::s_columnNames.constEnd() && *title == chosen)
            replaceable = true;
    }
    for (QWidget *widget :
        std::initializer_list<QWidget *> { m_replaceLabel, m_replaceEdit, m_replaceBtn, m_replaceAllBtn })
        widget->setVisible(replaceable);
}

QString FindReplaceDialog::searchText() const { return m_findEdit ? m_findEdit->text() : QString(); }

QString FindReplaceDialog::replacementText() const { return m_replaceEdit ? m_replaceEdit->text() : QString(); }

bool FindReplaceDialog::caseSensitive() const { return m_caseSensitiveBox && m_caseSensitiveBox->isChecked(); }

bool FindReplaceDialog::wholeWords() const { return m_wholeWordsBox && m_wholeWordsBox->isChecked(); }

QString FindReplaceDialog::columnChoice() const
{
    // For position 0 this is the translated "All Columns" text, so callers should ask isAllColumns
    // instead of comparing titles.
    return m_columnsBox && m_columnsBox->currentIndex() >= 0 ? m_columnsBox->currentText() : QString();
}

bool FindReplaceDialog::isAllColumns() const { return m_columnsBox && m_columnsBox->currentIndex() == 0; }

void FindReplaceDialog::onActivated(int index)
{
    // Stored first, since updateColumnsBox clears the box and restores the selection from this
    // member.
    m_columnIndex = index;
    updateColumnsBox();
}

void FindReplaceDialog::findPreviousBtnReleased() { emit findPreviousText(searchText()); }

void FindReplaceDialog::findNextBtnReleased() { emit findNextText(searchText()); }

void FindReplaceDialog::replaceBtnReleased() { emit replaceText(searchText(), replacementText()); }

void FindReplaceDialog::replaceAllBtnReleased() { emit replaceAllText(searchText(), replacementText()); }

// Return in the search field does the same as the Find Next button.
void FindReplaceDialog::EnterFindNextStr() { emit findNextText(searchText()); }

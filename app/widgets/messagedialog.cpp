/*
 * Builds a question box, runs it and turns the button used into an answer. The short forms meet in
 * information(), which makes buttons from a bit mask; the long question() makes them from the
 * caller's texts and sets m_customButtons. Both end in runWith(), which lays out the parts and
 * runs the dialog. That flag then decides how buttonClicked(), reject() and mouseReleaseEvent()
 * answer: with a standard code, or with an index and -1.
 */
#include "widgets/messagedialog.h"

#include "widgets/dialogseam.h"
#include "widgets/stylesheets.h"
#include "widgets/uiscale.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

MessageDialog::MessageDialog(QWidget *parent)
    : Dialog(parent)
    , m_buttonStyle(StyleSheets::dialogButton() + QStringLiteral("QPushButton{padding: 5px;}"))
    , m_plainButtonStyle(QStringLiteral("QPushButton{background-color: #FFFFFF; color: #000000; border-radius: 3px; "
                                        "padding: 5px;}QPushButton:hover{background-color: #C5C6C9;}"))
    , m_buttonSize(UiScale::px(85), UiScale::px(27))
{
    // One row for each standard button offered; styled picks the confirming look over the plain
    // white one.
    struct Entry
    {
        QMessageBox::StandardButton code;
        const char *text;
        bool styled;
    };
    // The order here is the order on screen, whatever order the caller combined the codes in:
    // Cancel | Save still shows Save first.
    static const Entry table[] = {
        { QMessageBox::Ok, QT_TR_NOOP("OK"), true },
        { QMessageBox::Save, QT_TR_NOOP("Save"), true },
        { QMessageBox::SaveAll, QT_TR_NOOP("Save All"), true },
        { QMessageBox::Open, QT_TR_NOOP("Open"), true },
        { QMessageBox::Yes, QT_TR_NOOP("Yes"), true },
        { QMessageBox::YesToAll, QT_TR_NOOP("Yes to All"), true },
        { QMessageBox::No, QT_TR_NOOP("No"), false },
        { QMessageBox::NoToAll, QT_TR_NOOP("No to All"), false },
        { QMessageBox::Abort, QT_TR_NOOP("Abort"), true },
        { QMessageBox::Retry, QT_TR_NOOP("Retry"), true },
        { QMessageBox::Ignore, QT_TR_NOOP("Ignore"), true },
        { QMessageBox::Close, QT_TR_NOOP("Close"), false },
        { QMessageBox::Cancel, QT_TR_NOOP("Cancel"), false },
        { QMessageBox::Discard, QT_TR_NOOP("Discard"), false },
        { QMessageBox::Help, QT_TR_NOOP("Help"), true },
        { QMessageBox::Apply, QT_TR_NOOP("Apply"), true },
        { QMessageBox::Reset, QT_TR_NOOP("Reset"), true },
        { QMessageBox::RestoreDefaults, QT_TR_NOOP("Restore Defaults"), true },
    };
    // The three lists stay parallel, so one index finds a button's code, caption and style.
    // Captions are translated now, in the language in force at construction.
    for (const Entry &e : table) {
        m_buttonCodes << int(e.code);
        m_buttonTexts << tr(e.text);
        m_buttonStyled << e.styled;
    }
    setCanScale(false);
    // Qt frees the dialog on closing, so it must have been created with new.
    setAttribute(Qt::WA_DeleteOnClose);
}

QLabel *MessageDialog::makeIconLabel(const QString &pattern)
{
    auto *label = new QLabel(this);
    // The picture goes through UiScale twice: once to load it from the pattern, once to adjust it.
    label->setPixmap(UiScale::adjustedPicture(UiScale::picture(pattern)));
    return label;
}

QLabel *MessageDialog::makeTextLabel(const QString &text)
{
    // Plain text keeps names such as "<b>Plan</b>" as typed; a plain-text label
    // breaks lines at "\n" by itself.
    auto *label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setFont(QFont());
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QPushButton *MessageDialog::makeButton(const QString &caption, bool styled)
{
    auto *button = new QPushButton(caption, this);
    button->setFont(QFont());
    button->setMinimumSize(m_buttonSize);
    button->setStyleSheet(styled ? m_buttonStyle : m_plainButtonStyle);
    return button;
}

// Puts the text row above a centred row of buttons and runs the dialog. An empty button list
// leaves the lower row out altogether, along with its spacing.
int MessageDialog::runWith(QLayout *textRow, const QList<QPushButton *> &buttons)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(UiScale::px(30));
    // The same margin goes on all four sides: m_shadowWidth, whatever the scale, plus a scaled 15.
    const int margin = m_shadowWidth + UiScale::px(15);
    column->setContentsMargins(margin, margin, margin, margin);
    column->addLayout(textRow);
    if (!buttons.isEmpty()) {
        auto *row = new QHBoxLayout;
        row->setSpacing(UiScale::px(20));
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
        for (QPushButton *button : buttons) {
            row->addWidget(button);
            connect(button, &QPushButton::clicked, this, &MessageDialog::buttonClicked);
        }
        row->addStretch();
        column->addLayout(row);
    }
    Dialog::setLayout(column);
    // The dialog may already be deleted when this returns, so no member may be used after it, here
    // or in the callers.
    return DialogSeam::exec(this);
}

int MessageDialog::information(const QString &title, const QString &text, int buttons)
{
    setWindowTitle(title);
    auto *row = new QHBoxLayout;
    row->setSpacing(UiScale::px(10));
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    // question() and warning() set the icon before calling in; a direct call has none and shows
    // the text alone.
    if (m_iconLabel)
        row->addWidget(m_iconLabel);
    row->addWidget(makeTextLabel(text));
    row->addStretch();
    for (int i = 0; i < m_buttonCodes.size(); ++i) {
        // Each standard code is a single bit, so this test picks the requested buttons. Bits that
        // are not in the table are ignored.
        if (!(buttons & m_buttonCodes.at(i)))
            continue;
        // Both lists grow together, and buttonClicked() and button() rely on equal positions: Save
        // | Cancel gives Save at 0 and Cancel at 1. They are not emptied between calls, which is
        // one reason why an object serves a single question.
        m_shownCodes << m_buttonCodes.at(i);
        m_buttons << makeButton(m_buttonTexts.at(i), m_buttonStyled.at(i));
    }
    return runWith(row, m_buttons);
}

int MessageDialog::question(const QString &title, const QString &text, int buttons)
{
    m_iconLabel = makeIconLabel(QStringLiteral(":/button/%1/button/question.png"));
    return information(title, text, buttons);
}

int MessageDialog::warning(const QString &title, const QString &text, int buttons)
{
    m_iconLabel = makeIconLabel(QStringLiteral(":/button/%1/button/warning.png"));
    // Holds the label to the size of its picture so that the layout cannot stretch it.
    m_iconLabel->setFixedSize(m_iconLabel->pixmap(Qt::ReturnByValue).size());
    return information(title, text, buttons);
}

int MessageDialog::question(const QString &title, const QString &text, const QString &t0, const QString &t1,
    const QString &t2, bool s0, bool s1, bool s2, QCheckBox *box)
{
    // Must be set before the dialog runs, because the click, Escape and mouse handlers read it to
    // choose the kind of answer.
    m_customButtons = true;
    setWindowTitle(title);
    m_iconLabel = makeIconLabel(m_changeIcon ? QStringLiteral(":/button/%1/button/warning.png")
                                             : QStringLiteral(":/button/%1/button/question.png"));
    auto *textColumn = new QVBoxLayout;
    textColumn->setSpacing(UiScale::px(5));
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->addWidget(makeTextLabel(text));
    if (box) {
        box->setFont(QFont());
        // Once the layout is installed the check box becomes a child of the dialog and is
        // destroyed along with it.
        textColumn->addWidget(box);
        // The caller reads the check box after the answer: the dialog must outlive it.
        setAttribute(Qt::WA_DeleteOnClose, false);
    }
    auto *row = new QHBoxLayout;
    row->setSpacing(UiScale::px(10));
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(m_iconLabel);
    row->addLayout(textColumn);
    row->addStretch();
    const QString texts[3] = { t0, t1, t2 };
    const bool styled[3] = { s0, s1, s2 };
    for (int i = 0; i < 3; ++i) {
        // Empty texts make no button and take up no index: with "A", "" and "C", the button "C"
        // answers 1, not 2.
        if (!texts[i].isEmpty())
            m_customButtonList << makeButton(texts[i], styled[i]);
    }
    return runWith(row, m_customButtonList);
}

// The long form does not fill m_shownCodes, so this returns null there for any code.
QPushButton *MessageDialog::button(int code) const
{
    const int index = m_shownCodes.indexOf(code);
    return index < 0 ? nullptr : m_buttons.at(index);
}

void MessageDialog::buttonClicked()
{
    auto *sender = qobject_cast<QPushButton *>(QObject::sender());
    if (m_customButtons) {
        // The answer is the position among the buttons made. The first gives 0, the same number as
        // QDialog::Rejected, so callers must compare indices and not test for acceptance.
        m_clickedIndex = m_customButtonList.indexOf(sender);
        done(m_clickedIndex);
        return;
    }
    m_clickedIndex = m_buttons.indexOf(sender);
    // Standard codes are not zero, which leaves 0 free to mean that no button was used.
    done(m_clickedIndex < 0 ? 0 : m_shownCodes.at(m_clickedIndex));
}

void MessageDialog::reject()
{
    // Escape must not read as the first button (often "Restart Now" or another
    // confirmation): the long form answers -1, the same as its close button.
    if (m_customButtons)
        done(-1);
    else
        Dialog::reject();
}

// The long form deals with its close zone itself, so that closing answers -1 and not the 0 of the
// standard forms.
void MessageDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_customButtons) {
        Dialog::mouseReleaseEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton && m_pressed) {
        // Cleared before the signal and done(), so code they run does not find the press still
        // pending.
        m_pressed = false;
        if (m_operate == CloseZone && m_drawShadow) {
            emit closeClicked();
            done(-1);
        }
    }
    // Goes straight to QDialog and passes over Dialog's own release handling, as the close zone
    // has been dealt with above.
    QDialog::mouseReleaseEvent(event);
}

/*
 * Builds a fixed-size sign-up dialog whose body is a stack of two pages: the entry form at index
 * 0, shown first, and a message about the activation mail at index 1. The constructor creates all
 * widgets, wires the buttons and the timer to their slots, and picks the title colour last, from
 * the dark theme flag. Closing through the title bar stops the timer and restores the cursor. A
 * static helper offers a delay that keeps processing events.
 */
#include "shell/registdialog.h"

#include "ribbonkit/officestyle.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Shared by the Sign Up and OK buttons. The constructor clears it again from Sign Up under the
// dark theme.
const QLatin1String blueButton("QPushButton{color: #ffffff; border: 0px solid #ffffff; background-color: #4085e5;}"
                               "QPushButton:hover{ background: #4791ff;}"
                               "QPushButton:pressed{color: #ffffff;                                "
                               "border: 0px solid #ffffff;                                "
                               "background-color: #366ec2;}");

// Works on a copy of the application font, so the family follows the application and only the size
// differs.
QFont pointFont(int points)
{
    QFont font = QApplication::font();
    font.setPointSize(points);
    return font;
}

QPushButton *button(const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setMinimumSize(100, 30);
    b->setFont(pointFont(14));
    return b;
}
} // namespace

// The network manager and the timer are children of the dialog and are destroyed with it.
RegistDialog::RegistDialog(QWidget *parent)
    : FlatDialog(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_timer(new QTimer(this))
{
    setWindowTitle(tr("Sign up"));
    // With the side margins of 30 set below, the content is 320 wide; top 45 and bottom 15 leave
    // 265 of the 325 in height. Longer translations or further rows have to fit into that.
    setFixedSize(380, 325);
    setFont(QApplication::font());
    connect(m_timer, &QTimer::timeout, this, &RegistDialog::requestReplyTimedOut);
    connect(this, &FlatDialog::closeClicked, this, &RegistDialog::deleteReply);

    m_titleLabel = new QLabel(tr("Account sign up"), this);
    m_titleLabel->setFont(pointFont(18));
    m_statusLabel = new QLabel(this);
    m_statusLabel->setFixedHeight(18);
    m_statusLabel->setStyleSheet(QStringLiteral("color: rgb(230, 0, 0);"));
    m_statusLabel->setFont(pointFont(13));
    // Plain text keeps markup characters in a message from being read as rich text.
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_statusLabel->hide();

    auto *form = new QWidget(this);
    auto *formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(10);
    // Adds one row, an entry with a red star beside it, and returns the entry. The widgets start
    // as children of the dialog, but adding the row to the form's layout moves them under the form
    // page, so they are shown and hidden with it.
    auto field = [this, formLayout](const QString &placeholder, bool password) {
        auto *edit = new QLineEdit(this);
        edit->setMinimumHeight(26);
        edit->setFont(pointFont(13));
        edit->setPlaceholderText(placeholder);
        if (password)
            edit->setEchoMode(QLineEdit::Password);
        auto *star = new QLabel(QStringLiteral("*"), this);
        star->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        star->setFont(pointFont(15));
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(edit);
        row->addWidget(star);
        formLayout->addLayout(row);
        return edit;
    };
    m_emailEdit = field(tr("Email account"), false);
    m_nameEdit = field(tr("Name"), false);
    m_passwordEdit = field(tr("Password"), true);
    m_passwordAgainEdit = field(tr("Password again"), true);
    m_emailEdit->setFocus();
    formLayout->addStretch();

    m_signUpButton = button(tr("Sign Up"), this);
    m_signUpButton->setStyleSheet(blueButton);
    connect(m_signUpButton, &QPushButton::clicked, this, &RegistDialog::accountRegist);
    m_cancelButton = button(tr("Cancel"), this);
    m_cancelButton->setStyleSheet(QStringLiteral("QPushButton{border: 1px solid #448df4;}"
                                                 "QPushButton:hover{ background: #d7e2f3;}"
                                                 "QPushButton:pressed{background-color: #87c5ff;}"));
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_signUpButton);
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    formLayout->addLayout(buttons);

    auto *done = new QWidget(this);
    auto *doneLayout = new QVBoxLayout(done);
    doneLayout->setContentsMargins(0, 0, 0, 0);
    auto *sent = new QLabel(
        tr("The email has been sent successfully.\nPlease go to your mailbox to activate immediately."), this);
    sent->setWordWrap(true);
    sent->setFont(pointFont(14));
    sent->setStyleSheet(QStringLiteral("color: rgb(0, 190, 0);"));
    QPushButton *ok = button(tr("OK"), this);
    ok->setStyleSheet(blueButton);
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);
    auto *okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(ok);
    // Spare height is shared 1 to 5 around the message: of 60 spare pixels, 10 go above it and 50
    // below, which places the text near the top and the OK button at the bottom.
    doneLayout->addStretch(1);
    doneLayout->addWidget(sent);
    doneLayout->addStretch(5);
    doneLayout->addLayout(okRow);
    doneLayout->addSpacing(10);

    m_pages = new QStackedWidget(this);
    // The order of these two calls sets the page numbers: form 0, message 1.
    m_pages->addWidget(form);
    m_pages->addWidget(done);
    m_pages->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 45, 30, 15);
    layout->setSpacing(6);
    layout->addWidget(m_titleLabel);
    layout->addSpacing(16);
    layout->addWidget(m_pages);

    // The flag is read only while the dialog is being built, so a later theme change does not
    // recolour an open one. An empty style sheet hands the button back to the application style.
    if (Ribbon::OfficeStyle::s_isOffice2013Dark) {
        m_signUpButton->setStyleSheet(QString());
        m_titleLabel->setStyleSheet(QStringLiteral("color: white;"));
    } else {
        m_titleLabel->setStyleSheet(QStringLiteral("color: rgb(70, 100, 200);"));
    }
}

// Also connected to the title bar's close signal, so it may run with no timer active; stopping an
// idle timer has no effect.
void RegistDialog::deleteReply()
{
    m_timer->stop();
    setCursor(Qt::ArrowCursor);
}

// Zero or a negative time returns at once. Otherwise a nested event loop runs until the timer
// quits it, so clicks, timers and other slots can run before this returns. Callers must expect
// their state to have changed, and their dialog perhaps to have been closed.
void RegistDialog::actionTimeDelay(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

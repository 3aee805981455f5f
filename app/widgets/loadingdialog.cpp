/*
 * Covers the main window with a veil, a spinner and a text with moving dots. The constructor
 * builds the child widgets and two timers, show() sizes the overlay and gets it painted, and
 * showEvent and hideEvent start and stop the animation. close() only arms the hide timer, so
 * hiding needs a running event loop. All texts are rebuilt from m_text, which itself holds no
 * moving dots.
 */
#include "widgets/loadingdialog.h"

#include "widgets/clocktimer.h"
#include "widgets/stylesheets.h"
#include "widgets/uiscale.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMovie>
#include <QPainter>

LoadingDialog::LoadingDialog(QWidget *parent)
    : QDialog(parent)
    , m_mainWindow(qobject_cast<QMainWindow *>(parent))
{
    // Returning here leaves the label, movie and timers null, which is why the other methods test
    // them before use.
    if (!m_mainWindow)
        return;
    QFont font;
    font.setPointSize(14);
    // Qt::SubWindow does not make a top-level window, so the overlay lives inside the main window
    // and show() can place it at 0, 0.
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);

    auto *box = new QWidget(this);
    auto *pictureLabel = new QLabel(this);
    m_textLabel = new QLabel(this);
    // The spinner exists in the large set only.
    StyleSheets::initResources();
    m_movie = new QMovie(QStringLiteral(":/backstage/image/backstage/loading.gif"), QByteArray(), this);
    m_movie->setScaledSize(QSize(UiScale::px(50), UiScale::px(50)));
    pictureLabel->setMovie(m_movie);

    m_text = tr("Importing the Microsoft Project file...");
    m_textLabel->setFont(font);
    m_textLabel->setText(m_text);
    m_textLabel->setWindowOpacity(1.0);
    // Room for the longest dots of the default text; later texts keep this width.
    box->setFixedWidth(m_textLabel->fontMetrics().horizontalAdvance(m_text + QStringLiteral("...")) + UiScale::px(62));

    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->setSpacing(0);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(pictureLabel);
    boxLayout->addWidget(m_textLabel);
    boxLayout->addStretch();
    auto *centre = new QHBoxLayout;
    centre->addStretch();
    centre->addWidget(box);
    centre->addStretch();
    auto *column = new QVBoxLayout;
    column->addStretch();
    column->addLayout(centre);
    column->addStretch();
    setLayout(column);

    setWindowOpacity(1.0);
    setModal(true);
    setGeometry(m_mainWindow->geometry());
    m_dotCount = 1;

    m_dotTimer = new ClockTimer(this);
    m_dotTimer->setInterval(100);
    connect(m_dotTimer, &ClockTimer::timeout, this, &LoadingDialog::timeout);
    m_hideTimer = new ClockTimer(this);
    m_hideTimer->setSingleShot(true);
    connect(m_hideTimer, &ClockTimer::timeout, this, &QWidget::hide);
}

// Deleting a child takes it off its parent's list, so the base destructor does not free the timers
// a second time.
LoadingDialog::~LoadingDialog()
{
    if (m_dotTimer)
        m_dotTimer->stop();
    if (m_hideTimer)
        m_hideTimer->stop();
    delete m_dotTimer;
    delete m_hideTimer;
}

void LoadingDialog::setTextwithQstring(const QString &text)
{
    m_text = text;
    if (m_textLabel)
        m_textLabel->setText(m_text);
}

QString LoadingDialog::shownText() const { return m_textLabel ? m_textLabel->text() : QString(); }

bool LoadingDialog::isClosing() const { return m_hideTimer && m_hideTimer->isActive(); }

// The size is taken again because the main window may have been resized since construction.
// processEvents() delivers other pending events too, so unrelated handlers can run before this
// returns.
void LoadingDialog::show()
{
    if (m_mainWindow)
        setGeometry(0, 0, m_mainWindow->width(), m_mainWindow->height());
    QDialog::show();
    raise();
    // Paint the overlay before the caller's work holds the event loop.
    QCoreApplication::processEvents();
}

void LoadingDialog::close()
{
    // Starting an active timer again would push the hiding back, so a pending one is left alone.
    if (m_hideTimer && isVisible() && !m_hideTimer->isActive())
        m_hideTimer->start(100);
}

void LoadingDialog::timeout()
{
    m_textLabel->setText(m_text + QString(m_dotCount, QLatin1Char('.')));
    // The count runs 1, 2, 3 and back to 1, since 3 % 3 + 1 = 1.
    m_dotCount = m_dotCount % 3 + 1;
}

void LoadingDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(0.1);
    painter.fillRect(rect(), Qt::black);
}

void LoadingDialog::showEvent(QShowEvent *event)
{
    if (m_movie) {
        m_movie->start();
        m_dotCount = 1;
        // Puts the first dot on screen without waiting for a tick and moves the count to 2. The
        // label exists whenever the movie does, as the constructor makes both or neither.
        timeout();
    }
    QDialog::showEvent(event);
    if (m_dotTimer)
        m_dotTimer->start();
}

void LoadingDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Nothing needs to tick while hidden; the count goes back to 1 for the next showing.
    if (m_dotTimer)
        m_dotTimer->stop();
    m_dotCount = 1;
    if (m_movie)
        m_movie->stop();
}

/*
 * Builds the About box as a frameless window exactly as large as its language's picture, with
 * labels and a close button on top. The constructor does nearly all the work: it loads the
 * picture, fixes the window size from it, places the close button by hand and stacks the text rows
 * in a layout. linkLabel makes the three links, and each sends its address to openExternal. The
 * picture must be loaded before the size is set, and the size set before the close button is
 * placed.
 */
#include "shell/abouttavlodialog.h"

#include "shell/helplinks.h"
#include "shell/mainwindow.h"
#include "widgets/clock.h"
#include "widgets/externalopener.h"
#include "widgets/uiscale.h"

#include "tlversion.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QLatin1String labelColour("QLabel{color: #474747;}");
// The version and date are shown as written here; tlversion.h supplies just the language id.
const QLatin1String programVersion("2.1");
const QLatin1String releaseDate("2021-09-01");

QString anchor(const QString &href, const QString &text)
{
    // Both values go into one arg() call, which fills the places in a single pass, so a percent
    // sequence in an address is not mistaken for a place marker. Escaping keeps an ampersand in an
    // address from being read as the start of an entity.
    return QStringLiteral("<a style='text-decoration:none; color:#007BFF;' href = '%1'>%2</a>")
        .arg(href.toHtmlEscaped(), text.toHtmlEscaped());
}
} // namespace

AboutTavloDialog::AboutTavloDialog(QWidget *parent)
    : Dialog(parent)
    , m_leftMargin(UiScale::px(25))
    , m_topMargin(UiScale::px(15))
    , m_rightMargin(UiScale::px(25))
    , m_bottomMargin(UiScale::px(40))
{
    const double scale = UiScale::factor();
    setWindowTitle(tr("About Quillfern Tavloplan"));

    QFont large = QApplication::font();
    large.setWeight(QFont::Bold);
    large.setPointSize(15);
    QFont normal = QApplication::font();
    normal.setPointSize(12);

    m_aboutPixmap = UiScale::adjustedPicture(
        UiScale::picture(QStringLiteral(":/help/%1/help/") + pictureName(TLVersion::s_langID)));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Transparent parts of the picture let the desktop show through, so the window takes the
    // picture's outline.
    setAttribute(Qt::WA_TranslucentBackground);
    // The window does not grow with its contents, so longer translated text has to fit inside the
    // picture.
    setFixedSize(m_aboutPixmap.size());

    // A frameless window has no system title bar, so the box brings its own close button.
    auto *closeButton = new QPushButton(this);
    m_closePixmap = UiScale::adjustedPicture(UiScale::picture(QStringLiteral(":/backstage/%1/backstage/1_close.png")));
    closeButton->setIcon(QIcon(m_closePixmap));
    closeButton->setIconSize(QSize(16, 16));
    closeButton->setFixedSize(26, 26);
    closeButton->setStyleSheet(QStringLiteral("QPushButton{border: none; background: transparent;}"
                                              "QPushButton:hover{background: #C8C8C8; border-radius: 3px;}"));
    closeButton->setObjectName(QStringLiteral("aboutClose"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // The button's centre lies 20 scaled units left of the right margin and 16 below the top
    // margin. With scale 1, margins of 25 and 15 and a picture 600 wide, the 26 pixel button goes
    // to (542, 18). This reads width(), so it must follow setFixedSize.
    closeButton->move(int(width() - m_rightMargin - (closeButton->width() * 0.5 + 20 * scale)),
        int((32 * scale - closeButton->height()) * 0.5 + m_topMargin));

    auto *version = new QLabel(tr("Version:") + QLatin1Char(' ') + programVersion, this);
    version->setFont(large);
    auto *date = new QLabel(QStringLiteral("%1%2").arg(tr("Release Date: "), releaseDate), this);
    date->setFont(large);
    auto *versionRow = new QHBoxLayout;
    versionRow->addWidget(version);
    versionRow->addSpacing(UiScale::px(20));
    versionRow->addWidget(date);
    versionRow->addStretch();

    const QString home = MainWindow::homeLink(TLVersion::s_langID);
    // The link carries a query that the visible text leaves out. It is appended as it stands, so
    // the home address must not have a query already.
    const QString homeAnchor = anchor(home + QStringLiteral("?f=product"), getDisplayUrl(home));
    auto *homeTitle = new QLabel(tr("Product Home:") + QLatin1Char(' '), this);
    homeTitle->setFont(normal);
    homeTitle->setStyleSheet(labelColour);
    homeTitle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    homeTitle->setMinimumHeight(UiScale::px(16));
    QLabel *homeLink = linkLabel(homeAnchor, normal);
    homeLink->setObjectName(QStringLiteral("LinkLabel"));
    auto *homeRow = new QHBoxLayout;
    homeRow->setContentsMargins(0, 0, 0, 0);
    // No spacing is needed, because the title text ends with its own space; the stretch at the end
    // keeps title and link together on the left.
    homeRow->setSpacing(0);
    homeRow->addWidget(homeTitle);
    homeRow->addWidget(homeLink);
    homeRow->addStretch();

    const QString mailbox = HelpLinks::supportMailbox();
    auto *mailTitle = new QLabel(tr("Support Email:") + QLatin1Char(' '), this);
    mailTitle->setFont(normal);
    mailTitle->setStyleSheet(labelColour);
    mailTitle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QLabel *mailLink = linkLabel(anchor(QStringLiteral("mailto:") + mailbox, mailbox), normal);
    mailLink->setStyleSheet(labelColour);
    auto *mailRow = new QHBoxLayout;
    mailRow->setContentsMargins(0, 0, 0, 0);
    mailRow->setSpacing(0);
    mailRow->addWidget(mailTitle);
    mailRow->addWidget(mailLink);
    mailRow->addStretch();

    auto *more = new QLabel(tr("For more information, please visit:"), this);
    more->setFont(normal);
    more->setStyleSheet(labelColour);
    // Uses the same anchor as the home row, so both links lead to one address.
    QLabel *moreLink = linkLabel(homeAnchor, normal);

    // The year is the clock's: the box is shown long after the release.
    auto *copyright
        = new QLabel(tr("Copyright © 2021-%1 Quillfern. All rights reserved.").arg(Clock::today().year()), this);
    copyright->setFont(normal);
    copyright->setStyleSheet(labelColour);
    copyright->setObjectName(QStringLiteral("copyright"));

    auto *layout = new QVBoxLayout;
    // The text starts 45 units inside the left margin and 80 below the top one, before scaling,
    // which keeps it under the close button. With layout spacing at 0, the vertical gaps are just
    // those added explicitly.
    layout->setContentsMargins(
        UiScale::px(45) + m_leftMargin, UiScale::px(80) + m_topMargin, m_rightMargin, m_bottomMargin);
    layout->setSpacing(0);
    layout->addLayout(versionRow);
    layout->addSpacing(UiScale::px(16));
    layout->addLayout(homeRow);
    layout->addLayout(mailRow);
    layout->addSpacing(UiScale::px(17));
    layout->addWidget(more);
    layout->addWidget(moreLink);
    layout->addSpacing(UiScale::px(100));
    layout->addWidget(copyright);
    layout->addSpacing(UiScale::px(36));
    setLayout(layout);
}

QString AboutTavloDialog::getDisplayUrl(const QString &address) { return HelpLinks::displayUrl(address); }

QString AboutTavloDialog::pictureName(int langId)
{
    return langId == 0 ? QStringLiteral("about_ch.png") : QStringLiteral("about_en.png");
}

QLabel *AboutTavloDialog::linkLabel(const QString &html, const QFont &font)
{
    auto *label = new QLabel(html, this);
    label->setFont(font);
    // Set outright, so the label does not have to guess from the text whether it is markup.
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The program's opener, not the label's own: it knows which addresses it may open.
    label->setOpenExternalLinks(false);
    // QLabel emits linkActivated only while it does not open links itself, so this connection
    // depends on the setting above.
    connect(label, &QLabel::linkActivated, this, [this](const QString &link) { openExternal(QUrl(link), this); });
    return label;
}

void AboutTavloDialog::paintEvent(QPaintEvent *)
{
    // The picture is painted first and the child widgets draw themselves over it. It needs no
    // scaling here, since the window has the picture's size.
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_aboutPixmap);
}

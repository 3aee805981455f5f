/*
 * Shows a fixed-size notice whose frame is painted by hand and whose text and button are ordinary
 * child widgets. The constructor does nearly all the work: it sets the size, loads the pictures,
 * works out the close button's rectangle and stacks up to three centred rows. Painting then reuses
 * the cached pictures and rectangle, and takes the hover state from the base dialog's m_operate.
 */
#include "shell/upgradedialog.h"

#include "shell/helplinks.h"
#include "widgets/externalopener.h"
#include "widgets/stylesheets.h"
#include "widgets/uiscale.h"

#include "tlversion.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

UpgradeDialog::UpgradeDialog(const QString &version, bool hasNewVersion, QWidget *parent)
    : Dialog(parent)
    , m_version(version)
{
    const double scale = UiScale::factor();
    setFixedSize(UiScale::px(495), UiScale::px(393));
    setCanScale(false);
    m_closeRightMargin = UiScale::px(39);

    m_backgroundPixmap = UiScale::adjustedPicture(UiScale::picture(QStringLiteral(":/help/%1/help/background.png")));
    m_closePixmap = UiScale::adjustedPicture(UiScale::picture(QStringLiteral(":/help/%1/help/delete.png")));
    // Needs the fixed size and m_closeRightMargin set above, since the rectangle is measured from
    // the right edge. It is cached here, so changing either later means computing it again.
    m_closeRect = getCloseRect();
    m_versionHistory << HelpLinks::versionHistory(TLVersion::s_langID);

    auto *title = new QLabel(tr("Software Update Notice"), this);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(QApplication::font());
    title->setFixedHeight(QFontMetrics(title->font()).height());
    title->setStyleSheet(QStringLiteral("QLabel{color: #57ABF1}"));

    auto *badge = new QLabel(QStringLiteral("V") + version, this);
    badge->setObjectName(QStringLiteral("badge"));
    QFont badgeFont = QApplication::font();
    badgeFont.setPixelSize(9);
    badge->setFont(badgeFont);
    // Measured with the title's font, not the badge's smaller one, so that both labels in the row
    // get the same height.
    const int badgeHeight = QFontMetrics(title->font()).height();
    badge->setFixedHeight(badgeHeight);
    // The margin centres a band of 20 scaled pixels in the label, and the radius of half that
    // rounds its ends. At scale 1 a height of 30 gives margins of 5; a height of 16 would give -2,
    // which qMax turns into 0.
    badge->setStyleSheet(QStringLiteral("QLabel{color: #FFFFFF; background: #FFB129; padding: 0px %1px; "
                                        "border-radius: %2px; margin: %3px 0px;}")
                             .arg(10 * scale)
                             .arg(10 * scale)
                             .arg(qMax(0, int((badgeHeight - 20 * scale) * 0.5))));

    QFont messageFont = QApplication::font();
    messageFont.setPointSize(12);
    auto *message = new QLabel(this);
    message->setObjectName(QStringLiteral("message"));
    message->setFont(messageFont);
    message->setWordWrap(true);
    message->setFixedWidth(UiScale::px(380));
    message->setAlignment(Qt::AlignHCenter);
    // The program's opener, not the label's own.
    message->setOpenExternalLinks(false);
    connect(message, &QLabel::linkActivated, this, [this](const QString &link) { openExternal(QUrl(link), this); });
    // Stays null without a new version; the layout below then leaves out the button row, and the
    // message stays empty.
    QPushButton *update = nullptr;
    if (hasNewVersion) {
        // The label shows this as rich text, so the version is escaped to keep its characters from
        // being read as markup.
        message->setText(tr("A new version of Tavlo Sketch (V%1) is available.Vew<a href = \"%2\">version history</a>.")
                             .arg(version.toHtmlEscaped(), m_versionHistory.value(0)));
        update = new QPushButton(tr("Update Now"), this);
        update->setStyleSheet(StyleSheets::dialogButton());
        update->setFont(messageFont);
        update->setFixedHeight(UiScale::px(38));
        update->setMinimumWidth(UiScale::px(168));
        connect(update, &QPushButton::clicked, this, &UpgradeDialog::updateNow);
    }

    auto *row1 = new QHBoxLayout;
    row1->setSpacing(UiScale::px(5));
    row1->setContentsMargins(0, 0, 0, 0);
    row1->addStretch();
    row1->addWidget(title);
    row1->addWidget(badge);
    row1->addStretch();
    auto *row2 = new QHBoxLayout;
    row2->setSpacing(0);
    row2->setContentsMargins(0, 0, 0, 0);
    row2->addStretch();
    row2->addWidget(message);
    row2->addStretch();
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(UiScale::px(20), UiScale::px(10), UiScale::px(20), UiScale::px(30));
    layout->setSpacing(0);
    layout->addSpacing(UiScale::px(35));
    layout->addLayout(row1);
    layout->addSpacing(UiScale::px(110));
    layout->addLayout(row2);
    if (update) {
        auto *row3 = new QHBoxLayout;
        row3->setSpacing(0);
        row3->setContentsMargins(0, 0, 0, 0);
        row3->addStretch();
        row3->addWidget(update);
        row3->addStretch();
        layout->addSpacing(UiScale::px(40));
        layout->addLayout(row3);
    }
    // Takes up the height left over in the fixed-size window, so the rows keep their spacing from
    // the top.
    layout->addStretch();
    // The plain layout: the picture draws its own title band.
    QWidget::setLayout(layout);
}

QRect UpgradeDialog::getCloseRect() const
{
    const double k = UiScale::factor();
    const int s = m_shadowWidth;
    const int bottom = m_showTitle ? s + m_titleHeight - 1 : height() - 1 - s;
    const int side = int(16 * k);
    // Centres the picture's square in the title band, then moves out by 5 scaled pixels for the
    // hover margin. At scale 1, with no shadow and a title height of 40, bottom is 39 and top is
    // 20 - 8 - 5 = 7; the extent of 26 puts the centre back at 20.
    const int top = int(int((bottom - s + 1) * 0.5 + s - 0.5 * side) - 5 * k);
    const int left = int(width() - 1 - s - m_closeRightMargin - 5 * k);
    const int extent = int(10 * k + side);
    return QRect(left, top, extent, extent);
}

void UpgradeDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backgroundPixmap);
    // Drawn between the background and the cross, so the highlight covers the first and stays
    // behind the second.
    if (m_operate == CloseZone) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(m_closeHoverColor);
        painter.setBrush(m_closeHoverColor);
        painter.drawRoundedRect(m_closeRect, 2, 2);
        painter.restore();
    }
    // Centres the picture by its real size: one 16 wide in a rectangle of 26 starts 5 pixels in.
    painter.drawPixmap(int(m_closeRect.left() + (m_closeRect.width() - m_closePixmap.width()) * 0.5),
        int(m_closeRect.top() + (m_closeRect.height() - m_closePixmap.height()) * 0.5), m_closePixmap);
}

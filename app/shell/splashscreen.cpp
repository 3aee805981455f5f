#include "shell/splashscreen.h"

#include "format/unitutil.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTime>

QList<int> SplashScreen::m_numbersList;
int SplashScreen::m_index = 0;
QProgressBar *SplashScreen::m_progressBar = nullptr;
QLabel *SplashScreen::m_versionLabel = nullptr;
QLabel *SplashScreen::m_copyrightLabel = nullptr;
QString SplashScreen::m_progressBarQSS;
bool SplashScreen::m_showProgressBar = true;
bool SplashScreen::m_ranOut = false;
QElapsedTimer SplashScreen::m_lastDrawn;

namespace {
// %1, %2, %3: top-right, bottom-right and bottom-left radius of the filled part.
const char s_barTemplate[] = "QProgressBar {border: none; background: transparent;}"
                             "QProgressBar::chunk {background: #FFFFFF;border-top-left-radius: 0px;"
                             "border-top-right-radius: %1px;border-bottom-right-radius: %2px;"
                             "border-bottom-left-radius: %3px;}";

QLabel *makeLabel(QWidget *parent, const QString &text, QFont font, int x, int y, int maxWidth = 0)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("QLabel{background: transparent; color: #FFFFFF; border: none;}"));
    label->setFont(font);
    label->adjustSize();
    // A line longer than the picture leaves (a translation, a wide font) is set smaller
    // rather than cut off at the picture's edge.
    while (maxWidth > 0 && label->width() > maxWidth && font.pointSize() > 7) {
        font.setPointSize(font.pointSize() - 1);
        label->setFont(font);
        label->adjustSize();
    }
    label->move(x, y);
    return label;
}
} // namespace

SplashScreen::SplashScreen(const QPixmap &pixmap, Qt::WindowFlags flags)
    : QSplashScreen(QPixmap())
{
    Q_UNUSED(pixmap)
    Q_UNUSED(flags)
    m_index = 0;
    m_ranOut = false;
    m_lastDrawn.invalidate();
    m_progressBarQSS = QString::fromLatin1(s_barTemplate);
    getNumbersList();
}

SplashScreen::~SplashScreen() { deleteParts(); }

void SplashScreen::deleteParts()
{
    delete m_progressBar;
    delete m_versionLabel;
    delete m_copyrightLabel;
    m_progressBar = nullptr;
    m_versionLabel = nullptr;
    m_copyrightLabel = nullptr;
}

void SplashScreen::getNumbersList()
{
    QRandomGenerator random(quint32(QTime(0, 0).secsTo(QTime::currentTime())));
    m_numbersList.clear();
    for (int k = 0; k <= 100; k += 5)
        m_numbersList.append(k + int(random.bounded(5)));
    m_numbersList.first() = 5;
    m_numbersList.last() = 100;
}

void SplashScreen::setPixmap(const QPixmap &pixmap)
{
    if (m_showProgressBar) {
        const double s = UnitUtil::dpiScale96();
        const double r = qMax(UnitUtil::s_pixelRatio, 1.0);
        const int h = int(8 * s);
        deleteParts();
        m_progressBar = new QProgressBar(this);
        m_progressBar->setTextVisible(false);
        m_progressBar->setGeometry(0, int(pixmap.height() / r - h), int(pixmap.width() / r), h);
        m_progressBar->setRange(0, 100);
        m_progressBar->setValue(0);
        const int g = int(((h % 2 == 1 ? h - 1 : h) / 2) - s);
        const QString barTemplate = QString::fromLatin1(s_barTemplate);
        m_progressBar->setStyleSheet(barTemplate.arg(0).arg(0).arg(g));
        // The style of the full bar, applied when it reaches 100.
        m_progressBarQSS = barTemplate.arg(0).arg(g).arg(g);

        QFont font;
        font.setPointSize(12);
        m_versionLabel = makeLabel(
            this, tr("Version: ") + QLatin1String("2.1") + QLatin1Char(' '), font, int(72 * s), int(232 * s));
        const QString notice = tr("Copyright %1 Quillfern. All rights reserved.").arg(QDate::currentDate().year());
        m_copyrightLabel = makeLabel(this, QStringLiteral("<font>%1</font>").arg(notice), font, int(72 * s),
            int(256 * s), int(pixmap.width() / r) - int(72 * s) - int(8 * s));
    }
    QSplashScreen::setPixmap(pixmap);
}

bool SplashScreen::updateProgress()
{
    // After the run-out the window is up: what is built later turns no event loop here.
    if (!m_showProgressBar || m_ranOut)
        return false;
    if (m_index >= 0 && m_index < m_numbersList.size()) {
        if (m_progressBar) {
            const int value = m_numbersList.at(m_index);
            if (value == 100)
                m_progressBar->setStyleSheet(m_progressBarQSS);
            // Drawn at most about thirty times a second, and at the end: each drawing and
            // turn of the event loop took over a millisecond, a tenth of the window's build.
            if (value == 100 || !m_lastDrawn.isValid() || m_lastDrawn.elapsed() >= 33) {
                m_progressBar->setValue(value);
                m_progressBar->repaint();
                // Where the screen catches up, and where early requests are delivered.
                QCoreApplication::processEvents();
                m_lastDrawn.start();
            } else {
                // The bar would draw itself at once for a large step: left for the next turn.
                m_progressBar->setUpdatesEnabled(false);
                m_progressBar->setValue(value);
                m_progressBar->setUpdatesEnabled(true);
            }
        }
        ++m_index;
        return true;
    }
    if (m_progressBar) {
        m_progressBar->setStyleSheet(m_progressBarQSS);
        m_progressBar->repaint();
        QCoreApplication::processEvents();
    }
    return false;
}

void SplashScreen::runOut()
{
    if (!m_showProgressBar || m_ranOut)
        return;
    m_index = m_numbersList.size() - 1;
    updateProgress();
    m_ranOut = true;
}

void SplashScreen::setProgressBarVisible(bool visible)
{
    m_showProgressBar = visible;
    if (!visible)
        deleteParts();
}

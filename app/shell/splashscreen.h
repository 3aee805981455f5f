#pragma once
// The splash screen shown while the main window is built: the start picture with a
// thin white bar along its bottom edge, a version line and a legal notice. The bar
// measures nothing: each updateProgress() call shows the next of 21 preset values,
// 5 first and 100 last, so start-up looks like it moves at an even pace.

#include <QElapsedTimer>
#include <QList>
#include <QSplashScreen>

class QLabel;
class QProgressBar;

class SplashScreen : public QSplashScreen
{
    Q_OBJECT
public:
    // Both arguments are ignored: the picture comes with setPixmap().
    explicit SplashScreen(const QPixmap &pixmap = QPixmap(), Qt::WindowFlags flags = Qt::WindowFlags());
    ~SplashScreen() override;

    // Adds the bar and the labels, then shows the picture.
    void setPixmap(const QPixmap &pixmap);

    // Shows the next value; true while values remain.
    static bool updateProgress();
    // Shows the last value at once, full, as the window is about to replace the splash: the
    // steps left would each draw the bar and turn the event loop with nobody to see them.
    // Later calls of updateProgress() do nothing.
    static void runOut();
    static void setProgressBarVisible(bool visible);

    // --- for tests ---
    static QList<int> progressValues() { return m_numbersList; }
    static QProgressBar *progressBar() { return m_progressBar; }
    static QLabel *versionLabel() { return m_versionLabel; }
    static QLabel *copyrightLabel() { return m_copyrightLabel; }

private:
    static void getNumbersList();
    static void deleteParts();

    static QList<int> m_numbersList;
    static int m_index;
    static QProgressBar *m_progressBar;
    static QLabel *m_versionLabel;
    static QLabel *m_copyrightLabel;
    static QString m_progressBarQSS;
    static bool m_showProgressBar;
    static bool m_ranOut;
    static QElapsedTimer m_lastDrawn; // when the bar was last drawn
};

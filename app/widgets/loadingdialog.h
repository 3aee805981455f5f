#pragma once
// The busy overlay over the main window during long work on the GUI thread: a
// 10 % black veil with a spinner and a text whose trailing dots cycle from one
// to three. Callers set the text, show() it, do the work and close() it; it
// disappears 100 ms after close(). Its timers keep to Clock (ClockTimer).

#include <QDialog>

class ClockTimer;
class QLabel;
class QMainWindow;
class QMovie;

class LoadingDialog : public QDialog
{
    Q_OBJECT
public:
    // The parent must be the main window; with any other parent the overlay
    // stays an empty dialog.
    explicit LoadingDialog(QWidget *parent = nullptr);
    ~LoadingDialog() override;

    // Shown at once, without dots until the next tick.
    void setTextwithQstring(const QString &text);
    // Hide QWidget's: show() covers the main window and paints before returning;
    // close() hides the overlay 100 ms later (a second call meanwhile changes nothing).
    void show();
    void close();

    QString text() const { return m_text; }
    QString shownText() const;
    QMovie *movie() const { return m_movie; }
    bool isClosing() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void timeout();

private:
    QString m_text;
    QMainWindow *m_mainWindow = nullptr;
    ClockTimer *m_hideTimer = nullptr;
    ClockTimer *m_dotTimer = nullptr;
    int m_dotCount = 1;
    QLabel *m_textLabel = nullptr;
    QMovie *m_movie = nullptr;
};

#pragma once
// The main window as start-up sees it: built while the splash advances, brought to
// the front by later starts, closed by "quit", and handed the files to open. This is
// a small stand-in with exactly that interface; the ribbon window replaces it.

#include <QList>
#include <QMainWindow>

class QLabel;
class TLDocument;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Opens a project file, or shows it when it is open already; false when it could
    // not be opened (reported to the user, except for an unknown suffix).
    bool openFile(const QString &path, const QString &altPath = QString());
    int isDocumentOpened(const QString &path) const;

    // Set when the user asked for a restart after changing the language; read by
    // start-up after the event loop, cleared by a refused close.
    bool restartOnExit() const { return m_restartOnExit; }
    void setRestartOnExit(bool restart) { m_restartOnExit = restart; }

    static MainWindow *s_mainwindow;
    static QList<TLDocument *> m_documents;

public slots:
    // Brings the window to the front.
    void windowActivated();
    void closeTheParogram();
    // A file handed over by the desktop, the command line or a later start: opened and
    // recorded in the recent files; an empty text or "New Version" only activates.
    void otherClientOpen(const QString &path);
    void startFileRecovery();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateWelcome();

    TLDocument *m_currentDoc = nullptr;
    bool m_restartOnExit = false;
    QLabel *m_welcomeLabel = nullptr;
};

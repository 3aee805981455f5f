#pragma once
// The application object. It turns the platform's file-open events (and, on Linux,
// the path a start was given or a second start handed over) into one signal, and
// keeps every path that arrives before the main window can take them: several starts
// at once (a file manager opening three selected files) each hand over one.

#include <QApplication>
#include <QString>
#include <QStringList>

class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    // Keeps the path until the window takes it (see takePendingFiles()), then announces it.
    void loadFile(const QString &path);
    // The path of the most recent file-open request, empty when none came.
    QString pendingFile() const { return m_pendingFile; }
    // Every path requested so far, in the order they came; from then on requests are
    // only announced, since the window listens.
    QStringList takePendingFiles();

signals:
    void fileOpen(const QString &path);

protected:
    bool event(QEvent *event) override;

private:
    QString m_pendingFile;
    QStringList m_pendingFiles;
    bool m_keepPending = true;
};

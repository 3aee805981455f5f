#pragma once
// The application object. It turns the platform's file-open events (and, on Linux,
// the path a start was given or a second start handed over) into one signal, and
// keeps the path of one that arrives before the main window can take it.

#include <QApplication>
#include <QString>

class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    // Stores the path as the pending one, then announces it.
    void loadFile(const QString &path);
    // The path of the most recent file-open request, empty when none came.
    QString pendingFile() const { return m_pendingFile; }

signals:
    void fileOpen(const QString &path);

protected:
    bool event(QEvent *event) override;

private:
    QString m_pendingFile;
};

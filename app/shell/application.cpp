#include "shell/application.h"

#include <QFileOpenEvent>

#include <utility>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

void Application::loadFile(const QString &path)
{
    m_pendingFile = path;
    if (m_keepPending)
        m_pendingFiles.append(path);
    emit fileOpen(path);
}

QStringList Application::takePendingFiles()
{
    m_keepPending = false;
    return std::exchange(m_pendingFiles, QStringList());
}

bool Application::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        loadFile(static_cast<QFileOpenEvent *>(event)->file());
        return true;
    }
    return QApplication::event(event);
}

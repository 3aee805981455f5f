#include "shell/application.h"

#include <QFileOpenEvent>

#include <csignal>
#include <utility>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // A write past the process's file size limit would end the program by a signal, the
    // unsaved work with it; ignored, the write fails with EFBIG and the save says so.
    std::signal(SIGXFSZ, SIG_IGN);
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

#pragma once
// The one way the program hands something to the desktop: web and mail links,
// exported files, task hyperlinks and help pages. Only http, https, ftp and mailto
// addresses and existing local files and folders are opened; a program, script or
// desktop entry is never launched (its folder is opened after a confirmation), and
// other schemes are refused with a message.

#include <QUrl>
#include <functional>

class QWidget;

class ExternalOpener
{
public:
    // What the desktop is asked to open; tests replace it to capture the address.
    using Handler = std::function<bool(const QUrl &)>;

    static bool openExternal(const QUrl &url, QWidget *parent = nullptr);
    // Local paths go through QUrl::fromLocalFile, never "file://" + path.
    static bool openLocalFile(const QString &path, QWidget *parent = nullptr);

    static void setHandler(const Handler &handler); // empty handler restores the desktop
    // True for files the desktop would run rather than show.
    static bool isLaunchable(const QString &localPath);
};

inline bool openExternal(const QUrl &url, QWidget *parent = nullptr)
{
    return ExternalOpener::openExternal(url, parent);
}

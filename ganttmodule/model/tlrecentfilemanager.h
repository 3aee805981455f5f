#ifndef TLRECENTFILEMANAGER_H
#define TLRECENTFILEMANAGER_H

#include "tlganttmodule_export.h"

#include <QList>
#include <QString>
#include <QVector>

class QDomElement;

// The recently opened or saved project files, their folders and the last folders
// used, stored in "RecentFiles.xml".
class TLGANTTMODULE_EXPORT TLRecentFileManager
{
public:
    struct RecFile
    {
        unsigned int m_type = 1; // 1 local, 2 personal cloud, 3 public cloud, 4 team cloud
        QString m_path;
        QString m_teamName;
    };
    struct RecFileInfo
    {
        int m_type = 0;
        QString m_name;
        QString m_folder;
        QString m_path;
    };

    TLRecentFileManager();

    void addRecentFile(const QString &path, unsigned int type, const QString &teamName);
    void addRecentFolder(const QString &path, unsigned int type, const QString &teamName);
    void addSaveFileInfo(const QString &path, unsigned int type, const QString &teamName);
    void addOpenFileInfo(const QString &path, unsigned int type, const QString &teamName);
    void delRecentFile(int index);
    void delRecentFile(const QString &path);
    void delRecentFolder(int index);
    void moveRecentFileTop(int index);
    void moveRecentFolderTop(int index);
    void getRecentFiles(QVector<RecFileInfo> &items);
    void getRecentFolder(QVector<RecFileInfo> &items);
    void setRecentFileFolder(const QString &path);
    void setLibraryFolder(const QString &path);
    void setSymbolFolder(const QString &path);

    bool save() const;
    void load();
    bool parse(const QDomElement &root);

    // Where a location is shown: the path with a known folder reduced to its last
    // component, whole path components compared.
    static QString shownLocation(const QString &folder, unsigned int type, const QString &teamName, bool isFolder);

    int m_maxCount = 60;
    QString m_recentFileFolder;
    QString m_libraryFolder;
    QString m_symbolFolder;
    QList<RecFile> m_files;
    QList<RecFile> m_folders;

private:
    void shorten(QList<RecFile> &list) const;
};

#endif

#pragma once
// The rows of the File view's recent lists: list widgets set up alike and one DocBtnItem
// per recent entry, whose object name tells the list it belongs to.

#include "model/tlrecentfilemanager.h"

#include <QList>
#include <QString>
#include <QVector>

class DocBtnItem;
class QListWidget;
class QWidget;
class StyleButton;

namespace RecentRows {

// A list of 50-pixel rows with no frame, no focus marks and a vertical scroll bar
// as needed; `styleSheet` is the list's whole style sheet.
void setUpList(QListWidget *list, const QString &styleSheet);
// Appends a row showing the entry; with `pathForEmptyFolder` an entry without a folder
// text shows its full path in its place.
DocBtnItem *addRow(QListWidget *list, const TLRecentFileManager::RecFileInfo &entry, const QString &objectName,
    const QString &picture, bool pathForEmptyFolder);
// A grey line over the empty list saying where its entries come from, shown while the
// list is empty: a first start has nothing to list. `fill` shows and hides it.
void setEmptyHint(QListWidget *list, const QString &text);
// Empties the list and shows the entries in order; a row gets `picture`, or
// `projectPicture` when that is given and the entry's name ends in ".tlpx". A list of
// files (one given a project picture) shows the full path of an entry without a folder.
QList<DocBtnItem *> fill(QListWidget *list, const QVector<TLRecentFileManager::RecFileInfo> &entries,
    const QString &objectName, const QString &picture, const QString &projectPicture = QString());
// A category page of a Browse button over the heading "Recent Folders" and a list; the
// caller connects the button and sets the list up.
QWidget *folderPage(StyleButton **browse, QListWidget **list, bool trailingStretch);
// The position of a row widget in its list, -1 when it is not one of its rows.
int rowOf(const QListWidget *list, const QWidget *row);
// Takes the row out of the list; its widget goes with it.
void removeRow(QListWidget *list, int row);

} // namespace RecentRows

#ifndef TITLEMAP_P_H
#define TITLEMAP_P_H

// The look-ups and the project-side rebuild that the spreadsheet and the Word
// title maps share; each map keeps its own lists and entry type.

#include "document/tldocument.h"
#include "model/rowcolumndata.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace TitleMap {

// Index of the first entry titled exactly `title`; -1 for an empty title or none.
template <typename Entry> int posByTitle(const QList<Entry *> &list, const QString &title)
{
    if (title.isEmpty())
        return -1;
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i) && list.at(i)->m_strTitle == title)
            return i;
    }
    return -1;
}

// The first entry whose position equals `pos`; null for a negative position or none.
template <typename Entry> Entry *dataByPos(const QList<Entry *> &list, int pos)
{
    if (pos < 0)
        return nullptr;
    for (Entry *entry : list) {
        if (entry && entry->m_nPos == pos)
            return entry;
    }
    return nullptr;
}

template <typename Entry> void clear(QList<Entry *> &list)
{
    qDeleteAll(list);
    list.clear();
}

template <typename Entry> Entry *newEntry(const QString &title, bool hide)
{
    auto *entry = new Entry;
    entry->m_strTitle = title;
    entry->m_bHide = hide;
    return entry;
}

// The three project-side lists from the document's grid columns (every position,
// hidden ones included, since the dialogs offer them too) and the resource and
// assignment titles.
template <typename Entry>
void rebuildProjectSide(TLDocument *doc, QList<Entry *> &tasks, QList<Entry *> &resources, QList<Entry *> &work,
    const QStringList &resourceTitles, const QStringList &workTitles)
{
    if (!doc || !doc->m_rowColumn)
        return;
    const RowColumnData *grid = doc->m_rowColumn;
    const QString outlineTitle = RowColumnData::s_columnNames.value(23);

    clear(tasks);
    for (int pos = 0; pos < grid->m_colDataList.size(); ++pos) {
        const RowColumnData::ColumnData *column = grid->getColumnDataByPos(pos);
        if (!column)
            continue;
        // The outline is always offered: without it an import would flatten the plan.
        const bool hide = column->Key == outlineTitle ? false : column->IsHide;
        tasks.append(newEntry<Entry>(column->Key, hide));
    }
    tasks.append(newEntry<Entry>(RowColumnData::s_columnNames.value(24), false));

    clear(resources);
    for (const QString &title : resourceTitles)
        resources.append(newEntry<Entry>(title, false));
    clear(work);
    for (const QString &title : workTitles)
        work.append(newEntry<Entry>(title, false));
}

} // namespace TitleMap

#endif

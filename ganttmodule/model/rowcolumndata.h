#ifndef ROWCOLUMNDATA_H
#define ROWCOLUMNDATA_H

#include "tlganttmodule_export.h"

#include <QList>
#include <QMap>
#include <QString>

class TLDocument;

// The task grid's row heights, one per position of the flat task list (the list
// may be shorter). The column layout joins it later.
class TLGANTTMODULE_EXPORT RowColumnData
{
public:
    explicit RowColumnData(TLDocument *doc)
        : m_document(doc)
    {
    }

    double getRowHeightByPos(int pos, bool scaled) const;
    int rowCount() const;

    // Column id to translated title, filled by the program at start-up; 1 is the task name.
    static QMap<int, QString> s_columnNames;

    QList<double> m_rowHeights;

private:
    TLDocument *m_document;
};

#endif

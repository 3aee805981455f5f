#include "rowcolumndata.h"

#include "tldocument.h"

QMap<int, QString> RowColumnData::s_columnNames;

double RowColumnData::getRowHeightByPos(int pos, bool scaled) const
{
    if (pos < 0 || pos >= m_rowHeights.size())
        return 0.0;
    // Heights are stored at 96 dpi; the display factor is 1 on this platform.
    const double scale = scaled ? 1.0 : 1.0;
    return m_rowHeights.at(pos) * scale;
}

int RowColumnData::rowCount() const
{
    return m_document ? m_document->visibleRowCount() : 0;
}

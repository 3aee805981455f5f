#ifndef ROWCOLUMNDATA_H
#define ROWCOLUMNDATA_H

#include "tlganttmodule_export.h"

#include <QList>
#include <QMap>
#include <QString>

class QDomElement;
class QFontMetricsF;
class TLDocumentBase;
class UndoColData;
class UndoItemData;

// The task grid's layout: its columns in display order (hidden ones keep their
// place) and one row height per position of the document's flat task list.
class TLGANTTMODULE_EXPORT RowColumnData
{
public:
    // One grid column. It is known by its translated title; the id it was made or
    // read with is kept so that a title the table lacks is still saved as itself.
    struct TLGANTTMODULE_EXPORT ColumnData
    {
        bool IsHide = false;
        QString Key;
        double Width = 0.0;
        int m_id = -1;

        void columnDataSave(QDomElement &columnList) const;
        void columnDataParse(const QDomElement &column);
        void getUndoColVal(UndoColData *record) const;
        void setUndoColVal(UndoColData *record);
    };

    explicit RowColumnData(TLDocumentBase *doc);
    ~RowColumnData();
    RowColumnData(const RowColumnData &) = delete;
    RowColumnData &operator=(const RowColumnData &) = delete;

    void initColumnDataList();
    void clearColDataList();
    void setAllColDataHide();
    static void oldToNewColValue(const ColumnData *from, ColumnData *to);

    int rowCount() const;
    int columnCount() const;
    ColumnData *getColumnDataByColumn(int column) const;
    ColumnData *getColumnDataByPos(int pos) const;
    ColumnData *getColumnDataByName(const QString &title) const;
    int getPosByName(const QString &title) const;
    int getColumnByName(const QString &title) const;
    bool isReplaceColumn(int column) const;
    QString itemText(int row, int column) const;
    void moveColumnDataList(int from, int to);

    double getRowHeightByPos(int pos, bool scaled) const;
    double getRowHeightByRow(int row) const;
    void insertRowHeightByPos(int pos, double height);
    void insertRowHeightByRow(int row, double height);
    void replaceRowHeight(int pos, double height);
    void replaceRowHeightByRow(int row, double height);
    void removeRowHeightAt(int pos);

    void save(QDomElement &rowColumn) const;
    void parse(const QDomElement &rowColumn, bool skipRowHeights);

    void getUndoRowVal(UndoItemData *record) const;
    void setUndoRowVal(UndoItemData *record);

    // The id of a title: the smallest id whose title equals it; -1 when none does.
    static int columnIdOfTitle(const QString &title);

    // The header shows a title on at most two lines, broken between words and never inside
    // one: the lines of the narrowest such layout, and the column width they need (with the
    // header's margin).
    static QStringList titleLines(const QString &title, const QFontMetricsF &metrics);
    static double titleWidth(const QString &title, const QFontMetricsF &metrics);

    // Column id to translated title, filled by the program at start-up; 1 is the task name.
    static QMap<int, QString> s_columnNames;
    // Column id to the title before translation, filled with s_columnNames: the default widths
    // are made for these, and a new column is widened to a longer translated title.
    static QMap<int, QString> s_sourceColumnNames;

    QList<double> m_rowHeights;
    QList<ColumnData *> m_colDataList;

private:
    int columnPos(int column) const;
    bool isColumn(const ColumnData *entry, int id) const;

    TLDocumentBase *m_document;
};

#endif

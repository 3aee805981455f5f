#ifndef XLSDATAENGINE_H
#define XLSDATAENGINE_H

#include "tlimportexport_export.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

#include "spreadsheet/sheetcells.h"

class Resource;
class TLDocument;
class TLTaskInfo;

namespace Biff8 {
class XlsCell;
class XlsWorkbook;
class XlsWorksheet;
}

// Exchanges one project with an Excel 97-2003 workbook (.xls): a task sheet with the
// whole outline, a resource sheet and an assignment sheet, whose columns follow the
// title maps of ExcelTitles. Every exported cell is text; the import reads any cell
// as text and parses it by the field its column stands for.
class TLIMPORTEXPORT_EXPORT XLSDataEngine
{
public:
    Q_DECLARE_TR_FUNCTIONS(XLSDataEngine)

public:
    // An Excel 97-2003 worksheet holds 65,536 rows; the first is the title row.
    static const int MaxDataRows = 65535;

    explicit XLSDataEngine(TLDocument *doc);
    ~XLSDataEngine();

    bool exportData(const QString &path);
    bool initExcelTitles(const QString &path);
    bool importData(const QString &path);
    // Why the last call failed, in words for the user; empty after a success.
    QString errorString() const { return m_errorText; }

    void parserTaskCont(TLTaskInfo *task, unsigned int &row, unsigned int level, Biff8::XlsWorksheet *sheet);
    void parserTaskCont(TLTaskInfo *task, unsigned int &row, unsigned int level, CellSink &sink);
    void parserResourceCont(Biff8::XlsWorksheet *sheet);
    void parserWorkAssignCont(Biff8::XlsWorksheet *sheet);
    void setWorkAssignCellCont(unsigned int row, TLTaskInfo *task, Resource *resource, Biff8::XlsWorksheet *sheet);
    void setCellCont(
        const unsigned int &row, const unsigned int &column, Biff8::XlsWorksheet *sheet, const QString &text);

    // The rules both spreadsheet formats share, on any sheet. Rows from 0.
    void writeTaskRows(CellSink &sink);
    void writeResourceRows(CellSink &sink);
    void writeAssignmentRows(CellSink &sink);
    void writeTitleRow(CellSink &sink, int table);
    // The titles of the first three sheets into the sheet-side title lists.
    static void readTitles(const QVector<const SheetCells *> &sheets);
    // Tasks from the first sheet, resources from the second, assignments from the
    // third, then one recompute; empty sheets are passed over.
    void importSheets(const QVector<const SheetCells *> &sheets);
    // Decimals of an assignment's work: none in .xls, one in .xlsx.
    void setWorkDecimals(int decimals) { m_workDecimals = decimals; }

    QString getColNameByColumn(int column, Biff8::XlsWorksheet *sheet);
    void createDocTaskInfo(int rows, int columns, Biff8::XlsWorksheet *sheet);
    void createDocResource(int rows, int columns, Biff8::XlsWorksheet *sheet);
    void createWorkAssign(int rows, int columns, Biff8::XlsWorksheet *sheet);
    void createDocTaskInfo(const SheetCells &sheet);
    void createDocResource(const SheetCells &sheet);
    void createWorkAssign(const SheetCells &sheet);
    void updateTaskInfoParentID(TLTaskInfo *task);

    // The text a cell shows: numbers of the task sheet in full, others as 'g' 6.
    static QString cellText(const Biff8::XlsCell *cell, bool taskSheet);
    // A date cell: a spreadsheet serial number (1900 system) or a date text in one of
    // the program's date formats; invalid when it is neither.
    static QDateTime dateFromCellText(const QString &text);

    struct SummedAssignment;

private:
    class BiffSink;
    // `holder` is the task the assignment belongs to, whose unit its work is kept in; the
    // row's own task when empty. A summary's row writes `sum`, what its sub-tasks give the
    // resource together, in place of the assignment's own work.
    void assignmentCells(CellSink &sink, unsigned int row, TLTaskInfo *task, Resource *resource,
        const TLTaskInfo *holder = nullptr, const SummedAssignment *sum = nullptr);
    bool loadWorkbook(Biff8::XlsWorkbook &book, const QString &path);
    QString taskFieldText(TLTaskInfo *task, int key);
    QString resourceFieldText(int index, int key) const;
    void readTaskField(TLTaskInfo *task, int key, const QString &text);
    void finishTaskLinks();

    TLDocument *m_doc;
    QString m_errorText;
    // Import state kept between rows, so that each row costs the same.
    QSet<unsigned int> m_ids;
    QSet<QString> m_names;
    unsigned int m_maxId = 0;
    QList<TLTaskInfo *> m_lastOfLevel;
    int m_workDecimals = 0;
};

#endif

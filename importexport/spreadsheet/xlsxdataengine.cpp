// Writing a project as the parts of an .xlsx package.
#include "spreadsheet/xlsxdataengine.h"
#include "model/tlshowntime.h"
#include "model/tlsubtaskresources.h"

#include "common/partxml_p.h"
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/rowcolumndata.h"
#include "spreadsheet/exceltitles.h"
#include "spreadsheet/xlsdataengine.h"
#include "tlfilepathmanager.h"

#include <QFile>
#include <QVector>

namespace {

// The cells of one worksheet, streamed row by row into its sheetData; the last row
// and column are kept for the dimension written before it.
class XlsxSheetSink : public CellSink
{
public:
    // The sink borrows both pointers. The row buffer must outlive it, because the destructor may
    // still write a pending row into it.
    XlsxSheetSink(XLSXDataBase *base, QByteArray *rows)
        : m_base(base)
        , m_out(rows, 2)
    {
    }
    // A row is written only when the next one starts, so the last row needs this flush unless the
    // caller has already made it.
    ~XlsxSheetSink() override { flushRow(); }

    // Rows and columns count from 0. Cells of a row must arrive together and from left to right:
    // they are written in the order they come, and coming back to an earlier row would write a
    // second element with the same number.
    void put(unsigned int row, unsigned int column, const QString &text) override
    {
        if (row != m_row)
            flushRow();
        m_row = row;
        // Only the index of the text goes into the cell, so the shared-string table has to be
        // written after the last sheet.
        m_cells.append({ column, m_base->sharedStringIndex(text) });
        // One past the 0-based position is the 1-based number: a cell at row 4, column 2 gives 5
        // and 3, which is C5.
        m_lastRow = qMax(m_lastRow, row + 1);
        m_lastColumn = qMax(m_lastColumn, column + 1);
    }
    void flushRow()
    {
        // This covers the first cell of a sheet that starts below row 0, and a second flush of the
        // same row.
        if (m_cells.isEmpty())
            return;
        const QString number = QString::number(m_row + 1);
        // The spans run from the first to the last cell held: columns 0 to 5 give "1:6". Taking
        // them from the two ends relies on the left-to-right order.
        m_out.start("row",
            { { "r", number },
                { "spans", QStringLiteral("%1:%2").arg(m_cells.first().first + 1).arg(m_cells.last().first + 1) },
                { "x14ac:dyDescent", QStringLiteral("0.15") } });
        for (const auto &cell : qAsConst(m_cells)) {
            // Type "s" makes the value an index into the shared strings. No style index is
            // written, so the cell takes cell format 0.
            m_out.start("c",
                { { "r", XLSXDataBase::columnLetters(int(cell.first) + 1) + number }, { "t", QStringLiteral("s") } });
            m_out.text("v", QString::number(cell.second));
            m_out.end();
        }
        m_out.end();
        m_cells.clear();
    }
    unsigned int lastRow() const { return m_lastRow; }
    unsigned int lastColumn() const { return m_lastColumn; }

private:
    XLSXDataBase *m_base;
    PartXml::Stream m_out;
    // Means something only while m_cells holds cells.
    unsigned int m_row = 0;
    // The 0-based column and the shared-string index of each cell in the pending row.
    QVector<QPair<unsigned int, int>> m_cells;
    // Stays 0 until the first cell arrives, which is how writeSheet knows an empty sheet.
    unsigned int m_lastRow = 0;
    unsigned int m_lastColumn = 0;
};

} // namespace

XLSXDataEngine::XLSXDataEngine(TLDocument *doc)
{
    // A null document is accepted here; exportData, createMindmapSheet and createStyles each
    // refuse it later.
    m_doc = doc;
    if (doc) {
        m_currencyFormat = QStringLiteral("\"￥\"#,##0.00_);(\"￥\"#,##0.00)");
        m_dateTimeFormat = DataFormat::deftDateFormat() + QLatin1String(" hh:mm");
    }
}

// Creates the folder tree, then the sheets, the styles and the shared strings, in that order
// because the sheets fill the string table. A missing document or folder name is refused before
// anything is written.
bool XLSXDataEngine::exportData(const QString &folder)
{
    m_errorText.clear();
    if (!m_doc || folder.isEmpty()) {
        m_errorText = tr("There is no project or no folder to export to.");
        return false;
    }
    // Every summary's sub-tasks looked at once, not once a summary and column.
    const TLSubTaskResources::Scope subTasks(m_doc);
    const TLShownTime::Scope shownFinishes(m_doc);
    bool ok = initExport(folder);
    // The call stands left of && so that it runs even after an earlier failure; one failed part
    // does not stop the others from being written.
    ok = createMindmapSheet() && ok;
    // Kept apart from ok, since a failure here can still be made good by the installed style
    // sheet.
    const bool styles = createStyles();
    ok = createSharedString() && ok;
    combineExportFormat();
    if (!styles) {
        // The installed style sheet stands in only for one we could not write.
        QFile::remove(m_xlPath + QLatin1String("styles.xml"));
        // QFile::copy does not overwrite, so a half-written part has to be gone first. If the copy
        // fails too, the export fails.
        ok = QFile::copy(TLFilePathManager::appConfigDir() + QLatin1String("ExpMediate/")
                     + QLatin1String("DX/XLSXDataStyles.xml"),
                 m_xlPath + QLatin1String("styles.xml"))
            && ok;
    }
    if (!ok)
        m_errorText = tr("The workbook could not be written into \"%1\".").arg(folder);
    return ok;
}

bool XLSXDataEngine::createMindmapSheet()
{
    if (!m_doc)
        return false;
    bool ok = true;
    // At least three sheets are written even if the name list is shorter. Index 0 becomes
    // sheet1.xml; the folder path must end with its separator, as the name is simply appended.
    for (int k = 0; k < qMax(3, s_xmlNameList.size()); ++k)
        ok = writeSheet(k, m_worksheetsPath + QStringLiteral("sheet%1.xml").arg(k + 1)) && ok;
    return ok;
}

// The rows are collected in memory first, because the dimension element stands before the cells
// but depends on the last row and column.
bool XLSXDataEngine::writeSheet(int index, const QString &path)
{
    QByteArray rows;
    unsigned int lastRow = 0;
    unsigned int lastColumn = 0;
    {
        XlsxSheetSink sink(this, &rows);
        // The .xls engine decides what goes into each cell; the sink only turns its calls into
        // XML, so both formats share the same content rules.
        XLSDataEngine rules(m_doc);
        rules.setWorkDecimals(1);
        rules.writeTitleRow(sink, index);
        if (index == 0)
            rules.writeTaskRows(sink);
        else if (index == 1)
            rules.writeResourceRows(sink);
        else if (index == 2)
            rules.writeAssignmentRows(sink);
        // The extents are already counted in put, but the last row reaches the buffer only now.
        // The block then ends the sink and its stream before the buffer is used.
        sink.flushRow();
        lastRow = sink.lastRow();
        lastColumn = sink.lastColumn();
    }
    PartXml::Stream out(path);
    // The x14ac prefix is listed as ignorable so that a reader that doesn't know it can skip the
    // dyDescent attributes. The prefix must be declared here, because the buffered rows use it
    // without declaring it.
    out.start("worksheet",
        { { "xmlns", QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main") },
            { "xmlns:r", QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships") },
            { "xmlns:mc", QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006") },
            { "mc:Ignorable", QStringLiteral("x14ac") },
            { "xmlns:x14ac", QStringLiteral("http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac") } });
    // Ten rows of twelve columns give "A1:L10". A title row alone with six columns gives "A1:F2",
    // as the range is at least two rows high.
    const QString ref = lastRow == 0
        ? QStringLiteral("A1")
        : QStringLiteral("A1:%1%2").arg(columnLetters(int(qMax(1u, lastColumn)))).arg(qMax(2u, lastRow));
    // The children of a worksheet have a fixed order in the format, so the elements from here to
    // the page setup can't be rearranged freely.
    out.empty("dimension", { { "ref", ref } });
    out.start("sheetViews");
    // Only the first sheet is the one shown: several selected sheets open as a group.
    if (index == 0)
        out.start("sheetView", { { "tabSelected", QStringLiteral("1") }, { "workbookViewId", QStringLiteral("0") } });
    else
        out.start("sheetView", { { "workbookViewId", QStringLiteral("0") } });
    out.empty("selection", { { "activeCell", QStringLiteral("A1") }, { "sqref", QStringLiteral("A1") } });
    out.end();
    out.end();
    out.empty("sheetFormatPr",
        { { "defaultRowHeight", QStringLiteral("13.5") }, { "x14ac:dyDescent", QStringLiteral("0.15") } });
    if (rows.isEmpty()) {
        out.empty("sheetData");
    } else {
        out.start("sheetData");
        // The buffer already holds finished markup; writing it as text would escape its tags.
        out.raw(rows);
        out.end();
    }
    out.empty("phoneticPr", { { "fontId", QStringLiteral("1") }, { "type", QStringLiteral("noConversion") } });
    out.empty("pageMargins",
        { { "left", QStringLiteral("0.7") }, { "right", QStringLiteral("0.7") }, { "top", QStringLiteral("0.75") },
            { "bottom", QStringLiteral("0.75") }, { "header", QStringLiteral("0.3") },
            { "footer", QStringLiteral("0.3") } });
    out.empty("pageSetup", { { "paperSize", QStringLiteral("9") }, { "orientation", QStringLiteral("portrait") } });
    out.end();
    // A write failure of the part is reported through this result.
    return out.finish();
}

// False without a document or its row and column data, or when the part can't be written;
// exportData then copies the installed style sheet. The count attributes are written by hand and
// must be changed together with the elements they count.
bool XLSXDataEngine::createStyles()
{
    if (!m_doc || !m_doc->m_rowColumn)
        return false;
    PartXml::Stream out(m_xlPath + QLatin1String("styles.xml"));
    out.start("styleSheet",
        { { "xmlns", QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main") },
            { "xmlns:mc", QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006") },
            { "mc:Ignorable", QStringLiteral("x14ac") },
            { "xmlns:x14ac", QStringLiteral("http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac") } });
    out.start("numFmts", { { "count", QStringLiteral("1") } });
    // Ids below 164 belong to the built-in number formats, so a custom one needs a higher id.
    out.empty("numFmt",
        { { "numFmtId", QStringLiteral("176") },
            { "formatCode", DataFormat::deftDateFormat() + QLatin1String(" hh:mm") } });
    out.end();
    out.start("fonts", { { "count", QStringLiteral("1") }, { "x14ac:knownFonts", QStringLiteral("1") } });
    out.start("font");
    out.empty("sz", { { "val", QStringLiteral("11") } });
    out.empty("color", { { "theme", QStringLiteral("1") } });
    out.empty("name", { { "val", QStringLiteral("宋体") } });
    out.empty("family", { { "val", QStringLiteral("2") } });
    out.empty("charset", { { "val", QStringLiteral("134") } });
    out.empty("scheme", { { "val", QStringLiteral("minor") } });
    out.end();
    out.end();
    out.start("fills", { { "count", QStringLiteral("2") } });
    // Excel reserves the first two fills for these patterns, in this order; a fill of one's own
    // would have to follow as index 2.
    for (const char *pattern : { "none", "gray125" }) {
        out.start("fill");
        out.empty("patternFill", { { "patternType", QLatin1String(pattern) } });
        out.end();
    }
    out.end();
    out.start("borders", { { "count", QStringLiteral("1") } });
    out.start("border");
    for (const char *side : { "left", "right", "top", "bottom", "diagonal" })
        out.empty(side);
    out.end();
    out.end();
    // The ids of font, fill and border are 0-based positions in the lists above, so reordering
    // those lists changes what they refer to.
    const PartXml::Attributes xf = { { "numFmtId", QStringLiteral("0") }, { "fontId", QStringLiteral("0") },
        { "fillId", QStringLiteral("0") }, { "borderId", QStringLiteral("0") } };
    out.start("cellStyleXfs", { { "count", QStringLiteral("1") } });
    out.empty("xf", xf);
    out.end();
    // The standard cell formats: one plain format every cell uses by default.
    out.start("cellXfs", { { "count", QStringLiteral("1") } });
    // The xfId points to the single entry of cellStyleXfs, and this entry is format 0, the one
    // cells without a style index use.
    out.empty("xf",
        { { "numFmtId", QStringLiteral("0") }, { "fontId", QStringLiteral("0") }, { "fillId", QStringLiteral("0") },
            { "borderId", QStringLiteral("0") }, { "xfId", QStringLiteral("0") } });
    out.end();
    out.start("cellStyles", { { "count", QStringLiteral("1") } });
    // Built-in style 0 is Excel's normal style, tied by xfId to the same base format.
    out.empty("cellStyle",
        { { "name", QStringLiteral("常规") }, { "xfId", QStringLiteral("0") }, { "builtinId", QStringLiteral("0") } });
    out.end();
    out.empty("dxfs", { { "count", QStringLiteral("0") } });
    out.empty("tableStyles",
        { { "count", QStringLiteral("0") }, { "defaultTableStyle", QStringLiteral("TableStyleMedium2") },
            { "defaultPivotStyle", QStringLiteral("PivotStyleMedium9") } });
    out.start("extLst");
    // The uri tells a reader which extension this is; the prefix is declared here because the root
    // element does not declare it.
    out.start("ext",
        { { "uri", QStringLiteral("{EB79DEF2-80B8-43e5-95BD-54CBDDF9020C}") },
            { "xmlns:x14", QStringLiteral("http://schemas.microsoft.com/office/spreadsheetml/2009/9/main") } });
    out.empty("x14:slicerStyles", { { "defaultSlicerStyle", QStringLiteral("SlicerStyleLight1") } });
    out.end();
    out.start("ext",
        { { "uri", QStringLiteral("{9260A510-F301-46a8-8635-F512D64BE5F5}") },
            { "xmlns:x15", QStringLiteral("http://schemas.microsoft.com/office/spreadsheetml/2010/11/main") } });
    out.empty("x15:timelineStyles", { { "defaultTimelineStyle", QStringLiteral("TimeSlicerStyleLight1") } });
    out.end();
    out.end();
    out.end();
    return out.finish();
}

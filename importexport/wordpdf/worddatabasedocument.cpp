// The main document part of the Word export: a title and one table of tasks or
// resources under the columns the Word dialog chose.
#include "wordpdf/worddatabase.h"

#include "common/partxml_p.h"
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/rowcolumndata.h"
#include "model/tlshowntime.h"
#include "model/tltaskinfo.h"
#include "model/translatetext.h"
#include "wordpdf/wordtablelayout.h"
#include "wordpdf/wordtitles.h"

using namespace PartXml;

namespace {

// The order in which a task column's key is tried against the grid titles; the first
// equal title decides the cell.
const int kTaskKeyOrder[]
    = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 22, 12, 13, 14, 15, 16, 17, 19, 25, 20, 21, 18, 11, 23, 24 };

QString number(double value, int decimals) { return DataFormat::formatNumber(value, 3, decimals, 1); }

QString money(double value) { return DataFormat::deftCurrencySign() + number(value, 2); }

// A column's key: the title of the project-side entry it points at, else its own.
template <typename Entry> QString columnKey(const Entry *column, const QList<Entry *> &projectSide)
{
    // The position is bounds-checked because it may be -1, the default, or point past a project
    // side that has since become shorter. In those cases, and for a null entry, the column's own
    // title serves as the key.
    const int pos = column->m_nPos;
    if (pos >= 0 && pos < projectSide.size() && projectSide.at(pos))
        return projectSide.at(pos)->m_strTitle;
    return column->m_strTitle;
}

// Leaves w:tr open so that the caller can add the cells and then end it. The height of 270 is in
// twentieths of a point, 13.5 pt, and carries no w:hRule, so it isn't exact and a row with wrapped
// text can grow.
void startRow(Stream &out)
{
    out.start("w:tr",
        { { "w:rsidR", QStringLiteral("005D4D70") }, { "w:rsidRPr", QStringLiteral("002C4DB5") },
            { "w:rsidTr", QStringLiteral("00FF5168") } });
    out.start("w:trPr");
    out.empty("w:trHeight", { { "w:val", QStringLiteral("270") } });
    out.end();
}

// Leading blanks of a cell are the user's, so every text keeps its spaces.
void runText(Stream &out, const QString &text)
{
    out.text("w:t", xmlSafe(text), { { "xml:space", QStringLiteral("preserve") } });
}

// Writes one complete centred paragraph. The size of 24 half points, 12 pt, is given twice: once
// for the paragraph mark and once for the run, since a run does not take its size from the mark.
void addTitle(Stream &out, const QString &title)
{
    out.start("w:p",
        { { "w:rsidR", QStringLiteral("006C2525") }, { "w:rsidRPr", QStringLiteral("00053938") },
            { "w:rsidRDefault", QStringLiteral("00053938") }, { "w:rsidP", QStringLiteral("00053938") } });
    out.start("w:pPr");
    out.empty("w:jc", { { "w:val", QStringLiteral("center") } });
    out.start("w:rPr");
    out.empty("w:rFonts", { { "w:hint", QStringLiteral("eastAsia") } });
    out.empty("w:sz", { { "w:val", QStringLiteral("24") } });
    out.end();
    out.end();
    out.start("w:r", { { "w:rsidRPr", QStringLiteral("00053938") } });
    out.start("w:rPr");
    out.empty("w:rFonts", { { "w:hint", QStringLiteral("eastAsia") } });
    out.empty("w:sz", { { "w:val", QStringLiteral("24") } });
    out.end();
    runText(out, title);
    out.end();
    // The start and end of a bookmark are paired by w:id, so both must keep the same number.
    out.empty("w:bookmarkStart", { { "w:id", QStringLiteral("0") }, { "w:name", QStringLiteral("_GoBack") } });
    out.empty("w:bookmarkEnd", { { "w:id", QStringLiteral("0") } });
    out.end();
}

// Leaves w:tbl open for the rows; writeDocument ends it. The format wants the properties first,
// then the grid, then the rows, so nothing may be written between these blocks or moved ahead of
// them.
void startTable(Stream &out, const WordTableLayout &layout)
{
    out.start("w:tbl");
    out.start("w:tblPr");
    out.empty("w:tblStyle", { { "w:val", QStringLiteral("a7") } });
    out.empty("w:tblW", { { "w:w", QString::number(layout.tableWidth()) }, { "w:type", QStringLiteral("dxa") } });
    // Fixed: the reader keeps the widths below instead of growing columns past the page.
    out.empty("w:tblLayout", { { "w:type", QStringLiteral("fixed") } });
    out.start("w:tblCellMar");
    for (const char *side : { "w:left", "w:right" })
        out.empty(
            side, { { "w:w", QString::number(WordTableLayout::kCellMargin) }, { "w:type", QStringLiteral("dxa") } });
    out.end();
    out.empty("w:tblLook",
        { { "w:val", QStringLiteral("04A0") }, { "w:firstRow", QStringLiteral("1") },
            { "w:lastRow", QStringLiteral("0") }, { "w:firstColumn", QStringLiteral("1") },
            { "w:noVBand", QStringLiteral("1") }, { "w:lastColumn", QStringLiteral("0") } });
    out.end();
    out.start("w:tblGrid");
    // One grid column per header text, the same count as the cells of each row, so cells and grid
    // line up without spans.
    for (int width : layout.widths)
        out.empty("w:gridCol", { { "w:w", QString::number(width) } });
    out.end();
}

// Must come last inside w:body. The side margins use the same constants that
// WordTableLayout::textWidth subtracts: on upright A4 that leaves 11906 - 1440 - 1080 = 9386 for
// the table. Changing a margin only here would let the table run past it.
void addSection(Stream &out, const WordTableLayout &layout)
{
    out.start("w:sectPr", { { "w:rsidR", QStringLiteral("006C2525") }, { "w:rsidSect", QStringLiteral("00394588") } });
    const QString width = QString::number(layout.pageWidth);
    const QString height = QString::number(layout.pageHeight);
    // Width and height already arrive swapped for a lying page; the attribute only states the
    // orientation and turns nothing.
    if (layout.landscape)
        out.empty("w:pgSz", { { "w:w", width }, { "w:h", height }, { "w:orient", QStringLiteral("landscape") } });
    else
        out.empty("w:pgSz", { { "w:w", width }, { "w:h", height } });
    out.empty("w:pgMar",
        { { "w:top", QStringLiteral("1440") }, { "w:right", QString::number(WordTableLayout::kMarginRight) },
            { "w:bottom", QStringLiteral("1440") }, { "w:left", QString::number(WordTableLayout::kMarginLeft) },
            { "w:header", QStringLiteral("680") }, { "w:footer", QStringLiteral("567") },
            { "w:gutter", QStringLiteral("0") } });
    out.empty("w:cols", { { "w:space", QStringLiteral("425") } });
    out.end();
}

} // namespace

bool WordDataBase::createDocument() { return writeDocument(false); }

bool WordDataBase::createResourDocument() { return writeDocument(true); }

// Writes one complete cell into the row the caller has open. The width is in twentieths of a point
// and the font size in half points. Empty text still gets its paragraph, because a table cell
// without one is invalid.
void WordDataBase::addCell(Stream &out, int width, const QString &text, int halfPoints)
{
    out.start("w:tc");
    out.start("w:tcPr");
    out.empty("w:tcW", { { "w:w", QString::number(width) }, { "w:type", QStringLiteral("dxa") } });
    // Keeps the end-of-cell mark out of the row height, so an empty cell does not make its row
    // taller.
    out.empty("w:hideMark");
    out.end();
    out.start("w:p",
        { { "w:rsidR", QStringLiteral("005D4D70") }, { "w:rsidRPr", QStringLiteral("002C4DB5") },
            { "w:rsidRDefault", QStringLiteral("005D4D70") }, { "w:rsidP", QStringLiteral("00FF5168") } });
    out.start("w:r", { { "w:rsidRPr", QStringLiteral("002C4DB5") } });
    out.start("w:rPr");
    out.empty("w:rFonts", { { "w:hint", QStringLiteral("eastAsia") } });
    out.empty("w:sz", { { "w:val", QString::number(halfPoints) } });
    // Complex scripts such as Arabic take their size from w:szCs, not w:sz; both must match the
    // size the widths were computed for.
    out.empty("w:szCs", { { "w:val", QString::number(halfPoints) } });
    out.end();
    runText(out, text);
    out.end();
    out.end();
    out.end();
}

// Collects all texts, fits the layout to them, then writes the table and section. Without a
// document, or without resource data for a resource export, it still writes a title paragraph and
// a table holding just the header row.
bool WordDataBase::writeDocument(bool resources)
{
    Stream out(m_wordPath + QStringLiteral("document.xml"));
    out.start("w:document", bodyNamespaces());
    out.start("w:body");
    addTitle(out, m_doc ? m_doc->m_fileName : QString());

    const QList<WordData *> &columns = resources ? WordTitles::s_WordResourceTitles : WordTitles::s_WordTaskTitles;
    QStringList header;
    // A null column keeps an empty header, so that index c means the same column in the header,
    // the rows and the widths.
    for (const WordData *column : columns)
        header.append(column ? column->m_strTitle : QString());

    // Every text first: the widths follow from the longest word of each column.
    QList<QStringList> rows;
    if (m_doc && resources && m_doc->m_resourceInfo) {
        const QVector<ResourceInfo *> &list = m_doc->m_resourceInfo->m_resources;
        // The list index r is passed on even when null entries are skipped, so numbers follow the
        // place in the list: with A, null, B the second row written is numbered 3.
        for (int r = 0; r < list.size(); ++r) {
            if (!list.at(r))
                continue;
            QStringList row;
            for (int c = 0; c < columns.size(); ++c)
                row.append(resourceColumnText(c, list.at(r), r));
            rows.append(row);
        }
    } else if (m_doc && !resources) {
        // Every task in outline order, those under collapsed summaries too.
        for (TLTaskInfo *task : m_doc->taskList()) {
            if (!task)
                continue;
            QStringList row;
            for (int c = 0; c < columns.size(); ++c)
                row.append(taskColumnText(c, task));
            rows.append(row);
        }
    }
    // Example: "Work" measures 1020 + 660 + 460 + 660 = 2800 thousandths of an em, which at 20
    // half points is 560 twentieths of a point; with 134 of padding its column needs at least 694.
    const WordTableLayout layout = WordTableLayout::fit(header, rows);
    startTable(out, layout);
    const auto writeRow = [&](const QStringList &texts) {
        startRow(out);
        for (int c = 0; c < texts.size(); ++c)
            addCell(out, layout.widths.value(c), texts.at(c), layout.halfPoints);
        out.end();
    };
    writeRow(header);
    for (const QStringList &row : qAsConst(rows))
        writeRow(row);
    out.end(); // w:tbl
    addSection(out, layout);
    out.end(); // w:body
    out.end(); // w:document
    const bool saved = out.finish();
    // The flag is only lowered here, so a success cannot hide the failure of a part written
    // earlier.
    if (!saved)
        m_allWritten = false;
    return saved;
}

// Writes a single cell without a fitted layout, into a row the caller has open. Each character
// counts as a full em, 200 twentieths of a point at the largest size, so five characters give 1000
// + 134 = 1134.
void WordDataBase::exportTaskData(int column, Stream &out, TLTaskInfo *task)
{
    const QString text = taskColumnText(column, task);
    addCell(out,
        WordTableLayout::textTwips(int(text.size()) * 1000, WordTableLayout::kLargestHalfPoints)
            + WordTableLayout::kCellPadding,
        text, WordTableLayout::kLargestHalfPoints);
}

// Goes from column index to entry, from entry to key, and from key to text. An index outside the
// list yields a null entry and an empty key instead of failing; a null task yields empty text.
QString WordDataBase::taskColumnText(int column, TLTaskInfo *task) const
{
    const WordData *entry = WordTitles::s_WordTaskTitles.value(column);
    const QString key = entry ? columnKey(entry, WordTitles::s_projectTaskTitles) : QString();
    return task ? taskCellText(key, task) : QString();
}

QString WordDataBase::resourceColumnText(int column, ResourceInfo *resource, int position) const
{
    const WordData *entry = WordTitles::s_WordResourceTitles.value(column);
    const QString key = entry ? columnKey(entry, WordTitles::s_projectResTitles) : QString();
    return resource ? resourceCellText(key, resource, position) : QString();
}

// Looks the resource up by pointer to find its place; -1, when it is not in the list, makes the
// number cell fall back to the resource's ID.
void WordDataBase::exportResourData(int column, Stream &out, ResourceInfo *resource)
{
    const int position = m_doc && m_doc->m_resourceInfo ? m_doc->m_resourceInfo->m_resources.indexOf(resource) : -1;
    const QString text = resourceColumnText(column, resource, position);
    addCell(out,
        WordTableLayout::textTwips(int(text.size()) * 1000, WordTableLayout::kLargestHalfPoints)
            + WordTableLayout::kCellPadding,
        text, WordTableLayout::kLargestHalfPoints);
}

// Turns the key into a number by exact comparison with the grid titles, then formats the matching
// field. A key equal to no title leaves -1 and gives an empty cell.
QString WordDataBase::taskCellText(const QString &key, TLTaskInfo *task) const
{
    // Must run before the late dates and slacks below are read.
    if (m_doc)
        m_doc->settleLateDates();
    int id = -1;
    for (int candidate : kTaskKeyOrder) {
        if (key == RowColumnData::s_columnNames.value(candidate)) {
            id = candidate;
            break;
        }
    }
    const auto dateText = [this](unsigned int time, bool isStart) {
        return DataFormat::toLocalDateString(
            TLTaskInfo::showDateTime(m_doc, time, isStart), DataFormat::deftDateFormat() + QStringLiteral(" hh:mm"));
    };
    // A summary counts as costed through its sub-tasks' resources. A task with no resources at
    // either level shows blank cost and work cells, not a zero.
    const bool summaryWithResources = task->isParent() && task->isSubHaveResource(m_doc);
    const bool costed = task->isHaveResource() || summaryWithResources;
    switch (id) {
    case 0:
        return QString::number(m_doc->getTagByTaskID(task->ID));
    case 1:
        return task->Name;
    case 2:
    case 12:
        return TLShownTime::startText(m_doc, task, true);
    case 3:
    case 13:
        return TLShownTime::finishText(m_doc, task, true);
    case 4:
        return number(TLTaskInfo::getDurValueByTaskInfo(m_doc, task), 1) + QLatin1Char(' ')
            + TLDocument::getNameByMinorUnit(task->DurationUnits, false);
    case 5:
        // The percentage is stored as a fraction: 0.5 is shown as 50.
        return number(task->Percent * 100.0, 1) + QLatin1Char('%');
    // Negative gives a blank cell and zero a fixed translated text. Above that, the column's title
    // is followed by the number, so 3 ends in 3 and 12 ends in 8.
    case 6:
        if (task->Priority < 0)
            return QString();
        if (task->Priority == 0)
            return TranslateText::s_translateText.value(0);
        // Shown as at most 8; the document keeps what it has.
        return RowColumnData::s_columnNames.value(6) + QString::number(qMin(task->Priority, 8));
    case 7:
        return task->Resources;
    case 8:
        return task->Hyperlinks.isEmpty() ? QString() : task->getHyperlinksContent(true);
    case 9:
        return costed ? money(task->Cost) : QString();
    case 10:
        // Tested before the task's own resources: a summary that has both must be labelled in
        // hours, not in its own duration unit. The stored work is printed as it is; only the label
        // differs.
        if (summaryWithResources)
            return number(task->Work, 2) + QLatin1Char(' ') + TLDocument::getNameByMinorUnit(TLTaskInfo::Hour, false);
        if (task->isHaveResource())
            return number(task->Work, 2) + QLatin1Char(' ')
                + TLDocument::getNameByMinorUnit(task->DurationUnits, false);
        return QString();
    case 11:
        return costed ? money(task->RemainingCost) : QString();
    case 14:
        return dateText(task->LateStart, true);
    case 15:
        return dateText(task->LateFinish, false);
    case 16:
        return task->EarlySlack;
    case 17:
        return task->LateSlack;
    case 18:
        return task->CriticalPath ? TranslateText::s_translateText.value(1) : QString();
    case 19:
        return task->Notes;
    // Zero means no baseline start, and must not reach the formatter as if it were a date. The
    // baseline finish follows the same rule.
    case 20:
        return task->BaseStart ? dateText(task->BaseStart, true) : QString();
    case 21:
        return task->BaseFinish ? dateText(task->BaseFinish, false) : QString();
    // This cost is held as text, so an empty string can mean "none" apart from a real zero.
    case 22:
        return task->BaselineCost.isEmpty() ? QString() : money(task->BaselineCost.toDouble());
    case 23:
        return QString::number(task->Level);
    case 24:
        // The predecessors' row numbers, as the spreadsheet exports write them.
        return task->getDependOnListTagContent(m_doc, true);
    case 25:
        return task->CustomizeColunmName;
    default:
        return QString();
    }
}

// Works like taskCellText, but tries the names in ascending order, 0 to 9. The position is
// zero-based, or -1 when unknown.
QString WordDataBase::resourceCellText(const QString &key, ResourceInfo *resource, int position) const
{
    int id = -1;
    for (int candidate = 0; candidate <= 9; ++candidate) {
        if (key == WordTitles::s_resourcNames.value(candidate)) {
            id = candidate;
            break;
        }
    }
    // Type 0 alone has rates per time unit: other types show their cost without a unit and leave
    // the overtime cell blank.
    const bool work = resource->Type == 0;
    switch (id) {
    case 0:
        // The number the resource dialog shows beside the row: the resource's place.
        return QString::number(position >= 0 ? position + 1 : resource->ID);
    case 1:
        return resource->Name;
    case 2:
        // Units are stored as a fraction, so 1.0 is shown as 100.
        return number(resource->Unit * 100.0, 1) + QLatin1Char('%');
    case 3:
        return m_doc && m_doc->m_resourceInfo ? m_doc->m_resourceInfo->getTypeTextByIndex(resource->Type)
                                              : ResourceInfoData::s_typeItems.value(resource->Type);
    case 4:
        return money(resource->Cost) + (work ? ResourceInfoData::getCostUintText(resource->CostUnit) : QString());
    case 5:
        return work ? money(resource->OvertimeCost) + ResourceInfoData::getCostUintText(resource->OvertimeUnit)
                    : QString();
    case 6:
        return money(resource->CostPer);
    case 7:
        return resource->Group;
    case 8:
        return resource->Email;
    case 9:
        return resource->Notes;
    default:
        return QString();
    }
}

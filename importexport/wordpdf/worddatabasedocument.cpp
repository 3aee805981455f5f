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
#include "wordpdf/wordtitles.h"

using namespace PartXml;

namespace {

// Widths in twentieths of a point.
const QString kTaskGridWidth = QStringLiteral("920");
const QString kTaskHeaderWidth = QStringLiteral("920");
const QString kTaskDateHeaderWidth = QStringLiteral("1500");
const QString kTaskCellWidth = QStringLiteral("867");
const QString kResourceWidth = QStringLiteral("1200");

// The order in which a task column's key is tried against the grid titles; the first
// equal title decides the cell.
const int kTaskKeyOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 22, 12, 13,
                             14, 15, 16, 17, 19, 25, 20, 21, 18, 11, 23, 24};

QString number(double value, int decimals)
{
    return DataFormat::formatNumber(value, 3, decimals, 1);
}

QString money(double value)
{
    return DataFormat::deftCurrencySign() + number(value, 2);
}

// A column's key: the title of the project-side entry it points at, else its own.
template <typename Entry>
QString columnKey(const Entry *column, const QList<Entry *> &projectSide)
{
    const int pos = column->m_nPos;
    if (pos >= 0 && pos < projectSide.size() && projectSide.at(pos))
        return projectSide.at(pos)->m_strTitle;
    return column->m_strTitle;
}

void startRow(Stream &out)
{
    out.start("w:tr",
              {{"w:rsidR", QStringLiteral("005D4D70")},
               {"w:rsidRPr", QStringLiteral("002C4DB5")},
               {"w:rsidTr", QStringLiteral("00FF5168")}});
    out.start("w:trPr");
    out.empty("w:trHeight", {{"w:val", QStringLiteral("270")}});
    out.end();
}

// Leading blanks of a cell are the user's, so every text keeps its spaces.
void runText(Stream &out, const QString &text)
{
    out.text("w:t", xmlSafe(text), {{"xml:space", QStringLiteral("preserve")}});
}

void addTitle(Stream &out, const QString &title)
{
    out.start("w:p",
              {{"w:rsidR", QStringLiteral("006C2525")},
               {"w:rsidRPr", QStringLiteral("00053938")},
               {"w:rsidRDefault", QStringLiteral("00053938")},
               {"w:rsidP", QStringLiteral("00053938")}});
    out.start("w:pPr");
    out.empty("w:jc", {{"w:val", QStringLiteral("center")}});
    out.start("w:rPr");
    out.empty("w:rFonts", {{"w:hint", QStringLiteral("eastAsia")}});
    out.empty("w:sz", {{"w:val", QStringLiteral("24")}});
    out.end();
    out.end();
    out.start("w:r", {{"w:rsidRPr", QStringLiteral("00053938")}});
    out.start("w:rPr");
    out.empty("w:rFonts", {{"w:hint", QStringLiteral("eastAsia")}});
    out.empty("w:sz", {{"w:val", QStringLiteral("24")}});
    out.end();
    runText(out, title);
    out.end();
    out.empty("w:bookmarkStart", {{"w:id", QStringLiteral("0")}, {"w:name", QStringLiteral("_GoBack")}});
    out.empty("w:bookmarkEnd", {{"w:id", QStringLiteral("0")}});
    out.end();
}

void startTable(Stream &out, int columns, const QString &gridWidth)
{
    out.start("w:tbl");
    out.start("w:tblPr");
    out.empty("w:tblStyle", {{"w:val", QStringLiteral("a7")}});
    out.empty("w:tblW", {{"w:w", QStringLiteral("0")}, {"w:type", QStringLiteral("auto")}});
    out.empty("w:tblLook",
              {{"w:val", QStringLiteral("04A0")},
               {"w:firstRow", QStringLiteral("1")},
               {"w:lastRow", QStringLiteral("0")},
               {"w:firstColumn", QStringLiteral("1")},
               {"w:noVBand", QStringLiteral("1")},
               {"w:lastColumn", QStringLiteral("0")}});
    out.end();
    out.start("w:tblGrid");
    for (int i = 0; i < columns; ++i)
        out.empty("w:gridCol", {{"w:w", gridWidth}});
    out.end();
}

void addSection(Stream &out)
{
    out.start("w:sectPr", {{"w:rsidR", QStringLiteral("006C2525")}, {"w:rsidSect", QStringLiteral("00394588")}});
    out.empty("w:pgSz", {{"w:w", QStringLiteral("11900")}, {"w:h", QStringLiteral("16840")}});
    out.empty("w:pgMar",
              {{"w:top", QStringLiteral("1440")},
               {"w:right", QStringLiteral("1080")},
               {"w:bottom", QStringLiteral("1440")},
               {"w:left", QStringLiteral("1440")},
               {"w:header", QStringLiteral("680")},
               {"w:footer", QStringLiteral("567")},
               {"w:gutter", QStringLiteral("0")}});
    out.empty("w:cols", {{"w:space", QStringLiteral("425")}});
    out.end();
}

} // namespace

bool WordDataBase::createDocument()
{
    return writeDocument(false);
}

bool WordDataBase::createResourDocument()
{
    return writeDocument(true);
}

void WordDataBase::addCell(Stream &out, const QString &width, const QString &text)
{
    out.start("w:tc");
    out.start("w:tcPr");
    out.empty("w:tcW", {{"w:w", width}, {"w:type", QStringLiteral("dxa")}});
    out.empty("w:noWrap");
    out.empty("w:hideMark");
    out.end();
    out.start("w:p",
              {{"w:rsidR", QStringLiteral("005D4D70")},
               {"w:rsidRPr", QStringLiteral("002C4DB5")},
               {"w:rsidRDefault", QStringLiteral("005D4D70")},
               {"w:rsidP", QStringLiteral("00FF5168")}});
    out.start("w:r", {{"w:rsidRPr", QStringLiteral("002C4DB5")}});
    out.start("w:rPr");
    out.empty("w:rFonts", {{"w:hint", QStringLiteral("eastAsia")}});
    out.end();
    runText(out, text);
    out.end();
    out.end();
    out.end();
}

bool WordDataBase::writeDocument(bool resources)
{
    Stream out(m_wordPath + QStringLiteral("document.xml"));
    out.start("w:document", bodyNamespaces());
    out.start("w:body");
    addTitle(out, m_doc ? m_doc->m_fileName : QString());

    const QList<WordData *> &columns = resources ? WordTitles::s_WordResourceTitles : WordTitles::s_WordTaskTitles;
    startTable(out, columns.size(), resources ? kResourceWidth : kTaskGridWidth);

    startRow(out);
    const QString startTitle = RowColumnData::s_columnNames.value(2);
    const QString finishTitle = RowColumnData::s_columnNames.value(3);
    for (const WordData *column : columns) {
        const QString title = column ? column->m_strTitle : QString();
        QString width = kResourceWidth;
        if (!resources)
            width = (title == startTitle || title == finishTitle) ? kTaskDateHeaderWidth : kTaskHeaderWidth;
        addCell(out, width, title);
    }
    out.end();

    if (m_doc && resources && m_doc->m_resourceInfo) {
        for (ResourceInfo *resource : qAsConst(m_doc->m_resourceInfo->m_resources)) {
            if (!resource)
                continue;
            startRow(out);
            for (int c = 0; c < columns.size(); ++c)
                exportResourData(c, out, resource);
            out.end();
        }
    } else if (m_doc && !resources) {
        // Every task in outline order, those under collapsed summaries too.
        for (TLTaskInfo *task : m_doc->taskList()) {
            if (!task)
                continue;
            startRow(out);
            for (int c = 0; c < columns.size(); ++c)
                exportTaskData(c, out, task);
            out.end();
        }
    }
    out.end(); // w:tbl
    addSection(out);
    out.end(); // w:body
    out.end(); // w:document
    const bool saved = out.finish();
    if (!saved)
        m_allWritten = false;
    return saved;
}

void WordDataBase::exportTaskData(int column, Stream &out, TLTaskInfo *task)
{
    addCell(out, kTaskCellWidth, taskColumnText(column, task));
}

QString WordDataBase::taskColumnText(int column, TLTaskInfo *task) const
{
    const WordData *entry = WordTitles::s_WordTaskTitles.value(column);
    const QString key = entry ? columnKey(entry, WordTitles::s_projectTaskTitles) : QString();
    return task ? taskCellText(key, task) : QString();
}

void WordDataBase::exportResourData(int column, Stream &out, ResourceInfo *resource)
{
    const WordData *entry = WordTitles::s_WordResourceTitles.value(column);
    const QString key = entry ? columnKey(entry, WordTitles::s_projectResTitles) : QString();
    addCell(out, kResourceWidth, resource ? resourceCellText(key, resource) : QString());
}

QString WordDataBase::taskCellText(const QString &key, TLTaskInfo *task) const
{
    int id = -1;
    for (int candidate : kTaskKeyOrder) {
        if (key == RowColumnData::s_columnNames.value(candidate)) {
            id = candidate;
            break;
        }
    }
    const auto dateText = [this](unsigned int time, bool isStart) {
        return DataFormat::toLocalDateString(TLTaskInfo::showDateTime(m_doc, time, isStart),
                                             DataFormat::deftDateFormat() + QStringLiteral(" hh:mm"));
    };
    const bool summaryWithResources = task->isParent() && task->isSubHaveResource(m_doc);
    const bool costed = task->isHaveResource() || summaryWithResources;
    switch (id) {
    case 0:
        return QString::number(m_doc->getTagByTaskID(task->ID));
    case 1:
        return task->Name;
    case 2:
    case 12:
        return dateText(task->Start, true);
    case 3:
    case 13:
        return dateText(TLShownTime::finish(task), false);
    case 4:
        return number(TLTaskInfo::getDurValueByTaskInfo(m_doc, task), 1) + QLatin1Char(' ')
               + TLDocument::getNameByMinorUnit(task->DurationUnits, false);
    case 5:
        return number(task->Percent * 100.0, 1) + QLatin1Char('%');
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
    case 20:
        return task->BaseStart ? dateText(task->BaseStart, true) : QString();
    case 21:
        return task->BaseFinish ? dateText(task->BaseFinish, false) : QString();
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

QString WordDataBase::resourceCellText(const QString &key, ResourceInfo *resource) const
{
    int id = -1;
    for (int candidate = 0; candidate <= 9; ++candidate) {
        if (key == WordTitles::s_resourcNames.value(candidate)) {
            id = candidate;
            break;
        }
    }
    const bool work = resource->Type == 0;
    switch (id) {
    case 0:
        return QString::number(resource->ID);
    case 1:
        return resource->Name;
    case 2:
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

/*
 * Fills the shared title tables of the program once per process: undo names, grid columns,
 * resource and assignment headings for the Excel and Word exchange, resource types and the titles
 * of the resource views. Source texts are translated, stored in maps under fixed ids, and copied
 * from there into ordered lists and entry objects. Later tables take texts from earlier ones, so
 * the order of the blocks in initialize matters. The position of a text in its array is its id, so
 * new texts belong at the end and the counts must follow.
 */
#include "shell/mainwindow.h"

#include "document/actionmanager.h"
#include "document/tldocument.h"
#include "model/resourceinfodata.h"
#include "model/rowcolumndata.h"
#include "model/translatetext.h"
#include "spreadsheet/exceltitles.h"
#include "spreadsheet/xlsxdatabase.h"
#include "wordpdf/worddatabase.h"
#include "wordpdf/wordtitles.h"

#include "reports/resourcestatusview.h"
#include "reports/resourcetableview.h"

#include <QCoreApplication>

namespace {

// Gives the free helpers below the same translation context as the class. The text is itself the
// lookup key, so changing a single letter loses its translation, and a text without a translation
// comes back unchanged.
QString tr(const char *text) { return QCoreApplication::translate("MainWindow", text); }

// Texts get consecutive ids from firstId on, and an id already present is overwritten. The count
// is passed by hand and must not exceed the array, since nothing here can check it.
void fillMap(QMap<int, QString> &map, const char *const *texts, int count, int firstId = 0)
{
    for (int i = 0; i < count; ++i)
        map.insert(firstId + i, tr(texts[i]));
}

// Works for any entry type with these three members, so the Excel and Word lists share it. The
// entries are allocated here and kept as plain pointers in the list, in the order of the titles;
// the list is not emptied first, so callers clear it before.
template <typename Entry> void appendEntries(QList<Entry *> &list, const QStringList &titles)
{
    for (const QString &title : titles) {
        auto *entry = new Entry;
        entry->m_bHide = false;
        entry->m_nPos = -1;
        entry->m_strTitle = title;
        list.append(entry);
    }
}

} // namespace

// The texts are translated at the moment of this call and not again, so a translator installed
// after the first window has been set up does not change them.
void MainWindow::initialize()
{
    // The title lists and the recent-file list are appended to, so a second window in the
    // same process must not fill them again: each close saves the recent list, and loading
    // it on top of itself doubled the file at every window.
    static bool s_filled = false;
    if (s_filled)
        return;
    s_filled = true;
    TLDocument::s_config.m_recentFiles.load();

    static const char *const undoNames[] = { QT_TRANSLATE_NOOP("MainWindow", "Unknow"),
        QT_TRANSLATE_NOOP("MainWindow", "Cut"), QT_TRANSLATE_NOOP("MainWindow", "Paste"),
        QT_TRANSLATE_NOOP("MainWindow", "Modify"), QT_TRANSLATE_NOOP("MainWindow", "Add"),
        QT_TRANSLATE_NOOP("MainWindow", "Insert"), QT_TRANSLATE_NOOP("MainWindow", "Delete"),
        QT_TRANSLATE_NOOP("MainWindow", "Indent"), QT_TRANSLATE_NOOP("MainWindow", "Outdent"),
        QT_TRANSLATE_NOOP("MainWindow", "Mileston"), QT_TRANSLATE_NOOP("MainWindow", "Move Up"),
        QT_TRANSLATE_NOOP("MainWindow", "Move Down"), QT_TRANSLATE_NOOP("MainWindow", "Link"),
        QT_TRANSLATE_NOOP("MainWindow", "UnLink"), QT_TRANSLATE_NOOP("MainWindow", "Expand"),
        QT_TRANSLATE_NOOP("MainWindow", "Collapse"), QT_TRANSLATE_NOOP("MainWindow", "Expand All"),
        QT_TRANSLATE_NOOP("MainWindow", "Collapse All"), QT_TRANSLATE_NOOP("MainWindow", "Outline Level"),
        QT_TRANSLATE_NOOP("MainWindow", "Column Hide/Show"), QT_TRANSLATE_NOOP("MainWindow", "Column Move"),
        QT_TRANSLATE_NOOP("MainWindow", "Column Size"), QT_TRANSLATE_NOOP("MainWindow", "Spelling Check"),
        QT_TRANSLATE_NOOP("MainWindow", "Replace Text"), QT_TRANSLATE_NOOP("MainWindow", "Task Resource"),
        QT_TRANSLATE_NOOP("MainWindow", "Document Resource"), QT_TRANSLATE_NOOP("MainWindow", "Edit Hyperlink"),
        QT_TRANSLATE_NOOP("MainWindow", "Document Change"), QT_TRANSLATE_NOOP("MainWindow", "Option"),
        QT_TRANSLATE_NOOP("MainWindow", "Split"), QT_TRANSLATE_NOOP("MainWindow", "SetBaseLine") };
    // The key is the position in the array: 0 is "Unknow", 7 "Indent" and 30 "SetBaseLine". An
    // entry added in the middle would rename every step after it.
    fillMap(ActionManager::s_undoString, undoNames, 31);

    // Key 24 carries the predecessor tags in the grid and in every exchange format.
    static const char *const columns[]
        = { QT_TRANSLATE_NOOP("MainWindow", "ID"), QT_TRANSLATE_NOOP("MainWindow", "Task"),
              QT_TRANSLATE_NOOP("MainWindow", "Start"), QT_TRANSLATE_NOOP("MainWindow", "Finish"),
              QT_TRANSLATE_NOOP("MainWindow", "Duration"), QT_TRANSLATE_NOOP("MainWindow", "Progress"),
              QT_TRANSLATE_NOOP("MainWindow", "Priority"), QT_TRANSLATE_NOOP("MainWindow", "Resources"),
              QT_TRANSLATE_NOOP("MainWindow", "Hyperlinks"), QT_TRANSLATE_NOOP("MainWindow", "Cost"),
              QT_TRANSLATE_NOOP("MainWindow", "Work"), QT_TRANSLATE_NOOP("MainWindow", "Remaining Cost"),
              QT_TRANSLATE_NOOP("MainWindow", "Early Start"), QT_TRANSLATE_NOOP("MainWindow", "Early Finish"),
              QT_TRANSLATE_NOOP("MainWindow", "Late Start"), QT_TRANSLATE_NOOP("MainWindow", "Late Finish"),
              QT_TRANSLATE_NOOP("MainWindow", "Early Slack"), QT_TRANSLATE_NOOP("MainWindow", "Late Slack"),
              QT_TRANSLATE_NOOP("MainWindow", "Critical Path"), QT_TRANSLATE_NOOP("MainWindow", "Notes"),
              QT_TRANSLATE_NOOP("MainWindow", "Baseline Start"), QT_TRANSLATE_NOOP("MainWindow", "Baseline Finish"),
              QT_TRANSLATE_NOOP("MainWindow", "Baseline Cost"), QT_TRANSLATE_NOOP("MainWindow", "Outline Level"),
              QT_TRANSLATE_NOOP("MainWindow", "Predecessors"), QT_TRANSLATE_NOOP("MainWindow", "Customize") };
    fillMap(RowColumnData::s_columnNames, columns, 26);
    // Keeps the untranslated names under the same ids, so id 3 is "Finish" here in every language,
    // while s_columnNames holds what the user reads.
    for (int id = 0; id < 26; ++id)
        RowColumnData::s_sourceColumnNames.insert(id, QLatin1String(columns[id]));

    QStringList taskTitles;
    // Read back from the map in id order, so the place of a title in the Excel task list equals
    // its column id.
    for (int id = 0; id <= 25; ++id)
        taskTitles.append(RowColumnData::s_columnNames.value(id));
    ExcelTitles::clearExcelTitles(ExcelTitles::s_projectTaskTitles);
    appendEntries(ExcelTitles::s_projectTaskTitles, taskTitles);

    static const char *const resources[] = { QT_TRANSLATE_NOOP("MainWindow", "ID"),
        QT_TRANSLATE_NOOP("MainWindow", "Name"), QT_TRANSLATE_NOOP("MainWindow", "Max Units"),
        QT_TRANSLATE_NOOP("MainWindow", "Type"), QT_TRANSLATE_NOOP("MainWindow", "Standard Rate"),
        QT_TRANSLATE_NOOP("MainWindow", "Overtime Rate"), QT_TRANSLATE_NOOP("MainWindow", "Cost Per"),
        QT_TRANSLATE_NOOP("MainWindow", "Group"), QT_TRANSLATE_NOOP("MainWindow", "E-Mail"),
        QT_TRANSLATE_NOOP("MainWindow", "Notes"), QT_TRANSLATE_NOOP("MainWindow", "OverWork") };
    fillMap(ExcelTitles::s_resourcNames, resources, 11);
    // The order is deliberate: OverWork (10) stands before Notes (9), so in this list the last two
    // positions do not match the ids. Use the map when an id is known, and the list only for the
    // order of the sheet's columns.
    for (int id : { 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9 })
        ExcelTitles::s_strResourceList.append(ExcelTitles::s_resourcNames.value(id));
    ExcelTitles::clearExcelTitles(ExcelTitles::s_projectResTitles);
    appendEntries(ExcelTitles::s_projectResTitles, ExcelTitles::s_strResourceList);

    // Only the first ten texts are shared with Excel; id 10 gets its own wording below.
    fillMap(WordTitles::s_resourcNames, resources, 10);
    // The Word table's own title for overwork: shown as a column heading, so it is a
    // word the user reads, not a lookup key.
    // Named apart from the call: lupdate takes no text from a marker nested in tr().
    static const char *const overwork = QT_TRANSLATE_NOOP("MainWindow", "Overwork");
    WordTitles::s_resourcNames.insert(10, tr(overwork));
    // Unlike the Excel list, this one keeps plain id order, with Notes at 9 and Overwork at 10.
    for (int id = 0; id <= 10; ++id)
        WordTitles::s_strResourceList.append(WordTitles::s_resourcNames.value(id));
    WordTitles::clearWordTitles(WordTitles::s_projectResTitles);
    appendEntries(WordTitles::s_projectResTitles, WordTitles::s_strResourceList);

    static const char *const assignments[] = { QT_TRANSLATE_NOOP("MainWindow", "Task"),
        QT_TRANSLATE_NOOP("MainWindow", "Resource"), QT_TRANSLATE_NOOP("MainWindow", "Progress"),
        QT_TRANSLATE_NOOP("MainWindow", "Work"), QT_TRANSLATE_NOOP("MainWindow", "Unit") };
    static const char *const assignmentsSheet = QT_TRANSLATE_NOOP("MainWindow", "Assignments");
    const QString sheetAssignments = tr(assignmentsSheet);
    fillMap(ExcelTitles::s_workAssignNames, assignments, 5);
    for (int id = 0; id <= 4; ++id)
        ExcelTitles::s_strWorkAssignList.append(ExcelTitles::s_workAssignNames.value(id));
    ExcelTitles::clearExcelTitles(ExcelTitles::s_projectWorkTitls);
    appendEntries(ExcelTitles::s_projectWorkTitls, ExcelTitles::s_strWorkAssignList);
    // The names go in as task, resource and assignments, in that order. The list is appended to
    // and not cleared, so it depends on the guard at the top to hold each name once.
    XLSXDataBase::s_xmlNameList << ExcelTitles::s_workAssignNames.value(0) << ExcelTitles::s_workAssignNames.value(1)
                                << sheetAssignments;

    fillMap(WordTitles::s_workAssignNames, assignments, 5);
    for (int id = 0; id <= 4; ++id)
        WordTitles::s_strWorkAssignList.append(WordTitles::s_workAssignNames.value(id));
    WordTitles::clearWordTitles(WordTitles::s_projectWorkTitls);
    appendEntries(WordTitles::s_projectWorkTitls, WordTitles::s_strWorkAssignList);
    WordDataBase::s_xmlNameList << WordTitles::s_workAssignNames.value(0) << WordTitles::s_workAssignNames.value(1)
                                << sheetAssignments;

    static const char *const types[] = { QT_TRANSLATE_NOOP("MainWindow", "Work"),
        QT_TRANSLATE_NOOP("MainWindow", "Material"), QT_TRANSLATE_NOOP("MainWindow", "Cost"),
        QT_TRANSLATE_NOOP("MainWindow", "Equipment"), QT_TRANSLATE_NOOP("MainWindow", "Company") };
    // The keys 0 to 4 are the type values of a resource: 0 is Work, 1 Material, 2 Cost.
    fillMap(ResourceInfoData::s_typeItems, types, 5);

    // The resource views read their titles when they are built: after the sheet titles above,
    // whose copies close the left table's list.
    static const char *const leftTitles[] = { QT_TRANSLATE_NOOP("MainWindow", "ID"),
        QT_TRANSLATE_NOOP("MainWindow", "Name"), QT_TRANSLATE_NOOP("MainWindow", "Start"),
        QT_TRANSLATE_NOOP("MainWindow", "Finish"), QT_TRANSLATE_NOOP("MainWindow", "Work"),
        QT_TRANSLATE_NOOP("MainWindow", "Cost"), QT_TRANSLATE_NOOP("MainWindow", "Actual Work"),
        QT_TRANSLATE_NOOP("MainWindow", "Actual Cost"), QT_TRANSLATE_NOOP("MainWindow", "Remaining Work"),
        QT_TRANSLATE_NOOP("MainWindow", "Remaining Cost"), QT_TRANSLATE_NOOP("MainWindow", "Progress") };
    // The left table's own titles take ids 0 to 10; the borrowed ones continue from 11.
    fillMap(ResourceTableView::s_leftResViewNames, leftTitles, 11);
    // Borrowed texts come from maps filled earlier. Moved above those blocks, value() would find
    // no key and return empty titles without any error.
    ResourceTableView::s_leftResViewNames.insert(11, ExcelTitles::s_resourcNames.value(2));
    ResourceTableView::s_leftResViewNames.insert(12, ExcelTitles::s_workAssignNames.value(4));
    // Resource ids 3 to 9 are shifted by ten: Type (3) becomes 13 and Notes (9) becomes 19. Id 10,
    // the overwork title, is left out.
    for (int id = 3; id <= 9; ++id)
        ResourceTableView::s_leftResViewNames.insert(10 + id, ExcelTitles::s_resourcNames.value(id));
    static const char *const rightTitles[] = { QT_TRANSLATE_NOOP("MainWindow", "Work"),
        QT_TRANSLATE_NOOP("MainWindow", "Actual Work"), QT_TRANSLATE_NOOP("MainWindow", "Add Up Work"),
        QT_TRANSLATE_NOOP("MainWindow", "Cost"), QT_TRANSLATE_NOOP("MainWindow", "Actual Cost"),
        QT_TRANSLATE_NOOP("MainWindow", "Add Up Cost"), QT_TRANSLATE_NOOP("MainWindow", "Overallocation") };
    // Ids 0 to 2 are the work titles, 3 to 5 the matching cost titles, and 6 is Overallocation.
    fillMap(ResourceStatusView::s_rightResViewNames, rightTitles, 7);

    static const char *const answers[]
        = { QT_TRANSLATE_NOOP("MainWindow", "None"), QT_TRANSLATE_NOOP("MainWindow", "Yes") };
    // Key 0 gives "None" and key 1 "Yes", so a yes-or-no value can be used as the key directly.
    TranslateText::s_translateText.insert(0, tr(answers[0]));
    TranslateText::s_translateText.insert(1, tr(answers[1]));
}

#ifndef GRIDCELLTEXT_H
#define GRIDCELLTEXT_H

// What a grid cell shows, by the kind of its column: the text painted, the picture painted
// instead, and the tooltip text. Display values only: nothing here writes to a task.
#include <QString>
#include <QStringList>

class TLDocument;
class TLTaskInfo;

// The kinds of grid columns, numbered as the column titles are registered.
enum class GridColumnKind
{
    None = -1,
    Id = 0,
    Task = 1,
    Start = 2,
    Finish = 3,
    Duration = 4,
    Progress = 5,
    Priority = 6,
    Resources = 7,
    Hyperlinks = 8,
    Cost = 9,
    Work = 10,
    RemainingCost = 11,
    EarlyStart = 12,
    EarlyFinish = 13,
    LateStart = 14,
    LateFinish = 15,
    EarlySlack = 16,
    LateSlack = 17,
    CriticalPath = 18,
    Notes = 19,
    BaselineStart = 20,
    BaselineFinish = 21,
    BaselineCost = 22,
    OutlineLevel = 23,
    Customize = 25
};

struct GridCell
{
    enum Picture
    {
        NoPicture = 0,
        // 1 to 8: the mark of that priority
        HyperlinkPicture = 9
    };
    QString text;
    int picture = NoPicture;
    bool elide = false; // shortened to the column width when it does not fit
};

namespace GridCellText {

// The kind of a column by its title. The user may rename the customizable column, so it is
// known by the document's current title for it; the others by the registered titles, the
// first equal one winning in a fixed order.
GridColumnKind kindOfTitle(const TLDocument *doc, const QString &title);
QString customTitle(const TLDocument *doc);

// Date text of a task time; a finish is exclusive and shows one second earlier.
QString dateText(TLDocument *doc, unsigned int taskTime, bool isStart, bool withTime);
// Dates of the current format as wide as any can be shown: a late day and time of every
// month, so that a column holding dates can be made wide enough for all of them.
QStringList widestDateTexts(bool withTime);
// Whether a column of this kind holds dates, and whether they are shown with their time.
bool holdsDates(GridColumnKind kind, bool *withTime);
QString moneyText(double value);
QString durationText(TLDocument *doc, const TLTaskInfo *task);
QString progressText(const TLTaskInfo *task);
// A priority as displayed: values above 8 show as 8 (the task keeps its value).
int shownPriority(const TLTaskInfo *task);

// The content painted in a cell of `row` (the visible row the task is shown in). A column
// of late dates, slack or the critical flag counts the late dates an edit left due first,
// those of the whole plan.
GridCell cell(TLDocument *doc, int row, const TLTaskInfo *task, GridColumnKind kind);
// The same from the task's fields as they stand: for a paint that counted its own rows'
// late dates before painting them (TLDocument::settleLateDatesOf).
GridCell cellAsCounted(TLDocument *doc, int row, const TLTaskInfo *task, GridColumnKind kind);
// Whether a column of this kind shows late dates, slack or the critical flag.
bool readsLateDates(GridColumnKind kind);
// The tooltip of a cell, plain text (empty: none).
QString tooltip(TLDocument *doc, const TLTaskInfo *task, GridColumnKind kind);

} // namespace GridCellText

#endif

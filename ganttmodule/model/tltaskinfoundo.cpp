// The snapshot of a task's values that an undo step keeps and swaps back.
#include "model/tltaskinfo.h"

#include "model/resource.h"
#include "model/undoitemdata.h"

namespace {
// Reads the three lists of a record in order; a short record gives 0 and empty
// texts instead of reading past its end.
class Reader
{
public:
    // Keeps only the pointer, so the record must be non-null and outlive the reader; setUndoVal
    // checks for null before making one.
    explicit Reader(const UndoItemData *record)
        : m_record(record)
    {
    }
    // The position moves on even past the end, so intPos() gives the number of integers asked for:
    // five reads from a list of three leave it at 5.
    int nextInt() { return m_i < m_record->m_intList.size() ? m_record->m_intList.at(m_i++) : (++m_i, 0); }
    // Unsigned values are stored as int and cast back with the same bits: 3000000000 is held as
    // -1294967296 and returns as 3000000000.
    unsigned int nextUInt() { return unsigned(nextInt()); }
    double nextDouble()
    {
        return m_d < m_record->m_doubleList.size() ? m_record->m_doubleList.at(m_d++) : (++m_d, 0.0);
    }
    QString nextText()
    {
        return m_s < m_record->m_stringList.size() ? m_record->m_stringList.at(m_s++) : (++m_s, QString());
    }
    // A stored count, bounded by the integers that are left.
    int nextCount()
    {
        const int count = nextInt();
        // A stored 1000 with four integers left gives 4, and a negative count gives 0. The inner
        // qMax is needed because the position may already be past the end, which would put the
        // upper bound below the lower one.
        return qBound(0, count, qMax(0, m_record->m_intList.size() - m_i));
    }
    int intPos() const { return m_i; }

private:
    const UndoItemData *m_record;
    // The three positions move independently. Only the order among values of the same kind has to
    // match the writer; integers, doubles and texts may be read in any interleaving.
    int m_i = 0;
    int m_d = 0;
    int m_s = 0;
};

// Writes the length before the values, which is what readList needs to find the end of the list.
void appendList(QVector<int> &ints, const QList<unsigned int> &list)
{
    ints.append(list.size());
    for (unsigned int value : list)
        ints.append(int(value));
}

// With unique set, a repeated value is still read but not kept, so the position stays right for
// the next list: a count of 3 with 7, 7, 9 gives 7, 9.
void readList(Reader &reader, QList<unsigned int> &list, bool unique)
{
    list.clear();
    const int count = reader.nextCount();
    for (int i = 0; i < count; ++i) {
        const unsigned int value = reader.nextUInt();
        if (!unique || !list.contains(value))
            list.append(value);
    }
}
} // namespace

// Appends to the record's lists, while setUndoVal reads them from the start, so the record must
// come in with empty lists. The two methods mirror each other: a field added, dropped or moved in
// one needs the same change in the other, or the later values of that kind land in wrong fields.
void TLTaskInfo::getUndoVal(UndoItemData *record) const
{
    if (!record)
        return;
    record->m_taskID = ID;
    QVector<int> &ints = record->m_intList;
    // Weight and style are reduced to flags. Any weight above 57 comes back as Bold, and any style
    // other than normal comes back as italic.
    ints << Font.pointSize() << (Font.weight() > 57 ? 1 : 0) << (Font.style() != QFont::StyleNormal ? 1 : 0)
         << (Font.underline() ? 1 : 0) << (Font.strikeOut() ? 1 : 0);
    ints << (Milestone ? 1 : 0) << (MilestoneBar ? 1 : 0) << (IsToggler ? 1 : 0);
    appendList(ints, SplitPointList);
    appendList(ints, SplitOffsetDuration);
    appendList(ints, Depends);
    appendList(ints, Predecessors);
    appendList(ints, Childs);
    // One count serves all three lists: five integers, four doubles and one name are written per
    // assignment. setUndoVal divides by that five to bound the count.
    ints << ResourceList.size();
    for (const Resource *resource : ResourceList)
        ints << resource->ID << resource->Type << resource->CostUnit << resource->OvertimeUnit
             << int(resource->WorkSecs);
    ints << int(Start) << int(Finish) << int(LateStart) << int(LateFinish) << int(BaseStart) << int(BaseFinish)
         << int(DurationSecs) << int(DurationUnits) << Priority << Progress;
    ints << int(ID) << Level << int(ParentID) << int(HideID);
    ints << BaseLineNumber << int(BaseLinePointxBegin) << int(BaseLinePointxEnd) << m_Istyletextsize
         << m_Bestyletextsize;

    QVector<double> &doubles = record->m_doubleList;
    for (const Resource *resource : ResourceList)
        doubles << resource->Percent << resource->Cost << resource->OvertimeCost << resource->CostPer;
    doubles << Percent << BarBegin.x() << BarBegin.y() << BarEnd.x() << BarEnd.y() << CountWidth << FirstWidth << Cost
            << Work << RemainingCost;

    QVector<QString> &texts = record->m_stringList;
    texts << Font.family();
    for (const Resource *resource : ResourceList)
        texts << resource->Name;
    texts << EarlySlack << LateSlack << Resources << BaselineCost << Notes << CustomizeColunmName << Name
          << LastSaveDate;
    texts << m_Istyletext << m_Istylefontname << m_Ifontdesign << m_IstyletextCol.name();
    texts << m_Bestyletext << m_Bestylefontname << m_Befontdesign << m_BestyletextCol.name();
    getMicroUndoVal(record);
}

// Overwrites this task, its ID included, with the record's values. Returns -1 without a record,
// otherwise how many integers this method has asked for.
int TLTaskInfo::setUndoVal(UndoItemData *record)
{
    if (!record)
        return -1;
    Reader r(record);
    Font.setFamily(r.nextText());
    const int pointSize = r.nextInt();
    // QFont reports -1 as point size when the font was set in pixels, and a short record gives 0.
    // In both cases the current size is kept.
    if (pointSize > 0)
        Font.setPointSize(pointSize);
    Font.setWeight(r.nextInt() != 0 ? QFont::Bold : QFont::Normal);
    Font.setStyle(r.nextInt() != 0 ? QFont::StyleItalic : QFont::StyleNormal);
    Font.setUnderline(r.nextInt() != 0);
    Font.setStrikeOut(r.nextInt() != 0);
    Milestone = r.nextInt() == 1;
    MilestoneBar = r.nextInt() == 1;
    IsToggler = r.nextInt() == 1;
    // Repeats are kept here, since split points form pairs by position; dropping one would shift
    // the pairs after it. Depends and Childs are read as sets of ids instead.
    readList(r, SplitPointList, false);
    readList(r, SplitOffsetDuration, false);
    readList(r, Depends, true);
    readList(r, Predecessors, false);
    readList(r, Childs, true);

    // The restored assignments are appended below, so the present ones have to go first.
    clearResources();
    // Five integers per assignment: a damaged count cannot make more than the record holds.
    const int remaining = record->m_intList.size() - r.intPos() - 1;
    // The bound was taken before this read and leaves out the count itself. With 12 integers after
    // it, at most two assignments are made, even if the count says 50.
    const int count = qBound(0, r.nextInt(), qMax(0, remaining) / 5);
    for (int i = 0; i < count; ++i) {
        auto *resource = new Resource;
        resource->ID = r.nextInt();
        resource->Type = r.nextInt();
        resource->CostUnit = r.nextInt();
        resource->OvertimeUnit = r.nextInt();
        resource->WorkSecs = r.nextUInt();
        resource->Percent = r.nextDouble();
        resource->Cost = r.nextDouble();
        resource->OvertimeCost = r.nextDouble();
        resource->CostPer = r.nextDouble();
        resource->Name = r.nextText();
        ResourceList.append(resource);
    }

    Start = r.nextUInt();
    Finish = r.nextUInt();
    LateStart = r.nextUInt();
    LateFinish = r.nextUInt();
    BaseStart = r.nextUInt();
    BaseFinish = r.nextUInt();
    DurationSecs = r.nextUInt();
    DurationUnits = r.nextUInt();
    Priority = r.nextInt();
    Progress = r.nextInt();
    ID = r.nextUInt();
    Level = r.nextInt();
    ParentID = r.nextUInt();
    HideID = r.nextUInt();
    BaseLineNumber = r.nextInt();
    BaseLinePointxBegin = r.nextUInt();
    BaseLinePointxEnd = r.nextUInt();
    m_Istyletextsize = r.nextInt();
    m_Bestyletextsize = r.nextInt();

    Percent = r.nextDouble();
    // The coordinates are read into locals first because C++ does not fix the order in which
    // arguments are evaluated; two reads inside the QPointF call could swap x and y.
    const double bx = r.nextDouble();
    const double by = r.nextDouble();
    BarBegin = QPointF(bx, by);
    const double ex = r.nextDouble();
    const double ey = r.nextDouble();
    BarEnd = QPointF(ex, ey);
    CountWidth = r.nextDouble();
    FirstWidth = r.nextDouble();
    Cost = r.nextDouble();
    Work = r.nextDouble();
    RemainingCost = r.nextDouble();

    EarlySlack = r.nextText();
    LateSlack = r.nextText();
    Resources = r.nextText();
    BaselineCost = r.nextText();
    Notes = r.nextText();
    CustomizeColunmName = r.nextText();
    Name = r.nextText();
    LastSaveDate = r.nextText();
    m_Istyletext = r.nextText();
    m_Istylefontname = r.nextText();
    m_Ifontdesign = r.nextText();
    m_IstyletextCol.setNamedColor(r.nextText());
    m_Bestyletext = r.nextText();
    m_Bestylefontname = r.nextText();
    m_Befontdesign = r.nextText();
    m_BestyletextCol.setNamedColor(r.nextText());
    setMicroUndoVal(record);
    return r.intPos();
}

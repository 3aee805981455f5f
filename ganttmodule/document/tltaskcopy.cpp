/*
 * Copies and exchanges whole tasks for the undo history. copyAll does the copying for both clone
 * and snapshot, which each build a default task and fill it through copyAll; swapAll works alone,
 * member by member. A snapshot's memory comes through SnapshotAllocator from a SlotStore and
 * returns there when its last holder lets go. The free slots are one list per slot size, shared by
 * all threads and guarded by a mutex.
 */
#include "document/tltaskcopy.h"

#include "model/tltaskinfo.h"

#include <cstddef>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace {
// The undo history's copies of tasks come and go by the hundred thousand, all of one
// size, which the general heap serves from lists it searches: after a large project was
// read, a copy took it microseconds. They are kept in slots of their own instead, taken
// from blocks that stay with the process for the next copies.
template <std::size_t Size> class SlotStore
{
public:
    // Returns raw memory for one object; the caller constructs in it. An empty list is refilled
    // under the same lock, so two threads cannot both add a block for one shortage.
    static void *take()
    {
        std::lock_guard<std::mutex> hold(lock());
        std::vector<void *> &free = freeSlots();
        if (free.empty()) {
            constexpr std::size_t perBlock = 256;
            auto *block = static_cast<char *>(::operator new(perBlock *slotSize));
            // Pushed from the last slot to the first, because pop_back takes from the end: slot
            // 255 goes in first, slot 0 last, and slot 0 is handed out first.
            for (std::size_t i = perBlock; i > 0; --i)
                free.push_back(block + (i - 1) * slotSize);
        }
        void *slot = free.back();
        free.pop_back();
        return slot;
    }
    // The object must already be destroyed, and the slot must come from take() of the same Size:
    // nothing here checks it.
    static void give(void *slot)
    {
        std::lock_guard<std::mutex> hold(lock());
        freeSlots().push_back(slot);
    }

private:
    // Rounded up so that each slot in a block starts aligned: with an alignment of 16, a Size of
    // 1050 gives 1065 / 16 = 66, times 16 = 1056 bytes.
    static constexpr std::size_t slotSize
        = (Size + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
    // Both live as long as the process: a copy held by an object destroyed at exit, after
    // the function statics made later than it, is still given back here.
    static std::mutex &lock()
    {
        static auto *mutex = new std::mutex;
        return *mutex;
    }
    // To be called only while lock() is held; the list has no guard of its own.
    static std::vector<void *> &freeSlots()
    {
        static auto *free = new std::vector<void *>;
        return *free;
    }
};

// allocate_shared rebinds this to its own type, which holds the reference counts and the task
// together, so the slot size follows that type and not TLTaskInfo.
template <class T> class SnapshotAllocator
{
public:
    using value_type = T;
    SnapshotAllocator() = default;
    template <class U> SnapshotAllocator(const SnapshotAllocator<U> &) noexcept { }
    T *allocate(std::size_t n)
    {
        static_assert(alignof(T) <= alignof(std::max_align_t), "slots are aligned for plain types");
        // Slots hold a single object, so arrays go to the general heap. deallocate must decide by
        // the same test on n, or memory would go back to the wrong owner.
        if (n != 1)
            return static_cast<T *>(::operator new(n * sizeof(T)));
        return static_cast<T *>(SlotStore<sizeof(T)>::take());
    }
    void deallocate(T *p, std::size_t n) noexcept
    {
        if (n != 1)
            ::operator delete(p);
        else
            SlotStore<sizeof(T)>::give(p);
    }
    // Always equal, as the allocator has no state: what one instance took, another may give back.
    template <class U> bool operator==(const SnapshotAllocator<U> &) const noexcept { return true; }
    template <class U> bool operator!=(const SnapshotAllocator<U> &) const noexcept { return false; }
};
} // namespace

void TLTaskCopy::copyAll(const TLTaskInfo &from, TLTaskInfo &to)
{
    if (&from == &to)
        return;
    // Comes first, so that whatever the assignment does to the members below, their final values
    // are those of `from`.
    to = from;
    // What the task's own assignment leaves to its callers.
    to.Font = from.Font;
    to.FontColor = from.FontColor;
    to.BackGroundColor = from.BackGroundColor;
    to.PreSplitPointList = from.PreSplitPointList;
    to.BaseLinePointxBegin = from.BaseLinePointxBegin;
    to.BaseLinePointxEnd = from.BaseLinePointxEnd;
    to.BaseLineNumber = from.BaseLineNumber;
    to.LastSaveDate = from.LastSaveDate;
    to.LinkMarkFinish = from.LinkMarkFinish;
    to.LinkMarkStart = from.LinkMarkStart;
    to.m_Istyletextsize = from.m_Istyletextsize;
    to.m_Ifontdesign = from.m_Ifontdesign;
    to.m_Istyletext = from.m_Istyletext;
    to.m_Istylefontname = from.m_Istylefontname;
    to.m_IstyletextCol = from.m_IstyletextCol;
    to.m_Bestyletextsize = from.m_Bestyletextsize;
    to.m_Befontdesign = from.m_Befontdesign;
    to.m_Bestyletext = from.m_Bestyletext;
    to.m_Bestylefontname = from.m_Bestylefontname;
    to.m_BestyletextCol = from.m_BestyletextCol;
}

// The caller owns the result. It comes from plain new, not from a slot.
TLTaskInfo *TLTaskCopy::clone(const TLTaskInfo &from)
{
    auto *task = new TLTaskInfo;
    copyAll(from, *task);
    return task;
}

std::shared_ptr<const TLTaskInfo> TLTaskCopy::snapshot(const TLTaskInfo &from)
{
    // Held as non-const only until it is filled; the holders share it as const.
    auto task = std::allocate_shared<TLTaskInfo>(SnapshotAllocator<TLTaskInfo>());
    copyAll(from, *task);
    return task;
}

// Cannot lean on the task's assignment as copyAll does, so the list has to be complete by itself.
void TLTaskCopy::swapAll(TLTaskInfo &a, TLTaskInfo &b)
{
    // Every member is named below, as in copyAll and sameAll: a task that grows a
    // member must have it exchanged too.
    static_assert(sizeof(void *) != 8 || sizeof(TLTaskInfo) == 1048, "exchange the new member of TLTaskInfo");
    if (&a == &b)
        return;
    using std::swap;
    // Unqualified calls let a type's own swap be chosen, with std::swap as the fallback.
    swap(a.Priority, b.Priority);
    swap(a.Progress, b.Progress);
    swap(a.Percent, b.Percent);
    swap(a.Start, b.Start);
    swap(a.Finish, b.Finish);
    swap(a.SplitOffsetDuration, b.SplitOffsetDuration);
    swap(a.SplitPointList, b.SplitPointList);
    swap(a.SplitAbscissaList, b.SplitAbscissaList);
    swap(a.PreSplitPointList, b.PreSplitPointList);
    swap(a.BaseLinePointxBegin, b.BaseLinePointxBegin);
    swap(a.BaseLinePointxEnd, b.BaseLinePointxEnd);
    swap(a.BaseLineNumber, b.BaseLineNumber);
    swap(a.LastSaveDate, b.LastSaveDate);
    swap(a.LateStart, b.LateStart);
    swap(a.LateFinish, b.LateFinish);
    swap(a.EarlySlack, b.EarlySlack);
    swap(a.LateSlack, b.LateSlack);
    swap(a.DurationSecs, b.DurationSecs);
    swap(a.DurationUnits, b.DurationUnits);
    swap(a.Milestone, b.Milestone);
    swap(a.MilestoneBar, b.MilestoneBar);
    // Identity changes sides too, here and with m_uid: a pointer to `a` finds the task that was in
    // `b` afterwards.
    swap(a.ID, b.ID);
    swap(a.ParentID, b.ParentID);
    swap(a.HideID, b.HideID);
    swap(a.IsToggler, b.IsToggler);
    swap(a.Resources, b.Resources);
    swap(a.Name, b.Name);
    swap(a.Level, b.Level);
    swap(a.BarBegin, b.BarBegin);
    swap(a.BarEnd, b.BarEnd);
    swap(a.CountWidth, b.CountWidth);
    swap(a.FirstWidth, b.FirstWidth);
    swap(a.Highlighted, b.Highlighted);
    swap(a.Childs, b.Childs);
    swap(a.Depends, b.Depends);
    swap(a.LinkMarkFinish, b.LinkMarkFinish);
    swap(a.LinkMarkStart, b.LinkMarkStart);
    swap(a.Predecessors, b.Predecessors);
    a.Font.swap(b.Font);
    swap(a.ResourceList, b.ResourceList);
    swap(a.Cost, b.Cost);
    swap(a.Work, b.Work);
    swap(a.RemainingCost, b.RemainingCost);
    swap(a.BaselineCost, b.BaselineCost);
    swap(a.Notes, b.Notes);
    swap(a.CustomizeColunmName, b.CustomizeColunmName);
    swap(a.BaseStart, b.BaseStart);
    swap(a.BaseFinish, b.BaseFinish);
    swap(a.CriticalPath, b.CriticalPath);
    swap(a.m_Istyletextsize, b.m_Istyletextsize);
    swap(a.m_Ifontdesign, b.m_Ifontdesign);
    swap(a.m_Istyletext, b.m_Istyletext);
    swap(a.m_Istylefontname, b.m_Istylefontname);
    swap(a.m_IstyletextCol, b.m_IstyletextCol);
    swap(a.m_Bestyletextsize, b.m_Bestyletextsize);
    swap(a.m_Befontdesign, b.m_Befontdesign);
    swap(a.m_Bestyletext, b.m_Bestyletext);
    swap(a.m_Bestylefontname, b.m_Bestylefontname);
    swap(a.m_BestyletextCol, b.m_BestyletextCol);
    swap(a.m_uid, b.m_uid);
    swap(a.m_predecessorUIDs, b.m_predecessorUIDs);
    swap(a.m_looseLinks, b.m_looseLinks);
    swap(a.m_stop, b.m_stop);
// The list macro calls this once per text, so a text added to that list is exchanged without an
// edit here. Only the name is used; the other arguments are ignored.
#define TL_SWAP_MS_TASK(name, constructed, appended) swap(a.m_micro##name, b.m_micro##name);
    TL_MS_TASK_TEXTS(TL_SWAP_MS_TASK)
#undef TL_SWAP_MS_TASK
#define TL_SWAP_MS_ASSIGN(name, appended) swap(a.m_assign##name, b.m_assign##name);
    TL_MS_ASSIGN_TEXTS(TL_SWAP_MS_ASSIGN)
#undef TL_SWAP_MS_ASSIGN
    swap(a.FontColor, b.FontColor);
    swap(a.BackGroundColor, b.BackGroundColor);
    // The sheet keeps its own rows: exchanged by value.
    const TLHyperlinkSheet links(a.Hyperlinks);
    // `links` already holds the rows of `a`, so they may be overwritten. With one row in `a` and
    // three in `b`, `a` gets three, then `b` gets the saved one.
    a.Hyperlinks.assign(b.Hyperlinks);
    b.Hyperlinks.assign(links);
}

#ifndef TLMSRETAINED_H
#define TLMSRETAINED_H

#include <QString>

// A link of an imported file that is no plain finish-to-start without lag (another type,
// a lead that lets the task start before its predecessor ends, a lag that holds it back
// after the finish, or a lag format other than 0): the predecessor's UID and the link's
// Type, LinkLag and LagFormat texts. Kept so that opening the file places the task as the
// file has it, and so that an export writes the link back as it was read.
struct TLMsLink
{
    unsigned int predecessorUid = 0;
    QString type;
    QString lag;
    QString format;

    // Finish-to-start without a lead: opening the file places the task after the
    // predecessor's finish and the lag. The other links leave the task where the file has it.
    bool holdsBack() const { return type.isEmpty() && lag.toDouble() >= 0.0; }
    // The lag in working days, each of minutesPerDay minutes as the file counts them (its
    // LinkLag is in tenths of a minute). A lag in elapsed time or in a share of the
    // predecessor's duration is not counted: only the finish holds the task back then.
    double workDays(double minutesPerDay) const
    {
        static const char *const elapsedOrShare[]
            = { "4", "6", "8", "10", "12", "19", "20", "36", "38", "40", "42", "44", "51", "52" };
        for (const char *code : elapsedOrShare) {
            if (format == QLatin1String(code))
                return 0.0;
        }
        const double tenths = lag.toDouble();
        return tenths > 0.0 && minutesPerDay > 0.0 ? tenths / 10.0 / minutesPerDay : 0.0;
    }
    bool operator==(const TLMsLink &o) const
    {
        return predecessorUid == o.predecessorUid && type == o.type && lag == o.lag && format == o.format;
    }
    bool operator!=(const TLMsLink &o) const { return !(*this == o); }
};

// The Microsoft Project Task element texts a task keeps from an import so that an
// export can write back what the program does not model, in declaration order:
// X(element name, text of a constructed task, text of a task appended to a document).
// CreateDate and WBS of an appended task are computed (the time of appending, UID + 1).
#define TL_MS_TASK_TEXTS(X)                                                                                            \
    X(Type, "0", "0")                                                                                                  \
    X(IsNull, "0", "0")                                                                                                \
    X(CreateDate, "", "")                                                                                              \
    X(WBS, "1", "1")                                                                                                   \
    X(OutlineNumber, "1", "1")                                                                                         \
    X(OutlineLevel, "1", "1")                                                                                          \
    X(Priority, "500", "500")                                                                                          \
    X(DurationFormat, "39", "39")                                                                                      \
    X(Work, "PT0H0M0S", "PT0H0M0S")                                                                                    \
    X(ResumeValid, "0", "0")                                                                                           \
    X(EffortDriven, "1", "1")                                                                                          \
    X(Recurring, "0", "0")                                                                                             \
    X(OverAllocated, "0", "0")                                                                                         \
    X(Estimated, "1", "0")                                                                                             \
    X(Summary, "0", "0")                                                                                               \
    X(Critical, "0", "1")                                                                                              \
    X(IsSubproject, "0", "0")                                                                                          \
    X(IsSubprojectReadOnly, "0", "0")                                                                                  \
    X(ExternalTask, "0", "0")                                                                                          \
    X(StartVariance, "0", "0")                                                                                         \
    X(FinishVariance, "0", "0")                                                                                        \
    X(WorkVariance, "0", "0")                                                                                          \
    X(FreeSlack, "16800", "16800")                                                                                     \
    X(TotalSlack, "16800", "16800")                                                                                    \
    X(FixedCost, "0", "0")                                                                                             \
    X(FixedCostAccrual, "3", "3")                                                                                      \
    X(PercentWorkComplete, "0", "0")                                                                                   \
    X(Cost, "0", "0")                                                                                                  \
    X(OvertimeCost, "0", "0")                                                                                          \
    X(OvertimeWork, "PT0H0M0S", "PT0H0M0S")                                                                            \
    X(ActualDuration, "PT0H0M0S", "PT0H0M0S")                                                                          \
    X(ActualCost, "0", "0")                                                                                            \
    X(ActualOvertimeCost, "0", "0")                                                                                    \
    X(ActualWork, "PT0H0M0S", "PT0H0M0S")                                                                              \
    X(ActualOvertimeWork, "PT0H0M0S", "PT0H0M0S")                                                                      \
    X(RegularWork, "PT0H0M0S", "PT0H0M0S")                                                                             \
    X(RemainingCost, "0", "0")                                                                                         \
    X(RemainingWork, "PT0H0M0S", "PT0H0M0S")                                                                           \
    X(RemainingOvertimeCost, "0", "0")                                                                                 \
    X(RemainingOvertimeWork, "PT0H0M0S", "PT0H0M0S")                                                                   \
    X(ACWP, "0", "0")                                                                                                  \
    X(CV, "0", "0")                                                                                                    \
    X(ConstraintType, "0", "4")                                                                                        \
    X(CalendarUID, "-1", "-1")                                                                                         \
    X(LevelAssignments, "1", "1")                                                                                      \
    X(LevelingCanSplit, "1", "1")                                                                                      \
    X(LevelingDelay, "0", "0")                                                                                         \
    X(LevelingDelayFormat, "8", "8")                                                                                   \
    X(IgnoreResourceCalendar, "0", "0")                                                                                \
    X(HideBar, "0", "0")                                                                                               \
    X(Rollup, "0", "0")                                                                                                \
    X(BCWS, "0", "0")                                                                                                  \
    X(BCWP, "0", "0")                                                                                                  \
    X(PhysicalPercentComplete, "0", "0")                                                                               \
    X(EarnedValueMethod, "0", "0")                                                                                     \
    X(ActualWorkProtected, "PT0H0M0S", "PT0H0M0S")                                                                     \
    X(ActualOvertimeWorkProtected, "PT0H0M0S", "PT0H0M0S")

// The Assignment element texts kept the same way: X(element name, text of a task
// appended to a document). A constructed task holds empty texts.
#define TL_MS_ASSIGN_TEXTS(X)                                                                                          \
    X(ResourceUID, "-65535")                                                                                           \
    X(Confirmed, "0")                                                                                                  \
    X(CostRateTable, "0")                                                                                              \
    X(CostVariance, "0")                                                                                               \
    X(Delay, "0")                                                                                                      \
    X(HasFixedRateUnits, "1")                                                                                          \
    X(FixedMaterial, "0")                                                                                              \
    X(LinkedFields, "0")                                                                                               \
    X(ResponsePending, "0")                                                                                            \
    X(Units, "1")                                                                                                      \
    X(UpdateNeeded, "0")                                                                                               \
    X(VAC, "0")                                                                                                        \
    X(WorkContour, "0")                                                                                                \
    X(BookingType, "0")

#endif

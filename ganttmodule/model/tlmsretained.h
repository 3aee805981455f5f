#ifndef TLMSRETAINED_H
#define TLMSRETAINED_H

// The Microsoft Project task element texts a task keeps from an import so that an
// export can write them back: X(element name, default text). "Milestone" has no default.
#define TL_MS_TASK_TEXTS(X)                                                                                            \
    X(Type, "0")                                                                                                       \
    X(IsNull, "0")                                                                                                     \
    X(CreateDate, "")                                                                                                  \
    X(WBS, "1")                                                                                                        \
    X(OutlineNumber, "1")                                                                                              \
    X(OutlineLevel, "1")                                                                                               \
    X(Priority, "500")                                                                                                 \
    X(Duration, "PT8H0M0S")                                                                                            \
    X(DurationFormat, "39")                                                                                            \
    X(Work, "PT0H0M0S")                                                                                                \
    X(ResumeValid, "0")                                                                                                \
    X(EffortDriven, "1")                                                                                               \
    X(Recurring, "0")                                                                                                  \
    X(OverAllocated, "0")                                                                                              \
    X(Milestone, nullptr)                                                                                              \
    X(Estimated, "1")                                                                                                  \
    X(Summary, "0")                                                                                                    \
    X(Critical, "0")                                                                                                   \
    X(IsSubproject, "0")                                                                                               \
    X(IsSubprojectReadOnly, "0")                                                                                       \
    X(ExternalTask, "0")                                                                                               \
    X(StartVariance, "0")                                                                                              \
    X(FinishVariance, "0")                                                                                             \
    X(WorkVariance, "0")                                                                                               \
    X(FreeSlack, "16800")                                                                                              \
    X(TotalSlack, "16800")                                                                                             \
    X(FixedCost, "0")                                                                                                  \
    X(FixedCostAccrual, "3")                                                                                           \
    X(PercentComplete, "0")                                                                                            \
    X(PercentWorkComplete, "0")                                                                                        \
    X(Cost, "0")                                                                                                       \
    X(OvertimeCost, "0")                                                                                               \
    X(OvertimeWork, "PT0H0M0S")                                                                                        \
    X(ActualDuration, "PT0H0M0S")                                                                                      \
    X(ActualCost, "0")                                                                                                 \
    X(ActualOvertimeCost, "0")                                                                                         \
    X(ActualWork, "PT0H0M0S")                                                                                          \
    X(ActualOvertimeWork, "PT0H0M0S")                                                                                  \
    X(RegularWork, "PT0H0M0S")                                                                                         \
    X(RemainingDuration, "PT8H0M0S")                                                                                   \
    X(RemainingCost, "0")                                                                                              \
    X(RemainingWork, "PT0H0M0S")                                                                                       \
    X(RemainingOvertimeCost, "0")                                                                                      \
    X(RemainingOvertimeWork, "PT0H0M0S")                                                                               \
    X(ACWP, "0")                                                                                                       \
    X(CV, "0")                                                                                                         \
    X(ConstraintType, "0")                                                                                             \
    X(CalendarUID, "-1")                                                                                               \
    X(ConstraintDate, "")                                                                                              \
    X(LevelAssignments, "1")                                                                                           \
    X(LevelingCanSplit, "1")                                                                                           \
    X(LevelingDelay, "0")                                                                                              \
    X(LevelingDelayFormat, "8")                                                                                        \
    X(IgnoreResourceCalendar, "0")                                                                                     \
    X(HideBar, "0")                                                                                                    \
    X(Rollup, "0")                                                                                                     \
    X(BCWS, "0")                                                                                                       \
    X(BCWP, "0")                                                                                                       \
    X(PhysicalPercentComplete, "0")                                                                                    \
    X(EarnedValueMethod, "0")                                                                                          \
    X(ActualWorkProtected, "PT0H0M0S")                                                                                 \
    X(ActualOvertimeWorkProtected, "PT0H0M0S")

// The assignment element texts kept the same way; they start as null texts.
#define TL_MS_ASSIGN_TEXTS(X)                                                                                          \
    X(ResourceUID)                                                                                                     \
    X(Confirmed)                                                                                                       \
    X(CostRateTable)                                                                                                   \
    X(CostVariance)                                                                                                    \
    X(Delay)                                                                                                           \
    X(HasFixedRateUnits)                                                                                               \
    X(FixedMaterial)                                                                                                   \
    X(LinkedFields)                                                                                                    \
    X(ResponsePending)                                                                                                 \
    X(Units)                                                                                                           \
    X(UpdateNeeded)                                                                                                    \
    X(VAC)                                                                                                             \
    X(WorkContour)                                                                                                     \
    X(BookingType)

#endif

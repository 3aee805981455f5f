#pragma once
// What the chart tests add to the shared project fixture: a fixed time scale instead
// of the automatic zoom, dates of January 2024 by day, and an offscreen render.

#include "chart/ganttgraphicsview.h"
#include "testsupport/projectfixture.h"

#include "model/tltaskcollection.h"

#include <QImage>

namespace ChartFixture {

// Task time of a day in January 2024 (Monday the 1st), at an hour of the clock.
inline unsigned int day(int d, int hour = 0)
{
    return unsigned(QDateTime(QDate(2024, 1, 1).addDays(d - 1), QTime(hour, 0)).toSecsSinceEpoch());
}

// The plan laid out again on a fixed scale: days under weeks, 60 px a day, unless the
// test asks for another.
inline void layout(TLDocument &doc, int majorUnit = TLTaskInfo::Week, int minorSetting = 0, int unitWidth = 60)
{
    doc.m_autoZoom = false;
    doc.m_majorUnit = majorUnit;
    doc.m_minorUnit = minorSetting;
    doc.m_unitWidth = unitWidth;
    doc.rescheduleAll();
}

inline std::unique_ptr<TLDocument> build(
    const QString &description, int majorUnit = TLTaskInfo::Week, int minorSetting = 0, int unitWidth = 60)
{
    std::unique_ptr<TLDocument> doc = ProjectFixture::build(description);
    layout(*doc, majorUnit, minorSetting, unitWidth);
    return doc;
}

inline QImage render(GanttGraphicsView &chart) { return chart.viewport()->grab().toImage(); }

} // namespace ChartFixture

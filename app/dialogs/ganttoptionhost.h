#pragma once
// What the working-time dialog needs of the window that opens it: the current
// document, the chart's timescale and the notification that follows an applied edit.
// The main window implements it; tests give a small stand-in. Without a host, or
// without a current document, the dialog stays an empty frame.
#include "widgets/viewhost.h"
#include <QColor>

class TLDocument;

// `edited` (ViewHost): what the room changed of what the views show.
class GanttOptionHost : public virtual ViewHost
{
public:
    virtual ~GanttOptionHost() = default;

    virtual TLDocument *currentDocument() const = 0;
    // Whether a chart view is there; without one OK writes nothing.
    virtual bool hasChartView() const { return true; }
    // The chart view's major and minor unit codes (0 Year ... 6 Minute).
    virtual void setChartUnits(int /*majorUnit*/, int /*minorUnit*/) { }
    // The report title colour, which the dialog changes at once.
    virtual QColor reportTitleColor() const { return QColor(); }
    virtual void setReportTitleColor(const QColor & /*colour*/) { }
    virtual void setAutoZoomChecked(bool /*on*/) { }
};

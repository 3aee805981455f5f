#pragma once
// What the working-time dialog needs of the window that opens it: the current
// document, the chart's timescale and the refreshes that follow an applied edit.
// The main window implements it; tests give a small stand-in. Without a host, or
// without a current document, the dialog stays an empty frame.
#include <QColor>

class TLDocument;
class TLTaskCollection;

class GanttOptionHost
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
    // After OK: the side panel's date editors and the Options page's date format box
    // follow the default date format (its index is given).
    virtual void updateTimeFormat(int /*dateFormatIndex*/) { }
    // The resource views, after the date format changed.
    virtual void updateResourceSplitter() { }
    virtual void updateViewPort(bool /*sizes*/) { }
    virtual void updateUndoOrRedoBtn() { }
    virtual void updateDockingPages() { }
    virtual void setAutoZoomChecked(bool /*on*/) { }
    // The chart widens its scale when the tasks would not fill it.
    virtual void updateTooSmallTotalWidth(TLTaskCollection * /*collection*/) { }
};

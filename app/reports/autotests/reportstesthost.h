/*
 * Answers a view's questions from plain fields and notes in others what the view tells its host,
 * so a test can set up a situation and read the outcome without a main window. fillTitles puts the
 * column and kind titles into the static tables of the program, so a test calls it once before it
 * builds a view. pixel then reads a single colour from what a widget paints.
 */
#pragma once
// A stand-in for the main window behind the report and resource views, with the English
// column and kind titles the program registers at start-up.

#include "reports/reportshost.h"
#include "reports/resourcestatusview.h"
#include "reports/resourcetableview.h"

#include "spreadsheet/exceltitles.h"
#include "testsupport/projectfixture.h"

#include "document/taskedits.h"

#include <QImage>
#include <QString>
#include <QWidget>

class ReportsTestHost : public ReportsHost
{
public:
    // The document is borrowed, not owned: the caller keeps it alive while a view may ask for it.
    // A test may swap m_doc between two updates, or set it to null for a host without a project.
    explicit ReportsTestHost(TLDocument *doc = nullptr)
        : m_doc(doc)
    {
    }
    TLDocument *currentDocument() const override { return m_doc; }
    // Each call overwrites the mask, so a test sees the changes of the last call, not the sum of
    // several.
    void edited(unsigned int changes) override { m_changes = changes; }
    void setSelectedEnabled(bool on) override { m_selected = on; }
    void setZoomEnabled(bool in, bool out) override
    {
        m_zoomIn = in;
        m_zoomOut = out;
    }
    void showLoading(const QString &text) override { m_loading = text; }
    // Leaves m_loading as it was, so the last text can still be read after the close.
    void closeLoading() override { ++m_closes; }
    bool isPreview() const override { return m_preview; }
    void manageResourceColumns() override { ++m_manage; }

    TLDocument *m_doc = nullptr;
    unsigned int m_changes = 0;
    bool m_selected = false;
    // Both zoom flags start as true, so a call that turns one off shows.
    bool m_zoomIn = true;
    bool m_zoomOut = true;
    QString m_loading;
    int m_closes = 0;
    bool m_preview = false;
    int m_manage = 0;
};

namespace ReportsFixture {

inline void fillTitles()
{
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
    static const char *const resourceTitles[] = { "ID", "Name", "Max Units", "Type", "Standard Rate", "Overtime Rate",
        "Cost Per", "Group", "E-Mail", "Notes" };
    // The position in the array is the key, so the order of the titles counts, and the bound must
    // change with the length of the array. The three loops below work the same way.
    for (int key = 0; key < 10; ++key)
        ExcelTitles::s_resourcNames.insert(key, QLatin1String(resourceTitles[key]));
    static const char *const assignTitles[] = { "Task", "Resource", "Progress", "Work", "Unit" };
    for (int key = 0; key < 5; ++key)
        ExcelTitles::s_workAssignNames.insert(key, QLatin1String(assignTitles[key]));
    static const char *const leftTitles[] = { "ID", "Name", "Start", "Finish", "Work", "Cost", "Actual Work",
        "Actual Cost", "Remaining Work", "Remaining Cost", "Progress", "Max Units", "Unit", "Type", "Standard Rate",
        "Overtime Rate", "Cost Per", "Group", "E-Mail", "Notes" };
    for (int key = 0; key < 20; ++key)
        ResourceTableView::s_leftResViewNames.insert(key, QLatin1String(leftTitles[key]));
    static const char *const kinds[]
        = { "Work", "Actual Work", "Add Up Work", "Cost", "Actual Cost", "Add Up Cost", "Overallocation" };
    for (int key = 0; key < 7; ++key)
        ResourceStatusView::s_rightResViewNames.insert(key, QLatin1String(kinds[key]));
}

// The colour of a widget's pixel, painted offscreen.
inline QColor pixel(QWidget *widget, const QPoint &at) { return widget->grab().toImage().pixelColor(at); }

} // namespace ReportsFixture

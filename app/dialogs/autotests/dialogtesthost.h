#pragma once
// The working-time dialog's window, as the tests see it: the document, and a record of
// the refreshes the dialog's notifications ask for.
#include "dialogs/ganttoptionhost.h"
#include "refreshnames.h"
#include "testsupport/documentfollower.h"
#include "testsupport/projectfixture.h"

#include "widgets/dialogseam.h"

#include <QStringList>

class DialogTestHost : public GanttOptionHost
{
public:
    TLDocument *currentDocument() const override { return follower.follow(document); }
    void setChartUnits(int major, int minor) override
    {
        chartMajor = major;
        chartMinor = minor;
    }
    QColor reportTitleColor() const override { return titleColour; }
    void setReportTitleColor(const QColor &colour) override { titleColour = colour; }
    void edited(unsigned int changes) override { calls << refreshNames(changes); }
    void setAutoZoomChecked(bool on) override { calls << QStringLiteral("auto zoom %1").arg(on); }

    TLDocument *document = nullptr;
    int chartMajor = -1;
    int chartMinor = -1;
    QColor titleColour = Qt::blue;
    QStringList calls;
    DocumentFollower follower { this };
};

namespace DialogFixture {

// Vocabulary, two date formats and a seam that never blocks.
inline void setUpProgram()
{
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
    DataFormat::s_dateFormats = { QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd.MM.yyyy") };
    DialogSeam::setTestMode(true);
}

inline QDate dateOf(unsigned int taskTime) { return QDateTime::fromSecsSinceEpoch(taskTime).date(); }

} // namespace DialogFixture

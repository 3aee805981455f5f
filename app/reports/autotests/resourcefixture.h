#pragma once
// A small resource plan with its pair of views, as the main window sets them up.
//
//   Mon 8     Tue 9       Wed 10       Thu 11
//   Alpha(Anna) ........
//             Beta(Anna,Bob)
//                         Gamma (no resource, 50 %)
//                         Lumber(Wood, 4 units) ......
//                                      Sub(Bob, 50 %)
// Anna works 16 h on Tuesday: over-allocated. Wood is material and comes first in the sheet.
#include "reportstesthost.h"

#include "reports/resourcestatusview.h"
#include "reports/resourcetableview.h"

#include "document/customtable.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"

#include <QGraphicsScene>

namespace ResourceFixture {

inline std::unique_ptr<TLDocument> plan()
{
    auto doc = ProjectFixture::build(QStringLiteral("Alpha | start=2024-01-08 | days=2 | res=Anna\n"
                                                    "Beta | start=2024-01-09 | days=1 | res=Anna,Bob\n"
                                                    "Gamma | start=2024-01-10 | days=1 | pct=50\n"
                                                    "Lumber | start=2024-01-10 | days=2 | res=Wood\n"
                                                    "Sum\n"
                                                    "  Sub | start=2024-01-11 | days=1 | res=Bob | pct=50\n"));
    ResourceInfoData *sheet = doc->m_resourceInfo;
    ResourceInfo *wood = sheet->getResourceInfoByName(QStringLiteral("Wood"));
    wood->Type = 1;
    wood->Cost = 3.0;
    wood->CostPer = 5.0;
    sheet->m_resources.removeAll(wood);
    sheet->m_resources.prepend(wood);
    sheet->getResourceInfoByName(QStringLiteral("Anna"))->CostPer = 7.0;
    for (TLTaskInfo *task : doc->taskList()) {
        for (Resource *a : qAsConst(task->ResourceList)) {
            if (a->Name == QLatin1String("Wood")) {
                a->Type = 1;
                a->Percent = 4.0;
                a->Cost = 3.0;
                a->CostPer = 5.0;
            } else if (a->Name == QLatin1String("Anna")) {
                a->CostPer = 7.0;
            }
        }
    }
    doc->updateCostCompletCostWork();
    return doc;
}

// The two halves side by side, rebuilt as the main window does.
struct Views
{
    explicit Views(TLDocument *doc, const QSize &rightSize = QSize(400, 400))
        : host(doc)
        , left(&leftScene, &host)
        , right(&rightScene, &host)
    {
        left.setStatusView(&right);
        left.resize(600, 400);
        right.resize(rightSize);
        left.show();
        right.show();
        refresh();
    }
    void refresh()
    {
        left.updateResourceTableView();
        right.updateResourceStatusView();
    }
    // A row of the resource table with its cells, which the table makes as it shows a row.
    ResourceTableRow *leftRow(int i)
    {
        left.ensureCells(i);
        return static_cast<ResourceTableRow *>(left.table()->m_rows.at(i));
    }
    // A usage row with its cells, which the view makes as it shows a row.
    ResourceTableRow *rightRow(int i)
    {
        right.ensureCells(i);
        return static_cast<ResourceTableRow *>(right.table()->m_rows.at(i));
    }
    // The texts of a usage row from its first period on.
    QStringList periods(int row)
    {
        right.ensureCells(row);
        QStringList texts;
        const TableRow *r = right.table()->m_rows.at(row);
        for (int i = 1; i < r->m_cells.size(); ++i)
            texts << r->m_cells.at(i)->m_text;
        return texts;
    }

    ReportsTestHost host;
    QGraphicsScene leftScene;
    QGraphicsScene rightScene;
    ResourceTableView left;
    ResourceStatusView right;
};

} // namespace ResourceFixture

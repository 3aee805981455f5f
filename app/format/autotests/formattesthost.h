#pragma once
// A stand-in main window for the format room's tests: it holds one document and counts the
// refreshes the panes ask for.
#include "format/formathost.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"

#include "testsupport/documentfollower.h"

#include "document/taskedits.h"
#include "document/tldocument.h"

#include <QWidget>

class FormatTestHost : public QWidget, public FormatHost
{
public:
    TLDocument *currentDocument() const override { return follower.follow(doc); }
    // The window's one notification, kept, with the refreshes the window makes of it counted.
    void edited(unsigned int changes) override
    {
        edits.append(changes);
        if (changes & (TLChange::Document | ViewChange::Spans | ViewChange::Shown))
            ++repaints;
        if (changes & (TLChange::Document | ViewChange::History))
            ++undoRefreshes;
        if (changes & ViewChange::Colors)
            ++colorPanelRebuilds;
    }
    void showTaskNameCell(int row) override { shownRows.append(row); }
    void repaintChart() override { ++chartRepaints; }
    Ribbon::RibbonGalleryGroup *colorPanel() const override { return colors; }

    // A colour gallery of the given swatches, each item carrying its colour.
    void makeColors(const QList<QColor> &swatches)
    {
        colors = Ribbon::RibbonGalleryGroup::createGalleryGroup(this);
        for (const QColor &c : swatches) {
            auto *item = new Ribbon::RibbonGalleryItem;
            item->setData(Qt::UserRole, c);
            colors->appendItem(item);
        }
    }

    TLDocument *doc = nullptr;
    Ribbon::RibbonGalleryGroup *colors = nullptr;
    QList<unsigned int> edits;
    QList<int> shownRows;
    int repaints = 0;
    int undoRefreshes = 0;
    int colorPanelRebuilds = 0;
    int chartRepaints = 0;
    DocumentFollower follower { this };
};

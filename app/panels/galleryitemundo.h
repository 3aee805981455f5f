#ifndef GALLERYITEMUNDO_H
#define GALLERYITEMUNDO_H

#include "ribbonkit/ribbongallery.h"
#include "ribbonkit/ribbongalleryitem.h"

class TLDocument;

// One entry of the Undo drop-down: the name of one undo step. Entry i stands for the i + 1
// newest steps, so pointing at it marks it and every newer entry above it.
class GalleryItemUndo : public Ribbon::RibbonGalleryItem
{
public:
    explicit GalleryItemUndo(const QString &caption);
    ~GalleryItemUndo() override;

    void draw(QPainter *p, Ribbon::RibbonGallery *gallery, QRect rectItem, bool enabled, bool selected, bool pressed,
        bool checked) override;
};

// The gallery of the Undo drop-down; a kit gallery created without a parent.
class WidgetGalleryUndo : public Ribbon::RibbonGallery
{
    Q_OBJECT
public:
    WidgetGalleryUndo();

    // Refills the group with one entry per undo step of the document, newest first; clears it
    // without a document.
    static void fillGroup(Ribbon::RibbonGalleryGroup *group, TLDocument *document);
    // A press on an entry: undoes the steps it stands for (its index + 1) and returns how many;
    // 0 without a document or an entry.
    static int undoThrough(TLDocument *document, const Ribbon::RibbonGalleryItem *item);
};

#endif

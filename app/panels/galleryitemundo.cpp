/*
 * Lists a document's undo steps as gallery entries and undoes a run of them on a click. An entry's
 * index is the only link between the list and the undo stack: drawing, filling and undoing all
 * count from the newest step at index 0, so the order of the names must not change.
 */
#include "panels/galleryitemundo.h"

#include "document/tldocument.h"
#include "ribbonkit/ribbongallerygroup.h"

GalleryItemUndo::GalleryItemUndo(const QString &caption) { setCaption(caption); }

GalleryItemUndo::~GalleryItemUndo() = default;

void GalleryItemUndo::draw(
    QPainter *p, Ribbon::RibbonGallery *gallery, QRect rectItem, bool enabled, bool, bool pressed, bool checked)
{
    // The whole run of steps a click would undo is drawn selected, not just the pointed entry.
    const int pointed = gallery && gallery->isItemSelected() ? gallery->getSelectedItem() : -1;
    Ribbon::RibbonGalleryItem::draw(p, gallery, rectItem, enabled, getIndex() <= pointed, pressed, checked);
}

WidgetGalleryUndo::WidgetGalleryUndo()
    : Ribbon::RibbonGallery(nullptr)
{
}

void WidgetGalleryUndo::fillGroup(Ribbon::RibbonGalleryGroup *group, TLDocument *document)
{
    if (!group)
        return;
    group->clear();
    if (!document)
        return;
    const QStringList names = document->m_actionManager.undoActionNames();
    for (const QString &name : names)
        group->appendItem(new GalleryItemUndo(name));
}

int WidgetGalleryUndo::undoThrough(TLDocument *document, const Ribbon::RibbonGalleryItem *item)
{
    if (!document || !item || item->getIndex() < 0)
        return 0;
    // Entry 2 asks for 3 steps; if the stack has shrunk to 2 since the list was filled, only 2 are
    // undone and reported.
    const int steps = qMin(item->getIndex() + 1, int(document->m_actionManager.m_undoStack.size()));
    if (steps > 0)
        document->m_actionManager.undo(steps);
    return steps;
}

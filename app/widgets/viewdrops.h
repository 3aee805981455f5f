#pragma once
// What the grid and the chart take from a drag: library items are moved, a text (file
// addresses) keeps the action its source offers; the drop itself goes to the window.

class QDragMoveEvent;

class ViewDrops
{
public:
    // Accepts a drag the views take and returns true; false leaves it to the view's own handling.
    static bool acceptMove(QDragMoveEvent *event);
};

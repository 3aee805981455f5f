#pragma once
// What the format pane, the watermark dialog and the spelling pane need of the window that
// holds them: the current document, the notification of what they change in the views, the shared colour
// gallery and the last colours of the colour dialogs. The main window implements it; tests
// give a small stand-in, so this room never depends on the shell. The dialogs and panes take
// the main window as their parent widget and find this interface on it.
#include "widgets/viewhost.h"
#include <QColor>

class QWidget;
class TLDocument;
namespace Ribbon {
class RibbonGalleryGroup;
class RibbonGalleryItem;
}

// `edited` (ViewHost): what the room changed of what the views show.
class FormatHost : public virtual ViewHost
{
public:
    virtual ~FormatHost() = default;

    // Null while no document is open.
    virtual TLDocument *currentDocument() const = 0;

    // The colour items every colour gallery shows (rebuilt after ViewChange::Colors). Null until
    // the window made it.
    virtual Ribbon::RibbonGalleryGroup *colorPanel() const { return nullptr; }
    // The colour a gallery item stands for, or an invalid colour for an item that is no colour
    // swatch. The default reads a QColor kept in the item's Qt::UserRole data.
    virtual QColor galleryItemColor(Ribbon::RibbonGalleryItem *item) const;

    // The Home tab's last fill and font colours: where the colour dialogs start.
    virtual QColor fillColor() const { return s_fillColor; }
    virtual void setFillColor(const QColor &color) { s_fillColor = color; }
    virtual QColor fontColor() const { return s_fontColor; }
    virtual void setFontColor(const QColor &color) { s_fontColor = color; }

    // The spelling pane replaced a word in the task of this row: the grid makes the row's
    // name cell current and visible, selects only that row and marks its task active.
    virtual void showTaskNameCell(int /*row*/) { }
    // The chart repaints after its highlighting changed.
    virtual void repaintChart() { }

    // The host of a widget that the main window parents: the widget itself when it implements
    // the interface, else null.
    static FormatHost *of(QWidget *widget);
    // A picture of the program whose folder inside the set is not named after its area, such as
    // picturePath("skin", "option.png") or picturePath("stylepage", "stylePage/colorPage/lock.png"):
    // ":/<area>/image32/<rest>" within 0.1 of scale 1, the "image" set otherwise.
    static QString picturePath(const QString &area, const QString &rest);

private:
    static QColor s_fillColor;
    static QColor s_fontColor;
};

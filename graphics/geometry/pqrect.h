/*
 * Stores a position and a size, from which edges, corners and centre are computed on demand.
 * Methods that combine rectangles return new values, while set(), reset(), expand(), adjust() and
 * translate() modify the object.
 */
#pragma once

#include "geometry/pqpoint.h"
#include "geometry/pqsize.h"
#include "tlgraphics_export.h"

// Axis-aligned rectangle of doubles; sizes are not kept non-negative.
class TLGRAPHICS_EXPORT pqRect
{
public:
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    pqRect() = default;
    pqRect(double px, double py, double w, double h)
        : x(px)
        , y(py)
        , width(w)
        , height(h)
    {
    }
    // Takes two opposite corners in any order and, for ordinary numbers, gives a non-negative
    // size.
    pqRect(const pqPoint &p, const pqPoint &q);

    void set(double px, double py, double w, double h)
    {
        x = px;
        y = py;
        width = w;
        height = h;
    }
    void reset() { set(0, 0, 0, 0); }
    QString toString() const;

    // Negative sizes count as empty as well, which covers the result of intersecting disjoint
    // rectangles.
    bool isEmpty() const { return width < 1e-12 || height < 1e-12; }
    double getArea() const { return width * height; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    pqPoint center() const { return pqPoint(x + width * 0.5, y + height * 0.5); }
    pqPoint topLeft() const { return pqPoint(x, y); }
    pqPoint topRight() const { return pqPoint(x + width, y); }
    pqPoint bottomLeft() const { return pqPoint(x, y + height); }
    pqPoint bottomRight() const { return pqPoint(x + width, y + height); }
    pqSize size() const { return pqSize(width, height); }
    // Returns a copy of the same size around c; this rectangle does not move.
    pqRect setCenter(const pqPoint &c) const { return pqRect(c.x - width * 0.5, c.y - height * 0.5, width, height); }

    // The border is outside: in a rectangle from 0 to 10, x = 10 fails. containsRect() does
    // include the border, so a rectangle contains itself.
    bool containsPt(const pqPoint &p) const { return x < p.x && p.x < x + width && y < p.y && p.y < y + height; }
    bool containsRect(const pqRect &r) const;
    bool intersects(const pqRect &r) const;
    bool touches(const pqRect &r) const;
    pqRect intersect(const pqRect &r) const;
    pqRect unite(const pqRect &r) const;
    pqRect include(const pqPoint &p) const;
    void expand(double dx, double dy);
    void adjust(double dx1, double dy1, double dx2, double dy2);
    void translate(double dx, double dy)
    {
        x += dx;
        y += dy;
    }
};

#pragma once

#include "tlgraphics_export.h"

#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <cmath>

class XPath;
class pqPath;

// The outline value of the graphics library: a flat list of move, line, cubic and close
// elements, shared implicitly between copies until one of them changes.
class TLGRAPHICS_EXPORT TLPath
{
public:
    enum ElementType
    {
        MoveToElement = 0,
        LineToElement = 1,
        CurveToElement = 2,
        CurveToDataElement = 3,
        CloseElement = 4
    };

    struct TLElement
    {
        double x = 0;
        double y = 0;
        // where an open end was before a line head cut it back; 0 otherwise
        double tipX = 0;
        double tipY = 0;
        int type = MoveToElement;
    };

    TLPath() = default;

    const QVector<TLElement> &elements() const { return m_elements; }
    int elementCount() const { return m_elements.size(); }
    const TLElement &elementAt(int i) const { return m_elements.at(i); }
    bool isEmpty() const { return m_elements.isEmpty(); }
    void clear() { m_elements.clear(); }
    void setElementTip(int i, double tipX, double tipY);
    // The outline of an edited copy of a path's elements, as toPainterPath gives it.
    static void elementsToPainterPath(const QVector<TLElement> &elements, QPainterPath &path);

    // Two points are the same when they differ by less than one unit in x and in y.
    static bool isNear(double x1, double y1, double x2, double y2)
    {
        return std::abs(x1 - x2) < 1 && std::abs(y1 - y2) < 1;
    }

    void moveTo(QPointF p) { append(p.x(), p.y(), MoveToElement); }
    void lineTo(QPointF p)
    {
        if (!m_elements.isEmpty()) {
            const TLElement &e = m_elements.constLast();
            if (isNear(e.x, e.y, p.x(), p.y()))
                return;
        }
        append(p.x(), p.y(), LineToElement);
    }
    void lineTo(double x, double y) { lineTo(QPointF(x, y)); }
    void cubicTo(QPointF c1, QPointF c2, QPointF end)
    {
        append(c1.x(), c1.y(), CurveToElement);
        append(c2.x(), c2.y(), CurveToDataElement);
        append(end.x(), end.y(), CurveToDataElement);
    }
    void addPath(TLPath &other, bool connect)
    {
        if (other.m_elements.isEmpty())
            return;
        const QVector<TLElement> src = other.m_elements; // other may be this path
        TLElement first = src.constFirst();
        if (m_elements.isEmpty() || !connect) {
            m_elements.append(first);
        } else {
            const TLElement &e = m_elements.constLast();
            if (!isNear(e.x, e.y, first.x, first.y)) {
                first.type = LineToElement;
                m_elements.append(first);
            }
        }
        for (int i = 1; i < src.size(); ++i)
            m_elements.append(src.at(i));
    }

    void arcTo(QRectF rect, double startAngle, double sweepLength);
    void arcTo(double x, double y, double w, double h, double startAngle, double sweepLength);
    void ellipse(QRectF rect);
    void closeSubpath();
    void addLine(double x1, double y1, double x2, double y2);
    void addLine(QPointF p1, QPointF p2);
    void addLines(QPointF *points, int count);
    void addLines(QPoint *points, int count);
    void addBezier(QPointF p0, QPointF c1, QPointF c2, QPointF p3);
    void addBeziers(QPointF *points, int count);
    void addRect(QRectF r);
    void addPolygon(QPolygonF polygon);
    void setBackX(double x);
    void setBackY(double y);

    void toPainterPath(QPainterPath &path) const;
    void toPainterPathWithRoundValue(QPainterPath &path) const;
    void fromPainterPath(const QPainterPath &path);
    void roundData();
    void cleanUp();

    void tlpathFromSvgPath(QString text);
    void tlpathFromSvgPath2(QString text);

    void toXPath(XPath &xpath, int start);
    void fromXPath(XPath &xpath, int firstIndex, int endIndex);

    // Combination, orientation and division through the geometry engine.
    void unite(TLPath &other);
    void intersect(TLPath &other);
    void subtract(TLPath &other);
    QVector<QPointF> crossPoints(TLPath &other);
    QPointF bestCrossPoint(TLPath &other);
    bool dividePath(TLPath &other, QPointF &point, bool keepFirst);
    bool splitAt(double from, double to);
    void reverse();
    void smooth(int type);
    bool isClockWise() const;
    bool isEvenOdd() const;
    void evenOdd();

    // Outline effects.
    void setCornerRound(double radius);
    void setCornerRound2(double radius);
    void wavePath(TLPath &out, int kind, double step, double amplitude, double handleFactor);
    void thickPath(TLPath &src, double startWidth, double endWidth, double step);
    void manualPath(TLPath &src, double amplitude, double step);
    // Appends the outline parallel to this one at the signed distance; curves are sampled every step.
    void parallelPath(TLPath &result, double distance, double step);

    // Direct element edits for outline builders: no near test, no clean-up.
    void appendElement(double x, double y, int type);
    void removeElement(int i);
    void insertElement(int i, double x, double y, int type);
    void setElementPoint(int i, double x, double y);

    int getOpenedStart(QPointF &first, QPointF &second, int &pos) const;
    int getOpenedEnd(QPointF &before, QPointF &last, int &pos, int &subpathStart) const;
    double getTangent(int index, bool atStart) const;
    bool setLineHead(double startCut, double endCut);

    // A vector of the length in the direction of the angle (radians), with components below 0.01
    // dropped so that lines along an axis stay on it.
    static QPointF axisSnapped(double angle, double length);

private:
    // Engine paths of the subpaths from element start on (all, or the first only), built as the
    // conversion builds them; the caller takes them.
    static QVector<pqPath *> buildPaths(const QVector<TLElement> &elements, int start, XPath *owner, bool firstOnly);
    void append(double x, double y, int type)
    {
        TLElement e;
        e.x = x;
        e.y = y;
        e.type = type;
        m_elements.append(e);
    }
    // Continues an open subpath with a line to p, or starts a new subpath at p.
    void joinStart(QPointF p);
    // Cuts one open subpath (its elements alone) back at its start and end and keeps its uncut
    // ends in tipX and tipY of its first and last elements.
    static void cutSubpath(QVector<TLElement> &sub, double startCut, double endCut);

    QVector<TLElement> m_elements;
};

// Winding numbers over y-monotone pieces.
#include "geometry/pqcurve.h"
#include "geometry/xpath.h"

#include <limits>

namespace {

// Sums the windings of the pieces crossed by the horizontal line through the point, separately
// left and right of it. Inside a simple box the sums are 1 and -1, giving (1, false); on its left
// edge that piece joins neither sum, so one side stays 0 and the result is (1, true).
QPair<int, bool> horizontalWinding(const pqPoint &point, const QList<pqMono *> &monos)
{
    const double px = point.x;
    const double py = point.y;
    const double eps = 2e-7;
    int left = 0;
    int right = 0;
    int onOutlineCount = 0;
    bool onOutline = false;
    int prevDirection = 0;
    double prevEndX = 0;
    QVector<double> roots;
    for (int i = 0; i < monos.size(); ++i) {
        const pqMono *m = monos.at(i);
        const QVector<double> &v = m->values;
        // A non-null last marks the first piece of a path, so its start vertex is judged against
        // the piece that ends the same path.
        if (m->last) {
            prevDirection = m->last->winding;
            prevEndX = m->last->values[6];
            onOutline = false;
        }
        const double x0 = v[0], y0 = v[1], x3 = v[6], y3 = v[7];
        if ((y0 <= py && py <= y3) || (y3 <= py && py <= y0)) {
            // Level pieces can only put the point on the outline. They leave prevDirection and
            // prevEndX alone, so the next sloped piece is compared with the one before the level
            // run.
            if (m->winding == 0) {
                if ((px - x0) * (px - x3) <= 0)
                    onOutline = true;
            } else {
                double x = qQNaN();
                if (py == y0)
                    x = x0;
                else if (py == y3)
                    x = x3;
                else if (pqCurve::solveCubic(v, 1, py, roots, 0, 1) == 1)
                    x = pqCurve::getPoint(v, roots[0]).x;
                if (!qIsNaN(x)) {
                    if (px - eps <= x && x <= px + eps) {
                        onOutline = true;
                    } else if (py == y0 && m->winding == prevDirection) {
                        // the vertex was counted as the end of the previous piece
                    } else if (py == y0 && m->winding != prevDirection && (px - prevEndX) * (px - x) < 0) {
                        // a turning vertex between the two ends: no crossing
                    } else if (x < px - eps) {
                        left += m->winding;
                    } else if (x > px + eps) {
                        right += m->winding;
                    }
                }
                prevDirection = m->winding;
                prevEndX = x3;
            }
        }
        const bool lastOfPath = i + 1 == monos.size() || monos.at(i + 1)->last;
        if (onOutline && lastOfPath)
            ++onOutlineCount;
    }
    // With no net crossing on either side the outline hits decide: two paths touched give 2 and
    // -2, hence winding 2 and a false flag.
    if (left == 0 && right == 0) {
        left = onOutlineCount;
        right = -onOutlineCount;
    }
    const int winding = std::max(std::abs(left), std::abs(right));
    const bool contour = (left == 0) != (right == 0);
    return qMakePair(winding, contour);
}

} // namespace

QPair<int, bool> XPath::getWinding(const pqPoint &point, const QList<pqMono *> &monos, bool vertical)
{
    if (!vertical)
        return horizontalWinding(point, monos);
    const double eps = 2e-7;
    double below = -std::numeric_limits<double>::infinity();
    double above = std::numeric_limits<double>::infinity();
    QVector<double> roots;
    for (const pqMono *m : monos) {
        const int n = pqCurve::solveCubic(m->values, 0, point.x, roots, 0, 1);
        for (int i = 0; i < n; ++i) {
            const double y = pqCurve::getPoint(m->values, roots[i]).y;
            if (y < point.y - eps && y > below)
                below = y;
            else if (y > point.y + eps && y < above)
                above = y;
        }
    }
    // Sampling halfway to the nearest crossing reads the region beside the point, clear of an edge
    // it may lie on. With point.y 5 and below 1 the sample is at 3; an infinite bound means no
    // crossing that way, hence 0.
    const int lower = qIsFinite(below) ? horizontalWinding(pqPoint(point.x, (below + point.y) / 2), monos).first : 0;
    const int upper = qIsFinite(above) ? horizontalWinding(pqPoint(point.x, (point.y + above) / 2), monos).first : 0;
    return qMakePair(std::max(std::abs(lower), std::abs(upper)), (lower == 0) != (upper == 0));
}

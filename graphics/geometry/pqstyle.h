#pragma once

// Shape of a corner: bevel, miter or round.
enum pqJoin
{
    pqJoinBevel = 0,
    pqJoinMiter = 1,
    pqJoinRound = 2
};
// End shape of an open outline: butt, square or round.
enum pqCap
{
    pqCapButt = 0,
    pqCapSquare = 1,
    pqCapRound = 2
};

// How an outline is drawn.
struct pqStyle
{
    bool fill = true;
    bool stroke = true;
    bool evenOdd = true;
    double strokeWidth = 1.0;
    int cap = pqCapButt;
    int join = pqJoinBevel;
    double miterLimit = 10.0;
};

// Which bounds a query takes: handle bounds, stroke bounds or (both clear) plain bounds.
struct pqBoundOpt
{
    bool handle = false;
    bool stroke = false;
    bool flag3 = false;
    bool flag4 = false;
};

// What a hit test looks for.
struct pqHitOpt
{
    double tolerance = 0;
    bool fill = false;
    bool stroke = false;
    bool curves = false;
    bool fillFlag = false;
};

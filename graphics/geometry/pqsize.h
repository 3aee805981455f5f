#pragma once

// Two doubles, width then height: the radii of an elliptic arc, the size of a rectangle.
struct pqSize
{
    double width = 0;
    double height = 0;

    pqSize() = default;
    pqSize(double w, double h)
        : width(w)
        , height(h)
    {
    }
};

#pragma once

#include <QImage>
#include <QString>

// Draws the picture for a resource path at the given pixel size. Icons are drawn on a 32-unit grid
// and scaled, so each name always gives the same glyph in both picture sets.
QImage drawPicture(const QString &path, const QSize &size);

// The frames of the busy spinner and their colours.
QList<QImage> spinnerFrames(const QSize &size, int count);
QVector<QRgb> spinnerPalette();

#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QVector>

// Writes an endlessly looping animated GIF of frames that use at most 16 colours.
bool writeAnimatedGif(const QString &path, const QList<QImage> &frames, QVector<QRgb> palette, int delayMs);

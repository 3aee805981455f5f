#pragma once

#include <functional>

// Registers the embedded pictures (":/home/image32/home/…" and the rest). The resources live in a
// static library, so main and every test that loads a picture calls this once first.
void initPictures();

// Lets PNG pictures be read without loading every image plugin installed first; before the
// first picture is read. initPictures() does it too.
void readPngFirst();

class QIcon;
class QPixmap;
class QString;
// The icon of a picture file, read when first drawn or measured; a null icon when there is no
// such file.
QIcon pictureIcon(const QString &path);
// The icon of a picture the program draws, drawn when first drawn or measured; draw must give
// a picture.
QIcon drawnIcon(std::function<QPixmap()> draw);

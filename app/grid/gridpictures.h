#ifndef GRIDPICTURES_H
#define GRIDPICTURES_H

// The grid's small pictures: priority marks 1 to 8 and the hyperlink mark, drawn by the
// program at 20 x 20 so that no picture file is needed.
#include <QPixmap>

namespace GridPictures {
QPixmap priority(int level); // 1 to 8; null otherwise
QPixmap hyperlink();
} // namespace GridPictures

#endif

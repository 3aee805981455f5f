#include "pictures/pictures.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
void initPictures()
{
    Q_INIT_RESOURCE(pictures);
    readPngFirst();
}

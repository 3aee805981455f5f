#pragma once
// The start picture of the splash screen. The embedded picture is taken when the
// pictures are built in; otherwise an equivalent one is drawn here, so the splash
// never comes up empty.

#include <QPixmap>

class StartPicture
{
public:
    // ":/skin/image32/" (or ":/skin/image/") with "start_en.png", or "start_ch.png" for
    // the Chinese interface.
    static QString resourcePath(int langId, bool smallImages);
    // The embedded picture when there is one, else the drawn one.
    static QPixmap load(int langId, bool smallImages);
    // The drawn picture at 440 x 280 (880 x 560 for the large set), the size of the embedded one.
    static QPixmap draw(bool smallImages);
};

#pragma once
// A vertically scrolling area for a start page of tiles; it knows how many 202-pixel tiles
// fit across its viewport.

#include <QScrollArea>

class StartPageArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit StartPageArea(QWidget *parent = nullptr);

    static constexpr int TileWidth = 202;
    int tilesAcross() const { return m_tilesAcross; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_tilesAcross = 0;
};

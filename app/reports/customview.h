#pragma once
// The painted table view under the reports and the two halves of the Resource Status view:
// a QGraphicsView whose scene holds no items. The view owns one CustomTable and paints it
// over its viewport in scene coordinates mapped to the viewport (plain scene coordinates
// while printing). The user resizes a column by dragging near its right edge, moves one by
// dragging it, and picks a row with a left press.

#include <QColor>
#include <QFont>
#include <QGraphicsView>
#include <QString>
#include <QStringList>

class CustomTable;
class HeadItem;
class ReportsHost;
class TableRow;
class TLDocument;

class CustomView : public QGraphicsView
{
    Q_OBJECT
public:
    // Without a host the view has no table: it paints nothing and ignores input.
    CustomView(QGraphicsScene *scene, ReportsHost *host, QWidget *parent = nullptr);
    ~CustomView() override;

    CustomTable *table() const { return m_table; }
    ReportsHost *host() const { return m_host; }
    TLDocument *document() const;
    TableRow *selectRow() const { return m_selectRow; }
    QString describe() const { return m_describe; }

    // The description above the table and the column heads, one per name.
    void setDescribeAndNameList(const QString &describe, const QStringList &names);
    void updateTableSize();
    void updateSceneSize();
    void updateInitiShowPosition();

    // The whole view with the given painter; printing calls it with the host in preview mode.
    void drawCusomView(QPainter &painter);
    void drawDescribeText(QPainter &painter);
    void drawSelectRow(QPainter &painter);
    void drawHead(QPainter &painter);
    void drawTableBody(QPainter &painter);
    void drawOperateColLine(QPainter &painter);
    static void drawLine(const QPoint &from, const QPoint &to, const QColor &color, QPainter &painter);
    void drawLastVerLine(QPainter &painter, bool header);

    // Colour of every view's description text.
    static QColor s_titleColor;

public slots:
    void vReportsBarChange(int);
    void hReportsBarChange(int);

protected:
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    bool isPreview() const;
    // A font as the painter should get it: on paper its size shrinks by the device's
    // resolution over 72 in whole steps, as the grid's and the chart's fonts do.
    QFont paperFont(QFont font, const QPainter &painter) const;
    // A scene point where the painter draws: mapped to the viewport on screen, truncated
    // scene coordinates while printing.
    QPoint toPaint(const QPointF &scenePoint) const;
    // Whether a column at scene x or a row at scene y lies near enough the scrolled window to
    // be painted; always while printing.
    bool xVisible(double x) const;
    bool yVisible(double y) const;
    void repaintViewport();
    // Every row's y follows its first cell (after the cells were moved).
    void syncRowY();
    // A text fitted into a width, elided at the right.
    QString fitText(const QString &text, double width) const;

    ReportsHost *m_host = nullptr;
    CustomTable *m_table = nullptr;
    HeadItem *m_operHeadItem = nullptr;
    double m_pressX = 0.0;
    double m_operLineX = 0.0;
    QString m_describe;
    bool m_isMoveColumn = false;
    bool m_isCenter = true;
    bool m_canMoveColumn = true;
    bool m_canResizeColumn = true;
    QColor m_lineColor = Qt::black;
    double m_rightMargin = 30.0;
    TableRow *m_selectRow = nullptr;
};

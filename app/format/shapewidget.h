#pragma once
// The format pane's bar-fill panel, which nothing shows: only its two switches matter, which
// highlight critical or delayed tasks in the chart (never both) and which the main window
// resets whenever a document is created or opened.
#include <QWidget>

class FormatHost;
class QCheckBox;

class ShapeWidget : public QWidget
{
    Q_OBJECT
public:
    ShapeWidget(QWidget *parent, FormatHost *mainWindow);
    ~ShapeWidget() override;

    // Unchecks both switches; the document is not touched.
    void initializeShapeWidget();
    QCheckBox *criticalBox() const { return m_criticalBox; }
    QCheckBox *delayedBox() const { return m_delayedBox; }

public slots:
    void CriticalClicked();
    void DelayedClicked();

private:
    void switchHighlight(bool critical);

    FormatHost *m_mainWindow = nullptr;
    QCheckBox *m_criticalBox = nullptr;
    QCheckBox *m_delayedBox = nullptr;
};

#pragma once
// The docked format pane: the side panel's "Style" page, a tab widget with the "Text" and
// "Theme" tabs. It also builds the bar-fill panel, which it keeps hidden.
#include <QTabWidget>

class FormatHost;
class ScrollArea;
class ShapeWidget;
class TextWidget;
class ThemeWidget;

class StylePage : public QTabWidget
{
    Q_OBJECT
public:
    // Builds the pane when the parent is the main window; otherwise it stays empty.
    explicit StylePage(QWidget *parent);
    ~StylePage() override;

    void setMainWindow(FormatHost *mainWindow);
    // Refreshes the tabs from the current document; disables the pane without one.
    void updateStylePage();

    ShapeWidget *shapeWidget() const { return m_shapeWidget; }
    TextWidget *textWidget() const { return m_textWidget; }
    ThemeWidget *themeWidget() const { return m_themeWidget; }

public slots:
    void tabChanged(int index);
    void SliderValueChanged(int) { }
    void SpinValueChanged(int) { }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void init();
    void createStyleTabPage();
    void updateStyleSheet();
    void changeSpinValue(QObject *, int) { }
    void changeSliderValue(QObject *, int) { }

    FormatHost *m_mainWindow = nullptr;
    ShapeWidget *m_shapeWidget = nullptr;
    TextWidget *m_textWidget = nullptr;
    ThemeWidget *m_themeWidget = nullptr;
};

#pragma once
// The Export page's Office targets: the project to an Excel workbook (.xlsx or .xls) or to
// Word documents (tasks, and resources unless every resource column was left out), each
// through its column-mapping dialog. A failed write is reported and nothing is opened.
#include <QWidget>

class ExportHost;

class OfficePage : public QWidget
{
    Q_OBJECT
public:
    // Stays empty unless the parent is the window (an ExportHost).
    explicit OfficePage(QWidget *parent = nullptr);

public slots:
    void exportExcel();
    void exportWord();
    // Declared for a PowerPoint target that has no button; does nothing.
    void exportPowerPoint() { }

private:
    // The save dialog; an empty path when cancelled. The chosen folder becomes the recent one.
    QString askTarget(const QString &suffix, const QString &filters, QString *selected);
    void reportFailure(const QString &path, const QString &reason);

    ExportHost *m_mainWindow = nullptr;
};

// Shared by the three export pages: the button every page shows.
class QVBoxLayout;
class StyleButton;
namespace ExportPages {
StyleButton *makeButton(QWidget *parent, const QString &picture, int style);
QString pictureSet();
// The tile's name under its picture (and a second line for the two-line layout).
void setCaptions(StyleButton *button, const QString &caption, const QString &second = QString());
// The folder a file dialog of the exports starts in.
QString startFolder();
// The page's rows of buttons, over a stretch.
QVBoxLayout *contentLayout(QWidget *page);
void addButtonRow(QVBoxLayout *rows, QWidget *button);
} // namespace ExportPages

#pragma once
// Small stand-ins for the side pages and dialogs that later work builds in their own rooms.
// They carry the calls the main window makes of those classes, so the window builds and runs
// whole; each goes away when its real class arrives. They live in their own namespace so they
// never meet the real classes at link time.

#include <QDialog>
#include <QWidget>

class MainWindow;
class QCheckBox;
class QFormLayout;
class QLabel;
class TLDocument;

namespace StandIn {

// A page of the side dock: a white form of read-only lines about the current document.
class SidePage : public QWidget
{
public:
    explicit SidePage(const QString &title, QWidget *parent = nullptr);

protected:
    QLabel *addLine(const QString &caption);
    static TLDocument *document();

    QFormLayout *m_form = nullptr;
};

class TaskPage : public SidePage
{
public:
    explicit TaskPage(QWidget *parent = nullptr);
    // Refreshes the lines from the current task (the grid's current row).
    void updateTaskInfoPage();

    QCheckBox *m_milestone = nullptr;

private:
    QLabel *m_name = nullptr;
    QLabel *m_start = nullptr;
    QLabel *m_finish = nullptr;
    QLabel *m_duration = nullptr;
    QLabel *m_progress = nullptr;
};

class ProjectPage : public SidePage
{
public:
    explicit ProjectPage(QWidget *parent = nullptr);
    void updateProjectPage();
    void clearProjectPage();

private:
    QLabel *m_name = nullptr;
    QLabel *m_tasks = nullptr;
};

class LinkPage : public SidePage
{
public:
    explicit LinkPage(QWidget *parent = nullptr);
    void updateLinkPage();

private:
    QLabel *m_before = nullptr;
    QLabel *m_after = nullptr;
};

class StylePage : public SidePage
{
public:
    explicit StylePage(QWidget *parent = nullptr);
    void setMainWindow(MainWindow *window) { m_window = window; }
    void updateStylePage();

private:
    MainWindow *m_window = nullptr;
    QLabel *m_font = nullptr;
};

// A dialog that only names itself; run through DialogSeam like the real one will be.
class Dialog : public QDialog
{
public:
    Dialog(const QString &title, QWidget *parent);
};

// Kind 0 manages the grid's columns, 1 the resource table's.
class ColumnCustomizeDialog : public Dialog
{
public:
    ColumnCustomizeDialog(int kind, QWidget *parent);
};

} // namespace StandIn

#pragma once
// The list of autosave copies, offered after a start that followed an abnormal end and
// on demand from the View tab: the user opens, keeps or deletes them. A copy opened
// here becomes an untitled, modified document; the file stays until it is saved over
// or deleted.

#include "widgets/dialog.h"

#include <QFileInfoList>
#include <QWidget>

class MainWindow;
class QLabel;
class QListWidget;
class QPainter;
class QPen;

class RecoveryItem : public QWidget
{
    Q_OBJECT
public:
    RecoveryItem(const QString &path, QWidget *parent = nullptr);

    QString path() const { return m_path; }
    QString text() const;
    void setSelectStatus(bool on);
    void drawFrame(QPainter &painter, QPen &pen);

signals:
    void itemPressed(RecoveryItem *item);
    void itemReleased();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void createSelectActived();

    QLabel *m_textLabel = nullptr;
    bool m_hover = false;
    bool m_pressed = false;
    QString m_path;
};

class FileRecoveryDialog : public Dialog
{
    Q_OBJECT
public:
    FileRecoveryDialog(QWidget *parent, bool afterCrash);

    // The copies of the autosave folder, newest first; only native packages, and none that
    // another running instance holds.
    static QFileInfoList autosaveCopies();
    // The time up to which the copies count as seen once the offer is made: now, or earlier
    // where another running instance holds a copy written before.
    static quint32 seenUpTo();
    QListWidget *list() const { return m_list; }
    RecoveryItem *currentItem() const { return m_currentItem; }

public slots:
    void accept() override;
    void openRecoveryFile();
    void itemReleasedRecovery();
    void selectedAllBtnClick();
    void selectNoneBtnClick();
    void deleteRecovery();
    void deleteAllRecovery();

private:
    // Deletes a copy unless another running instance holds it.
    bool removeCopy(const QString &path);

    MainWindow *m_mainWindow = nullptr;
    QListWidget *m_list = nullptr;
    RecoveryItem *m_currentItem = nullptr;
    bool m_afterCrash = false;
};

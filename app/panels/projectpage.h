#ifndef PROJECTPAGE_H
#define PROJECTPAGE_H

#include <QWidget>

class DoubleSpinBox;
class PanelHost;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class TLDocument;

// The side panel's second page: the current document as a whole. Moving the project's start
// or finish moves every task by working time, so the project keeps its length.
class ProjectPage : public QWidget
{
    Q_OBJECT
public:
    explicit ProjectPage(QWidget *parent = nullptr);

    void updateProjectPage();
    void clearProjectPage();

    QLineEdit *nameEdit() const { return m_projectNameEdit; }
    QDateTimeEdit *startEdit() const { return m_projectStartEdit; }
    QDateTimeEdit *finishEdit() const { return m_projectFinishEdit; }
    QLineEdit *durationEdit() const { return m_projectDurationEdit; }
    QComboBox *unitBox() const { return m_projectUnitBox; }
    DoubleSpinBox *baselineCostBox() const { return m_baselineCostBox; }
    QLineEdit *totalCostEdit() const { return m_totalCostEdit; }
    QLineEdit *residualCostEdit() const { return m_residualCostEdit; }

public slots:
    void startTimeEditFinish();
    void finishTimeEidtFinish();
    void durationUnitChanged(int index);
    void baseCostEditFinished(const QString &text);
    void projectNameEditFinished();

private:
    void createProjectPage();
    void blockSignalsBtn(bool block);
    void updateTaskStart(double amount);
    // Moves the project so that its start (or finish) lands on the entered clock time.
    void moveProjectTo(QDateTime entered, bool isStart);
    QString durationText(TLDocument *doc, int unit) const;

    PanelHost *m_host = nullptr;
    QLineEdit *m_projectNameEdit = nullptr;
    QDateTimeEdit *m_projectStartEdit = nullptr;
    QDateTimeEdit *m_projectFinishEdit = nullptr;
    QLineEdit *m_projectDurationEdit = nullptr;
    QComboBox *m_projectUnitBox = nullptr;
    DoubleSpinBox *m_baselineCostBox = nullptr;
    QLineEdit *m_totalCostEdit = nullptr;
    QLineEdit *m_residualCostEdit = nullptr;
};

#endif

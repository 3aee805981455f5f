#pragma once
// The program's number entry: a line edit with two small arrow buttons. The value
// is always what the line edit shows (grouped digits and a unit suffix); holding
// an arrow repeats the step after 300 ms and then every 100 ms.

#include <QWidget>

class ClockTimer;
class QLineEdit;
class StyleButton;

class DoubleSpinBox : public QWidget
{
    Q_OBJECT
public:
    explicit DoubleSpinBox(QWidget *parent = nullptr);
    ~DoubleSpinBox() override;

    double value() const;
    void setValue(double v);
    void setText(const QString &text);
    QString text() const;
    // The text as the user left it when it was last committed or stepped, before the field
    // showed it again as a number: a caller that must refuse what is not a number reads it.
    QString typedText() const { return m_typedText; }
    void setSuffix(const QString &suffix) { m_suffix = suffix; }
    QString suffix() const { return m_suffix; }
    void setDecimals(int decimals) { m_decimals = qMax(0, decimals); }
    int decimals() const { return m_decimals; }
    void setSingleStep(double step) { m_singleStep = step; }
    double singleStep() const { return m_singleStep; }

    // These act on the line edit only.
    void setStyleSheet(const QString &styleSheet);
    void setFocus();
    void selectAll();
    void setCursorPosition(int position);
    int cursorPosition() const;
    void setMinimumWidth(int width);
    bool blockSignals(bool block);
    // These size the parts; the field follows its layout.
    void setFixedSize(const QSize &size);
    void setFixedSize(int w, int h);
    void setFixedWidth(int w);
    void setFixedHeight(int h);

    QLineEdit *lineEdit() const { return m_lineEdit; }
    StyleButton *upButton() const { return m_upButton; }
    StyleButton *downButton() const { return m_downButton; }
    ClockTimer *repeatTimer() const { return m_repeatTimer; }

signals:
    // The number just committed or stepped, without the suffix and without digit
    // groups, so that every receiver can convert it with QString::toDouble.
    void editChagedText(QString text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void lineEidtFinished();
    void onTopBtn();
    void onDownBtn();
    void onTimeout();

private:
    void step(bool up);
    void showBlocked(const QString &text);
    int buttonHeight() const;

    QLineEdit *m_lineEdit = nullptr;
    StyleButton *m_upButton = nullptr;
    StyleButton *m_downButton = nullptr;
    int m_buttonWidth = 14;
    QString m_suffix;
    QString m_typedText;
    int m_decimals = 0;
    ClockTimer *m_repeatTimer = nullptr;
    bool m_repeatUp = true;
    double m_singleStep = 1.0;
};

#ifndef MDITITLE_H
#define MDITITLE_H

#include <QFrame>
#include <QList>

class IconLabel;
class Line;
class PanelHost;
class PixLabel;
class QHBoxLayout;
class QToolButton;
class ScrollArea;
class TLDocument;

// One tab of the document strip: the document's icon with its modified mark, its name and a
// close button. The document belongs to the main window.
class MdiButton : public QFrame
{
    Q_OBJECT
public:
    MdiButton(TLDocument *document, QWidget *parent = nullptr);

    void setText(const QString &name, const QString &toolTip);
    void setChecked(bool checked);
    void setMdiPalette(const QColor &colour);
    void setModify(bool modified);

    bool isChecked() const { return m_checked; }
    TLDocument *document() const { return m_document; }
    QString text() const;
    bool isModifyShown() const;
    QToolButton *closeButton() const { return m_closeButton; }

signals:
    void delMdiBtn(MdiButton *button);
    void checkMdiBtn(MdiButton *button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void emitDelete();

private:
    enum Look
    {
        Checked,
        Unchecked,
        Hovered
    };
    void applyLook(Look look);

    IconLabel *m_iconLabel = nullptr;
    PixLabel *m_textLabel = nullptr;
    QToolButton *m_closeButton = nullptr;
    bool m_checked = false;
    TLDocument *m_document = nullptr;
};

// The strip of document tabs above the views; the checked tab is the current document.
// Its host (the parent) asks the save question and deletes a closed document.
class MdiTitle : public QWidget
{
    Q_OBJECT
public:
    explicit MdiTitle(QWidget *parent = nullptr);

    void addMdiTitle(TLDocument *document);
    void setCurrentDoc(TLDocument *document);
    void docModify(TLDocument *document);
    void setTitleName(TLDocument *document);
    // Closes `button`'s tab, or with `all` every tab from the last to the first; false as soon
    // as the user cancels a save question (the tabs before it stay open).
    bool closeDoc(MdiButton *button, bool all = false);
    bool closeDoc(TLDocument *document);
    // Drops the document's tab without asking, as when the document went by another way;
    // the next tab becomes current as after a close.
    void removeTab(TLDocument *document);
    // Asks the save question for every open document, from the last tab to the first, without
    // closing any; false at the first refusal.
    bool saveAllDoc();

    const QList<MdiButton *> &buttons() const { return m_buttons; }
    int currentIndex() const { return m_currentIndex; }
    bool isSeparatorShown() const;
    QToolButton *leftButton() const { return m_leftButton; }
    QToolButton *rightButton() const { return m_rightButton; }

signals:
    void docChanged(TLDocument *document);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void buttonChecked(MdiButton *button);
    void delMdiBtn(MdiButton *button);
    void moveLeft(int step = -1);
    void moveRight();
    void getFocus();

private:
    void applyOverflow();
    bool closeOne(int index);
    void takeTab(int index);

    PanelHost *m_host = nullptr;
    ScrollArea *m_scrollArea = nullptr;
    QWidget *m_tabContainer = nullptr;
    Line *m_separator = nullptr;
    QHBoxLayout *m_tabLayout = nullptr;
    QList<MdiButton *> m_buttons;
    QHBoxLayout *m_stripLayout = nullptr;
    QToolButton *m_leftButton = nullptr;
    QToolButton *m_rightButton = nullptr;
    int m_currentIndex = -1;
};

#endif

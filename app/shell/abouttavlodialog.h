#pragma once
// The About box: a picture that is the whole window, with the version, the release
// date, the home page and support mail links and the copyright line over it. Links open
// through the program's one opener.

#include "widgets/dialog.h"

#include <QPixmap>

class QLabel;

class AboutTavloDialog : public Dialog
{
    Q_OBJECT
public:
    explicit AboutTavloDialog(QWidget *parent = nullptr);

    static QString getDisplayUrl(const QString &address);

    // The picture the box shows for a language: the Chinese one for id 0 only.
    static QString pictureName(int langId);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *linkLabel(const QString &html, const QFont &font);

    QPixmap m_aboutPixmap;
    QPixmap m_closePixmap;
    int m_leftMargin;
    int m_topMargin;
    int m_rightMargin;
    int m_bottomMargin;
};

#pragma once
// The new-version notice: a picture background with the title, a version badge, a
// message linking to the version history and an "Update Now" button. Nothing in the
// program opens it yet; it is kept ready for an update service.

#include "widgets/dialog.h"

#include <QPixmap>
#include <QStringList>

class QLabel;

class UpgradeDialog : public Dialog
{
    Q_OBJECT
public:
    UpgradeDialog(const QString &version, bool hasNewVersion, QWidget *parent = nullptr);

    void setUrl(const QString &url) { m_url = url; }
    QRect getCloseRect() const;

public slots:
    // The updater is not part of this program: nothing to do yet.
    void updateNow() { }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_backgroundPixmap;
    QPixmap m_closePixmap;
    QRect m_closeRect;
    QStringList m_versionHistory;
    QString m_url;
    QString m_version;
};

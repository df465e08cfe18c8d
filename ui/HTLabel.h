#pragma once

#include <QLabel>

#include "link/link_platform.h"
#include "link/link_settings.h"

class QAction;
class QMenu;

namespace velkaro {

// A label that behaves like a link in a web page: drawn in the browser's link
// colours, opened with a left click, and with its own open/copy menu on the
// right button. The caption is a web address or a mail address.
class THTLabel : public QLabel {
    Q_OBJECT

public:
    // `settings` are the link colours shared by the labels of one window:
    // each label made reads them again from `platform` for all of them.
    THTLabel(LinkPlatform& platform, TSettings& settings, QWidget* parent = nullptr);

    bool Hover() const { return hover_; }
    QMenu* ContextMenu() const { return menu_; }
    QAction* OpenItem() const { return openItem_; }
    QAction* CopyItem() const { return copyItem_; }

    const TSettings& Settings() const { return settings_; }

    void Click();
    void CopyCaption();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    LinkPlatform& platform_;
    TSettings& settings_;
    bool hover_ = false;
    bool leftPressed_ = false;
    QMenu* menu_;
    QAction* openItem_;
    QAction* copyItem_;
};

}  // namespace velkaro

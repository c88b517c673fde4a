// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "app/HiddenWindows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// QWidget::destroy is protected; it frees the window-system window and the
// backing store of a widget while keeping the widget and its children, and
// the next show() makes them again, as after a change of parent.
struct WindowRelease : QWidget {
    static void Release(QWidget* w) { (w->*(&WindowRelease::destroy))(true, true); }
};

class HiddenWindowWatch : public QObject {
  public:
    explicit HiddenWindowWatch(QWidget* keep) : QObject(qApp), keep_(keep) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType())
            Consider(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }

  private:
    void Consider(QWidget* w) {
        // Menus, tool tips and other pop-ups come and go all the time; only
        // plain windows, dialogs and tool windows (the game's side windows
        // are tool windows) are released.
        const Qt::WindowType type = w->windowType();
        const bool sideWindow = type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
        if (!w->isWindow() || w == keep_ || !sideWindow) return;
        // After the hide has been handled everywhere, and only if the window
        // is still hidden then.
        QTimer::singleShot(0, w, [w] {
            if (!w->isVisible() && w->testAttribute(Qt::WA_WState_Created))
                WindowRelease::Release(w);
        });
    }
    QPointer<QWidget> keep_;
};

} // namespace

QObject* ReleaseHiddenWindowStores(QWidget* keep) {
    auto* watch = new HiddenWindowWatch(keep);
    qApp->installEventFilter(watch);
    return watch;
}

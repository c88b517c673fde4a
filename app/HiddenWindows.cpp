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

// How often a release waiting for a modal window or pop-up looks again.
constexpr int ModalRetryMs = 100;

// Releases a hidden window once no modal window or pop-up is up, if it is
// still hidden then. The release deletes the window's QWindow, and a modal
// message or a menu runs an event loop of its own, nested inside whatever
// showed it; Qt may hold that QWindow further up the stack meanwhile. The
// no-sound message is shown from the main window's attention handler, which
// Qt calls while it activates a window, and Qt goes on with that window once
// the message is answered: deleted meanwhile, it crashed the program right
// after Play Without Sound. The nested loop ends only after the pass of the
// event loop that closed the message, so once one was seen the release
// waits one more look.
void ReleaseWhenNothingModal(QWidget* w, int delayMs, bool modalSeen) {
    QTimer::singleShot(delayMs, w, [w, modalSeen] {
        if (w->isVisible() || !w->testAttribute(Qt::WA_WState_Created)) return;
        const bool modalUp = QApplication::activeModalWidget() || QApplication::activePopupWidget();
        if (modalUp || modalSeen) return ReleaseWhenNothingModal(w, ModalRetryMs, modalUp);
        WindowRelease::Release(w);
    });
}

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
        // After the hide has been handled everywhere.
        ReleaseWhenNothingModal(w, 0, false);
    }
    QPointer<QWidget> keep_;
};

} // namespace

QObject* ReleaseHiddenWindowStores(QWidget* keep) {
    auto* watch = new HiddenWindowWatch(keep);
    qApp->installEventFilter(watch);
    return watch;
}

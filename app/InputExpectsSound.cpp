/*
 * Filters the application's events and tells the effect device to expect sound at each mouse move,
 * button press, key press or pointer entry.
 */
#include "InputExpectsSound.h"

#include "SoundEffects.h"

#include <QApplication>
#include <QEvent>

namespace {

class InputWatch : public QObject {
  public:
    InputWatch() : QObject(qApp) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Enter:
            EffectDevice().ExpectSound();
            break;
        default:
            break;
        }
        // The base filter returns false, so the event still reaches its receiver.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QObject* ExpectSoundOnInput() {
    auto* watch = new InputWatch;
    qApp->installEventFilter(watch);
    return watch;
}

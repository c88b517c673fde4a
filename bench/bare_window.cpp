// The floor for the idle game's CPU: a bare Qt window of 512 x 576 pixels that
// changes its whole picture and repaints it on a 21 ms precise timer, the
// game's frame rate. Usage: bare_window <seconds> <warm-up seconds>
#include "FrameLog.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class BareWindow : public QWidget {
  public:
    FrameLog log;
    BareWindow() : image_(512, 576, QImage::Format_RGB32) {
        setFixedSize(512, 576);
        setAttribute(Qt::WA_OpaquePaintEvent);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
        timer_.start(21);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

  private:
    void Step() {
        log.Mark();
        ++frame_;
        image_.fill(QColor::fromRgb(frame_ * 3 % 256, frame_ * 5 % 256, frame_ * 7 % 256));
        update();
    }
    QImage image_;
    QTimer timer_;
    int frame_ = 0;
};

const auto ProcessStart = std::chrono::steady_clock::now();

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 12.0;
    const double warmUp = argc > 2 ? std::atof(argv[2]) : 2.0;
    BareWindow window;
    window.setWindowTitle("bare window");
    window.show();
    window.log.from = std::chrono::steady_clock::now() +
                      std::chrono::milliseconds(static_cast<int>(warmUp * 1000));
    QTimer::singleShot(static_cast<int>(seconds * 1000), &app, &QCoreApplication::quit);
    app.exec();
    if (!window.log.starts.empty())
        std::printf(
            "bare first frame %.1f ms after start\n",
            std::chrono::duration<double, std::milli>(window.log.starts.front() - ProcessStart)
                .count());
    window.log.Print("bare");
    return 0;
}

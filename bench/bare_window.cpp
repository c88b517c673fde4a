// The floor for the idle game's CPU: a bare Qt window of 512 x 576 pixels that
// changes its whole picture and repaints it on a 21 ms precise timer, the
// game's frame rate. With "transparent" it repaints without
// Qt::WA_OpaquePaintEvent, so Qt clears the area before every paint.
// Usage: bare_window <seconds> <warm-up seconds> [transparent]
#include "FrameLog.h"
#include "LaunchTime.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <string>

namespace {

class BareWindow : public QWidget {
  public:
    FrameLog log;
    std::chrono::steady_clock::time_point firstPaint{};
    explicit BareWindow(bool opaque) : image_(512, 576, QImage::Format_RGB32) {
        setFixedSize(512, 576);
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
        timer_.start(21);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (firstPaint == decltype(firstPaint){}) firstPaint = std::chrono::steady_clock::now();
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
    const bool transparent = argc > 3 && std::string(argv[3]) == "transparent";
    BareWindow window(!transparent);
    window.setWindowTitle("bare window");
    window.show();
    window.log.from = std::chrono::steady_clock::now() +
                      std::chrono::milliseconds(static_cast<int>(warmUp * 1000));
    QTimer::singleShot(static_cast<int>(seconds * 1000), &app, &QCoreApplication::quit);
    app.exec();
    const char* label = transparent ? "transparent" : "bare";
    if (window.firstPaint != decltype(window.firstPaint){}) {
        std::printf(
            "%s first frame %.1f ms after start (painted)\n", label,
            std::chrono::duration<double, std::milli>(window.firstPaint - ProcessStart).count());
        if (const auto ms = MsSinceLaunch(window.firstPaint))
            std::printf("%s first frame %.1f ms after launch (painted)\n", label, *ms);
    }
    window.log.Print(label);
    return 0;
}

#include "SideWindowSupport.h"

#include "ProgramFolder.h"
#include "ScoreFolder.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

void ShowSideWindow(QWidget* window, bool& shownBefore, QWidget* focus) {
    if (!shownBefore) {
        CenterOnScreen(window);
        shownBefore = true;
    }
    window->show();
    window->raise();
    window->activateWindow();
    focus->setFocus();
}

void CenterOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

namespace {

QPointer<QWidget>& MainWindowPointer() {
    static QPointer<QWidget> main;
    return main;
}

// Keeps a rectangle of the given size inside area, as far as it fits.
QPoint InsideArea(QRect rect, const QRect& area) {
    if (rect.right() > area.right()) rect.moveRight(area.right());
    if (rect.bottom() > area.bottom()) rect.moveBottom(area.bottom());
    if (rect.left() < area.left()) rect.moveLeft(area.left());
    if (rect.top() < area.top()) rect.moveTop(area.top());
    return rect.topLeft();
}

class EnterAndEscape : public QObject {
  public:
    EnterAndEscape(QWidget* window, QAbstractButton* closeButton)
        : QObject(window), window_(window), close_(closeButton) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        if (key->key() == Qt::Key_Escape) {
            close_->click();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            auto* focused = qobject_cast<QPushButton*>(window_->focusWidget());
            (focused && focused->isEnabled() ? static_cast<QAbstractButton*>(focused) : close_)
                ->click();
            return true;
        }
        return false;
    }

  private:
    QWidget* window_;
    QAbstractButton* close_;
};

} // namespace

void SetMainWindowForSideWindows(QWidget* main) {
    MainWindowPointer() = main;
}

QWidget* MainWindowForSideWindows() {
    return MainWindowPointer().data();
}

void CentreOverMainWindow(QWidget* window) {
    QWidget* main = MainWindowForSideWindows();
    if (!main || !main->isVisible() || main->isMinimized()) {
        CenterOnScreen(window);
        return;
    }
    QScreen* screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (screen && window->screen() != screen) window->setScreen(screen);
    // move() places the frame; the frame's centre goes on the main window's
    // client centre, so that the title bar is covered no more than the size
    // of the window needs.
    QRect place(QPoint(0, 0), window->frameGeometry().size());
    place.moveCenter(main->geometry().center());
    window->move(screen ? InsideArea(place, screen->availableGeometry()) : place.topLeft());
}

void HideSideWindow(QWidget* window) {
    const bool wasActive = window->isActiveWindow();
    window->hide();
    QWidget* back =
        window->parentWidget() ? window->parentWidget()->window() : MainWindowForSideWindows();
    if (wasActive && back && back->isVisible() && !back->isMinimized()) back->activateWindow();
}

void RestoreMainWindow() {
    QWidget* main = MainWindowForSideWindows();
    if (main && main->isMinimized()) main->showNormal();
}

void AnswerEnterAndEscape(QWidget* window, QAbstractButton* closeButton) {
    window->installEventFilter(new EnterAndEscape(window, closeButton));
}

QString PicturePath(const QString& file) {
    const std::string images = platform::JoinPath(scorefolder::ProgramFolder(), "images");
    return QString::fromStdString(platform::JoinPath(images, file.toStdString()));
}

QPixmap LoadPicture(const QString& file) {
    QPixmap picture;
    if (!picture.load(PicturePath(file))) return QPixmap();
    return picture;
}

QPixmap PictureOrPlaceholder(const QString& file, QSize size, const QColor& fill, const QColor& ink,
                             const QString& caption) {
    QPixmap picture = LoadPicture(file);
    return picture.isNull() ? PlaceholderPicture(size, fill, ink, caption) : picture;
}

QPixmap PlaceholderPicture(QSize size, const QColor& fill, const QColor& ink,
                           const QString& caption) {
    QPixmap picture(size);
    picture.fill(fill);
    QPainter painter(&picture);
    painter.setPen(ink);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter | Qt::TextWordWrap, caption);
    return picture;
}

PictureButton::PictureButton(const QPixmap& picture, QWidget* parent)
    : QAbstractButton(parent), picture_(picture) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize PictureButton::sizeHint() const {
    return picture_.size();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect target(QPoint(0, 0), picture_.size());
    target.moveCenter(rect().center());
    if (isDown()) target.translate(1, 1);
    painter.drawPixmap(target, picture_);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

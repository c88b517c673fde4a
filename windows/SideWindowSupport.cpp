#include "SideWindowSupport.h"

#include "ProgramFolder.h"
#include "ScoreFolder.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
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

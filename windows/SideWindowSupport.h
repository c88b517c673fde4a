// Small pieces the side windows share: centring on the screen, the pictures
// from the images folder (with a plain stand-in when one is missing) and a
// push button that shows only a picture.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

// Moves a top-level window to the centre of its screen's free area.
void CenterOnScreen(QWidget* window);

// Shows a side window, centred the first time it is shown (shownBefore
// records that), brought to the front with the keyboard focus on focus.
void ShowSideWindow(QWidget* window, bool& shownBefore, QWidget* focus);

// Full path of a file in the images folder of the program's folder.
QString PicturePath(const QString& file);

// The picture images/<file>; a null pixmap when it is missing or unreadable.
QPixmap LoadPicture(const QString& file);

// A plain stand-in for a missing picture: the fill colour with the caption in
// ink, centred.
QPixmap PlaceholderPicture(QSize size, const QColor& fill, const QColor& ink,
                           const QString& caption);

// The picture, or the stand-in when it is missing.
QPixmap PictureOrPlaceholder(const QString& file, QSize size, const QColor& fill, const QColor& ink,
                             const QString& caption);

// A button drawn as its picture alone (centred, clipped to the button), with
// a dotted frame while it has the keyboard focus. Space, Enter and Return
// press it while it has the focus.
class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    PictureButton(const QPixmap& picture, QWidget* parent);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPixmap picture_;
};

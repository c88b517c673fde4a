// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Small pieces the side windows share: centring on the screen, the pictures
// from the images folder (with a plain stand-in when one is missing) and a
// push button that shows only a picture.
#pragma once

#include "platform/interfaces/AssetTable.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>

class QWidget;

// The one window of its kind as it stands: null while none was made, or
// once Qt has deleted it.
template <typename Window> QPointer<Window>& WindowMade() {
    static QPointer<Window> window;
    return window;
}

// The one window of its kind: made the first time it is asked for, and made
// again once Qt has deleted it.
template <typename Window> Window& OneWindow() {
    QPointer<Window>& window = WindowMade<Window>();
    if (!window) window = new Window;
    return *window;
}

// Moves a top-level window to the centre of its screen's free area.
void CentreOnScreen(QWidget* window);

// The game's main window, over which side windows open (none until set).
void SetMainWindowForSideWindows(QWidget* main);
QWidget* MainWindowForSideWindows();

// The window a side window opens over: the main window while it is shown
// and not minimised, else none.
QWidget* SideWindowOwner();

// Makes a hidden side window transient for owner, keeping its flags and
// modality: the window manager or the compositor then keeps it in front of
// that window, and a click on the board no longer sends it behind. Without
// an owner given, a window that has one already keeps it, and one that has
// none gets SideWindowOwner(), when there is one.
void KeepInFrontOf(QWidget* window, QWidget* owner = nullptr);

// Moves a top-level window onto the main window's screen, its centre on the
// centre of the main window's picture and menus, then inside the screen's
// free area. Without a visible main window it is centred on its screen.
void CentreOverMainWindow(QWidget* window);

// Hides a side window and gives the activation back to the window it was
// opened over (its owner, or the main window), as a window manager would; on
// a display without one nothing else would.
void HideSideWindow(QWidget* window);

// Brings back a minimised main window, so that a window that needs the
// player (the name entry) never opens alone on the desktop.
void RestoreMainWindow();

// The font of a window laid out in `family`. When the system lacks that
// family, every style is drawn from the one face it gives in its place for
// the regular style (the font engine slants and thickens it for italic and
// bold), instead of the substitute's own bold and italic faces: those would
// be read in for the side windows alone, while the regular face is the one
// the name window and, usually, the rest of the interface already use.
QFont WindowFont(const QString& family, double points, bool bold = false, bool italic = false);

// Every label and text button of the window gets the largest font, up to its
// own (or the one it inherits), at which its whole caption fits the room it
// has; done each time the window is shown, so that a platform or scale
// whose fonts are larger than the layout's still shows every caption whole.
void FitCaptionsWhenShown(QWidget* window);
void FitCaptions(QWidget* window);

// The keys of a side window: Escape presses closeButton; Enter and Return
// press the push button that has the focus, or closeButton when the focus is
// on anything else (a slider, a picture). Space presses the focused button
// as usual.
void AnswerEnterAndEscape(QWidget* window, QAbstractButton* closeButton);

// Shows a side window in front of the main window (KeepInFrontOf), centred
// the first time it is shown (shownBefore records that), brought to the
// front with the keyboard focus on focus.
void ShowSideWindow(QWidget* window, bool& shownBefore, QWidget* focus);

// Gives the window a whole palette of its own on the background colour:
// black text on white boxes and light grey buttons, and black window text
// (labels set their own colours over it). A dark desktop theme then
// changes nothing a player reads in the game's side windows.
void SetWindowColours(QWidget* window, const QColor& background);

// Full path of a file in the images folder of the program's folder.
QString PicturePath(const QString& file);

// The picture images/<file>; a null pixmap when it is missing or unreadable.
QPixmap LoadPicture(const QString& file);

// The language whose pictures the side windows show, as the catalogs name
// it ("de", "pt_BR"; "" for English). The application sets it at start-up.
void SetPictureLanguage(const QString& language);
QString PictureLanguage();

// A picture of the asset table. Where it holds words and is drawn in
// `language` (or in the language of its first part: "de" for "de_AT"),
// the one of images/<language>/; but a picture the player put in place of
// the shipped English one (it differs from what the build recorded for
// it) wins over that. Otherwise, and where the language's picture is
// missing, the English one; a null pixmap when that is missing too.
QPixmap LoadPicture(asset_table::Picture picture, const QString& language);

// A plain stand-in for a missing picture: the fill colour with the caption in
// ink, centred.
QPixmap PlaceholderPicture(QSize size, const QColor& fill, const QColor& ink,
                           const QString& caption);

// The picture, or the stand-in when it is missing.
QPixmap PictureOrPlaceholder(const QString& file, QSize size, const QColor& fill, const QColor& ink,
                             const QString& caption);
QPixmap PictureOrPlaceholder(asset_table::Picture picture, const QString& language, QSize size,
                             const QColor& fill, const QColor& ink, const QString& caption);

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

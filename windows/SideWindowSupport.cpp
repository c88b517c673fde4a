// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "windows/SideWindowSupport.h"

#include "platform/ProgramFolder.h"
#include "platform/RegularFile.h"
#include "scores/ScoreFolder.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QWidget>

// Shows, places and styles the program's side windows and loads the pictures drawn in them. A
// window is given an owner first, then a position, then shown and focused; the owner comes from
// the one main window registered through SetMainWindowForSideWindows, and everything here copes
// with there being none. Two event filters, owned by the window they watch, add the Enter and
// Escape keys and the shrinking of captions. Pictures pass through a chain of fallbacks, from
// double density to single and from the language's version to the English one, and end in a drawn
// placeholder.
void ShowSideWindow(QWidget* window, bool& shownBefore, QWidget* focus) {
    KeepInFrontOf(window);
    if (!shownBefore) {
        CentreOnScreen(window);
        shownBefore = true;
    }
    window->show();
    window->raise();
    window->activateWindow();
    focus->setFocus();
}

QFont WindowFont(const QString& family, double points, bool bold, bool italic) {
    QFont font(family);
    font.setPointSizeF(points);
    // Asks which family the system really supplies. When it is a substitute, the font takes that
    // family and style name, and bold and italic are applied only afterwards, so the lookup
    // describes the plain face.
    const QFontInfo regular(font);
    if (regular.family().compare(family, Qt::CaseInsensitive) != 0) {
        font.setFamily(regular.family());
        font.setStyleName(regular.styleName());
    }
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Uses the available area, which leaves out panels and taskbars. The frame is what gets centred,
// since move() places the frame and not the client area.
void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

namespace {

// The QPointer turns null by itself when the main window is destroyed, so callers see null and not
// a dangling pointer.
QPointer<QWidget>& MainWindowPointer() {
    static QPointer<QWidget> main;
    return main;
}

// Keeps a rectangle of the given size inside area, as far as it fits.
QPoint InsideArea(QRect rect, const QRect& area) {
    if (rect.right() > area.right()) rect.moveRight(area.right());
    if (rect.bottom() > area.bottom()) rect.moveBottom(area.bottom());
    // Left and top are corrected last, so a rectangle too large for the area keeps its top left
    // corner visible. With an area from 0 to 99 and a width of 120 at -10, the right edge 109
    // moves to 99, the left edge becomes -20 and then 0.
    if (rect.left() < area.left()) rect.moveLeft(area.left());
    if (rect.top() < area.top()) rect.moveTop(area.top());
    return rect.topLeft();
}

// Sits on the window itself, so it sees the keys that the focused child ignored and Qt passed up.
// Escape clicks the close button; Enter clicks the focused push button, or the close button when
// none is focused or the focused one is disabled.
class EnterAndEscape : public QObject {
  public:
    EnterAndEscape(QWidget* window, QAbstractButton* closeButton)
        : QObject(window), window_(window), close_(closeButton) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the keypad carries KeypadModifier, so that one is let through. Combinations
        // with Shift, Ctrl or Alt are left to the window.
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

// The room a control gives its caption, as the walk over the captions
// measures it.
QRect CaptionRoom(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const int m = label->margin();
        return label->contentsRect().adjusted(m, m, -m, -m);
    }
    // The cast is unchecked: anything that is not a QLabel must be a QPushButton, which holds for
    // the two kinds FitCaptions passes in.
    auto* button = static_cast<QPushButton*>(w);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// These must match how the control draws its text, or the measurement is wrong. TextShowMnemonic
// keeps the '&' of a shortcut from being counted as a character.
int CaptionFlags(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w))
        return static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) |
               Qt::TextShowMnemonic;
    return Qt::AlignCenter | Qt::TextShowMnemonic;
}

bool Fits(QWidget* w, const QString& text, const QFont& font) {
    const QRect room = CaptionRoom(w);
    // boundingRect may come out larger than the room it is given. A wrapped caption therefore
    // fails by height, or by width when a single word is too long.
    return room.contains(QFontMetrics(font).boundingRect(room, CaptionFlags(w), text));
}

// The font the control was made with: its own when it was given one, else
// the one it inherits now.
QFont DesignFont(QWidget* w) {
    if (!w->property("captionFitted").toBool()) {
        // Recorded once, before the first fitting: FitCaption's setFont also sets WA_SetFont, and
        // a later call would take the shrunken font for the control's own.
        w->setProperty("captionFitted", true);
        if (w->testAttribute(Qt::WA_SetFont)) w->setProperty("designFont", w->font());
    }
    const QVariant own = w->property("designFont");
    if (own.isValid()) return own.value<QFont>();
    return w->parentWidget() ? w->parentWidget()->font() : QApplication::font();
}

// Starts from the design font each time, not the current one, so a caption that has become shorter
// grows back to full size.
void FitCaption(QWidget* w, const QString& text) {
    if (text.isEmpty()) return;
    const QFont design = DesignFont(w);
    QFont font = design;
    // Goes down by a quarter point until the text fits, and stops at about 6 points whether it
    // fits or not. From 9 it tries 9, 8.75, 8.5 and so on. A font sized in pixels has a point size
    // of -1 and is left as it is.
    for (double points = design.pointSizeF(); points > 6.0 && !Fits(w, text, font); points -= 0.25)
        font.setPointSizeF(points - 0.25);
    // Setting an equal font would still mark it as the control's own and cut it off from later
    // changes in its parent's font.
    if (font == w->font()) return;
    w->setFont(font);
}

class FitOnShow : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Runs at each show, so texts changed while the window was hidden are measured again. The
        // event is then passed on.
        if (event->type() == QEvent::Show) FitCaptions(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void FitCaptions(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->pixmap().isNull()) FitCaption(label, label->text());
    for (QPushButton* button : window->findChildren<QPushButton*>())
        FitCaption(button, button->text());
}

void FitCaptionsWhenShown(QWidget* window) {
    // The window is the filter's parent and deletes it. Each call adds another filter, so one call
    // per window is enough.
    window->installEventFilter(new FitOnShow(window));
}

void SetMainWindowForSideWindows(QWidget* main) {
    MainWindowPointer() = main;
}

QWidget* MainWindowForSideWindows() {
    return MainWindowPointer().data();
}

// A hidden or minimised main window does not count as an owner; KeepInFrontOf then leaves a
// parentless window without one.
QWidget* SideWindowOwner() {
    QWidget* main = MainWindowForSideWindows();
    return main && main->isVisible() && !main->isMinimized() ? main : nullptr;
}

// Makes owner the parent, which keeps the window above it. It must run before show(), since a
// visible window is left alone: setParent would hide it.
void KeepInFrontOf(QWidget* window, QWidget* owner) {
    if (!owner) {
        if (window->parentWidget()) return; // over the window that opened it
        owner = SideWindowOwner();
    }
    if (!owner) return;
    owner = owner->window();
    if (owner == window || window->parentWidget() == owner || window->isVisible()) return;
    const Qt::WindowFlags flags = window->windowFlags();
    const Qt::WindowModality modality = window->windowModality();
    // The flags are passed along because setParent without them would turn the window into a child
    // widget embedded in its owner. The modality is saved before and put back after.
    window->setParent(owner, flags);
    window->setWindowModality(modality);
}

void CentreOverMainWindow(QWidget* window) {
    QWidget* main = MainWindowForSideWindows();
    if (!main || !main->isVisible() || main->isMinimized()) {
        CentreOnScreen(window);
        return;
    }
    QScreen* screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    // The screen is set before the frame is measured and moved, so that the window belongs to the
    // main window's screen.
    if (screen && window->screen() != screen) window->setScreen(screen);
    // move() places the frame; the frame's centre goes on the main window's
    // client centre, so that the title bar is covered no more than the size
    // of the window needs.
    QRect place(QPoint(0, 0), window->frameGeometry().size());
    place.moveCenter(main->geometry().center());
    window->move(screen ? InsideArea(place, screen->availableGeometry()) : place.topLeft());
}

void HideSideWindow(QWidget* window) {
    // Has to be read before hide(), after which the window is no longer active. If the player was
    // working in another window, the focus stays there.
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

// Sets text and background roles together, so a dark desktop theme cannot put light text on the
// fixed light colours.
void SetWindowColours(QWidget* window, const QColor& background) {
    QPalette p;
    const QColor button(225, 225, 225);
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(240, 240, 240));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(96, 96, 96));
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::BrightText, Qt::white);
    // From the button grey of 225, lighter(150) and lighter(115) both reach white, while
    // darker(130) and darker(200) give about 173 and 112.
    p.setColor(QPalette::Light, button.lighter(150));
    p.setColor(QPalette::Midlight, button.lighter(115));
    p.setColor(QPalette::Mid, button.darker(130));
    p.setColor(QPalette::Dark, button.darker(200));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0, 90, 180));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setColor(QPalette::ToolTipText, Qt::black);
    // The disabled greys must come after the calls without a group, which set the role for all
    // groups and would overwrite them.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(96, 96, 96));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(96, 96, 96));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(96, 96, 96));
    window->setPalette(p);
}

QString PicturePath(const QString& file) {
    const std::string images = platform::JoinPath(scorefolder::ProgramFolder(), "images");
    return QString::fromStdString(platform::JoinPath(images, file.toStdString()));
}

// Pictures are read from regular files of at most 32 MB only, read whole
// first: a FIFO or device in their place would hold up the window for good.
namespace {

platform::FileRead ReadPictureFile(const QString& file) {
    constexpr size_t PictureCap = 32 * 1024 * 1024;
    return platform::ReadRegularFile(PicturePath(file).toStdString(), PictureCap);
}

bool Decode(QPixmap& picture, const platform::FileRead& file) {
    return file.Ok() && picture.loadFromData(reinterpret_cast<const uchar*>(file.bytes.data()),
                                             static_cast<uint>(file.bytes.size()));
}

bool LoadPictureFile(QPixmap& picture, const QString& file) {
    return Decode(picture, ReadPictureFile(file));
}

// The name of the picture drawn for twice the density ("Welcome@2x.png").
QString TwiceDensityFile(const QString& file) {
    const int dot = static_cast<int>(file.lastIndexOf('.'));
    return dot > 0 ? file.left(dot) + "@2x" + file.mid(dot) : QString();
}

// Only stored and handed back here: changing it does not touch pictures that are already loaded.
QString ThePictureLanguage;

// The folder of the pictures in `language`, or "" where none is drawn in it.
QString LanguageFolder(const QString& language) {
    // Tries the full name first, then the part before '_': "de_AT" looks for "de_AT" and then
    // "de".
    for (const QString& name : {language, language.section('_', 0, 0)})
        for (const char* drawn : asset_table::PictureLanguages)
            if (!name.isEmpty() && name == QLatin1String(drawn)) return name;
    return QString();
}

// Whether `bytes` are the picture `file` as the build made it, by the hash
// it recorded beside the pictures.
bool IsShipped(const QString& file, const std::string& bytes) {
    const platform::FileRead list = platform::ReadRegularFile(
        PicturePath(asset_table::ShippedPicturesFile).toStdString(), 64 * 1024);
    // Without a readable list nothing counts as shipped, so LoadWorded keeps to the English
    // picture wherever that one can be read.
    if (!list.Ok()) return false;
    const QByteArray hash =
        QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                 QCryptographicHash::Sha256)
            .toHex();
    // The whole line must match: name, one space, hash in lower case hex. A list with CRLF line
    // ends would match nothing.
    const QByteArray line = file.toUtf8() + ' ' + hash;
    return QByteArray::fromStdString(list.bytes).split('\n').contains(line);
}

// One density's picture: the language's where the English one is the
// shipped one or missing, else the English one.
bool LoadWorded(QPixmap& picture, const QString& file, const QString& folder) {
    // Read first because its bytes decide whether the language's picture may be used. The same
    // bytes are decoded below if it may not, or if that picture fails to load.
    const platform::FileRead english = ReadPictureFile(file);
    if (!folder.isEmpty() && (!english.Ok() || IsShipped(file, english.bytes)) &&
        LoadPictureFile(picture, folder + "/" + file))
        return true;
    return Decode(picture, english);
}

} // namespace

// On a screen of more than one device pixel to the window's pixel, the
// picture drawn for twice the density ("Welcome@2x.png" beside
// "Welcome.png") where there is one; it keeps the window's layout, at the
// screen's own sharpness.
QPixmap LoadPicture(const QString& file) {
    QPixmap picture;
    const QString twice = TwiceDensityFile(file);
    if (qApp->devicePixelRatio() > 1 && !twice.isEmpty() && LoadPictureFile(picture, twice)) {
        // With a ratio of 2, a picture 400 pixels wide takes up 200 in the layout, the same room
        // as the single density one.
        picture.setDevicePixelRatio(2);
        return picture;
    }
    if (!LoadPictureFile(picture, file)) return QPixmap();
    return picture;
}

void SetPictureLanguage(const QString& language) {
    ThePictureLanguage = language;
}

QString PictureLanguage() {
    return ThePictureLanguage;
}

QPixmap LoadPicture(asset_table::Picture which, const QString& language) {
    const asset_table::PictureFile& entry = asset_table::Of(which);
    const QString file = QString::fromUtf8(entry.name);
    // Pictures without words are the same in every language and skip the language folders and the
    // hash check.
    if (entry.lettering != asset_table::Words) return LoadPicture(file);
    const QString folder = LanguageFolder(language);
    QPixmap picture;
    // The double density file is tried only for entries marked as having one. If it fails to load,
    // the single density picture is tried below.
    if (qApp->devicePixelRatio() > 1 && entry.density == asset_table::OneAndTwice &&
        LoadWorded(picture, TwiceDensityFile(file), folder)) {
        picture.setDevicePixelRatio(2);
        return picture;
    }
    if (!LoadWorded(picture, file, folder)) return QPixmap();
    return picture;
}

QPixmap PictureOrPlaceholder(const QString& file, QSize size, const QColor& fill, const QColor& ink,
                             const QString& caption) {
    QPixmap picture = LoadPicture(file);
    return picture.isNull() ? PlaceholderPicture(size, fill, ink, caption) : picture;
}

QPixmap PictureOrPlaceholder(asset_table::Picture which, const QString& language, QSize size,
                             const QColor& fill, const QColor& ink, const QString& caption) {
    QPixmap picture = LoadPicture(which, language);
    return picture.isNull() ? PlaceholderPicture(size, fill, ink, caption) : picture;
}

QPixmap PlaceholderPicture(QSize size, const QColor& fill, const QColor& ink,
                           const QString& caption) {
    QPixmap picture(size);
    // A new pixmap's contents are undefined, so it is filled before the painter opens on it.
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
    // The size in layout units, not stored pixels: 400 by 200 at a ratio of 2 asks for 200 by 100.
    return picture_.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect target(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
    // The picture is centred at its own size and never stretched, even when the button is larger
    // or smaller. While pressed it shifts by one pixel right and down.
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

// QAbstractButton answers Space by itself; Enter is handled here and goes no further. Passed up,
// it would reach EnterAndEscape, which recognises only a focused QPushButton and would click the
// close button instead.
void PictureButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "windows/HowToPlayWindow.h"

#include "platform/interfaces/AssetTable.h"
#include "windows/SideWindowSupport.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// Shows one picture with an OK button over it, in a window that is reused for modeless and modal
// showings. Both ways of opening go through Present, which changes owner and modality when they
// differ from the last showing and then shows the window. The picture's words are kept here as
// translatable texts as well: they describe the picture to a screen reader and are drawn on a
// plain substitute when no picture loads. The flags are a constant because the constructor and
// Present must pass the same ones.
constexpr Qt::WindowFlags LearnFlags = Qt::Tool | Qt::FramelessWindowHint;

// The words of the picture: its heading and the texts of its three panels
// (the generator draws them into the picture from the same catalogs).
constexpr const char* Heading =
    QT_TRANSLATE_NOOP("HowToPlayWindow", "The object is to match 3 of a kind");
// QT_TRANSLATE_NOOP only marks the texts for collection, which lets the array be constexpr. The
// translation is looked up by HowToPlayWindow::tr at each use.
constexpr const char* PanelTexts[3] = {
    QT_TRANSLATE_NOOP(
        "HowToPlayWindow",
        "Look for two pieces to exchange to match 3 in a row:\nup, down, right, left"),
    QT_TRANSLATE_NOOP("HowToPlayWindow",
                      "Click on one of the two pieces, then click on the other.  You may hold the "
                      "button and drag the pointer to the other piece, also."),
    QT_TRANSLATE_NOOP("HowToPlayWindow", "The pieces change places and you score points!")};

// The picture's words for a screen reader, panel by panel.
QString PictureText() {
    // The heading has no full stop of its own, so one is added to make the reader pause. Line
    // breaks inside a panel's text become spaces.
    QString text = HowToPlayWindow::tr(Heading) + ".";
    for (const char* panel : PanelTexts)
        text += " " + HowToPlayWindow::tr(panel).replace('\n', ' ');
    return text;
}

// A plain stand-in for the how-to-play picture: its heading and texts.
QPixmap LearnPlaceholder() {
    QPixmap picture =
        PlaceholderPicture(QSize(512, 512), QColor(0, 20, 0), QColor(0, 220, 0), QString());
    QPainter painter(&picture);
    painter.setPen(QColor(0, 220, 0));
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSize(14);
    painter.setFont(font);
    painter.drawText(QRect(0, 16, 512, 40), Qt::AlignCenter, HowToPlayWindow::tr(Heading));
    font.setPointSize(9);
    painter.setFont(font);
    const char* const* texts = PanelTexts;
    // Three columns 160 wide with gaps of 8 start at x 8, 176 and 344; the last ends at 504, which
    // leaves a margin of 8 on the right as on the left.
    for (int i = 0; i < 3; ++i)
        painter.drawText(QRect(8 + 168 * i, 260, 160, 180), Qt::AlignHCenter | Qt::TextWordWrap,
                         HowToPlayWindow::tr(texts[i]));
    return picture;
}

} // namespace

HowToPlayWindow::HowToPlayWindow(QWidget* parent) : QWidget(parent, LearnFlags) {
    setObjectName("HowToPlayWindow");
    setFixedSize(512, 512);
    //: The window, for screen readers.
    setAccessibleName(tr("How to Play"));

    howToPlayPicture = new QLabel(this);
    howToPlayPicture->setObjectName("howToPlayPicture");
    howToPlayPicture->setGeometry(0, 0, 512, 512);
    QPixmap picture = LoadPicture(asset_table::Picture::Learn, PictureLanguage());
    howToPlayPicture->setPixmap(picture.isNull() ? LearnPlaceholder() : picture);
    howToPlayPicture->setAccessibleName(tr("How to play"));
    howToPlayPicture->setAccessibleDescription(PictureText());
    SetWindowColours(this, QColor(0, 20, 0));

    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName("okButton");
    okButton->setGeometry(400, 480, 81, 25);
    QPalette palette = okButton->palette();
    palette.setColor(QPalette::Button, QColor(128, 255, 128));
    palette.setColor(QPalette::ButtonText, Qt::black);
    okButton->setPalette(palette);
    connect(okButton, &QPushButton::clicked, this, [this] { HideSideWindow(this); });
    AnswerEnterAndEscape(this, okButton);
    FitCaptionsWhenShown(this);
}

void HowToPlayWindow::ShowModeless() {
    Present(SideWindowOwner(), Qt::NonModal);
}

// Any widget of the owner window will do, since window() finds its top level. Without an owner
// there is no window to block, so the showing becomes modeless.
void HowToPlayWindow::ShowModalOver(QWidget* owner) {
    Present(owner ? owner->window() : nullptr, owner ? Qt::WindowModal : Qt::NonModal);
}

void HowToPlayWindow::Present(QWidget* owner, Qt::WindowModality modality) {
    // Owner and modality can only change while the window is hidden.
    if (parentWidget() != owner || windowModality() != modality) {
        hide();
        // The flags must be given again: setParent without them would turn the window into a child
        // drawn inside its owner.
        setParent(owner, LearnFlags);
        setWindowModality(modality);
    }
    ShowSideWindow(this, shownBefore_, okButton);
}

HowToPlayWindow& TheHowToPlayWindow() {
    return OneWindow<HowToPlayWindow>();
}

void ShowHowToPlayWindow() {
    TheHowToPlayWindow().ShowModeless();
}

void ShowHowToPlayWindowOver(QWidget* owner) {
    TheHowToPlayWindow().ShowModalOver(owner);
}

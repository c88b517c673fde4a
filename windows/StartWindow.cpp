// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "windows/StartWindow.h"

#include "core/GameState.h"
#include "platform/interfaces/AssetTable.h"
#include "windows/HowToPlayWindow.h"
#include "windows/SideWindowSupport.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>

namespace {

const QColor Navy(0, 0, 64);

// The tip is in the context "StartWindow", the mode's name in "GameMode".
struct OptionPlace {
    const char* name;
    int32_t mode;
    int top, height;
    const char* tip;
    const char* modeName;
};

// In screen order, top to bottom.
constexpr OptionPlace Options[4] = {
    {"modeNormal", ModeNormal, 64, 25,
     QT_TRANSLATE_NOOP("StartWindow", "Match 3 to earn points and time to match more."),
     QT_TRANSLATE_NOOP("GameMode", "Normal")},
    {"modeFrantic", ModeFrantic, 96, 25,
     QT_TRANSLATE_NOOP("StartWindow",
                       "Fast matching mode, start with 10 seconds and it goes down from there."),
     QT_TRANSLATE_NOOP("GameMode", "Frantic")},
    {"modeMarathon", ModeMarathon, 128, 29,
     QT_TRANSLATE_NOOP("StartWindow", "You will have 3 minutes to score as much as you can."),
     QT_TRANSLATE_NOOP("GameMode", "Marathon")},
    {"modeRelaxed", ModeRelaxed, 168, 25,
     QT_TRANSLATE_NOOP("StartWindow", "No time limit, just matching"),
     QT_TRANSLATE_NOOP("GameMode", "Relaxed")},
};

// The artwork, or when it is missing a plain navy stand-in that still names
// the modes beside their buttons.
QPixmap WelcomePicture() {
    QPixmap picture = LoadPicture(asset_table::Picture::Welcome, PictureLanguage());
    if (picture.isNull()) {
        picture = PlaceholderPicture(QSize(512, 300), Navy, Qt::white, QString());
        QPainter painter(&picture);
        QFont font = painter.font();
        font.setPointSize(20);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(16, 100, 280, 60), Qt::AlignCenter, "Sparkfall");
        font.setPointSize(10);
        painter.setFont(font);
        painter.drawText(QPoint(312, 40), StartWindow::tr("Select a game mode"));
        painter.setPen(QColor(255, 64, 64));
        for (const OptionPlace& o : Options)
            painter.drawText(QPoint(344, o.top - 8 + o.height / 2 + 5),
                             QCoreApplication::translate("GameMode", o.modeName));
    }
    return picture;
}

} // namespace

StartWindow::StartWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("StartWindow");
    //: The title of the start window, where the player chooses a mode.
    setWindowTitle(tr("Vintro Games Presents..."));
    //: The start window, for screen readers.
    setAccessibleName(tr("Choose a game mode"));
    setFixedSize(527, 315);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    SetWindowColours(this, QColor(224, 224, 224));
    setAutoFillBackground(true);

    welcomePicture = new QLabel(this);
    welcomePicture->setObjectName("welcomePicture");
    welcomePicture->setGeometry(8, 8, 512, 300);
    welcomePicture->setAccessibleName(QStringLiteral("Sparkfall"));
    welcomePicture->setAccessibleDescription(
        tr("Select a game mode: Normal, Frantic, Marathon or Relaxed"));

    options_ = new QButtonGroup(this);
    QRadioButton* buttons[4];
    for (int i = 0; i < 4; ++i) {
        const OptionPlace& o = Options[i];
        auto* b = new QRadioButton(this);
        b->setObjectName(o.name);
        b->setGeometry(328, o.top, 17, o.height);
        const QString tip = tr(o.tip);
        b->setToolTip(tip);
        b->setAccessibleName(QCoreApplication::translate("GameMode", o.modeName));
        b->setAccessibleDescription(tip);
        QPalette p = b->palette();
        p.setColor(QPalette::Window, Navy);
        p.setColor(QPalette::Button, Navy);
        b->setPalette(p);
        b->setBackgroundRole(QPalette::Window);
        b->setAutoFillBackground(true);
        options_->addButton(b, o.mode);
        buttons[i] = b;
    }
    modeNormal = buttons[0];
    modeFrantic = buttons[1];
    modeMarathon = buttons[2];
    modeRelaxed = buttons[3];
    modeNormal->setChecked(true);
    welcomePicture->installEventFilter(this);
    FitCaptionsWhenShown(this);
    // A click (or an arrow key) on an option sets the mode at once.
    connect(options_, &QButtonGroup::idToggled, this, [this](int mode, bool on) {
        if (on) SetGameMode(mode);
        ShowContinueForMode();
    });

    learnToPlayButton = new PictureButton(
        PictureOrPlaceholder(asset_table::Picture::ButtonLearn, PictureLanguage(), QSize(121, 25),
                             QColor(0, 160, 0), Qt::white, tr("Learn to Play")),
        this);
    learnToPlayButton->setObjectName("learnToPlayButton");
    learnToPlayButton->setText(tr("Learn to Play"));
    learnToPlayButton->setToolTip(tr("Learn to play, it only takes a minute or two."));
    learnToPlayButton->setGeometry(272, 280, 121, 25);
    connect(learnToPlayButton, &QAbstractButton::clicked, this, &StartWindow::OnLearnToPlay);

    startButton = new PictureButton(PictureOrPlaceholder(asset_table::Picture::ButtonStart,
                                                         PictureLanguage(), QSize(89, 25),
                                                         QColor(0, 160, 0), Qt::white, tr("Start")),
                                    this);
    startButton->setObjectName("startButton");
    //: The button that begins a game of the chosen mode.
    startButton->setText(tr("Start"));
    startButton->setGeometry(408, 280, 89, 25);
    connect(startButton, &QAbstractButton::clicked, this, &StartWindow::OnStart);

    // Above Start, shown only while the chosen mode has a kept game; Alt+C.
    // Its picture is one a player may supply: the build draws none.
    continueButton =
        new PictureButton(PictureOrPlaceholder("ButtonContinue.png", QSize(89, 25),
                                               QColor(0, 160, 0), Qt::white, tr("Continue")),
                          this);
    continueButton->setObjectName("continueButton");
    //: Goes on with the game kept from the last time this mode was played.
    continueButton->setText(tr("&Continue"));
    continueButton->setAccessibleName(tr("Continue"));
    continueButton->setAccessibleDescription(tr("Go on with the kept game of this mode"));
    continueButton->setToolTip(tr("Go on with the game you left in this mode."));
    continueButton->setGeometry(408, 248, 89, 25);
    continueButton->hide();
    connect(continueButton, &QAbstractButton::clicked, this, [this] { Begin(true); });

    setTabOrder(startButton, continueButton);
    setTabOrder(continueButton, learnToPlayButton);
    setTabOrder(learnToPlayButton, modeNormal);
    setTabOrder(modeNormal, modeMarathon);
    setTabOrder(modeMarathon, modeFrantic);
    setTabOrder(modeFrantic, modeRelaxed);
}

// The names stand in the picture right of their option buttons, as tall as
// the buttons, out to the picture's right edge.
bool StartWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != welcomePicture || event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    const QPoint at =
        welcomePicture->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint());
    for (QAbstractButton* b : options_->buttons()) {
        const QRect name(b->geometry().right() + 1, b->y(),
                         welcomePicture->geometry().right() - b->geometry().right(), b->height());
        if (!name.contains(at)) continue;
        b->setFocus(Qt::MouseFocusReason);
        b->click();
        return true;
    }
    return false;
}

void StartWindow::SetOnStart(std::function<void(bool goOn)> onStart) {
    onStart_ = std::move(onStart);
}

void StartWindow::SetKeptGames(std::function<bool(int32_t mode)> hasKeptGame) {
    hasKeptGame_ = std::move(hasKeptGame);
    ShowContinueForMode();
}

void StartWindow::ShowContinueForMode() {
    continueButton->setVisible(hasKeptGame_ && hasKeptGame_(SelectedMode()));
}

void StartWindow::ShowAtProgramStart() {
    if (isVisible()) return;
    setWindowModality(Qt::NonModal);
    ShowWithFocus();
}

void StartWindow::ShowModalForNewGame() {
    if (isVisible()) return;
    setWindowModality(Qt::ApplicationModal);
    ShowWithFocus();
}

bool StartWindow::IsOpen() const {
    return isVisible();
}

void StartWindow::StartWith(int32_t mode, bool goOn) {
    if (!isVisible()) return;
    if (QAbstractButton* b = options_->button(mode)) b->setChecked(true);
    if (goOn && !continueButton->isHidden()) {
        continueButton->click();
    } else {
        startButton->click();
    }
}

int32_t StartWindow::SelectedMode() const {
    const int id = options_->checkedId();
    return id < 0 ? ModeNormal : id;
}

void StartWindow::SelectMode(int32_t mode) {
    if (QAbstractButton* option = options_->button(mode)) option->setChecked(true);
}

void StartWindow::ShowWithFocus() {
    ShowSideWindow(this, shownBefore_, startButton);
}

void StartWindow::OnStart() {
    Begin(false);
}

void StartWindow::Begin(bool goOn) {
    hide();
    SetGameMode(SelectedMode());
    if (onStart_) onStart_(goOn);
}

void StartWindow::OnLearnToPlay() {
    ShowHowToPlayWindowOver(this);
}

// The picture is decoded when the window is shown and let go when it is
// hidden: the game is played with the window hidden, and a hidden window
// needs none of its pixels.
void StartWindow::showEvent(QShowEvent* event) {
    if (welcomePicture->pixmap().isNull()) welcomePicture->setPixmap(WelcomePicture());
    ShowContinueForMode();
    QWidget::showEvent(event);
}

void StartWindow::hideEvent(QHideEvent* event) {
    welcomePicture->clear();
    QWidget::hideEvent(event);
}

namespace {
QPointer<StartWindow> TheWindow;
}

StartWindow& TheStartWindow() {
    if (!TheWindow) TheWindow = new StartWindow;
    return *TheWindow;
}

bool StartWindowIsOpen() {
    return TheWindow && TheWindow->IsOpen();
}

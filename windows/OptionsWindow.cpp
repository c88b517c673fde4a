// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "windows/OptionsWindow.h"

#include "audio/MusicPlayer.h"
#include "core/GameState.h"
#include "platform/SoundLevels.h"
#include "windows/SideWindowSupport.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

namespace {

constexpr int MusicSliderSilent = 20;

QLabel* MakeLabel(QWidget* parent, const QString& caption, QRect geometry) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(geometry);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, QRect geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: rgb(255, 192, 192); color: black;"
                       " border: 1px solid rgb(96, 96, 96); }"
                       "QPushButton:pressed { background-color: rgb(224, 160, 160); }"
                       // The keyboard focus shows as a heavier frame.
                       "QPushButton:focus { border: 2px solid rgb(0, 0, 0); }"));
    return button;
}

// Vertical slider with its minimum at the top.
QSlider* MakeSlider(QWidget* parent, int maximum, int position, QRect geometry) {
    auto* slider = new QSlider(Qt::Vertical, parent);
    slider->setRange(0, maximum);
    slider->setValue(position);
    slider->setInvertedAppearance(true);
    slider->setInvertedControls(true);
    slider->setGeometry(geometry);
    return slider;
}

} // namespace

double MusicVolumeForSlider(int position) {
    if (position == MusicSliderSilent) return platform::SilentDb;
    return position * -0.9;
}

OptionsWindow::OptionsWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("OptionsWindow");
    setWindowTitle(tr("Options Menu"));
    //: The window, for screen readers.
    setAccessibleName(tr("Options"));
    setFixedSize(240, 168);
    SetWindowColours(this, QColor(192, 255, 192)); // black labels on light green
    setAutoFillBackground(true);

    musicVolumeCaption = MakeLabel(this, tr("Music Volume"), QRect(0, 0, 81, 25));
    effectsVolumeCaption = MakeLabel(this, tr("Sound Effects Volume"), QRect(80, 0, 81, 25));
    musicSlider = MakeSlider(this, MusicSliderSilent, 10, QRect(16, 32, 42, 121));
    effectsSlider = MakeSlider(this, 1, 0, QRect(80, 32, 42, 121));
    //: The top of the sound effects slider.
    onCaption = MakeLabel(this, tr("On"), QRect(128, 40, 17, 17));
    //: The bottom of the sound effects slider.
    offCaption = MakeLabel(this, tr("Off"), QRect(128, 128, 25, 17));
    resetScoresButton = MakeButton(this, tr("Reset Scores"), QRect(152, 48, 81, 25));
    okButton = MakeButton(this, tr("OK"), QRect(152, 112, 81, 25));
    effectsVolumeCaption->setWordWrap(true);
    // Named as the members are, so that a check of the window can say which.
    musicVolumeCaption->setObjectName("musicVolumeCaption");
    effectsVolumeCaption->setObjectName("effectsVolumeCaption");
    onCaption->setObjectName("onCaption");
    offCaption->setObjectName("offCaption");
    resetScoresButton->setObjectName("resetScoresButton");
    okButton->setObjectName("okButton");
    musicSlider->setAccessibleName(tr("Music volume"));
    musicSlider->setAccessibleDescription(tr("Top: full volume; bottom: silent"));
    effectsSlider->setAccessibleName(tr("Sound effects"));
    effectsSlider->setAccessibleDescription(tr("Top: on; bottom: off"));

    // The sliders stand where the last run left them; moving them there is
    // no move of the player's.
    settings_ = saved_ = LoadSettings();
    musicSlider->setValue(settings_.MusicSlider);
    effectsSlider->setValue(settings_.EffectsOn ? 0 : 1);

    connect(musicSlider, &QSlider::valueChanged, this, &OptionsWindow::OnMusicSlider);
    connect(effectsSlider, &QSlider::valueChanged, this, &OptionsWindow::OnEffectsSlider);
    connect(okButton, &QPushButton::clicked, this, &OptionsWindow::OnOk);
    connect(resetScoresButton, &QPushButton::clicked, this, &OptionsWindow::OnResetScoresButton);
    AnswerEnterAndEscape(this, okButton);
    FitCaptionsWhenShown(this);
    setTabOrder(musicSlider, effectsSlider);
    setTabOrder(effectsSlider, resetScoresButton);
    setTabOrder(resetScoresButton, okButton);
}

void OptionsWindow::ShowModeless() {
    KeepInFrontOf(this);
    if (!centred_) CentreOnScreen();
    const bool wasOpen = isVisible();
    show();
    raise();
    activateWindow();
    if (!wasOpen) okButton->setFocus();
}

void OptionsWindow::CentreOnScreen() {
    centred_ = true;
    ::CentreOnScreen(this);
}

// ---- Handlers -----------------------------------------------------------

void OptionsWindow::OnMusicSlider(int position) {
    SetMusicVolume(MusicVolumeForSlider(position));
    if (Music) Music->BackgroundVolume(G.MusicVolume);
    settings_.MusicSlider = position;
    Remember();
}

void OptionsWindow::OnEffectsSlider(int position) {
    SetSoundOn(position == 0);
    settings_.EffectsOn = position == 0;
    settings_.PlaySound = G.SoundOn;
    Remember();
}

void OptionsWindow::OnOk() {
    SetSoundOn(effectsSlider->value() == 0);
    settings_.PlaySound = G.SoundOn;
    Remember();
    HideSideWindow(this);
}

// ---- Remembered settings --------------------------------------------------

void RestoreRememberedSound() {
    const RememberedSettings remembered = LoadSettings();
    SetMusicVolume(MusicVolumeForSlider(remembered.MusicSlider));
    if (Music) Music->BackgroundVolume(G.MusicVolume);
    SetSoundOn(remembered.PlaySound);
}

void OptionsWindow::RememberPlaySound(bool on) {
    settings_.PlaySound = on;
    Remember();
}

void OptionsWindow::RememberGameMode(int32_t mode) {
    settings_.GameMode = mode;
    Remember();
}

// Writes only what changed, so that an unchanged setting costs no write.
void OptionsWindow::Remember() {
    if (settings_ == saved_ || !keeping_) return;
    const std::string problem = SaveSettings(settings_);
    saved_ = settings_;
    if (problem.empty()) return;
    keeping_ = false;
    if (OnSettingsNotKept) OnSettingsNotKept(problem);
}

void OptionsWindow::OnResetScoresButton() {
    if (OnResetScores) OnResetScores();
    // The question and its answer were windows of their own: the keys go to
    // this window again, not to the game behind it.
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

OptionsWindow& TheOptionsWindow() {
    // Hidden, never destroyed while its owner, the main window, lives.
    return OneWindow<OptionsWindow>();
}

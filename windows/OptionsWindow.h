// The options window: the music volume slider, the sound effects switch,
// Reset Scores and OK. Shown modeless by the Options menu item, hidden by
// OK, never destroyed, so the sliders keep their positions for the run.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;
class QSlider;

class OptionsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit OptionsWindow(QWidget* parent = nullptr);

    // Shows the window without blocking (first time centred on the screen)
    // and brings it to the front.
    void ShowModeless();

    // Run by Reset Scores; the play flow wires it to the high score reset.
    std::function<void()> OnResetScores;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QSlider* VolSlider = nullptr;
    QSlider* fxSlider = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* OKButton = nullptr;

  private:
    void VolSliderChanged(int position);
    void fxSliderChanged(int position);
    void OKButtonClick();
    void Command1Click();
    void CentreOnScreen();

    bool centred_ = false;
};

// Music attenuation for a position of the music slider: v * -90 hundredths
// of a decibel, except the bottom position 20, which is silence.
int32_t MusicVolumeForSlider(int position);

// The one options window, created on first use.
OptionsWindow& TheOptionsWindow();

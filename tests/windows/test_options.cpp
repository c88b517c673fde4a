// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The options window under the offscreen platform: its layout, the music
// slider's volume table, the effects switch and OK, Reset Scores, that the
// one window keeps its state when hidden and shown again, and the settings
// it remembers from one run to the next.
#include "audio/MusicPlayer.h"
#include "core/WritableGame.h"
#include "platform/MediaPlayer.h"
#include "tests/audio/SoundFixtures.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedServices.h"
#include "windows/OptionsWindow.h"
#include "windows/RememberedSettings.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "options_window_tests";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: input devices made by QTest are torn
    // down with the application and must not outlive it.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class OptionsTest : public ::testing::Test {
  protected:
    ScriptedWorld world;
    fixtures::TempFolder folder;
    fixtures::TempFolder config; // the player's settings folder

    void SetUp() override {
        App();
        setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
        platform::SetMediaAudioSink("fakesink sync=true");
        TG.SoundOn = true;
    }
    void TearDown() override {
        Music.reset();
        unsetenv("XDG_CONFIG_HOME");
    }
    std::filesystem::path SettingsFile() const {
        return config.Path() / "sparkfall" / "sparkfall.conf";
    }

    // A music player with a long track playing, as after InitSound.
    void StartMusic() {
        std::filesystem::create_directories(folder.Path() / "music");
        fixtures::WriteToneWav(folder.Path() / "music" / "t.wav", 440, 0.5, 5.0);
        Music = std::make_unique<MusicPlayer>();
        Music->InitMusicPlayer();
        Music->AddDirectory((folder.Path() / "music").string());
        Music->StartBackground();
        ASSERT_TRUE(Music->Background());
    }
};

TEST_F(OptionsTest, WindowLayoutAndCaptions) {
    OptionsWindow w;
    EXPECT_EQ(w.size(), QSize(240, 168));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.windowFlags() & Qt::WindowType_Mask, Qt::Tool); // not in the task bar
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(192, 255, 192));
    EXPECT_EQ(w.windowTitle(), "Options Menu");

    struct Control {
        QWidget* widget;
        QRect geometry;
        const char* caption;
    };
    const Control controls[] = {
        {w.musicVolumeCaption, {0, 0, 81, 25}, "Music Volume"},
        {w.effectsVolumeCaption, {80, 0, 81, 25}, "Sound Effects Volume"},
        {w.musicSlider, {16, 32, 42, 121}, nullptr},
        {w.effectsSlider, {80, 32, 42, 121}, nullptr},
        {w.onCaption, {128, 40, 17, 17}, "On"},
        {w.offCaption, {128, 128, 25, 17}, "Off"},
        {w.resetScoresButton, {152, 48, 81, 25}, "Reset Scores"},
        {w.okButton, {152, 112, 81, 25}, "OK"},
    };
    for (const Control& c : controls) {
        EXPECT_EQ(c.widget->geometry(), c.geometry) << c.widget->metaObject()->className();
        if (!c.caption) continue;
        const auto* label = qobject_cast<QLabel*>(c.widget);
        const auto* button = qobject_cast<QPushButton*>(c.widget);
        EXPECT_EQ(label ? label->text() : button->text(), c.caption);
    }
    // Both sliders have their minimum at the top.
    EXPECT_EQ(w.musicSlider->orientation(), Qt::Vertical);
    EXPECT_EQ(w.musicSlider->minimum(), 0);
    EXPECT_EQ(w.musicSlider->maximum(), 20);
    EXPECT_EQ(w.musicSlider->value(), 10);
    EXPECT_TRUE(w.musicSlider->invertedAppearance());
    EXPECT_EQ(w.effectsSlider->maximum(), 1);
    EXPECT_EQ(w.effectsSlider->value(), 0);
    EXPECT_TRUE(w.effectsSlider->invertedAppearance());
}

TEST_F(OptionsTest, MusicSliderSetsTheVolumeOfThePlayingTrackAndTheNext) {
    StartMusic();
    OptionsWindow w;
    const std::pair<int, double> table[] = {{0, 0},      {1, -0.9},   {5, -4.5}, {10, -9},
                                            {15, -13.5}, {19, -17.1}, {20, -100}}; // decibels
    for (const auto& [position, volume] : table) {
        w.musicSlider->setValue(position == 10 ? 9 : position); // make each step a change
        w.musicSlider->setValue(position);
        EXPECT_DOUBLE_EQ(TG.MusicVolume, volume) << position;
        EXPECT_DOUBLE_EQ(Music->Background()->Volume, volume) << position;
    }
    // Dragged to the bottom: silence at once; one step up gives -17.1 dB.
    w.musicSlider->triggerAction(QAbstractSlider::SliderToMinimum);
    w.musicSlider->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(Music->Background()->OutputGain, 0.0);
    w.musicSlider->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_DOUBLE_EQ(TG.MusicVolume, -17.1);
}

TEST_F(OptionsTest, MusicSliderWithoutMusicOnlyChangesMusicVolume) {
    Music = std::make_unique<MusicPlayer>();
    Music->InitMusicPlayer();
    OptionsWindow w;
    w.musicSlider->setValue(15);
    EXPECT_DOUBLE_EQ(TG.MusicVolume, -13.5);
    EXPECT_EQ(Music->Level(), 0);
    EXPECT_FALSE(Music->Background());
}

TEST_F(OptionsTest, EffectsSwitchAndOk) {
    OptionsWindow w;
    w.ShowModeless();
    ASSERT_TRUE(w.isVisible());
    w.effectsSlider->setValue(1);
    EXPECT_EQ(TG.SoundOn, false);
    w.effectsSlider->setValue(0);
    EXPECT_EQ(TG.SoundOn, true);

    // Play Sound switched the effects off; the slider still says "On".
    TG.SoundOn = false;
    QTest::mouseClick(w.okButton, Qt::LeftButton);
    EXPECT_EQ(TG.SoundOn, true);
    EXPECT_FALSE(w.isVisible());

    // Slider at "Off", effects switched on by the menu: OK switches them off.
    w.ShowModeless();
    w.effectsSlider->setValue(1);
    TG.SoundOn = true;
    QTest::mouseClick(w.okButton, Qt::LeftButton);
    EXPECT_EQ(TG.SoundOn, false);
}

TEST_F(OptionsTest, ResetScoresRunsTheResetOnce) {
    OptionsWindow w;
    w.ShowModeless();
    QTest::mouseClick(w.resetScoresButton, Qt::LeftButton); // not wired yet: nothing happens
    int resets = 0;
    w.OnResetScores = [&] { ++resets; };
    QTest::mouseClick(w.resetScoresButton, Qt::LeftButton);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(OptionsTest, TheOneWindowIsCentredAndKeepsItsStateWhenShownAgain) {
    OptionsWindow& w = TheOptionsWindow();
    w.ShowModeless();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((w.frameGeometry().center() - screen.center()).manhattanLength(), 2);
    w.musicSlider->setValue(17);
    w.effectsSlider->setValue(1);
    QTest::mouseClick(w.okButton, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());

    TheOptionsWindow().ShowModeless();
    EXPECT_EQ(&TheOptionsWindow(), &w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.musicSlider->value(), 17);
    EXPECT_EQ(w.effectsSlider->value(), 1);
    w.hide();
}

// ---------------------------------------------------------------------------
// Remembered settings
// ---------------------------------------------------------------------------

TEST_F(OptionsTest, ChoicesSurviveARestartOfTheWindow) {
    EXPECT_EQ(SettingsFilePath(), SettingsFile().string());
    {
        OptionsWindow first;
        EXPECT_FALSE(std::filesystem::exists(SettingsFile())) << "opening it wrote the file";
        first.musicSlider->setValue(3);
        first.effectsSlider->setValue(1);
        first.RememberPlaySound(true); // switched back on by the menu item
        first.RememberGameMode(ModeMarathon);
    }
    TG.MusicVolume = 0;
    TG.SoundOn = false;
    OptionsWindow again;
    EXPECT_EQ(again.musicSlider->value(), 3);
    EXPECT_EQ(again.effectsSlider->value(), 1);
    EXPECT_EQ(again.RememberedGameMode(), ModeMarathon);
    RestoreRememberedSound();
    EXPECT_DOUBLE_EQ(TG.MusicVolume, -2.7);
    EXPECT_EQ(TG.SoundOn, true); // Play Sound's, not the switch's

    const std::string text = ReadBytes(SettingsFile());
    for (const char* line :
         {"[sound]", "musicSlider=3", "effects=false", "playSound=true", "[game]", "mode=Marathon"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}

// A missing or damaged file gives the defaults, with no message (a message
// would need a handler: the default one would fail the test), and the next
// change writes a good file.
TEST_F(OptionsTest, DamagedSettingsGiveTheDefaults) {
    const RememberedSettings defaults;
    // One good value, then a comment up to a size: no file over 64 kB is ours.
    const auto padded = [](size_t size) {
        std::string bytes = "[sound]\nplaySound=false\n;";
        bytes += std::string(size - bytes.size() - 1, 'x') + "\n";
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
        RememberedSettings reads;
    } cases[] = {
        {"garbage", std::string("\x00\xff[[[=\n\x01=\x02\n", 12), defaults},
        {"out of range", "[sound]\nmusicSlider=21\neffects=maybe\n[game]\nmode=Turbo\n", defaults},
        {"negative slider", "[sound]\nmusicSlider=-1\n", defaults},
        {"one good value", "[sound]\nmusicSlider=x\nplaySound=false\n",
         RememberedSettings{10, true, false, ModeNormal}},
        {"empty", "", defaults},
        {"at the size cap", padded(64 * 1024), RememberedSettings{10, true, false, ModeNormal}},
        {"over the size cap", padded(64 * 1024 + 1), defaults},
    };
    for (const Case& c : cases) {
        std::filesystem::create_directories(SettingsFile().parent_path());
        std::ofstream(SettingsFile(), std::ios::binary) << c.bytes;
        EXPECT_EQ(LoadSettings(), c.reads) << c.what;
        OptionsWindow w;
        EXPECT_EQ(w.musicSlider->value(), c.reads.MusicSlider) << c.what;
        w.musicSlider->setValue(4);
        EXPECT_EQ(LoadSettings().MusicSlider, 4) << c.what << ": the change was not kept";
    }
    // A folder where the file should be: defaults, and changes go nowhere.
    std::filesystem::remove(SettingsFile());
    std::filesystem::create_directories(SettingsFile());
    EXPECT_EQ(LoadSettings(), defaults);
    OptionsWindow w;
    w.musicSlider->setValue(2);
    EXPECT_DOUBLE_EQ(TG.MusicVolume, -1.8);
}

// A FIFO or a device in the file's place: the defaults, without waiting or
// reading without end, and a change neither writes through it nor replaces it.
TEST_F(OptionsTest, SettingsThatAreNoFileGiveTheDefaultsAndStayAsTheyAre) {
    const RememberedSettings defaults;
    const std::filesystem::path file = SettingsFile();
    std::filesystem::create_directories(file.parent_path());
    for (const bool fifo : {true, false}) {
        std::filesystem::remove(file);
        if (fifo)
            ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
        else
            std::filesystem::create_symlink("/dev/zero", file);
        EXPECT_EQ(LoadSettings(), defaults) << fifo;
        OptionsWindow w;
        w.musicSlider->setValue(3);
        EXPECT_EQ(std::filesystem::symlink_status(file).type(),
                  fifo ? std::filesystem::file_type::fifo : std::filesystem::file_type::symlink);
    }
}

// A link in the place of the settings file or of its folder: the file it
// names is never read for settings nor written, the link stays, the player
// is told once and the choices last for this run.
TEST_F(OptionsTest, ALinkInTheSettingsPlaceIsNeverFollowed) {
    fixtures::TempFolder elsewhere;
    const std::filesystem::path victim = elsewhere.Path() / "victim";
    struct Case {
        const char* what;
        std::filesystem::path link;   // made in place of this
        std::filesystem::path target; // pointing here
        const char* told;             // part of the message
    } cases[] = {
        {"the file", SettingsFile(), victim, "sparkfall.conf is a symbolic link"},
        {"the folder", SettingsFile().parent_path(), elsewhere.Path(),
         "sparkfall is a symbolic link"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(config.Path() / "sparkfall");
        std::filesystem::create_directories(config.Path());
        if (c.link == SettingsFile()) std::filesystem::create_directories(c.link.parent_path());
        std::ofstream(victim, std::ios::binary) << "[sound]\nmusicSlider=3\n";
        std::filesystem::create_symlink(c.target, c.link);
        EXPECT_EQ(LoadSettings(), RememberedSettings{}) << c.what << ": read through the link";

        std::vector<std::string> told;
        OptionsWindow w;
        w.OnSettingsNotKept = [&](const std::string& text) { told.push_back(text); };
        w.musicSlider->setValue(7);
        w.RememberGameMode(ModeFrantic);
        ASSERT_EQ(told.size(), 1u) << c.what;
        EXPECT_NE(told[0].find(c.told), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("They last for this run only."), std::string::npos) << told[0];
        EXPECT_EQ(ReadBytes(victim), "[sound]\nmusicSlider=3\n") << c.what;
        EXPECT_FALSE(std::filesystem::exists(elsewhere.Path() / "sparkfall.conf")) << c.what;
        EXPECT_TRUE(std::filesystem::is_symlink(c.link)) << c.what;
        EXPECT_DOUBLE_EQ(TG.MusicVolume, -6.3) << c.what << ": the choice still counts for the run";
        std::filesystem::remove(c.link);
    }
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Sparkfall: opens the start window, whose Start button loads the main
// window. Without a display the program says so and ends with status 1.
#include "app/CommandLine.h"
#include "app/GameKeeping.h"
#include "app/HiddenWindows.h"
#include "app/Languages.h"
#include "app/MainWindow.h"
#include "app/QuitSignals.h"
#include "app/Wiring.h"
#include "windows/NameEntryWindow.h"
#include "windows/SideWindowSupport.h"
#include "windows/StartWindow.h"

#include "core/GameState.h"
#include "platform/Display.h"
#include "platform/EffectMixer.h"
#include "platform/MessageBox.h"
#include "platform/Translate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSessionManager>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// --help, --version and a wrong command line are answered in the player's
// language without a display: a core application holds the catalogs.
int AnswerCommandLine(int argc, char** argv) {
    const QCoreApplication words(argc, argv);
    languages::Load();
    const CommandLine line = ReadCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Wrong:
        std::fprintf(stderr, "sparkfall: %s\n%s", line.wrong.c_str(), UsageText().c_str());
        return 2;
    case CommandLine::Action::Play:
        break;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const CommandLine line = ReadCommandLine(argc, argv);
    if (line.action != CommandLine::Action::Play) return AnswerCommandLine(argc, argv);
    if (line.seed) SetGameSeed(*line.seed);
    const int startMode = line.startMode;
    const bool goOn = line.goOn;
    // Environment variables are set before any thread starts.
    platform::NameSoundStreams();
    quitsignals::Install();
    if (!platform::DisplayAvailable()) {
        const QCoreApplication words(argc, argv);
        languages::Load();
        std::fprintf(stderr, "%s\n",
                     platform::Translate("Display",
                                         "Sparkfall needs a graphical display, and none could be "
                                         "opened (DISPLAY and WAYLAND_DISPLAY name none that "
                                         "answers).")
                         .c_str());
        return 1;
    }
    QApplication app(argc, argv);
    languages::Load();
    // Who the program is to the desktop: the name its menus and screen
    // readers show, the class of its X11 windows (the desktop entry's
    // StartupWMClass) and, on Wayland, its app id, the desktop entry's name.
    QApplication::setApplicationName("Sparkfall");
    QGuiApplication::setDesktopFileName("org.sparkfall.Sparkfall");
    // The side windows' pictures with words in the language the texts are
    // shown in, where they are drawn in it; English otherwise.
    SetPictureLanguage(QString::fromStdString(languages::Chosen()));
    MainWindow main;
    ReleaseHiddenWindowStores(&main);
    quitsignals::ListenInEventLoop([&main] { main.ShutDown(MainWindow::QuitBy::Signal); });
    // The desktop session ending keeps the game as Quit would.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &main,
                     [](QSessionManager&) { keeping::KeepAsItStands(); });
    const std::string refused = keeping::ReadKeptGames();
    wiring::ShowStartWindowAtProgramStart([&main](bool goOnChosen) { main.Load(goOnChosen); });
    // A kept game that could not be trusted is said once: it was set aside
    // and is not offered.
    if (!refused.empty())
        platform::ShowMessage("Sparkfall",
                              platform::Translate("GameKeeping", "A kept game could not be used, "
                                                                 "so it is not offered:") +
                                  "\n" + refused,
                              platform::MsgIcon::Exclamation);
    if (startMode >= 0)
        QTimer::singleShot(0, &main,
                           [startMode, goOn] { TheStartWindow().StartWith(startMode, goOn); });
    const int status = app.exec();
    // A save of the score files still under way after the quit's wait is
    // left to the end of the process: the store's journal makes it count
    // wholly or not at all, and waiting on the worker could hold the
    // program past its bound on a stuck disk.
    if (!TheScoreSaver().WaitUntilIdle(std::chrono::steady_clock::now())) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// What the high-score name entry costs in resident memory: the real program's
// start (the start window, Start for Normal), a few seconds of the board, then
// the name entry as a player goes through it (the name window, a name typed,
// OK, the score table, its OK) and a pause for the hidden windows to give back
// their stores. Resident memory is read from /proc/self/smaps per mapping
// before and after each entry; the mappings that changed are printed with the
// heap in use (mallinfo2).
// Usage: name_entry_rss [entries]     (default 2; the program folder's
// pictures, sounds and music are used from a temporary copy, so the score
// files of the build are left alone)
#include "app/HiddenWindows.h"
#include "app/MainWindow.h"
#include "app/Wiring.h"
#include "core/GameState.h"
#include "windows/NameEntryWindow.h"
#include "windows/StartWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Reading {
    std::map<std::string, long> rssKb; // by mapping name; unnamed ones together
    long totalKb = 0;
    long heapInUse = 0; // bytes, the main arena and the others
};

Reading Read() {
    Reading r;
    std::ifstream smaps("/proc/self/smaps");
    std::string line, name;
    while (std::getline(smaps, line)) {
        if (line.rfind("Rss:", 0) == 0) {
            const long kb = std::atol(line.c_str() + 4);
            r.rssKb[name] += kb;
            r.totalKb += kb;
            continue;
        }
        // A mapping's header: address range, permissions, offset, device,
        // inode, then the name, if it has one.
        std::istringstream fields(line);
        std::string range, perms, offset, dev, inode, path;
        if (!(fields >> range >> perms >> offset >> dev >> inode)) continue;
        if (range.find('-') == std::string::npos || perms.size() != 4) continue;
        std::getline(fields >> std::ws, path);
        name = path.empty() ? "[anonymous]" : path;
    }
    const struct mallinfo2 m = mallinfo2();
    r.heapInUse = static_cast<long>(m.uordblks + m.hblkhd);
    return r;
}

void Print(const char* what, const Reading& before, const Reading& after) {
    std::printf("%s: resident %+ld kB (%ld -> %ld kB), heap in use %+ld kB\n", what,
                after.totalKb - before.totalKb, before.totalKb, after.totalKb,
                (after.heapInUse - before.heapInUse) / 1024);
    std::vector<std::pair<long, std::string>> changed;
    for (const auto& [name, kb] : after.rssKb) {
        const auto old = before.rssKb.find(name);
        const long delta = kb - (old == before.rssKb.end() ? 0 : old->second);
        if (delta != 0) changed.emplace_back(delta, name);
    }
    for (const auto& [name, kb] : before.rssKb)
        if (!after.rssKb.count(name)) changed.emplace_back(-kb, name);
    std::sort(changed.rbegin(), changed.rend());
    for (const auto& [delta, name] : changed) std::printf("  %+6ld kB  %s\n", delta, name.c_str());
}

// Runs the event loop (frames, painting, the hidden windows' release) for a
// while.
void RunFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

template <class T> T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(name);
    if (!child) {
        std::fprintf(stderr, "name_entry_rss: no %s in %s\n", name,
                     qPrintable(window.objectName()));
        std::exit(1);
    }
    return child;
}

QWidget* TopLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    std::fprintf(stderr, "name_entry_rss: no window %s\n", name);
    std::exit(1);
}

// The name entry as a player goes through it.
void EnterAName(int n) {
    ShowNameEntryWindow();
    RunFor(500);
    NameEntryWindow& entry = TheNameEntryWindow();
    Child<QLineEdit>(entry, "nameField")->setText(QString("Player %1").arg(n));
    RunFor(300);
    Child<QPushButton>(entry, "okButton")->click();
    RunFor(1000);
    Child<QPushButton>(*TopLevel("HighScoresWindow"), "okButton")->click();
    RunFor(2000);
}

// A program folder with the build's pictures, sounds and music and its own
// score files.
void UseProgramFolderCopy(const QTemporaryDir& dir) {
    const QDir from(QApplication::applicationDirPath());
    for (const char* part : {"images", "sounds", "music"})
        QFile::link(from.absoluteFilePath(part), QDir(dir.path()).absoluteFilePath(part));
    SetProgramFolder(dir.path().toStdString());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 2;
    QTemporaryDir folder;
    UseProgramFolderCopy(folder);
    MainWindow main;
    ReleaseHiddenWindowStores(&main);
    wiring::ShowStartWindowAtProgramStart([&main](bool) { main.Load(); });
    TheStartWindow().StartWith(0);
    RunFor(5000);
    for (int n = 1; n <= entries; ++n) {
        const Reading before = Read();
        EnterAName(n);
        const Reading after = Read();
        const std::string what = "name entry " + std::to_string(n);
        Print(what.c_str(), before, after);
    }
    main.ShutDown(MainWindow::QuitBy::Window);
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "windows/NameEntryWindow.h"

#include "core/GameState.h"
#include "platform/Translate.h"
#include "scores/ScoreFileStore.h"
#include "windows/HighScoresWindow.h"
#include "windows/SideWindowSupport.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// Collects a player's name and sees the score entry through to the files without holding up the
// window. OK queues the entry, SaveFirst posts the front of the queue to the score saver, and the
// result comes back through the event loop to Saved, which either drops the entry and goes on to
// the next or leaves it in front for the retry timer. One entry at a time is with the saver,
// marked by saving_, which keeps the entries in order. At quit, SaveBeforeQuit runs the same steps
// in a loop of its own, since it cannot count on the event loop any more.
constexpr auto RetryPause = std::chrono::milliseconds(100);
constexpr auto RetryFor = std::chrono::seconds(30);
// The last try when the game quits: short, so that a quit signal still ends
// the game at once.
constexpr auto QuitLockWait = std::chrono::milliseconds(250);

void SetColours(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = w->palette();
    palette.setColor(role, colour);
    w->setPalette(palette);
}

} // namespace

NameEntryWindow::NameEntryWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("NameEntryWindow");
    setFixedSize(313, 69);
    SetWindowColours(this, QColor(128, 0, 0));
    setAutoFillBackground(true);

    //: The window, for screen readers.
    setAccessibleName(tr("New high score"));
    headline = new QLabel(tr("You got a HIGH SCORE!!!"), this);
    headline->setObjectName("headline");
    headline->setGeometry(24, 8, 273, 25);
    headline->setTextFormat(Qt::PlainText);
    headline->setFont(WindowFont("Verdana", 15.75));
    SetColours(headline, QPalette::WindowText, QColor(0, 255, 0));

    namePrompt = new QLabel(tr("Enter Your Name:"), this);
    namePrompt->setObjectName("namePrompt");
    namePrompt->setGeometry(0, 48, 88, 17);
    namePrompt->setTextFormat(Qt::PlainText);
    namePrompt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetColours(namePrompt, QPalette::WindowText, Qt::white);

    nameField = new QLineEdit(this);
    nameField->setObjectName("nameField");
    nameField->setGeometry(88, 40, 155, 23);
    nameField->setAccessibleName(tr("Enter Your Name"));
    namePrompt->setBuddy(nameField);
    // The box holds no more than is stored, so the player sees the name as
    // it will be kept.
    connect(nameField, &QLineEdit::textChanged, this, &NameEntryWindow::KeepToTheLongestName);

    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName("okButton");
    okButton->setGeometry(248, 40, 60, 26);
    okButton->setDefault(true);
    SetColours(okButton, QPalette::Button, QColor(224, 224, 224));
    connect(okButton, &QPushButton::clicked, this, &NameEntryWindow::OnOk);

    setTabOrder(nameField, okButton);
    retry_.setInterval(RetryPause);
    connect(&retry_, &QTimer::timeout, this, &NameEntryWindow::SavePending);
    FitCaptionsWhenShown(this);
}

void NameEntryWindow::ShowForEntry() {
    // Never alone on the desktop: the main window comes back first and the
    // name window opens over it.
    RestoreMainWindow();
    KeepInFrontOf(this);
    CentreOverMainWindow(this);
    show();
    raise();
    activateWindow();
    nameField->setFocus();
}

// The line edit passes Return on after handling it, so it arrives here too. This is a plain
// QWidget, where a default button does not answer Enter as it would in a QDialog.
void NameEntryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        okButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NameEntryWindow::OnOk() {
    hide();
    if (G.HighScoreRank == NoHighScoreRank) {
        ShowHighScoresWindow();
        return;
    }
    pending_.push_back({EntryToMake, CutName(nameField->text().toStdString())});
    // An entry added while the timer runs shares the time limit already set: with OK at 0 s and
    // again at 20 s, both entries are given up at 30 s.
    if (!retry_.isActive()) giveUpAt_ = std::chrono::steady_clock::now() + RetryFor;
    // Set before the save is asked for: if an earlier entry is still with the saver, SavePending
    // does nothing now and that entry's result opens the table.
    showTable_ = true;
    SavePending();
}

void NameEntryWindow::SavePending() {
    if (!quitting_) SaveFirst(scorestore::FrameLockWait);
}

void NameEntryWindow::SaveFirst(std::chrono::milliseconds wait) {
    if (saving_ || pending_.empty()) return;
    saving_ = true;
    const Pending& next = pending_.front();
    TheScoreSaver().Post(
        {ScoreSaver::Job::Entry, next.entry, next.name, wait},
        [window = QPointer<NameEntryWindow>(this)](const SaveResult& result, bool mayShowBox) {
            if (window) window->Saved(result, mayShowBox);
        });
}

void NameEntryWindow::Saved(const SaveResult& result, bool mayShowBox) {
    saving_ = false;
    // A quit that ran out of time has emptied the queue, and its save may still report afterwards.
    if (pending_.empty()) return;
    TakeSavedEntry(pending_.front().entry, result);
    // Taken and cleared at once, so later retries do not open the table again. A busy lock counts
    // as a first result too: the table then opens without the entry.
    const bool showTable = std::exchange(showTable_, false) && !quitting_;
    if (result.outcome == SaveOutcome::LockBusy) {
        lockHeldAtQuit_ = quitting_;
        if (quitting_) {
        } else if (std::chrono::steady_clock::now() >= giveUpAt_) {
            GiveUp(mayShowBox);
        } else if (!retry_.isActive()) {
            retry_.start();
        }
    } else {
        // Any outcome but a busy lock ends the entry's turn, failures included; those are told,
        // not retried.
        pending_.pop_front();
        Tell(result.messages, mayShowBox);
        if (pending_.empty()) retry_.stop();
    }
    if (showTable) {
        ShowHighScoresWindow();
    } else if (result.outcome == SaveOutcome::Saved && !quitting_ &&
               TheHighScoresWindow().isVisible()) {
        // A table shown meanwhile shows the entry as soon as it is in.
        TheHighScoresWindow().FillHighScoreTable();
    }
    // The next entry goes at once; a held lock waits for the timer.
    if (result.outcome != SaveOutcome::LockBusy) SavePending();
}

void NameEntryWindow::Tell(const std::vector<std::string>& messages, bool mayShowBox) {
    for (const std::string& text : messages) {
        if (TellPlayer)
            TellPlayer(text, mayShowBox);
        else
            std::fprintf(stderr, "%s\n", text.c_str());
    }
}

void NameEntryWindow::GiveUp(bool mayShowBox) {
    // Emptied before the message is told, so nothing can send these entries again while it is on
    // the screen.
    pending_.clear();
    retry_.stop();
    Tell({platform::Translate("HighScores", HighScoreLockKept)}, mayShowBox);
}

void NameEntryWindow::SaveBeforeQuit(bool mayShowBox,
                                     std::chrono::steady_clock::time_point deadline) {
    // Set before any result is delivered: from here on Saved opens no window and its SavePending
    // does nothing, which leaves posting to the loop below.
    quitting_ = true;
    retry_.stop();
    ScoreSaver& saver = TheScoreSaver();
    // The save under way first, then one last try of each entry left, in
    // order, stopping at a lock still held.
    lockHeldAtQuit_ = false;
    // With two entries and a free lock, the first pass delivers the save under way and posts the
    // second entry, and the next pass delivers that and leaves with an empty queue. The one
    // deadline covers all passes.
    for (;;) {
        if (!saver.WaitUntilIdle(deadline)) {
            pending_.clear();
            Tell({platform::Translate("HighScores", HighScoresStillBeingWritten)}, mayShowBox);
            return;
        }
        saver.Deliver(mayShowBox);
        if (pending_.empty() || lockHeldAtQuit_) break;
        SaveFirst(QuitLockWait);
    }
    if (!pending_.empty()) GiveUp(mayShowBox);
}

// setText emits textChanged and so calls this again; the text then equals its cut form and the
// call returns. setText also moves the cursor to the end, hence the restoring: a letter typed at
// position 5 of a full name pushes out the last one and leaves the cursor at 6.
void NameEntryWindow::KeepToTheLongestName(const QString& text) {
    const QString cut = CutName(text);
    if (cut == text) return;
    const int cursor = std::min<int>(nameField->cursorPosition(), cut.size());
    nameField->setText(cut);
    nameField->setCursorPosition(cursor);
}

// Counts code points, not QString's 16-bit units: 14 letters and an emoji take 16 units but are 15
// characters, and stay whole.
QString CutName(const QString& name) {
    const QList<uint> characters = name.toUcs4();
    if (characters.size() <= MaxNameLength) return name;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                             MaxNameLength);
}

std::string CutName(const std::string& name) {
    return CutName(QString::fromStdString(name)).toStdString();
}

NameEntryWindow& TheNameEntryWindow() {
    return OneWindow<NameEntryWindow>();
}

void ShowNameEntryWindow() {
    TheNameEntryWindow().ShowForEntry();
}

ScoreSaver& TheScoreSaver() {
    static ScoreSaver saver;
    // A static initialiser, so the notifier is set once, on the first call, after the saver
    // exists.
    static const bool notifying = [] {
        // Queued to the application object: its thread, the window's, runs
        // the delivery from its event loop. A high score table that put off
        // reading the files while they were being written reads them now.
        saver.SetNotifier([] {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    // Delivered first, because a result may post the next entry; the saver is then
                    // busy again and the table's fill stays put off.
                    TheScoreSaver().Deliver(true);
                    HighScoresWindow* table = WindowMade<HighScoresWindow>();
                    if (table && !TheScoreSaver().Busy()) table->FillIfPutOff();
                },
                Qt::QueuedConnection);
        });
        return true;
    }();
    (void)notifying;
    return saver;
}

void SaveHighScoresBeforeQuit(bool mayShowBox) {
    // Fixed once, so that all waits below share it rather than each starting anew.
    const auto deadline = std::chrono::steady_clock::now() +
                          (mayShowBox ? QuitSaveWaitForWindow : QuitSaveWaitForSignal);
    ScoreSaver& saver = TheScoreSaver();
    if (NameEntryWindow* window = WindowMade<NameEntryWindow>()) {
        window->SaveBeforeQuit(mayShowBox, deadline);
    } else if (!saver.WaitUntilIdle(deadline)) {
        std::fprintf(stderr, "%s\n",
                     platform::Translate("HighScores", HighScoresStillBeingWritten).c_str());
    }
    saver.Deliver(mayShowBox); // a reset's result
}

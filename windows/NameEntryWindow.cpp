#include "NameEntryWindow.h"

#include "GameState.h"
#include "HighScoresWindow.h"
#include "ScoreFileStore.h"
#include "SideWindowSupport.h"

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

    Label1 = new QLabel("You got a HIGH SCORE!!!", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(24, 8, 273, 25);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFont(WindowFont("Verdana", 15.75));
    SetColours(Label1, QPalette::WindowText, QColor(0, 255, 0));

    lblLabels = new QLabel("Enter Your Name:", this);
    lblLabels->setObjectName("lblLabels");
    lblLabels->setGeometry(0, 48, 88, 17);
    lblLabels->setTextFormat(Qt::PlainText);
    lblLabels->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetColours(lblLabels, QPalette::WindowText, Qt::white);

    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName("txtUserName");
    txtUserName->setGeometry(88, 40, 155, 23);
    txtUserName->setAccessibleName(QStringLiteral("Enter Your Name"));
    lblLabels->setBuddy(txtUserName);
    // The box holds no more than is stored, so the player sees the name as
    // it will be kept.
    connect(txtUserName, &QLineEdit::textChanged, this, &NameEntryWindow::KeepToTheLongestName);

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(248, 40, 60, 26);
    cmdOK->setDefault(true);
    SetColours(cmdOK, QPalette::Button, QColor(224, 224, 224));
    connect(cmdOK, &QPushButton::clicked, this, &NameEntryWindow::cmdOKClick);

    setTabOrder(txtUserName, cmdOK);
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
    txtUserName->setFocus();
}

void NameEntryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdOK->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NameEntryWindow::cmdOKClick() {
    hide();
    if (G.HighScoreRank == NoHighScoreRank) {
        ShowHighScoresWindow();
        return;
    }
    pending_.push_back({EntryToMake, CutName(txtUserName->text().toStdString())});
    if (!retry_.isActive()) giveUpAt_ = std::chrono::steady_clock::now() + RetryFor;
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
    if (pending_.empty()) return;
    TakeSavedEntry(pending_.front().entry, result);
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
    pending_.clear();
    retry_.stop();
    Tell({HighScoreLockKept}, mayShowBox);
}

void NameEntryWindow::SaveBeforeQuit(bool mayShowBox,
                                     std::chrono::steady_clock::time_point deadline) {
    quitting_ = true;
    retry_.stop();
    ScoreSaver& saver = TheScoreSaver();
    // The save under way first, then one last try of each entry left, in
    // order, stopping at a lock still held.
    lockHeldAtQuit_ = false;
    for (;;) {
        if (!saver.WaitUntilIdle(deadline)) {
            pending_.clear();
            Tell({HighScoresStillBeingWritten}, mayShowBox);
            return;
        }
        saver.Deliver(mayShowBox);
        if (pending_.empty() || lockHeldAtQuit_) break;
        SaveFirst(QuitLockWait);
    }
    if (!pending_.empty()) GiveUp(mayShowBox);
}

void NameEntryWindow::KeepToTheLongestName(const QString& text) {
    const QString cut = CutName(text);
    if (cut == text) return;
    const int cursor = std::min<int>(txtUserName->cursorPosition(), cut.size());
    txtUserName->setText(cut);
    txtUserName->setCursorPosition(cursor);
}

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
    static const bool notifying = [] {
        // Queued to the application object: its thread, the window's, runs
        // the delivery from its event loop.
        saver.SetNotifier([] {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { TheScoreSaver().Deliver(true); },
                Qt::QueuedConnection);
        });
        return true;
    }();
    (void)notifying;
    return saver;
}

void SaveHighScoresBeforeQuit(bool mayShowBox) {
    const auto deadline = std::chrono::steady_clock::now() +
                          (mayShowBox ? QuitSaveWaitForWindow : QuitSaveWaitForSignal);
    ScoreSaver& saver = TheScoreSaver();
    if (NameEntryWindow* window = WindowMade<NameEntryWindow>()) {
        window->SaveBeforeQuit(mayShowBox, deadline);
    } else if (!saver.WaitUntilIdle(deadline)) {
        std::fprintf(stderr, "%s\n", HighScoresStillBeingWritten);
    }
    saver.Deliver(mayShowBox); // a reset's result
}

// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "windows/AboutWindow.h"

#include "generated/Version.h"
#include "platform/interfaces/ApplicationTitle.h"
#include "platform/interfaces/AssetTable.h"
#include "windows/SideWindowSupport.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

// Builds a fixed-size dialog from labels placed by pixel, and keeps track of the open one through
// a single static QPointer. ShowAboutWindow builds the dialog when that pointer is null and
// otherwise brings the existing one forward. Closing deletes the dialog, which sets the pointer
// back to null by itself, so no close handler has to reset it. All texts are set in the
// constructor, so a new dialog picks up the language in force when it is built.
constexpr int VersionMajor = ProgramVersionMajor;
constexpr int VersionMinor = ProgramVersionMinor;
constexpr int VersionRevision = ProgramVersionPatch;

// Returned by reference because ShowAboutWindow stores the new window through it. A plain pointer
// here would dangle once the dialog had deleted itself.
QPointer<AboutWindow>& OpenAbout() {
    static QPointer<AboutWindow> window;
    return window;
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("AboutWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(382, 206);
    SetWindowColours(this, QColor(240, 240, 240)); // a light dialog on any theme
    setAutoFillBackground(true);

    logo = new QLabel(this);
    logo->setObjectName("logo");
    logo->setGeometry(8, 8, 132, 132);
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(PictureOrPlaceholder(asset_table::FileOf(asset_table::Picture::AboutLogo),
                                         QSize(128, 128), QColor(0, 0, 64), Qt::white,
                                         ApplicationTitle));
    //: %1 is the game's name.
    logo->setAccessibleName(tr("%1 logo").arg(ApplicationTitle));

    title = new QLabel(this);
    title->setObjectName("title");
    title->setGeometry(160, 40, 187, 64);
    title->setTextFormat(Qt::PlainText);
    QFont titleFont("Arial");
    titleFont.setPointSizeF(14.25);
    title->setFont(titleFont);
    QPalette black = title->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    title->setPalette(black);

    version = new QLabel(this);
    version->setObjectName("version");
    version->setGeometry(160, 128, 187, 15);
    version->setTextFormat(Qt::PlainText);

    disclaimer = new QLabel(tr("Warning: ... this game is addictive."), this);
    disclaimer->setObjectName("disclaimer");
    disclaimer->setGeometry(17, 175, 258, 23);
    disclaimer->setTextFormat(Qt::PlainText);

    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName("okButton");
    okButton->setGeometry(283, 175, 84, 23);
    okButton->setDefault(true); // Enter; Escape rejects, which closes too
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    FitCaptionsWhenShown(this);

    // Each time it is built:
    //: The about window's title; %1 is the game's name.
    setWindowTitle(tr("About %1").arg(ApplicationTitle));
    // Reads the title back, so it has to follow setWindowTitle.
    setAccessibleName(windowTitle());
    //: %1.%2.%3 are the parts of the version number.
    version->setText(
        tr("Version %1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision));
    title->setText(ApplicationTitle);
}

void AboutWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A grey line one pixel high at y 163, with a white one two pixels high right below it, gives
    // the etched look. The white starts one pixel further right, but both end at the same edge: 6
    // + 372 = 7 + 371 = 378.
    painter.fillRect(QRect(6, 163, 372, 1), QColor(128, 128, 128));
    painter.fillRect(QRect(7, 164, 371, 2), Qt::white);
}

AboutWindow* TheAboutWindow() {
    return OpenAbout().data();
}

void ShowAboutWindow() {
    QPointer<AboutWindow>& window = OpenAbout();
    if (!window) {
        // Centred only when built: asking again while the dialog is open leaves it where the
        // player moved it.
        window = new AboutWindow(SideWindowOwner());
        CentreOnScreen(window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

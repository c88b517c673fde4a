// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "windows/HighScoresWindow.h"

#include "core/GameState.h"
#include "scores/HighScoreTable.h"
#include "windows/NameEntryWindow.h"
#include "windows/SideWindowSupport.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

struct TablePlace {
    const char* heading;
    const char* name; // of the mode, in the names of its labels
    int left, top;    // of the heading; entries start 24 pixels lower
};

// By game mode: Normal top left, Frantic top right, Relaxed bottom left,
// Marathon bottom right.
constexpr TablePlace Places[4] = {
    {QT_TRANSLATE_NOOP("HighScoresWindow", "Normal:"), "normal", 8, 40},
    {QT_TRANSLATE_NOOP("HighScoresWindow", "Frantic:"), "frantic", 240, 40},
    //: The heading of the Relaxed mode's table.
    {QT_TRANSLATE_NOOP("HighScoresWindow", "Relaxing:"), "relaxed", 8, 304},
    {QT_TRANSLATE_NOOP("HighScoresWindow", "Marathon:"), "marathon", 240, 304},
};

QString HeadingLabelName(int mode) {
    return QString("%1Heading").arg(Places[mode].name);
}

QString EntryLabelName(int mode, int rank) {
    return QString("%1Rank%2").arg(Places[mode].name).arg(rank);
}

// A label in the window's text colour (white) unless another is given: the
// forty-four entries share the window's palette instead of holding one each.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect place,
                  const QFont& font, const QColor& colour = QColor()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setFont(font);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    return label;
}

} // namespace

HighScoresWindow::HighScoresWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("HighScoresWindow");
    setFixedSize(484, 602);
    SetWindowColours(this, QColor(0, 128, 0));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    // The title a shade lighter than light green, which would stand just
    // short of a readable contrast on this green.
    //: The window, for screen readers.
    setAccessibleName(tr("High Scores"));
    title = MakeLabel(this, "title", tr("High Scores:"), QRect(8, 0, 465, 33),
                      WindowFont("Verdana", 20.25, true, true), QColor(204, 255, 204));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const QFont bold = WindowFont("Verdana", 9.75, true);
    for (int mode = 0; mode < 4; ++mode) {
        const TablePlace& p = Places[mode];
        Heading[mode] = MakeLabel(this, HeadingLabelName(mode), tr(p.heading),
                                  QRect(p.left, p.top, 225, 17), bold, QColor(0, 0, 255));
        // Blue on green cannot be read: each heading stands on a pale band.
        QPalette band = Heading[mode]->palette();
        band.setColor(QPalette::Window, QColor(230, 238, 255));
        Heading[mode]->setPalette(band);
        Heading[mode]->setAutoFillBackground(true);
        Entry[mode][0] = nullptr;
        for (int rank = 1; rank <= 10; ++rank)
            Entry[mode][rank] = MakeLabel(this, EntryLabelName(mode, rank), QString(),
                                          QRect(p.left, p.top + 24 * rank, 225, 17), bold);
    }
    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName("okButton");
    okButton->setGeometry(208, 568, 81, 25);
    connect(okButton, &QPushButton::clicked, this, &HighScoresWindow::OnOk);
    AnswerEnterAndEscape(this, okButton);
    FitCaptionsWhenShown(this);

    FillHighScoreTable(); // on load
}

void HighScoresWindow::ShowTables() {
    // Each opening comes up over the main window, wherever that is now,
    // and stays in front of it.
    KeepInFrontOf(this);
    if (!isVisible()) CentreOverMainWindow(this);
    FillHighScoreTable(); // every showing shows the files as they are now
    show();
    raise();
    activateWindow();
    okButton->setFocus();
}

void HighScoresWindow::FillHighScoreTable() {
    if (filling_) return;
    putOff_ = TheScoreSaver().Busy();
    if (putOff_) return;
    filling_ = true;
    for (int32_t mode = 0; mode < 4; ++mode) {
        std::array<std::string, 11> names;
        ReadHighScoreTable(mode, names);
        const double* table = ScoreTable(mode);
        for (int rank = 1; rank <= 10; ++rank)
            SetHighScoreEntry(Entry[mode][rank],
                              HighScoreEntryText(rank, names[rank], table[rank]));
    }
    filling_ = false;
}

void HighScoresWindow::FillIfPutOff() {
    if (putOff_) FillHighScoreTable();
}

bool HighScoresWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FillHighScoreTable();
    return QWidget::event(e);
}

void HighScoresWindow::paintEvent(QPaintEvent*) {
    // The background is filled by the window itself; a repaint refills the
    // labels from the files (unchanged texts cause no further repaint).
    FillHighScoreTable();
}

void HighScoresWindow::OnOk() {
    FillHighScoreTable();
    HideSideWindow(this);
}

void SetHighScoreEntry(QLabel* line, const std::string& text) {
    const QString whole = QString::fromStdString(text);
    const QFontMetrics fm(line->font());
    const QString shown = fm.elidedText(whole, Qt::ElideRight, line->contentsRect().width());
    line->setText(shown);
    line->setToolTip(shown == whole ? QString() : whole);
}

HighScoresWindow& TheHighScoresWindow() {
    return OneWindow<HighScoresWindow>();
}

void ShowHighScoresWindow() {
    TheHighScoresWindow().ShowTables();
}

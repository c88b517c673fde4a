// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Every text of the game shows whole, in every language the build has a
// catalog for, in English and in the made-up long language: each window's
// labels and buttons hold their captions in their own fonts, no two controls
// cover each other, every control lies inside its window, the menu bar keeps
// every menu in sight and every menu fits the screen, the message boxes hold
// their texts, and the status band's and level-end screen's texts stay
// inside the picture and clear of each other, as measured and as drawn.
//
// One language per process (ctest runs each case alone): the windows are
// made once per run and take their texts from the translation installed
// when they are made.
#include "app/LevelEndScreen.h"
#include "app/MainWindow.h"
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "platform/MessageBox.h"
#include "platform/interfaces/ApplicationTitle.h"
#include "render/BackBuffer.h"
#include "render/StatusBand.h"
#include "render/layout/StatusBandLayout.h"
#include "scores/HighScoreTable.h"
#include "tests/app/ProgramFolder.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/ScriptedServices.h"
#include "tools/PseudoLanguage.h"
#include "windows/AboutWindow.h"
#include "windows/HighScoresWindow.h"
#include "windows/HowToPlayWindow.h"
#include "windows/NameEntryWindow.h"
#include "windows/OptionsWindow.h"
#include "windows/SideWindowSupport.h"
#include "windows/StartWindow.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// --- Languages -------------------------------------------------------------

enum class Source { English, Catalog, PseudoInTest };
struct Language {
    std::string code; // catalog suffix; empty for English
    Source source;
};

void PrintTo(const Language& l, std::ostream* os) {
    *os << (l.code.empty() ? "English" : l.code)
        << (l.source == Source::PseudoInTest ? " (made by the test)" : "");
}

std::string CatalogPath(const std::string& code) {
    const char* folder = std::getenv("SPARKFALL_PROGRAM_DIR");
    return std::string(folder ? folder : "") + "/translations/sparkfall_" + code + ".qm";
}

// English always; each shipped language and the long one where the build
// holds its catalog; the long language made by the test itself always, so
// that the check is proven even before (or without) a catalog.
std::vector<Language> Languages() {
    std::vector<Language> out{{"", Source::English}};
    for (const char* code :
         {"de", "fr", "es", "it", "pt_BR", "pl", "ja", "zh_CN", assets::PseudoLanguageName})
        if (QFileInfo::exists(QString::fromStdString(CatalogPath(code))))
            out.push_back({code, Source::Catalog});
    out.push_back({assets::PseudoLanguageName, Source::PseudoInTest});
    return out;
}

// The long language for every text asked of Qt's translation.
class PseudoTranslator : public QTranslator {
  public:
    QString translate(const char*, const char* source, const char*, int) const override {
        if (!source || !*source) return {};
        return assets::PseudoText(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

// The long language's own letters (its padding): a text holding one has
// already been through PseudoText.
bool IsPseudo(const QString& text) {
    for (QChar c : QStringLiteral(u"ẤǬḜṎ"))
        if (text.contains(c)) return true;
    return false;
}

// A word of the game that no translation changes: the player's name and
// score in the table, the game's own name.
bool IsName(const QWidget* w, const QString& text) {
    return w->objectName().contains("Rank") || text == QString(ApplicationTitle);
}

// Texts of the window the translation has not reached are made long in
// place, so that their room is checked all the same; the window then fits
// its captions again as it does when it is shown.
void MakeRemainingTextsLong(QWidget* window) {
    auto longer = [](const QWidget* w, const QString& text) {
        bool hasLetter =
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
        return hasLetter && !IsPseudo(text) && !IsName(w, text);
    };
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->pixmap().isNull() && longer(label, label->text()))
            label->setText(assets::PseudoText(label->text()));
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->icon().isNull() && longer(b, b->text())) b->setText(assets::PseudoText(b->text()));
    for (QAction* a : window->findChildren<QAction*>())
        if (!a->isSeparator() && longer(window, a->text()))
            a->setText(assets::PseudoText(a->text()));
    FitCaptions(window);
}

// Places whose room, fixed by the window's layout, holds no text 40 % longer
// than the English one even at the smallest font the windows fit captions
// to: a translation there has to be about as short as the English. In the
// long language their faults are listed, not failed; in every shipped
// language they must fit like any other.
const char* const TightInTheLongLanguage[] = {
    "OptionsWindow/musicVolumeCaption",   // 81 px, beside the effects caption
    "OptionsWindow/effectsVolumeCaption", // 81 px, two lines
    "OptionsWindow/onCaption",            // 17 px beside the effects slider
    "OptionsWindow/resetScoresButton",    // 81 px
    "NameEntryWindow/namePrompt",         // 88 px left of the name box
    "MainWindow/menuBar",                 // 512 px for the menus and the counters
    // The score centred and moved 50 px right, the level from the left edge:
    // with a nine-digit score both words must stay about as short as the
    // English ones.
    "status band",
    // The made-up language's marks below reach 1 px under the font's
    // descent, where the measured box of a drawn text ends; the letters of
    // the shipped languages stay inside it (their runs check it).
    "level-end screen",
    // Qt sizes a message box's buttons by the text's advance; the marks of
    // the last letter reach 2 px into the button's margin.
    "messageBox/QPushButton",
};

bool IsTight(const std::string& where) {
    return std::any_of(std::begin(TightInTheLongLanguage), std::end(TightInTheLongLanguage),
                       [&](const char* place) { return where == place; });
}

// --- Geometry faults -----------------------------------------------------------

struct Fault {
    std::string where; // window/control
    std::string text;
    std::string what;
};

std::string Describe(const std::vector<Fault>& faults) {
    std::string out;
    for (const Fault& f : faults) out += f.where + " \"" + f.text + "\": " + f.what + "\n";
    return out;
}

QString ShownText(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
    return {};
}

// The controls a player sees: labels, buttons, text boxes and sliders; a
// label showing a picture is the ground others stand on, not a control.
bool IsControl(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSlider*>(w);
}

std::vector<QWidget*> VisibleControls(QWidget* window) {
    std::vector<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && w->isVisibleTo(window) && IsControl(w) &&
            !w->objectName().startsWith("qt_"))
            out.push_back(w);
    return out;
}

QRect InWindow(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// What a control covers of its window: a label (transparent) only its text,
// where its alignment puts it; anything else its whole rectangle.
QRect Covered(const QWidget* w) {
    const QRect whole = InWindow(w);
    auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->autoFillBackground()) return whole;
    const int flags = static_cast<int>(label->alignment()) |
                      (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
    const QRect text =
        QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, label->text());
    return text.translated(whole.topLeft()) & whole;
}

std::string Px(int n) {
    return std::to_string(n) + " px";
}

void CheckCaptions(std::vector<Fault>& faults, QWidget* window) {
    for (const CaptionFault& c : CaptionsThatDoNotFit(window))
        faults.push_back({c.control, c.text,
                          "cut by " + Px(std::max(0, c.needWidth - c.haveWidth)) + " across and " +
                              Px(std::max(0, c.needHeight - c.haveHeight)) + " down (needs " +
                              std::to_string(c.needWidth) + "x" + std::to_string(c.needHeight) +
                              ", has " + std::to_string(c.haveWidth) + "x" +
                              std::to_string(c.haveHeight) + ")"});
}

void CheckPlaces(std::vector<Fault>& faults, QWidget* window) {
    const std::vector<QWidget*> controls = VisibleControls(window);
    const QRect inside = window->rect();
    for (size_t i = 0; i < controls.size(); ++i) {
        const QRect r = InWindow(controls[i]);
        if (!inside.contains(r)) {
            const int out = std::max({inside.left() - r.left(), r.right() - inside.right(),
                                      inside.top() - r.top(), r.bottom() - inside.bottom()});
            faults.push_back({ControlName(controls[i]), ShownText(controls[i]).toStdString(),
                              "lies " + Px(out) + " outside its window"});
        }
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const QRect both = Covered(controls[i]) & Covered(controls[j]);
            if (both.isEmpty()) continue;
            faults.push_back({ControlName(controls[i]), ShownText(controls[i]).toStdString(),
                              "overlaps " + ControlName(controls[j]) + " \"" +
                                  ShownText(controls[j]).toStdString() + "\" by " +
                                  std::to_string(both.width()) + "x" +
                                  std::to_string(both.height()) + " px"});
        }
    }
}

std::vector<Fault> WindowFaults(QWidget* window) {
    std::vector<Fault> faults;
    CheckCaptions(faults, window);
    CheckPlaces(faults, window);
    return faults;
}

// The menu bar holds every top-level item in sight, left of the counters,
// and each menu fits the screen with every item inside it.
std::vector<Fault> MenuFaults(MainWindow& main) {
    std::vector<Fault> faults;
    QMenuBar* bar = main.menuBar();
    const std::string barName = "MainWindow/menuBar";
    if (bar->width() > main.width())
        faults.push_back(
            {barName, "", "is " + Px(bar->width() - main.width()) + " wider than the window"});
    for (QToolButton* more : bar->findChildren<QToolButton*>())
        if (more->isVisible())
            faults.push_back({barName, "", "puts items out of sight behind its extension button"});
    QWidget* corner = bar->cornerWidget(Qt::TopRightCorner);
    const int cornerLeft = corner && corner->isVisible() ? corner->x() : bar->width();
    if (corner && corner->isVisible() && corner->sizeHint().width() > corner->width())
        faults.push_back(
            {barName + "/counters", "",
             "cut by " + Px(corner->sizeHint().width() - corner->width()) + " across"});
    for (QAction* a : bar->actions()) {
        const QRect r = bar->actionGeometry(a);
        const std::string text = a->text().toStdString();
        if (r.isEmpty()) {
            faults.push_back({barName, text, "is not shown in the menu bar"});
            continue;
        }
        if (r.right() >= cornerLeft)
            faults.push_back(
                {barName, text, "runs " + Px(r.right() + 1 - cornerLeft) + " into the counters"});
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (QMenu* menu : {main.gameMenu, main.helpMenu}) {
        menu->ensurePolished();
        menu->adjustSize();
        const std::string name = "MainWindow/" + menu->objectName().toStdString();
        const QSize size = menu->sizeHint();
        if (size.width() > screen.width() || size.height() > screen.height())
            faults.push_back({name, menu->title().toStdString(), "is larger than the screen"});
        for (QAction* a : menu->actions()) {
            const QRect r = menu->actionGeometry(a);
            if (a->isVisible() && !QRect(QPoint(0, 0), size).contains(r))
                faults.push_back({name, a->text().toStdString(), "lies outside its menu"});
        }
    }
    return faults;
}

// A text drawn on the back buffer, and the rectangle its glyphs and their
// shadow (2 px lower, and `shadowRight` px to the right) may cover.
QRect DrawnRoom(const PlacedText& t, int shadowRight) {
    return QRect(t.X, t.Y, t.Size.Width + shadowRight, t.Size.Height + 2);
}

// The texts drawn into the area: inside it and clear of each other as
// measured, and every pixel the drawing changed inside one of them.
std::vector<Fault> DrawnTextFaults(const std::string& where, const std::vector<PlacedText>& texts,
                                   int shadowRight, const QRect& area, const QImage& before,
                                   const QImage& after) {
    std::vector<Fault> faults;
    for (size_t i = 0; i < texts.size(); ++i) {
        const QRect r = DrawnRoom(texts[i], shadowRight);
        if (!area.contains(r)) {
            const int out = std::max({area.left() - r.left(), r.right() - area.right(),
                                      area.top() - r.top(), r.bottom() - area.bottom()});
            faults.push_back(
                {where, texts[i].Text, "cut by " + Px(out) + " at the edge of its area"});
        }
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const QRect both = r & DrawnRoom(texts[j], shadowRight);
            if (!both.isEmpty())
                faults.push_back({where, texts[i].Text,
                                  "overlaps \"" + texts[j].Text + "\" by " +
                                      std::to_string(both.width()) + " px"});
        }
    }
    int stray = 0;
    QRect strayBox;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) continue;
            bool inText = std::any_of(texts.begin(), texts.end(), [&](const PlacedText& t) {
                return DrawnRoom(t, shadowRight).contains(x, y);
            });
            if (!inText) {
                ++stray;
                strayBox |= QRect(x, y, 1, 1);
            }
        }
    if (stray > 0)
        faults.push_back(
            {where, "",
             std::to_string(stray) + " drawn pixels lie outside the measured texts, in " +
                 std::to_string(strayBox.width()) + "x" + std::to_string(strayBox.height()) +
                 " px at " + std::to_string(strayBox.x()) + "," + std::to_string(strayBox.y())});
    return faults;
}

QImage BackBufferArea(const QRect& area) {
    ListedPicture& back = *BackBufferSurface();
    QImage image(area.size(), QImage::Format_RGB32);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            image.setPixel(x - area.left(), y - area.top(), back.PixelRgb(x, y));
    return image;
}

// The same faults for an area given in back-buffer pixels, read before and
// after `draw`.
std::vector<Fault> DrawnFaults(const std::string& where, const QRect& area, int shadowRight,
                               const std::function<std::vector<PlacedText>()>& texts,
                               const std::function<void()>& draw) {
    DrawBackground();
    const QImage before = BackBufferArea(area);
    draw();
    const QImage after = BackBufferArea(area);
    std::vector<PlacedText> placed = texts();
    for (PlacedText& t : placed) {
        t.X -= area.left();
        t.Y -= area.top();
    }
    return DrawnTextFaults(where, placed, shadowRight, QRect(QPoint(0, 0), area.size()), before,
                           after);
}

// --- The walk ----------------------------------------------------------------

std::optional<Language> LanguageOfThisRun;

struct TextFit : ::testing::TestWithParam<Language> {
    ScriptedWorld world;
    CoreHooks savedHooks = CoreUp;
    ProgramFolder folder;
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<MainWindow> main;
    std::vector<Fault> faults;

    void SetUp() override {
        if (LanguageOfThisRun && (LanguageOfThisRun->code != GetParam().code ||
                                  LanguageOfThisRun->source != GetParam().source))
            GTEST_SKIP() << "one language per process: run each case on its own (ctest does)";
        LanguageOfThisRun = GetParam();
        const Language& language = GetParam();
        if (language.source == Source::Catalog) {
            translator = std::make_unique<QTranslator>();
            ASSERT_TRUE(translator->load(QString::fromStdString(CatalogPath(language.code))))
                << CatalogPath(language.code);
        } else if (language.source == Source::PseudoInTest) {
            translator = std::make_unique<PseudoTranslator>();
        }
        if (translator) QCoreApplication::installTranslator(translator.get());
        platform::SetMessageHandler(
            [](const platform::MessageRequest&) { return platform::MsgAnswer::Ok; });
        TG.AppPath = folder.Str();
        setenv("XDG_CONFIG_HOME", (folder.Str() + "/config").c_str(), 1);
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        main.reset();
        unsetenv("XDG_CONFIG_HOME");
        platform::SetMessageHandler({});
        CoreUp = savedHooks;
        if (translator) QCoreApplication::removeTranslator(translator.get());
    }

    void Show(QWidget* window) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        if (GetParam().source == Source::PseudoInTest) MakeRemainingTextsLong(window);
    }
    void Walk(QWidget* window) {
        Show(window);
        const auto found = WindowFaults(window);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    // The faults that count in this language; the tight places' faults of
    // the long language are printed instead.
    std::vector<Fault> Counted() const {
        if (GetParam().code != assets::PseudoLanguageName) return faults;
        std::vector<Fault> counted, tight;
        for (const Fault& f : faults) (IsTight(f.where) ? tight : counted).push_back(f);
        if (!tight.empty())
            std::printf("Tight places in the long language:\n%s", Describe(tight).c_str());
        return counted;
    }
    std::string Report() const {
        const std::string name = GetParam().code.empty() ? "English" : GetParam().code;
        return "in " + name + ":\n" + Describe(Counted());
    }

    // The main window loaded, its frames drawing nothing but the band and
    // the screens the test draws itself, its counters at their widest.
    void LoadMainWindow() {
        main = std::make_unique<MainWindow>();
        main->Load();
        for (auto* hook : {&CoreUp.DrawBackground, &CoreUp.DrawBoard, &CoreUp.DrawBoardShrinking,
                           &CoreUp.DrawStatus, &CoreUp.PresentFrame, &CoreUp.MusicPoll})
            *hook = [] {};
        CoreUp.DrawTarget = [](int16_t) {};
        TG.Score = 999999999;
        TG.Level = 99;
        TG.MatchesMade = 0;
        main->OnClockTick();
    }
};

TEST_P(TextFit, EverySideWindowShowsEveryTextWholeAndApart) {
    ResetAllVariables();
    Walk(&TheStartWindow());
    Walk(&TheOptionsWindow());
    ShowNameEntryWindow();
    Walk(&TheNameEntryWindow());
    ShowHighScoresWindow();
    Walk(&TheHighScoresWindow());
    ShowHowToPlayWindow();
    Walk(&TheHowToPlayWindow());
    ShowAboutWindow();
    Walk(TheAboutWindow());
    EXPECT_TRUE(Counted().empty()) << Report();
}

TEST_P(TextFit, MainWindowItsMenusAndItsDrawnTextsShowWholeAndApart) {
    LoadMainWindow();
    Walk(main.get());
    auto menus = MenuFaults(*main);
    faults.insert(faults.end(), menus.begin(), menus.end());

    // The status band below the board, with a long score and a high level.
    const QRect band(0, GaugeBottom + 1, PictureWidth, PictureHeight - GaugeBottom - 1);
    auto drawn = DrawnFaults("status band", band, 0, StatusTexts, DrawStatus);
    faults.insert(faults.end(), drawn.begin(), drawn.end());

    // The level-won screen (it has the most lines) over the whole picture.
    TG.LevelComplete = true;
    const QRect picture(0, 0, PictureWidth, PictureHeight);
    drawn = DrawnFaults("level-end screen", picture, 2, LevelEndScreenTexts, DrawLevelEndScreen);
    faults.insert(faults.end(), drawn.begin(), drawn.end());
    TG.LevelComplete = false;
    EXPECT_TRUE(Counted().empty()) << Report();
}

// The message boxes as the player meets them: the reset question of the
// Options window, and the offer to play without sound, each with its buttons.
TEST_P(TextFit, MessageBoxesHoldTheirTexts) {
    platform::SetMessageHandler({}); // the real dialogs
    bool seen = false;
    auto inspectNextBox = [this, &seen] {
        QTimer::singleShot(0, [this, &seen] {
            auto open = [] {
                return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            };
            if (!QTest::qWaitFor([&] { return open() != nullptr; }, 10000)) return;
            QMessageBox* box = open();
            seen = true;
            if (box->objectName().isEmpty()) box->setObjectName("messageBox");
            if (GetParam().source == Source::PseudoInTest) {
                box->setText(IsPseudo(box->text()) ? box->text() : assets::PseudoText(box->text()));
                MakeRemainingTextsLong(box);
                box->adjustSize();
            }
            const auto found = WindowFaults(box);
            faults.insert(faults.end(), found.begin(), found.end());
            box->reject();
        });
    };
    inspectNextBox();
    platform::ShowMessage(ResetScoresTitle, ResetScoresQuestion, platform::MsgIcon::None,
                          platform::MsgButtons::YesNo);
    EXPECT_TRUE(seen) << "the reset question did not open";
    seen = false;
    inspectNextBox();
    // (Its text is the sound device's own error; one of their usual length.)
    platform::ShowMessage(ApplicationTitle, "No sound device could be opened.",
                          platform::MsgIcon::Exclamation,
                          platform::MsgButtons::PlayWithoutSoundOrQuit);
    EXPECT_TRUE(seen) << "the sound question did not open";
    EXPECT_TRUE(Counted().empty()) << Report();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::ValuesIn(Languages()),
                         [](const auto& info) {
                             const Language& l = info.param;
                             if (l.source == Source::English) return std::string("English");
                             std::string name = l.code;
                             if (l.source == Source::PseudoInTest) name = "MadeLongByTheTest";
                             return name;
                         });

} // namespace

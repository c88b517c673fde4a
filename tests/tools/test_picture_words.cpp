// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The pictures with words in every language: read from the catalogs, drawn
// in a font that has their letters, inside the place each has, over plain
// ground, clear of each other and of the buttons over the pictures.

#include "platform/interfaces/AssetTable.h"
#include "tools/Catalog.h"
#include "tools/Fonts.h"
#include "tools/PseudoLanguage.h"
#include "tools/WindowPictures.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace assets;

namespace {

// The fonts need a GUI application; each test runs in a process of its own.
class PictureWords : public ::testing::Test {
  protected:
    void SetUp() override { app_ = std::make_unique<QGuiApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[12] = "tools_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

// One way of wording the pictures: its name, its texts and its font.
struct Language {
    std::string name;
    std::function<QString(const char*)> text;
    QString family;
};

std::vector<Language> EveryLanguage() {
    std::vector<Language> all;
    all.push_back(
        {"English", [](const char* e) { return QString::fromUtf8(e); }, PictureFontFamily("")});
    all.push_back({assets::PseudoLanguageName, [](const char* e) { return PseudoText(e); },
                   PictureFontFamily("")});
    for (const char* language : asset_table::PictureLanguages) {
        // The catalogs the build draws from; a language without one is drawn
        // in English and checked all the same.
        auto catalog = std::make_shared<Catalog>(Catalog::Read(
            std::string(SPARKFALL_CATALOG_FOLDER) + "/sparkfall_" + language + ".ts"));
        all.push_back({language, [catalog](const char* e) { return catalog->Text("Pictures", e); },
                       PictureFontFamily(language)});
    }
    auto fixture = std::make_shared<Catalog>(Catalog::Read(SPARKFALL_TEST_CATALOG));
    all.push_back({"Japanese test catalog",
                   [fixture](const char* e) { return fixture->Text("Pictures", e); },
                   PictureFontFamily("ja")});
    return all;
}

// One picture with words, drawn by the generator's own function.
struct WordedPicture {
    const char* name;
    std::function<QImage(const Wording&)> draw;
};

const std::vector<WordedPicture>& Pictures() {
    static const std::vector<WordedPicture> pictures = {
        {"Welcome", [](const Wording& w) { return MakeWelcome(1, w); }},
        {"ButtonLearn",
         [](const Wording& w) { return MakeButton(LearnToPlayCaption, LearnButtonSize, 1, w); }},
        {"ButtonStart",
         [](const Wording& w) { return MakeButton(StartCaption, StartButtonSize, 1, w); }},
        {"Learn", [](const Wording& w) { return MakeLearn(1, w); }},
    };
    return pictures;
}

// The whole pixels a box touches.
QRect Covered(const QRectF& box) {
    return box.toAlignedRect();
}

// Whether every row of `box` in `image` is of one colour: nothing but the
// ground (plain, or a gradient from top to bottom) lies there.
bool PlainGround(const QImage& image, const QRect& box, std::string& where) {
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixel(x, y) != image.pixel(box.left(), y)) {
                where = std::to_string(x) + "," + std::to_string(y);
                return false;
            }
    return true;
}

} // namespace

TEST_F(PictureWords, CatalogsGiveTheFinishedTranslationsOfTheirContextOnly) {
    const Catalog fixture = Catalog::Read(SPARKFALL_TEST_CATALOG);
    struct Case {
        const char* context;
        const char* source;
        QString expected;
    } cases[] = {
        {"Pictures", "Start", QString::fromUtf8("スタート")},
        {"Pictures", "Learn to Play", QString::fromUtf8("遊び方")}, // with a comment
        {"StartWindow", "Start", "Not for the pictures"},
        {"Pictures", "Normal", "Normal"},     // unfinished
        {"Pictures", "Frantic", "Frantic"},   // obsolete
        {"Pictures", "Marathon", "Marathon"}, // vanished
        {"Pictures", "Relaxed", "Relaxed"},   // empty
        {"Pictures", "Not in it", "Not in it"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fixture.Text(c.context, c.source), c.expected) << c.context << " " << c.source;

    // No catalog at all: English; a file that is no catalog: an error naming it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string missing = dir.path().toStdString() + "/sparkfall_xx.ts";
    EXPECT_EQ(Catalog::Read(missing).Text("Pictures", "Start"), "Start");
    const std::string broken = dir.path().toStdString() + "/sparkfall_yy.ts";
    std::ofstream(broken) << "<TS><context><name>Pictures</name><message>";
    try {
        Catalog::Read(broken);
        ADD_FAILURE() << "a broken catalog was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("sparkfall_yy.ts"), std::string::npos) << e.what();
    }
}

// In every language: each text fits its place at a size its picture
// allows, its ink inside its place and the picture, on plain ground (no
// other element under it), apart from the other texts; the words change no
// pixel outside their ink; and the font has every letter. Texts that do
// not fit are listed by language, for their translations to be shortened.
TEST_F(PictureWords, EveryTextFitsItsPlaceOnPlainGroundInEveryLanguage) {
    std::vector<std::string> tooLong;
    for (const Language& language : EveryLanguage()) {
        SCOPED_TRACE(language.name);
        const QFontMetricsF letters(InstalledFont(language.family));
        for (const WordedPicture& picture : Pictures()) {
            SCOPED_TRACE(picture.name);
            std::vector<PlacedText> placed;
            Wording words{language.text, language.family, true, &placed};
            const QImage worded = picture.draw(words).convertToFormat(QImage::Format_RGB32);
            words.drawText = false;
            words.placed = nullptr;
            const QImage bare = picture.draw(words).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(placed.empty());
            ASSERT_EQ(worded.size(), bare.size());
            const QRectF whole(QPointF(0, 0), QSizeF(worded.size()));
            QImage inked(worded.size(), QImage::Format_Mono);
            inked.fill(0);
            for (size_t i = 0; i < placed.size(); ++i) {
                const PlacedText& t = placed[i];
                SCOPED_TRACE(t.text.toStdString());
                if (!t.fits) tooLong.push_back(language.name + ": " + t.text.toStdString());
                EXPECT_FALSE(t.ink.isEmpty());
                EXPECT_TRUE(whole.contains(t.area));
                EXPECT_TRUE(t.area.contains(t.ink));
                for (size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(Covered(t.ink).intersects(Covered(placed[j].ink)))
                        << "runs into " << placed[j].text.toStdString();
                std::string where;
                EXPECT_TRUE(PlainGround(bare, Covered(t.ink) & worded.rect(), where))
                    << "something else lies under the words at " << where;
                for (const QChar c : t.text) {
                    if (c.isSpace() || c.isSurrogate()) continue;
                    EXPECT_TRUE(letters.inFont(c)) << language.family.toStdString() << " lacks U+"
                                                   << std::hex << int(c.unicode());
                }
                const QRect ink = Covered(t.ink).adjusted(-1, -1, 1, 1) & worded.rect();
                for (int y = ink.top(); y <= ink.bottom(); ++y)
                    for (int x = ink.left(); x <= ink.right(); ++x) inked.setPixel(x, y, 1);
            }
            int stray = 0;
            for (int y = 0; y < worded.height(); ++y)
                for (int x = 0; x < worded.width(); ++x)
                    stray += !inked.pixelIndex(x, y) && worded.pixel(x, y) != bare.pixel(x, y);
            EXPECT_EQ(stray, 0) << "pixels of words outside the boxes they were given";
        }
    }
    std::string list;
    for (const std::string& t : tooLong) list += "\n  " + t;
    EXPECT_TRUE(tooLong.empty()) << "to be shortened:" << list;
}

// The start window's buttons stand over the picture's bottom edge (Learn to
// Play from 264 across and 272 down in the picture, Start from 400, and
// Continue above Start): nothing of the picture lies under them or at
// their edges, and their pictures are the buttons' own size.
TEST_F(PictureWords, TheStartPictureKeepsClearOfItsButtons) {
    const QImage welcome = MakeWelcome().convertToFormat(QImage::Format_RGB32);
    const QRect buttons[] = {{QPoint(264, 272), LearnButtonSize},
                             {QPoint(400, 272), StartButtonSize},
                             {QPoint(400, 240), StartButtonSize}};
    for (const QRect& button : buttons) {
        const QRect around = button.adjusted(-3, -3, 3, 3) & welcome.rect();
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                ASSERT_EQ(welcome.pixel(x, y) & 0xFFFFFF, 0x000040u) << x << "," << y;
    }
    EXPECT_EQ(MakeButton(LearnToPlayCaption, LearnButtonSize).size(), QSize(121, 25));
    EXPECT_EQ(MakeButton(StartCaption, StartButtonSize).size(), QSize(89, 25));
}

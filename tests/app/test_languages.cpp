// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The player's language (app/Languages): the first of the desktop's
// languages with a catalog, English when English comes first or nothing
// fits, catalogs that cannot be read passed over without a word, Qt's own
// catalog beside the game's, and the made-up language en_XA, whose catalog
// the build writes, translating every kind of entry.
#include "app/Languages.h"
#include "platform/Translate.h"
#include "tools/PseudoLanguage.h"
#include "windows/StartWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path PseudoCatalogFile = fs::path(SPARKFALL_CATALOGS) / "sparkfall_en_XA.qm";

// A folder of catalogs, removed at the end; each is a copy of the build's
// en_XA catalog (a whole, readable catalog) unless written otherwise.
struct CatalogFolder {
    fs::path path = fs::temp_directory_path() / ("sparkfall_catalogs_" + std::to_string(getpid()));
    CatalogFolder() { fs::create_directories(path); }
    ~CatalogFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path File(const std::string& language) const {
        return path / ("sparkfall_" + language + ".qm");
    }
    void Whole(const std::string& language) const {
        fs::copy_file(PseudoCatalogFile, File(language), fs::copy_options::overwrite_existing);
    }
    void Bytes(const std::string& language, const std::string& bytes) const {
        std::ofstream(File(language), std::ios::binary) << bytes;
    }
    std::string Str() const { return path.string(); }
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

QString Game() {
    return QCoreApplication::translate("MainWindow", "&Game");
}

struct LanguageFixture : ::testing::Test {
    void TearDown() override { languages::LoadFrom("/nonexistent", {}); }
};

TEST_F(LanguageFixture, TheFirstDesktopLanguageWithACatalogWinsAndEnglishEndsTheSearch) {
    ASSERT_TRUE(fs::exists(PseudoCatalogFile));
    CatalogFolder folder;
    for (const char* language : {"de", "fr", "pt_BR", "zh_CN", "en_XA"}) folder.Whole(language);
    struct Case {
        QStringList desktop; // as QLocale::uiLanguages() gives them, best first
        const char* chosen;
    };
    const Case cases[] = {
        {{"de-DE", "de-Latn-DE", "de"}, "de"},
        {{"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
        {{"zh-CN", "zh-Hans-CN", "zh"}, "zh_CN"},
        {{"zh-TW", "zh-Hant-TW"}, ""},       // no Simplified Chinese for Traditional
        {{"pt-PT", "pt-Latn-PT"}, ""},       // nor Brazilian for European Portuguese
        {{"sv-SE", "sv", "fr", "de"}, "fr"}, // LANGUAGE=sv:fr:de, no Swedish catalog
        {{"en-US", "en", "de"}, ""},         // English first is English
        {{"C"}, ""},
        {{}, ""},
        {{"en-XA", "en-Latn-US", "en-US", "en"}, "en_XA"}, // LANGUAGE=en_XA
    };
    for (const Case& c : cases) {
        languages::LoadFrom(folder.Str(), c.desktop);
        const std::string list = c.desktop.join(",").toStdString();
        EXPECT_EQ(languages::Chosen(), c.chosen) << list;
        // Chosen or not, the texts follow: translated by the catalog, or English.
        EXPECT_EQ(Game() != "&Game", *c.chosen != '\0') << list;
    }
}

TEST_F(LanguageFixture, CatalogsThatCannotBeReadArePassedOverForTheNextLanguageOrEnglish) {
    CatalogFolder folder;
    const std::string whole = ReadAll(PseudoCatalogFile);
    ASSERT_GT(whole.size(), 64u);
    folder.Bytes("de", std::string(4096, '\x5a'));         // garbage
    folder.Bytes("fr", whole.substr(0, whole.size() / 2)); // truncated
    folder.Bytes("it", whole.substr(0, 16));               // its header only
    folder.Bytes("es", "");                                // empty
    ASSERT_EQ(mkfifo(folder.File("pl").c_str(), 0644), 0); // would hang an open by path
    fs::create_directory(folder.File("ja"));               // a folder in its place
    const QStringList unreadable = {"de", "fr", "it", "es", "pl", "ja"};
    languages::LoadFrom(folder.Str(), unreadable);
    EXPECT_EQ(languages::Chosen(), "");
    EXPECT_EQ(Game(), "&Game");
    EXPECT_EQ(platform::Translate("StatusBand", "Score: %1"), "Score: %1");

    folder.Whole("zh_CN");
    languages::LoadFrom(folder.Str(), QStringList(unreadable) << "zh-CN");
    EXPECT_EQ(languages::Chosen(), "zh_CN");
    EXPECT_NE(Game(), "&Game");
}

TEST_F(LanguageFixture, QtsOwnCatalogOfTheLanguageComesWithTheGames) {
    const std::string qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    if (!fs::exists(fs::path(qt) / "qtbase_de.qm")) GTEST_SKIP() << "no Qt catalogs in " << qt;
    const QString yes = QCoreApplication::translate("QPlatformTheme", "&Yes");
    CatalogFolder folder;
    folder.Whole("de");
    languages::LoadFrom(folder.Str(), {"de"});
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    languages::LoadFrom(folder.Str(), {"en"});
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
}

TEST_F(LanguageFixture, ThePseudoCatalogTranslatesMarkersPluralsAndWindows) {
    languages::LoadFrom(SPARKFALL_CATALOGS, {"en-XA", "en-US", "en"});
    ASSERT_EQ(languages::Chosen(), "en_XA");
    EXPECT_EQ(Game(), assets::PseudoText("&Game"));
    const std::string score = platform::Translate("StatusBand", "Score: %1");
    EXPECT_EQ(score, assets::PseudoText("Score: %1").toStdString());
    EXPECT_NE(score.find("%1"), std::string::npos);
    for (int n : {1, 3})
        EXPECT_EQ(QCoreApplication::translate("Board", "%n matches left.", nullptr, n),
                  assets::PseudoText("%n matches left.").replace("%n", QString::number(n)));
    StartWindow start;
    EXPECT_EQ(start.windowTitle(), assets::PseudoText("Vintro Games Presents..."));

    languages::LoadFrom(SPARKFALL_CATALOGS, {"en-US"});
    EXPECT_EQ(Game(), "&Game");
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The generator itself: the same bytes on every run, a set that stays
// small, and failures that are reported as failures.

#include "tests/tools/AssetReading.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <sys/wait.h>

using namespace assettest;
namespace fs = std::filesystem;

namespace {

// Runs the generator with `args`, and `env` (NAME=value ...) added to its
// environment; what it says on its error output goes to the file `errors`.
int RunGenerator(const std::string& args, const std::string& env = "",
                 const std::string& errors = "/dev/null") {
    const std::string command = env + " QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 '" +
                                SPARKFALL_GEN_ASSETS + "' " + args + " >/dev/null 2>'" + errors +
                                "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every file of images/, sounds/ and music/ under a folder (their
// subfolders included), by relative path.
std::map<std::string, std::vector<uint8_t>> AssetFiles(const std::string& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const char* folder : {"images", "sounds", "music"}) {
        const fs::path dir = fs::path(root) / folder;
        if (!fs::exists(dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file())
                files[fs::relative(e.path(), root).string()] = ReadBytes(e.path().string());
    }
    return files;
}

// The files the build expects the generator to write, one a line.
std::set<std::string> ListedInTheBuild() {
    std::ifstream list(SPARKFALL_ASSET_LIST);
    std::set<std::string> names;
    for (std::string line; std::getline(list, line);)
        if (!line.empty()) names.insert(line);
    return names;
}

} // namespace

TEST(Generator, WritesTheSameBytesOnEveryRun) {
    QTemporaryDir first, second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    const std::string catalogs = std::string(" '") + SPARKFALL_CATALOG_FOLDER + "'";
    ASSERT_EQ(RunGenerator("'" + first.path().toStdString() + "'" + catalogs), 0);
    ASSERT_EQ(RunGenerator("'" + second.path().toStdString() + "'" + catalogs), 0);
    const auto a = AssetFiles(first.path().toStdString());
    const auto b = AssetFiles(second.path().toStdString());
    const auto built = AssetFiles(ProgramDir());
    ASSERT_GE(a.size(), 30u);
    EXPECT_EQ(a.size(), b.size());
    // The build knows every file it makes, so a changed one is made again.
    std::set<std::string> written;
    for (const auto& entry : a) written.insert(entry.first);
    EXPECT_EQ(written, ListedInTheBuild());
    for (const auto& [name, bytes] : a) {
        ASSERT_TRUE(b.count(name)) << name;
        EXPECT_TRUE(bytes == b.at(name)) << name << " differs between two runs";
        ASSERT_TRUE(built.count(name)) << name << " is missing from the program folder";
        EXPECT_TRUE(bytes == built.at(name)) << name << " differs from the build's copy";
    }
}

// The pictures for ordinary screens and the effects stay under twelve
// megabytes; the pictures for screens of twice the density (BMPs four
// times the size) come on top, and so does the music, under 25 MB. Each
// language's pictures with words (images/<language>/, both densities)
// stay under 600 kB.
TEST(Generator, TheWholeSetStaysSmall) {
    size_t total = 0, twice = 0, music = 0;
    std::map<std::string, size_t> languages;
    for (const auto& [name, bytes] : AssetFiles(ProgramDir())) {
        const fs::path path(name);
        if (std::distance(path.begin(), path.end()) == 3) {
            languages[std::next(path.begin())->string()] += bytes.size();
            continue;
        }
        (name.rfind("music/", 0) == 0             ? music
         : name.find("@2x.") != std::string::npos ? twice
                                                  : total) += bytes.size();
    }
    EXPECT_GT(total, 0u);
    EXPECT_LE(total, 12u * 1000 * 1000);
    EXPECT_GT(twice, 0u);
    EXPECT_LE(twice, 11u * 1000 * 1000);
    EXPECT_GT(music, 0u);
    EXPECT_LE(music, 25u * 1000 * 1000);
    EXPECT_FALSE(languages.empty());
    for (const auto& [language, bytes] : languages) EXPECT_LE(bytes, 600u * 1000) << language;
}

TEST(Generator, ReportsFailureWhenItCannotWriteOrIsMisused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A plain file where the program folder should be: nothing can be written.
    const std::string blocker = dir.path().toStdString() + "/blocker";
    std::ofstream(blocker) << "x";
    EXPECT_EQ(RunGenerator("'" + blocker + "/program' '" + dir.path().toStdString() + "'"), 1);
    EXPECT_EQ(RunGenerator(""), 2);
    EXPECT_EQ(RunGenerator("'" + dir.path().toStdString() + "/program'"), 2);
}

// Built where the font of its words is missing, the generator stops and
// names the font instead of drawing the words with another one.
TEST(Generator, FailsNamingTheFontWhenItIsMissing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString();
    // A font set-up that knows no font at all.
    fs::create_directory(root + "/no-fonts");
    std::ofstream(root + "/fonts.conf")
        << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << root << "/no-fonts</dir><cachedir>"
        << root << "/cache</cachedir></fontconfig>\n";
    const std::string errors = root + "/errors";
    EXPECT_EQ(RunGenerator("'" + root + "/program' '" + root + "'",
                           "FONTCONFIG_FILE='" + root + "/fonts.conf'", errors),
              1);
    const std::vector<uint8_t> said = ReadBytes(errors);
    EXPECT_NE(std::string(said.begin(), said.end()).find("\"Liberation Sans\" is not installed"),
              std::string::npos)
        << std::string(said.begin(), said.end());
}

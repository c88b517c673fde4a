// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// README.md and docs/architecture.md name only what the tree holds: every
// file or folder path, and every name of a file or a type written between
// backticks, must be found in the source tree. A change that renames or
// removes a file, a type or a function named there fails here until the
// page says what the code does now. The owners table of
// docs/architecture.md names every file of the program that writes a part
// of the game state (each file that calls the part's Mutable... accessor).
// Where prose can be checked against the tree it is too: a folder written
// as `name/` exists, a count of the program's modules is their number, and
// a music format named is one the play list takes.
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What the tree holds: its paths (relative, with '/'), the stems and names
// of its files, and every identifier written in its C++ code outside
// comments and in its build and desktop files.
struct Tree {
    std::set<std::string> paths;
    std::set<std::string> fileNames;   // "Frame.h", "Frame"
    std::set<std::string> folderNames; // of every folder, at any depth
    std::set<std::string> identifiers;
    int modules = 0;                    // shared libraries the program loads
    std::set<std::string> musicFormats; // "WAV", "MP3": what the play list takes
};

bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The identifiers of a C++ text, comments left out.
void AddIdentifiers(const std::string& text, std::set<std::string>& out) {
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            if (i == std::string::npos) return;
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) return;
            i += 2;
        } else if (IsIdentifierChar(text[i])) {
            const size_t start = i;
            while (i < text.size() && IsIdentifierChar(text[i])) ++i;
            if (!std::isdigit(static_cast<unsigned char>(text[start])))
                out.insert(text.substr(start, i - start));
        } else {
            ++i;
        }
    }
}

bool IsCode(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".cpp";
}

// The build's and the desktop's own files, whose names (a CMake target, a
// desktop entry's key) the pages may name too; the pages themselves and
// other prose are not read.
bool IsBuildOrDesktopFile(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".cmake" || ext == ".sh" || ext == ".desktop" || ext == ".xml" || ext == ".in" ||
           path.filename() == "CMakeLists.txt";
}

void AddEntry(Tree& tree, const std::string& relative, const fs::path& path) {
    tree.paths.insert(relative);
    tree.fileNames.insert(path.filename().string());
    tree.fileNames.insert(path.stem().string());
}

// The shared libraries of the program (not of its tests, benchmarks or
// fuzzers): each add_library(name SHARED|MODULE ...) of its folders.
int CountModules(const fs::path& root) {
    int modules = 0;
    for (const char* folder :
         {"core", "mechanics", "render", "audio", "scores", "windows", "app", "platform"}) {
        const std::string text = ReadBytes(root / folder / "CMakeLists.txt");
        for (size_t at = text.find("add_library("); at != std::string::npos;
             at = text.find("add_library(", at + 1)) {
            std::istringstream call(text.substr(at + 12, text.find(')', at) - at - 12));
            std::string name, kind;
            call >> name >> kind;
            modules += kind == "SHARED" || kind == "MODULE";
        }
    }
    return modules;
}

// The endings the play list takes, from its test `ending == ".WAV"`.
std::set<std::string> MusicFormats(const std::string& playList) {
    std::set<std::string> formats;
    const std::string mark = "ending == \".";
    for (size_t at = playList.find(mark); at != std::string::npos;
         at = playList.find(mark, at + 1)) {
        const size_t start = at + mark.size();
        formats.insert(playList.substr(start, playList.find('"', start) - start));
    }
    return formats;
}

Tree ReadTree(const fs::path& root) {
    Tree tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string relative = fs::relative(it->path(), root).generic_string();
        if (relative == "build" || relative == ".git" || relative.rfind("build/", 0) == 0) {
            it.disable_recursion_pending();
            continue;
        }
        AddEntry(tree, relative, it->path());
        if (it->is_directory()) tree.folderNames.insert(it->path().filename().string());
        if (it->is_regular_file() && (IsCode(it->path()) || IsBuildOrDesktopFile(it->path())))
            AddIdentifiers(ReadBytes(it->path()), tree.identifiers);
    }
    tree.modules = CountModules(root);
    tree.musicFormats = MusicFormats(ReadBytes(root / "audio/MusicPlayer.cpp"));
    return tree;
}

// The tree's top-level folders: a path naming one of them is a path into
// the tree (paths such as images/ or ~/.local are not).
bool StartsInTree(const Tree& tree, const std::string& path) {
    const std::string first = path.substr(0, path.find('/'));
    return !first.empty() && tree.paths.count(first) > 0 && path.find('/') != std::string::npos;
}

bool PathHeld(const Tree& tree, std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    if (tree.paths.count(path)) return true;
    // A module named by its path without the extension: render/BackBuffer.
    for (const char* ext : {".h", ".cpp"})
        if (tree.paths.count(path + ext)) return true;
    return false;
}

bool LooksLikeFileName(const std::string& word) {
    static const char* const exts[] = {".h", ".cpp", ".md", ".sh", ".txt", ".cmake"};
    for (const char* ext : exts) {
        const std::string e = ext;
        if (word.size() > e.size() && word.compare(word.size() - e.size(), e.size(), e) == 0)
            return word.find_first_of(" /") == std::string::npos;
    }
    return false;
}

// A name of the game's own code: capitalised words (FramePacer, Svc), or
// such names joined by "::" (MainWindow::Load, wiring::InitSound), with an
// optional call "()" or "(id)". Names of the libraries (Qt's QImage,
// Qt::...) and names with underscores are not the game's.
std::vector<std::string> CodeNameParts(std::string word) {
    const size_t paren = word.find('(');
    if (paren != std::string::npos && word.back() == ')') word.erase(paren);
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t sep = word.find("::", start);
        parts.push_back(word.substr(start, sep - start));
        if (sep == std::string::npos) break;
        start = sep + 2;
    }
    for (const std::string& p : parts) {
        if (p.empty()) return {};
        for (char c : p)
            if (!std::isalnum(static_cast<unsigned char>(c))) return {};
    }
    const std::string& first = parts.front();
    if (first == "Qt" || first == "std") return {};
    if (first.size() > 1 && first[0] == 'Q' && std::isupper(static_cast<unsigned char>(first[1])))
        return {};
    // Only capitalised words with a small letter are taken for names
    // (G, TG and BMP are not checked; a lower-case namespace is skipped).
    std::vector<std::string> names;
    for (const std::string& p : parts) {
        bool lower = false;
        for (char c : p) lower = lower || std::islower(static_cast<unsigned char>(c));
        if (std::isupper(static_cast<unsigned char>(p[0])) && lower) names.push_back(p);
    }
    return names;
}

// One folder's name and nothing else: `synth/`.
bool IsFolderName(const std::string& word) {
    return word.size() > 1 && word.back() == '/' && word.find('/') == word.size() - 1 &&
           word.find_first_of(" ~.") == std::string::npos;
}

// The folders the build makes beside the program, which the source tree
// does not hold.
bool ProgramDataFolder(const std::string& word) {
    return word == "images/" || word == "sounds/" || word == "music/";
}

// What a line of prose says that the tree can bear out or not: a count of
// the program's modules ("two modules") and the music formats it names
// beyond those the play list takes.
std::vector<std::string> ProseClaims(const std::string& line, const Tree& tree) {
    std::vector<std::string> claims;
    static const char* const numbers[] = {"no", "one", "two", "three", "four", "five"};
    for (int n = 0; n < 6; ++n)
        for (const char* noun : {" module ", " modules ", " module,", " modules,"}) {
            const std::string phrase = std::string(numbers[n]) + noun;
            size_t at = line.find(phrase);
            if (at != std::string::npos && (at == 0 || !IsIdentifierChar(line[at - 1])) &&
                n != tree.modules)
                claims.push_back(phrase.substr(0, phrase.size() - 1) + " (the program has " +
                                 std::to_string(tree.modules) + ")");
        }
    for (const char* format : {"OGG", "FLAC", "Opus", "AAC"})
        if (line.find(format) != std::string::npos && !tree.musicFormats.count(format))
            claims.push_back(std::string(format) + " music (the play list takes no such file)");
    return claims;
}

// Every name of a page that the tree does not hold, each with its line.
std::vector<std::string> MissingNames(const std::string& page, const Tree& tree) {
    std::vector<std::string> missing;
    std::istringstream lines(page);
    std::string line;
    int number = 0;
    bool fenced = false;
    const auto report = [&](const std::string& word, const char* what) {
        missing.push_back("line " + std::to_string(number) + ": `" + word + "` (" + what + ")");
    };
    const auto checkPath = [&](const std::string& word) {
        if (StartsInTree(tree, word) && !PathHeld(tree, word))
            report(word, "no such file or folder in the tree");
        if (IsFolderName(word) && !tree.folderNames.count(word.substr(0, word.size() - 1)) &&
            !ProgramDataFolder(word))
            report(word, "no folder of that name in the tree");
    };
    while (std::getline(lines, line)) {
        ++number;
        for (const std::string& claim : ProseClaims(line, tree))
            report(claim, "not what the tree holds");
        if (line.rfind("```", 0) == 0) {
            fenced = !fenced;
            continue;
        }
        if (fenced) {
            // Drawings of the code: the paths in them are checked.
            std::istringstream words(line);
            std::string word;
            while (words >> word) checkPath(word);
            continue;
        }
        for (size_t open = line.find('`'); open != std::string::npos;
             open = line.find('`', open + 1)) {
            const size_t close = line.find('`', open + 1);
            if (close == std::string::npos) break;
            const std::string word = line.substr(open + 1, close - open - 1);
            open = close;
            if (word.find('/') != std::string::npos) {
                checkPath(word);
            } else if (LooksLikeFileName(word)) {
                if (!tree.fileNames.count(word)) report(word, "no file of that name in the tree");
            } else {
                for (const std::string& name : CodeNameParts(word))
                    if (!tree.fileNames.count(name) && !tree.identifiers.count(name))
                        report(word, ("no file or code in the tree names " + name).c_str());
            }
        }
    }
    return missing;
}

// The backticked words of a text.
std::vector<std::string> Backticked(const std::string& text) {
    std::vector<std::string> words;
    for (size_t open = text.find('`'); open != std::string::npos; open = text.find('`', open + 1)) {
        const size_t close = text.find('`', open + 1);
        if (close == std::string::npos) break;
        words.push_back(text.substr(open + 1, close - open - 1));
        open = close;
    }
    return words;
}

// A file's name without its folder and extension: core/Frame.cpp -> Frame.
std::string Stem(const std::string& path) {
    return fs::path(path).stem().string();
}

// The program's files (relative paths) whose code, comments left out,
// calls `accessor`.
std::vector<std::string> FilesCalling(const fs::path& root, const std::string& accessor) {
    std::vector<std::string> files;
    for (const char* folder : {"core", "mechanics", "render", "audio", "scores", "windows", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !IsCode(entry.path())) continue;
            std::set<std::string> names;
            AddIdentifiers(ReadBytes(entry.path()), names);
            if (names.count(accessor))
                files.push_back(fs::relative(entry.path(), root).generic_string());
        }
    return files;
}

// Each row "| `XPart` | ... | writers |" of the owners table whose part has
// an accessor MutableX: the writers that the row leaves out, with the row.
std::vector<std::string> UnnamedWriters(const std::string& page, const fs::path& root) {
    std::vector<std::string> missing;
    std::istringstream lines(page);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("| `", 0) != 0) continue;
        const std::string part = line.substr(3, line.find('`', 3) - 3);
        if (part.size() <= 4 || part.compare(part.size() - 4, 4, "Part") != 0) continue;
        const std::string accessor = "Mutable" + part.substr(0, part.size() - 4);
        const std::string writers = line.substr(line.rfind('|', line.size() - 2));
        std::set<std::string> named;
        for (const std::string& word : Backticked(writers)) named.insert(Stem(word));
        for (const std::string& file : FilesCalling(root, accessor))
            if (Stem(file) != "GameState" && !named.count(Stem(file)))
                missing.push_back(part + ": " + file + " calls " + accessor);
    }
    return missing;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += "\n  " + l;
    return all;
}

// The checker itself, on a small tree: each kind of name it must find
// missing, and the same kinds present.
TEST(DocsNameTheTree, TheCheckerFindsEachKindOfMissingName) {
    Tree tree;
    for (const char* p : {"core", "core/Frame.h", "core/Frame.cpp", "docs", "docs/architecture.md"})
        AddEntry(tree, p, p);
    AddIdentifiers("struct FramePacer {}; // OldPacer\nvoid RunFrame(); /* Gone */",
                   tree.identifiers);
    tree.folderNames = {"core", "docs"};
    tree.modules = 1;
    tree.musicFormats = MusicFormats("return ending == \".WAV\" || ending == \".MP3\";");

    const struct {
        const char* text;
        bool missing;
    } cases[] = {
        {"`core/Frame.cpp` and `core/Frame` and `core/`", false},
        {"`core/Clock.cpp`", true},
        {"`core/Clock`", true},
        {"`Frame.h`", false},
        {"`Clock.h`", true},
        {"`FramePacer`, `RunFrame()`, `Frame`, `core::RunFrame`", false},
        {"`OldPacer`", true}, // in a comment only
        {"`Gone`", true},
        {"`MainWindow::RunFrame`", true},
        {"`QImage`, `Qt::AA_X`, `G`, `images/`, `~/.local/lib`, `--seed N`", false},
        {"```\nRunFrame()   core/Frame.cpp\n```", false},
        {"```\nRunFrame()   core/Gone.cpp\n```", true},
        {"a stand-in (`synth/`)", true},
        {"the `core/` and `docs/` folders, the `images/` beside the program", false},
        {"the program with its one module", false},
        {"the program with its two modules in", true},
        {"plays WAV and MP3 music", false},
        {"plays OGG and FLAC music", true},
    };
    for (const auto& c : cases) EXPECT_EQ(!MissingNames(c.text, tree).empty(), c.missing) << c.text;
    EXPECT_EQ(Joined(MissingNames("x\n`core/Clock.h`", tree)),
              "\n  line 2: `core/Clock.h` (no such file or folder in the tree)");
}

// Every writer of each part is in its row of the owners table, and the
// table has a row for each part with an accessor.
TEST(DocsNameTheTree, TheOwnersTableNamesEveryWriterOfEachPart) {
    const fs::path root = SPARKFALL_SOURCE_DIR;
    const std::string page = ReadBytes(root / "docs/architecture.md");
    int rows = 0;
    for (const char* part : {"Board", "Play", "Score", "Clock", "Input", "Animation", "Records"})
        rows += page.find("| `" + std::string(part) + "Part` |") != std::string::npos;
    EXPECT_EQ(rows, 7) << "docs/architecture.md lacks a row of the owners table";
    EXPECT_FALSE(FilesCalling(root, "MutableClock").empty()) << "the program was not read";
    const std::vector<std::string> missing = UnnamedWriters(page, root);
    EXPECT_TRUE(missing.empty())
        << "the owners table of docs/architecture.md leaves out these writers; name each in "
           "its part's row:"
        << Joined(missing);
}

TEST(DocsNameTheTree, ReadmeAndArchitectureNameOnlyWhatTheTreeHolds) {
    const fs::path root = SPARKFALL_SOURCE_DIR;
    const Tree tree = ReadTree(root);
    ASSERT_TRUE(tree.identifiers.count("RunFrame")) << "the tree was not read from " << root;
    for (const char* page : {"README.md", "docs/architecture.md"}) {
        const std::string text = ReadBytes(root / page);
        ASSERT_FALSE(text.empty()) << page;
        const std::vector<std::string> missing = MissingNames(text, tree);
        EXPECT_TRUE(missing.empty()) << page << " names what the tree does not hold; make the page "
                                     << "say what the code does now:" << Joined(missing);
    }
}

} // namespace

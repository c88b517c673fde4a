// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "windows/RememberedSettings.h"

#include "platform/RegularFile.h"
#include "platform/Translate.h"

#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turns the settings into text and back, and moves that text to and from disk. On reading, Values
// flattens the file into a map keyed "section/key", and NumberIn, Switch and ModeNamed each turn
// one entry into a typed value or its default, so one bad line does not spoil the others. On
// writing, SaveSettings holds the folder open as a descriptor and does its check and its
// replacement relative to it, so both act on the same folder. ModeNames is indexed by mode in both
// directions, so its order must match the mode constants.
constexpr const char* ModeNames[] = {"Normal", "Frantic", "Relaxed", "Marathon"}; // by mode
constexpr const char* FileName = "sparkfall.conf";
// Lies in the same folder as the real file because a rename cannot cross file systems.
constexpr const char* TempName = "sparkfall.conf.new";

// The file holds four short keys; anything larger is not ours to parse.
constexpr size_t SettingsFileCap = 64 * 1024;

std::string SettingsFolder() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath("sparkfall").toStdString();
}

// Strips '\r' too, so files with CRLF line ends parse the same. For "  a b\r", first is 2 and the
// last kept index 4, which gives the 3 characters "a b".
std::string Trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// "section/key" -> value, the last of each key winning.
std::map<std::string, std::string> Values(const std::string& text) {
    std::map<std::string, std::string> values;
    std::string section;
    for (size_t start = 0; start < text.size();) {
        // The last line may lack a newline: find then gives npos, and min brings it back to the
        // text's size. For "a=1\nb=2" the ends are 3 and 7, and start becomes 8, which ends the
        // loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = Trimmed(line.substr(1, line.size() - 2));
            continue;
        }
        const size_t equals = line.find('=');
        // Keys before the first section heading, or under an empty "[]", are dropped.
        if (equals == std::string::npos || section.empty()) continue;
        // Splits at the first '=', so "a=b=c" gives key "a" and value "b=c".
        values[section + "/" + Trimmed(line.substr(0, equals))] = Trimmed(line.substr(equals + 1));
    }
    return values;
}

// An absent key reads as empty text, which NumberIn, Switch and ModeNamed all answer with their
// fallback.
std::string Value(const std::map<std::string, std::string>& values, const char* key) {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

// A whole number within [lowest, highest], or the fallback.
int NumberIn(const std::string& text, int lowest, int highest, int fallback) {
    bool ok = false;
    const int value = QString::fromStdString(text).toInt(&ok);
    return ok && value >= lowest && value <= highest ? value : fallback;
}

// "true" or "false" (in any case), or the fallback.
bool Switch(const std::string& text, bool fallback) {
    const QString value = QString::fromStdString(text).toLower();
    if (value == "true") return true;
    if (value == "false") return false;
    return fallback;
}

// Counts from ModeNormal to ModeMarathon and uses each number as an index, so a new mode needs a
// name at its own place in ModeNames.
int32_t ModeNamed(const std::string& name, int32_t fallback) {
    for (int32_t mode = ModeNormal; mode <= ModeMarathon; ++mode)
        if (QString::fromStdString(name).compare(ModeNames[mode], Qt::CaseInsensitive) == 0)
            return mode;
    return fallback;
}

// Puts the text in place as the file in folder fd: written in full beside
// it (a leftover temporary removed first, never followed), then renamed
// over it. Failures are silent.
void ReplaceInFolder(int folder, const std::string& text) {
    ::unlinkat(folder, TempName, 0);
    const int fd =
        ::openat(folder, TempName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return;
    // The data is synced before the rename, so the real name is not given to a file whose contents
    // have yet to reach the disk.
    const bool ok = platform::WriteAll(fd, text) && ::fsync(fd) == 0;
    // close comes first in the condition so that it runs even after a failed write. When any step
    // fails, the temporary is removed and the old file stays.
    if (::close(fd) == 0 && ok && ::renameat(folder, TempName, folder, FileName) == 0) return;
    ::unlinkat(folder, TempName, 0);
}

std::string NotKept(const std::string& reason) {
    //: %1 says why ("the file ... is a symbolic link").
    return platform::Fill(platform::Translate("Settings", "Your settings could not be kept: %1. "
                                                          "They last for this run only."),
                          {reason});
}

} // namespace

std::string SettingsFilePath() {
    return SettingsFolder() + "/" + FileName;
}

std::string SettingsText(const RememberedSettings& s) {
    // A mode outside the table would index past ModeNames, so it is written as ModeNormal.
    const bool known = s.GameMode >= ModeNormal && s.GameMode <= ModeMarathon;
    return std::string("[game]\nmode=") + ModeNames[known ? s.GameMode : ModeNormal] +
           "\n\n[sound]\neffects=" + (s.EffectsOn ? "true" : "false") +
           "\nmusicSlider=" + std::to_string(s.MusicSlider) +
           "\nplaySound=" + (s.PlaySound ? "true" : "false") + "\n";
}

RememberedSettings ParseSettings(const std::string& text) {
    const RememberedSettings defaults;
    const auto values = Values(text);
    RememberedSettings s;
    // Out of range means the default, not the nearest bound: "25" gives 10, not 20.
    s.MusicSlider = NumberIn(Value(values, "sound/musicSlider"), 0, 20, defaults.MusicSlider);
    s.EffectsOn = Switch(Value(values, "sound/effects"), defaults.EffectsOn);
    s.PlaySound = Switch(Value(values, "sound/playSound"), defaults.PlaySound);
    s.GameMode = ModeNamed(Value(values, "game/mode"), defaults.GameMode);
    return s;
}

RememberedSettings LoadSettings() {
    std::string ignored;
    const int folder = platform::OpenOwnFolder(SettingsFolder(), 1, false, &ignored);
    if (folder < 0) return {};
    const platform::RegularFile file(FileName, folder, O_NOFOLLOW);
    ::close(folder);
    const platform::FileRead read = platform::ReadRegularFile(file, SettingsFileCap);
    return read.Ok() ? ParseSettings(read.bytes) : RememberedSettings{};
}

// An empty result does not prove a write: a folder that failed to open without being refused, and
// a failure inside ReplaceInFolder, return it too.
std::string SaveSettings(const RememberedSettings& s) {
    std::string error;
    bool refused = false;
    const int folder = platform::OpenOwnFolder(SettingsFolder(), 1, true, &error, &refused);
    if (folder < 0) return refused ? NotKept(error) : std::string();
    // Only a regular file (or none) is replaced: whatever else stands in its
    // place is left as it is.
    struct stat st {};
    // A failed fstatat, as when no file exists yet, counts as not taken. So st is read for the
    // message only after it has been filled.
    const bool taken =
        ::fstatat(folder, FileName, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode);
    if (!taken) ReplaceInFolder(folder, SettingsText(s));
    ::close(folder);
    if (!taken) return {};
    return NotKept(platform::Fill(S_ISLNK(st.st_mode)
                                      ? platform::Translate("Files", "%1 is a symbolic link")
                                      : platform::Translate("Files", "%1 is not a regular file"),
                                  {SettingsFilePath()}));
}

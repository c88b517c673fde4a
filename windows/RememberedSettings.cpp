#include "RememberedSettings.h"

#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr const char* ModeNames[] = {"Normal", "Frantic", "Relaxed", "Marathon"}; // by mode

// The file holds four short keys; anything larger is not ours to parse (a
// file of millions of keys would hold up the start for seconds).
constexpr size_t SettingsFileCap = 64 * 1024;

// What the settings file is, looked at on an opened descriptor before
// QSettings reads it (QSettings would wait on a FIFO for good and read a
// device without end).
platform::FileProblem SettingsFileProblem(const std::string& path) {
    const platform::RegularFile file(path);
    if (file.Open() && static_cast<unsigned long long>(file.Size()) > SettingsFileCap)
        return platform::FileProblem::TooLarge;
    return file.Problem();
}

// A whole number within [lowest, highest], or the fallback.
int NumberIn(const QSettings& file, const char* key, int lowest, int highest, int fallback) {
    bool ok = false;
    const int value = file.value(key).toString().trimmed().toInt(&ok);
    return ok && value >= lowest && value <= highest ? value : fallback;
}

// "true" or "false" (as written), or the fallback.
bool Switch(const QSettings& file, const char* key, bool fallback) {
    const QString value = file.value(key).toString().trimmed().toLower();
    if (value == "true") return true;
    if (value == "false") return false;
    return fallback;
}

int32_t ModeNamed(const QString& name, int32_t fallback) {
    for (int32_t mode = ModeNormal; mode <= ModeMarathon; ++mode)
        if (name.trimmed().compare(ModeNames[mode], Qt::CaseInsensitive) == 0) return mode;
    return fallback;
}

} // namespace

std::string SettingsFilePath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath("sparkfall/sparkfall.conf").toStdString();
}

RememberedSettings LoadSettings() {
    const RememberedSettings defaults;
    const std::string path = SettingsFilePath();
    if (SettingsFileProblem(path) != platform::FileProblem::None) return defaults;
    const QSettings file(QString::fromStdString(path), QSettings::IniFormat);
    if (file.status() != QSettings::NoError) return defaults;
    RememberedSettings s;
    s.MusicSlider = NumberIn(file, "sound/musicSlider", 0, 20, defaults.MusicSlider);
    s.EffectsOn = Switch(file, "sound/effects", defaults.EffectsOn);
    s.PlaySound = Switch(file, "sound/playSound", defaults.PlaySound);
    s.GameMode = ModeNamed(file.value("game/mode").toString(), defaults.GameMode);
    return s;
}

void SaveSettings(const RememberedSettings& s) {
    const QString path = QString::fromStdString(SettingsFilePath());
    // Only a regular file is ever written: a FIFO, device, socket or folder
    // in its place (also behind a symlink) is left as it is, and the choices
    // last for this run only.
    const platform::FileProblem problem = SettingsFileProblem(path.toStdString());
    if (problem == platform::FileProblem::NotRegular) return;
    // A damaged file, or one too large to be ours, is replaced as a whole
    // (QSettings leaves a file it cannot read as it is).
    if (problem == platform::FileProblem::TooLarge ||
        (problem == platform::FileProblem::None &&
         QSettings(path, QSettings::IniFormat).status() != QSettings::NoError))
        QFile::remove(path);
    QSettings file(path, QSettings::IniFormat);
    file.setValue("sound/musicSlider", s.MusicSlider);
    file.setValue("sound/effects", s.EffectsOn ? "true" : "false");
    file.setValue("sound/playSound", s.PlaySound ? "true" : "false");
    const bool known = s.GameMode >= ModeNormal && s.GameMode <= ModeMarathon;
    file.setValue("game/mode", ModeNames[known ? s.GameMode : ModeNormal]);
    file.sync(); // errors are not reported: the game plays on without them
}

#include "RememberedSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr const char* ModeNames[] = {"Normal", "Frantic", "Relaxed", "Marathon"}; // by mode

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
    const QSettings file(QString::fromStdString(SettingsFilePath()), QSettings::IniFormat);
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
    // A damaged file is replaced as a whole (QSettings leaves a file it
    // cannot read as it is).
    if (QSettings(path, QSettings::IniFormat).status() != QSettings::NoError) QFile::remove(path);
    QSettings file(path, QSettings::IniFormat);
    file.setValue("sound/musicSlider", s.MusicSlider);
    file.setValue("sound/effects", s.EffectsOn ? "true" : "false");
    file.setValue("sound/playSound", s.PlaySound ? "true" : "false");
    const bool known = s.GameMode >= ModeNormal && s.GameMode <= ModeMarathon;
    file.setValue("game/mode", ModeNames[known ? s.GameMode : ModeNormal]);
    file.sync(); // errors are not reported: the game plays on without them
}

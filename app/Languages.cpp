// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "app/Languages.h"

#include "platform/ProgramFolder.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace languages {

namespace {

constexpr const char* CatalogPrefix = "sparkfall_";
// The made-up language that makes every text longer; chosen only by name.
constexpr const char* PseudoLanguage = "en_XA";

// A catalog is far smaller; anything larger is no catalog of ours or Qt's.
constexpr size_t CatalogCap = 16 * 1024 * 1024;

// An installed catalog and the bytes it reads its texts from, which must
// live as long as it does.
struct Catalog {
    std::string bytes;
    QPointer<QTranslator> translator;
};

std::string ChosenLanguage;
Catalog Game;
Catalog Qt;

void TakeAway(Catalog& catalog) {
    if (catalog.translator) {
        QCoreApplication::removeTranslator(catalog.translator);
        delete catalog.translator;
    }
    catalog.bytes.clear();
}

// Reads the file through the game's one bounded reader (a FIFO or a huge
// file in its place neither hangs nor fills the memory) and installs it.
// False, with nothing installed, when the file is missing, unreadable or
// not a whole catalog: QTranslator refuses a truncated or foreign one.
bool Install(Catalog& catalog, const std::string& path, const QString& folder) {
    platform::FileRead read = platform::ReadRegularFile(path, CatalogCap);
    if (!read.Ok() || read.bytes.empty()) return false;
    catalog.bytes = std::move(read.bytes);
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(reinterpret_cast<const uchar*>(catalog.bytes.data()),
                         static_cast<int>(catalog.bytes.size()), folder) &&
        QCoreApplication::installTranslator(translator)) {
        catalog.translator = translator;
        return true;
    }
    delete translator;
    catalog.bytes.clear();
    return false;
}

// English is the game's own language: an English entry ends the search.
bool IsEnglish(const QString& name) {
    return name != PseudoLanguage && (name == "en" || name.startsWith("en_"));
}

// Qt's catalog of the same language, for the standard buttons of its
// dialogs; the game runs as well without it.
void LoadQtCatalog(const QString& name) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    Install(Qt, platform::JoinPath(folder.toStdString(), "qtbase_" + name.toStdString() + ".qm"),
            folder);
}

} // namespace

void LoadFrom(const std::string& folder, const QStringList& uiLanguages) {
    TakeAway(Game);
    TakeAway(Qt);
    ChosenLanguage.clear();
    const QString dir = QString::fromStdString(folder);
    for (QString name : uiLanguages) {
        name.replace('-', '_');
        if (IsEnglish(name) || name == "C" || name == "POSIX") return;
        // A catalog that cannot be had is passed over for the next language.
        if (Install(Game, platform::JoinPath(folder, CatalogPrefix + name.toStdString() + ".qm"),
                    dir)) {
            ChosenLanguage = name.toStdString();
            if (name != PseudoLanguage) LoadQtCatalog(name);
            return;
        }
    }
}

void Load() {
    LoadFrom(CatalogFolder(), QLocale::system().uiLanguages());
}

const std::string& Chosen() {
    return ChosenLanguage;
}

std::string CatalogFolder() {
    return platform::JoinPath(platform::DataFolder(), "translations");
}

} // namespace languages

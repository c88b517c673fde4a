// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The player's language: the first of the desktop's languages (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG as Qt reads them) that has a catalog of the game
// in the data folder's translations/, or English. Qt's own catalog of that
// language (its standard buttons) is loaded too when the system has it. A
// catalog that is missing or cannot be read is passed over: the game then
// speaks the next language, or English, and says nothing of it.
#pragma once

#include <QStringList>
#include <string>

namespace languages {

// Chooses the language from the desktop's and installs its catalogs on the
// running application (a QCoreApplication at least).
void Load();

// The same from a folder of catalogs and a list of languages, best first, in
// the form of QLocale::uiLanguages() ("pt-BR", "de", "en-US"). Catalogs loaded
// before are taken away first.
void LoadFrom(const std::string& folder, const QStringList& uiLanguages);

// The chosen language as its catalog names it: "de", "pt_BR", "zh_CN",
// "en_XA"; empty for English. The pictures with words are picked by it.
const std::string& Chosen();

// The folder of the game's catalogs: translations/ in the data folder.
std::string CatalogFolder();

} // namespace languages

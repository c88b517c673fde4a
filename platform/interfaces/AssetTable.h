// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Every file the asset generator writes and the program reads, named once:
// the generator draws and synthesises what is listed here, the game loads
// it by these names, and the build's list of generated files is read from
// this file too (tools/CMakeLists.txt reads its entries as text, so each
// keeps the form KIND(Name, "file"...) written below). Adding a picture,
// sound or track is adding its line here and its drawing or synthesis in
// tools/, where the compiler points at the switch that lacks it.
#pragma once

#include <cstddef>

// The sound effects in sounds/, in the order of the game's effect
// identifiers (Effect<Name>, core/GameState.h).
#define SPARKFALL_SOUND_EFFECTS(SOUND)                                                             \
    SOUND(Select, "select.wav")                                                                    \
    SOUND(BadSwap, "badswap.wav")                                                                  \
    SOUND(GotSet, "gotset.wav")                                                                    \
    SOUND(GotSetBig, "gotsetbig.wav")                                                              \
    SOUND(Combo2, "combo2.wav")                                                                    \
    SOUND(Combo3, "combo3.wav")                                                                    \
    SOUND(Combo4, "combo4.wav")                                                                    \
    SOUND(Combo5, "combo5.wav")                                                                    \
    SOUND(Combo6, "combo6.wav")                                                                    \
    SOUND(Combo7, "combo7.wav")                                                                    \
    SOUND(Excellent, "excellent.wav")                                                              \
    SOUND(GemDrop, "gemdrop.wav")                                                                  \
    SOUND(Explode, "explode.wav")                                                                  \
    SOUND(GameOver, "gameover.wav")                                                                \
    SOUND(TimerBeep, "timerbeep.wav")                                                              \
    SOUND(GameOverLevel, "gameoverlevel.wav")

// The pictures in images/: whether one for screens of twice the pixel
// density stands beside it ("Board@2x.bmp" beside "Board.bmp"), and whether
// it holds words, which are drawn once more in each language of
// SPARKFALL_PICTURE_LANGUAGES into images/<language>/ ("images/de/Welcome.png").
#define SPARKFALL_PICTURES(PICTURE)                                                                \
    PICTURE(Board, "Board.bmp", OneAndTwice, NoWords)                                              \
    PICTURE(GemSheet, "gemsheet1024x512.bmp", OneAndTwice, NoWords)                                \
    PICTURE(Target, "Target.bmp", OneAndTwice, NoWords)                                            \
    PICTURE(Cursor, "Cursor.bmp", OneAndTwice, NoWords)                                            \
    PICTURE(Welcome, "Welcome.png", OneAndTwice, Words)                                            \
    PICTURE(ButtonLearn, "ButtonLearn.png", OneAndTwice, Words)                                    \
    PICTURE(ButtonStart, "ButtonStart.png", OneAndTwice, Words)                                    \
    PICTURE(Learn, "Learn.png", OneAndTwice, Words)                                                \
    PICTURE(AboutLogo, "AboutLogo.png", OneAndTwice, NoWords)                                      \
    PICTURE(Icon16, "icon16.png", OnlyOne, NoWords)                                                \
    PICTURE(Icon32, "icon32.png", OnlyOne, NoWords)                                                \
    PICTURE(Icon48, "icon48.png", OnlyOne, NoWords)                                                \
    PICTURE(Icon128, "icon128.png", OnlyOne, NoWords)

// The languages the game ships besides English, as the catalogs name them
// (translations/sparkfall_<language>.ts): the build compiles those catalogs
// and draws the pictures with words in each.
#define SPARKFALL_PICTURE_LANGUAGES(LANGUAGE)                                                      \
    LANGUAGE(German, "de")                                                                         \
    LANGUAGE(French, "fr")                                                                         \
    LANGUAGE(Spanish, "es")                                                                        \
    LANGUAGE(Italian, "it")                                                                        \
    LANGUAGE(BrazilianPortuguese, "pt_BR")                                                         \
    LANGUAGE(Polish, "pl")                                                                         \
    LANGUAGE(Japanese, "ja")                                                                       \
    LANGUAGE(SimplifiedChinese, "zh_CN")

// The music tracks in music/.
#define SPARKFALL_MUSIC_TRACKS(TRACK)                                                              \
    TRACK(CrystalDrift, "CrystalDrift.ogg")                                                        \
    TRACK(FacetGarden, "FacetGarden.ogg")                                                          \
    TRACK(EmberSteps, "EmberSteps.ogg")                                                            \
    TRACK(LanternTide, "LanternTide.ogg")                                                          \
    TRACK(QuartzRun, "QuartzRun.ogg")

namespace asset_table {

enum Density { OnlyOne, OneAndTwice };
enum Lettering { NoWords, Words };

struct PictureFile {
    const char* name; // inside images/
    Density density;
    Lettering lettering;
};

#define SPARKFALL_NAME_ONLY(id, ...) id,
#define SPARKFALL_PICTURE_ENTRY(id, file, density, lettering) {file, density, lettering},
#define SPARKFALL_FILE_ONLY(id, file) file,

enum class Picture { SPARKFALL_PICTURES(SPARKFALL_NAME_ONLY) };
inline constexpr PictureFile Pictures[] = {SPARKFALL_PICTURES(SPARKFALL_PICTURE_ENTRY)};

enum class MusicTrack { SPARKFALL_MUSIC_TRACKS(SPARKFALL_NAME_ONLY) };
inline constexpr const char* MusicFiles[] = {SPARKFALL_MUSIC_TRACKS(SPARKFALL_FILE_ONLY)};

inline constexpr const char* PictureLanguages[] = {
    SPARKFALL_PICTURE_LANGUAGES(SPARKFALL_FILE_ONLY)};

// Beside the pictures, the SHA-256 of every shipped picture with words, one
// "name hash" a line: a picture of that name that differs
// from it is one the player put there, and it wins over the shipped
// translations of it.
inline constexpr const char* ShippedPicturesFile = "shipped-pictures.txt";

// In the order of the effect identifiers.
enum class SoundEffect { SPARKFALL_SOUND_EFFECTS(SPARKFALL_NAME_ONLY) };
inline constexpr const char* SoundEffectFiles[] = {SPARKFALL_SOUND_EFFECTS(SPARKFALL_FILE_ONLY)};

#undef SPARKFALL_NAME_ONLY
#undef SPARKFALL_PICTURE_ENTRY
#undef SPARKFALL_FILE_ONLY

constexpr const PictureFile& Of(Picture picture) {
    return Pictures[static_cast<std::size_t>(picture)];
}
constexpr const char* FileOf(Picture picture) {
    return Of(picture).name;
}
constexpr const char* FileOf(SoundEffect effect) {
    return SoundEffectFiles[static_cast<std::size_t>(effect)];
}
constexpr const char* FileOf(MusicTrack track) {
    return MusicFiles[static_cast<std::size_t>(track)];
}

} // namespace asset_table

// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/AssetSet.h"

#include "render/layout/TwiceDensityName.h"
#include "tools/AssetFiles.h"
#include "tools/BoardPictures.h"
#include "tools/ContactSheet.h"
#include "tools/EffectSounds.h"
#include "tools/MusicTracks.h"
#include "tools/WindowPictures.h"

#include <cstdio>
#include <future>
#include <vector>

namespace assets {

namespace {

void WriteSounds(const std::string& folder, const std::vector<NamedSound>& sounds) {
    MakeFolder(folder);
    for (const NamedSound& s : sounds)
        WriteFile(folder + "/" + s.file, EncodeWav16(s.samples, s.rate, 1));
}

} // namespace

void WriteAssetSet(const std::string& programFolder, const std::string& contactSheet) {
    // The folders first: a folder that cannot be made fails the run before
    // any work is done.
    const std::string images = programFolder + "/images";
    for (const char* folder : {"/images", "/sounds", "/music"}) MakeFolder(programFolder + folder);
    // The independent heavy parts run side by side; each is deterministic
    // on its own, so the files do not depend on the scheduling.
    auto gemSheet = std::async(std::launch::async, [] { return MakeGemSheet(1); });
    auto gemSheet2x = std::async(std::launch::async, [] { return MakeGemSheet(2); });
    std::vector<std::future<std::pair<EncodedFile, std::string>>> tracks;
    for (int i = 0; i < MusicTrackCount(); ++i)
        tracks.push_back(std::async(std::launch::async, [i] {
            const MusicTrack track = RenderMusicTrack(i);
            return std::make_pair(EncodeMusicTrack(track), DescribeMusicTrack(track));
        }));
    auto effects = std::async(std::launch::async, MakeSoundEffects);

    std::vector<NamedPicture> review;
    auto bmp = [&](const std::string& name, const QImage& image) {
        WriteFile(images + "/" + name, EncodeBmp24(image));
        review.push_back({name, image});
    };
    // The pictures for screens of twice the pixel density, named the way Qt
    // names them ("Board@2x.bmp" beside "Board.bmp"); the review sheet
    // shows the ordinary ones.
    auto bmp2x = [&](const std::string& name, const QImage& image) {
        WriteFile(images + "/" + TwiceDensityName(name), EncodeBmp24(image));
    };
    const QImage board = MakeBoard(), target = MakeTarget();
    const QImage gems = gemSheet.get();
    bmp("Board.bmp", board);
    bmp("gemsheet1024x512.bmp", gems);
    bmp("Target.bmp", target);
    bmp("Cursor.bmp", MakeCursor());
    review.push_back({"play preview (not installed)", MakePlayPreview(board, gems, target)});
    bmp2x("Board.bmp", MakeBoard(2));
    bmp2x("gemsheet1024x512.bmp", gemSheet2x.get());
    bmp2x("Target.bmp", MakeTarget(2));
    bmp2x("Cursor.bmp", MakeCursor(2));

    auto png = [&](const std::string& name, const QImage& image) {
        WriteFile(images + "/" + name, EncodePng(image));
        review.push_back({name, image});
    };
    auto png2x = [&](const std::string& name, const QImage& image) {
        WriteFile(images + "/" + TwiceDensityName(name), EncodePng(image));
    };
    const QImage welcome = MakeWelcome(), learnButton = MakeButton("Learn to Play"),
                 startButton = MakeButton("Start");
    png("Welcome.png", welcome);
    png("ButtonLearn.png", learnButton);
    png("ButtonStart.png", startButton);
    review.push_back({"start window preview (not installed)",
                      MakeStartWindowPreview(welcome, learnButton, startButton)});
    png("Learn.png", MakeLearn());
    png("AboutLogo.png", MakeAboutLogo());
    png2x("Welcome.png", MakeWelcome(2));
    png2x("ButtonLearn.png", MakeButton("Learn to Play", 2));
    png2x("ButtonStart.png", MakeButton("Start", 2));
    png2x("Learn.png", MakeLearn(2));
    png2x("AboutLogo.png", MakeAboutLogo(2));
    for (int size : {16, 32, 48, 128}) png("icon" + std::to_string(size) + ".png", MakeIcon(size));

    WriteSounds(programFolder + "/sounds", effects.get());
    for (auto& track : tracks) {
        const auto [file, figures] = track.get();
        WriteFile(programFolder + "/music/" + file.file, file.bytes);
        std::printf("music/%s: %s, %.1f MB\n", file.file.c_str(), figures.c_str(),
                    file.bytes.size() / 1e6);
    }

    if (!contactSheet.empty()) WriteFile(contactSheet, EncodePng(MakeContactSheet(review), 30));
}

} // namespace assets

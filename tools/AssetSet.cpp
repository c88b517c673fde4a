// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/AssetSet.h"

#include "platform/interfaces/AssetTable.h"
#include "render/layout/TwiceDensityName.h"
#include "tools/AssetFiles.h"
#include "tools/BoardPictures.h"
#include "tools/Catalog.h"
#include "tools/ContactSheet.h"
#include "tools/EffectSounds.h"
#include "tools/MusicTracks.h"
#include "tools/WindowPictures.h"

#include <QCryptographicHash>
#include <cstdio>
#include <future>
#include <iterator>
#include <map>
#include <stdexcept>
#include <vector>

namespace assets {

namespace {

using asset_table::Picture;

void WriteSounds(const std::string& folder, const std::vector<NamedSound>& sounds) {
    MakeFolder(folder);
    for (const NamedSound& s : sounds)
        WriteFile(folder + "/" + s.file, EncodeWav16(s.samples, s.rate, 1));
}

// The gem sheets take longest; they are started first and waited for here.
struct GemSheets {
    std::shared_future<QImage> one, two;
};

// The picture of the table drawn at `scale` device pixels to its pixel,
// its words (where it has any) as `words` gives them.
QImage Draw(Picture picture, int scale, const GemSheets& gems, const Wording& words = {}) {
    switch (picture) {
    case Picture::Board:
        return MakeBoard(scale);
    case Picture::GemSheet:
        return (scale == 1 ? gems.one : gems.two).get();
    case Picture::Target:
        return MakeTarget(scale);
    case Picture::Cursor:
        return MakeCursor(scale);
    case Picture::Welcome:
        return MakeWelcome(scale, words);
    case Picture::ButtonLearn:
        return MakeButton(LearnToPlayCaption, LearnButtonSize, scale, words);
    case Picture::ButtonStart:
        return MakeButton(StartCaption, StartButtonSize, scale, words);
    case Picture::Learn:
        return MakeLearn(scale, words);
    case Picture::AboutLogo:
        return MakeAboutLogo(scale);
    case Picture::Icon16:
        return MakeIcon(16 * scale);
    case Picture::Icon32:
        return MakeIcon(32 * scale);
    case Picture::Icon48:
        return MakeIcon(48 * scale);
    case Picture::Icon128:
        return MakeIcon(128 * scale);
    }
    throw std::out_of_range("picture");
}

// The file's bytes: BMP or PNG, as its name ends.
std::vector<uint8_t> Encode(const std::string& name, const QImage& image) {
    return name.ends_with(".bmp") ? EncodeBmp24(image) : EncodePng(image);
}

// The names of a picture: the ordinary one, and the one for twice the
// density where it has one.
std::vector<std::pair<std::string, int>> NamesAndScales(Picture picture) {
    const std::string name = asset_table::FileOf(picture);
    if (asset_table::Of(picture).density == asset_table::OnlyOne) return {{name, 1}};
    return {{name, 1}, {TwiceDensityName(name), 2}};
}

// The pictures with words of one language, in images/<language>/, worded
// from its catalog.
void WriteLanguagePictures(const std::string& images, const std::string& catalogFolder,
                           const std::string& language, const GemSheets& gems) {
    const Catalog catalog = Catalog::Read(catalogFolder + "/sparkfall_" + language + ".ts");
    Wording words;
    words.text = [&catalog](const char* english) { return catalog.Text("Pictures", english); };
    words.fontFamily = PictureFontFamily(language);
    const std::string folder = images + "/" + language;
    MakeFolder(folder);
    for (size_t i = 0; i < std::size(asset_table::Pictures); ++i) {
        const auto picture = static_cast<Picture>(i);
        if (asset_table::Of(picture).lettering != asset_table::Words) continue;
        for (const auto& [name, scale] : NamesAndScales(picture))
            WriteFile(folder + "/" + name, Encode(name, Draw(picture, scale, gems, words)));
    }
}

// One "name hash" line for the shipped English picture `name`.
std::string HashLine(const std::string& name, const std::vector<uint8_t>& bytes) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<qsizetype>(bytes.size())),
                                 QCryptographicHash::Sha256);
    return name + " " + hash.toHex().toStdString() + "\n";
}

} // namespace

void WriteAssetSet(const std::string& programFolder, const std::string& catalogFolder,
                   const std::string& contactSheet) {
    // The folders first: a folder that cannot be made fails the run before
    // any work is done.
    const std::string images = programFolder + "/images";
    for (const char* folder : {"/images", "/sounds", "/music"}) MakeFolder(programFolder + folder);
    // The independent heavy parts run side by side; each is deterministic
    // on its own, so the files do not depend on the scheduling.
    const GemSheets gems{std::async(std::launch::async, [] { return MakeGemSheet(1); }).share(),
                         std::async(std::launch::async, [] { return MakeGemSheet(2); }).share()};
    std::vector<std::future<std::pair<EncodedFile, std::string>>> tracks;
    for (int i = 0; i < MusicTrackCount(); ++i)
        tracks.push_back(std::async(std::launch::async, [i] {
            const MusicTrack track = RenderMusicTrack(i);
            return std::make_pair(EncodeMusicTrack(track), DescribeMusicTrack(track));
        }));
    auto effects = std::async(std::launch::async, MakeSoundEffects);

    // Every picture of the table, and the one for screens of twice the
    // pixel density beside it where it has one, named the way Qt names them
    // ("Board@2x.bmp" beside "Board.bmp"); the review sheet shows the
    // ordinary ones.
    std::vector<std::future<void>> languages;
    for (const char* language : asset_table::PictureLanguages)
        languages.push_back(std::async(std::launch::async, [&, language] {
            WriteLanguagePictures(images, catalogFolder, language, gems);
        }));
    std::vector<NamedPicture> review;
    std::map<Picture, QImage> drawn;
    std::string shipped;
    for (size_t i = 0; i < std::size(asset_table::Pictures); ++i) {
        const auto picture = static_cast<Picture>(i);
        for (const auto& [name, scale] : NamesAndScales(picture)) {
            const QImage image = Draw(picture, scale, gems);
            const std::vector<uint8_t> bytes = Encode(name, image);
            WriteFile(images + "/" + name, bytes);
            if (asset_table::Of(picture).lettering == asset_table::Words)
                shipped += HashLine(name, bytes);
            if (scale != 1) continue;
            review.push_back({name, image});
            drawn[picture] = image;
        }
    }
    WriteFile(images + "/" + asset_table::ShippedPicturesFile,
              std::vector<uint8_t>(shipped.begin(), shipped.end()));
    for (auto& language : languages) language.get();
    review.push_back(
        {"play preview (not installed)",
         MakePlayPreview(drawn[Picture::Board], drawn[Picture::GemSheet], drawn[Picture::Target])});
    review.push_back({"start window preview (not installed)",
                      MakeStartWindowPreview(drawn[Picture::Welcome], drawn[Picture::ButtonLearn],
                                             drawn[Picture::ButtonStart])});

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

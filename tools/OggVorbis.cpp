// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/OggVorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace assets {

namespace {

// Turns two channels of samples into a complete Ogg Vorbis stream held in memory. EncodeOggVorbis
// makes one Encoder and calls Headers, Write and Bytes once each in that order, since the header
// packets must come before the audio. Samples enter libvorbis in Write and come out as packets in
// Drain; libogg gathers these into pages, whose header and body lie in separate buffers and are
// joined here.
void Append(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Owns the libvorbis and libogg state of one stream.
class Encoder {
  public:
    Encoder(int rate, double quality, uint32_t serial) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 2, rate, static_cast<float>(quality)) != 0) {
            // The destructor does not run when a constructor throws, so info_, the one structure
            // set up by now, is cleared here.
            vorbis_info_clear(&info_);
            throw std::runtime_error("Vorbis encoder refused the settings");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, static_cast<int>(serial));
    }
    // Clears in the reverse order of setup: the block and the analysis state point at info_, so it
    // goes last.
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void Headers(const std::string& title) {
        vorbis_comment_add_tag(&comment_, "TITLE", title.c_str());
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The audio starts on a page of its own, as players expect.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page)) Append(out_, page);
    }

    void Write(const std::vector<double>& left, const std::vector<double>& right) {
        constexpr size_t Chunk = 4096;
        for (size_t at = 0; at < left.size(); at += Chunk) {
            const size_t n = std::min(Chunk, left.size() - at);
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                buffer[0][i] = static_cast<float>(left[at + i]);
                buffer[1][i] = static_cast<float>(right[at + i]);
            }
            vorbis_analysis_wrote(&dsp_, static_cast<int>(n));
            Drain();
        }
        // A count of zero makes libvorbis mark its last packet, so Drain must run once more to
        // fetch what is left.
        vorbis_analysis_wrote(&dsp_, 0); // the end of the stream
        Drain();
    }

    std::vector<uint8_t> Bytes() { return std::move(out_); }

  private:
    void Drain() {
        // Runs until too few samples are left for a block; those wait inside dsp_ for the next
        // chunk.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                // pageout gives a page only once enough has gathered, so packets may stay in
                // stream_ from one call to the next.
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page)) Append(out_, page);
            }
        }
        ogg_page page;
        if (stream_.e_o_s)
            while (ogg_stream_flush(&stream_, &page)) Append(out_, page);
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::vector<uint8_t> out_;
};

} // namespace

std::vector<uint8_t> EncodeOggVorbis(const std::vector<double>& left,
                                     const std::vector<double>& right, int rate, double quality,
                                     uint32_t serial, const std::string& title) {
    // Write counts by left and uses the same index for right, so a shorter right would be read
    // past its end.
    if (left.size() != right.size()) throw std::runtime_error("channels of unequal length");
    Encoder encoder(rate, quality, serial);
    encoder.Headers(title);
    encoder.Write(left, right);
    return encoder.Bytes();
}

} // namespace assets

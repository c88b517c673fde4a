#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Makes the seed inputs of the fuzz harnesses into <folder>/{picture,wav,records,kept}:
# small pictures of every BMP kind ImageMagick writes (and a top-down one),
# short sounds of many WAV formats made with sox, a few score folders and kept games.
set -euo pipefail
out=${1:?usage: make-seeds.sh <folder>}
mkdir -p "$out/picture" "$out/wav" "$out/records" "$out/kept"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- pictures ---------------------------------------------------------------
convert -size 72x64 gradient:red-blue -fill black -draw "rectangle 8,8 20,20" \
    "$work/base.png"
p="$out/picture"
convert "$work/base.png" -type truecolor BMP3:"$p/rgb24.bmp"
convert "$work/base.png" -type palette -compress None BMP3:"$p/palette8.bmp"
convert "$work/base.png" -colors 16 -type palette -compress None BMP3:"$p/palette4.bmp"
convert "$work/base.png" -monochrome BMP3:"$p/mono1.bmp"
convert "$work/base.png" -type palette -compress RLE BMP3:"$p/rle8.bmp"
convert "$work/base.png" -alpha set -define bmp:format=bmp4 BMP:"$p/argb32-v4.bmp"
convert "$work/base.png" -alpha set BMP:"$p/argb32-v5.bmp"
convert "$work/base.png" -define bmp:subtype=RGB565 BMP:"$p/rgb565.bmp"
convert "$work/base.png" BMP2:"$p/os2.bmp"
# Top-down: the same rows stored first to last, with a negative height.
python3 - "$p/rgb24.bmp" "$p/topdown24.bmp" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
offset, = struct.unpack_from("<I", data, 10)
width, height = struct.unpack_from("<ii", data, 18)
stride = (width * 3 + 3) & ~3
rows = [data[offset + i * stride: offset + (i + 1) * stride] for i in range(height)]
data[offset:offset + stride * height] = b"".join(reversed(rows))
struct.pack_into("<i", data, 22, -height)
open(sys.argv[2], "wb").write(data)
PY

# RLE4 (ImageMagick writes run-length pictures at 8 bits only): each row of
# the 16-colour picture as runs of two pixels, then end of line / of picture.
python3 - "$p/palette4.bmp" "$p/rle4.bmp" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
offset, = struct.unpack_from("<I", data, 10)
width, height = struct.unpack_from("<ii", data, 18)
stride = ((width * 4 + 31) // 32) * 4
packed = bytearray()
for y in range(height):
    row = data[offset + y * stride: offset + y * stride + (width + 1) // 2]
    for b in row:
        packed += bytes([2, b])
    packed += b"\x00\x00"
packed += b"\x00\x01"
out = data[:offset] + packed
struct.pack_into("<I", out, 2, len(out))
struct.pack_into("<I", out, 30, 2)
struct.pack_into("<I", out, 34, len(packed))
open(sys.argv[2], "wb").write(out)
PY

# --- sounds -----------------------------------------------------------------
w="$out/wav"
tone=(synth 0.03 sine 440)
sox -n -r 44100 -b 16 -c 2 "$w/pcm16-44k-stereo.wav" "${tone[@]}"
sox -n -r 44100 -b 16 -c 1 "$w/pcm16-44k-mono.wav" "${tone[@]}"
sox -n -r 22050 -b 16 -c 2 "$w/pcm16-22k.wav" "${tone[@]}"
sox -n -r 44100 -b 8 -e unsigned -c 2 "$w/pcm8.wav" "${tone[@]}"
sox -n -r 44100 -b 24 -c 2 "$w/pcm24.wav" "${tone[@]}"
sox -n -r 44100 -b 32 -e float -c 2 "$w/float32.wav" "${tone[@]}"
sox -n -r 44100 -e ima-adpcm -c 1 "$w/ima-adpcm.wav" "${tone[@]}"
sox -n -r 44100 -e ms-adpcm -c 1 "$w/ms-adpcm.wav" "${tone[@]}"
sox -n -r 8000 -e u-law -c 1 "$w/ulaw.wav" "${tone[@]}"
sox -n -r 8000 -e a-law -c 1 "$w/alaw.wav" "${tone[@]}"

# --- score folders ------------------------------------------------------------
# Arbitrary bytes: the harness reads modes, files and the score from them.
r="$out/records"
printf '\0' >"$r/empty-ish"
head -c 600 /dev/zero | tr '\0' 'A' >"$r/letters"
printf 'sparkfall score journal 1\nscore1.qvx\nscorename1.qvx\nend\n%.0s' 1 2 3 >"$r/journal-text"
python3 - "$r/doubles" <<'PY'
import struct, sys
values = [900, 500, 500, 300, float("nan"), float("inf"), -1.0, 1e308, 0.0, 100]
blob = b"".join(b"\x00" + struct.pack("<d", v) + b"\x00Vintro Games\r\n" for v in values)
open(sys.argv[1], "wb").write(blob + struct.pack("<d", 501.0))
PY
# --- kept games ----------------------------------------------------------------
# A first byte (the mode, and 4: the harness puts the checksum right), then
# the file: a Normal game at rest, a Relaxed level won, a Marathon game.
k="$out/kept"
mkdir -p "$k"
body() {
    printf 'sparkfall kept game\nversion 1\nmode %s\nstage %s\n' "$1" "$2"
    if [[ $2 == settled ]]; then
        printf 'kinds 0013012323012301012301232301230101230123230123010123012323012301\n'
        printf 'gems '; printf '%02x' $(seq 0 63); printf '\n'
    fi
    printf 'score %s\nlevel %s\nmatches %s\nclock %s\ncap %s\nrunning %s\nbonus 3\n' "${@:3:6}"
    printf 'since-step 0.040000000000000001\nsince-beep 60\npaused 0\n'
    printf 'game-stream 81985529216486895 1234\ncosmetic-stream 42 99\ncheck 00000000\n'
}
{ printf '\x04'; body 0 settled 4250 3 7 31.3999996 50 1; } >"$k/normal"
{ printf '\x06'; body 2 next-board 900 2 0 0 50 0; } >"$k/relaxed-won"
{ printf '\x07'; body 3 settled 12000 18 40 90.5 180 1; } >"$k/marathon"
printf '\x00sparkfall kept game\nversion 1\n' >"$k/cut"
touch "$out/stamp"

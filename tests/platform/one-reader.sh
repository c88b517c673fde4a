#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Sparkfall developers
#
# SPDX-License-Identifier: MIT

# Every file the program reads is opened in one place, platform/RegularFile:
# no other source of the program opens a file by its path, for Qt (QFile,
# QSettings, QImageReader, a QIcon, QPixmap or QImage made or loaded from a
# path) or for the C and C++ libraries (fopen, ifstream).
#   one-reader.sh <source folder>   checks the program's sources
#   one-reader.sh --self-test       checks that each rule finds its fault
set -euo pipefail

# Each rule: a name and an extended regular expression, matched on the
# sources with their // comments taken out.
rules=(
    "QFile|\\bQ(Save|Temporary)?File\\b"
    "QSettings|\\bQSettings\\b"
    "fopen|\\b(fopen|freopen)[[:space:]]*\\("
    "ifstream|\\b(std::)?(i|)fstream\\b"
    "QIcon from a path|\\bQIcon[[:space:]]*(\\w+[[:space:]]*)?\\([[:space:]]*(QString|QStringLiteral|\"|[A-Za-z_:.]*([Pp]ath|[Ff]ile|[Nn]ame)\\b)|\\.addFile[[:space:]]*\\("
    "QPixmap or QImage from a path|\\b(QPixmap|QImage)[[:space:]]*(\\w+[[:space:]]*)?\\([[:space:]]*(QString|QStringLiteral|\"|[A-Za-z_:.]*([Pp]ath|[Ff]ile|[Nn]ame)\\b)"
    "load from a path|\\.load[[:space:]]*\\([[:space:]]*[^)[:space:]]"
    "QImageReader on a path|\\bQImageReader[[:space:]]*(\\w+[[:space:]]*)?\\([[:space:]]*[^&[:space:])]|\\bQImageReader::imageFormat[[:space:]]*\\(|\\.setFileName[[:space:]]*\\("
)

# check <folder>: prints each use found; status 1 when there is one.
check() {
    local found=0 file
    while IFS= read -r file; do
        case ${file#"$1"/} in platform/RegularFile.*) continue ;; esac
        local text
        text=$(sed 's|//.*$||' "$file")
        for rule in "${rules[@]}"; do
            local name=${rule%%|*} pattern=${rule#*|}
            local hits
            hits=$(grep -nE "$pattern" <<<"$text" || true)
            [[ -z $hits ]] && continue
            found=1
            while IFS= read -r hit; do echo "${file#"$1"/}:${hit%%:*}: $name: ${hit#*:}"; done <<<"$hits"
        done
    done < <(find "$1"/{app,windows,scores,platform,render,audio,core,mechanics} \
                 -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
    return $found
}

self_test() {
    local work
    work=$(mktemp -d)
    trap 'rm -rf "$work"' RETURN
    mkdir -p "$work"/{app,platform}
    # What the game does instead passes.
    cat >"$work/app/good.cpp" <<'CODE'
QPixmap picture; picture.loadFromData(bytes, size, "PNG"); icon.addPixmap(picture);
QImageReader reader(&buffer, "BMP"); QImage canvas(width, height, QImage::Format_ARGB32);
const auto last = lastBlock.load(); QIcon icon; // QFile in a comment
CODE
    echo 'QFile file(path); file.open(QIODevice::ReadOnly);' >"$work/platform/RegularFile.cpp"
    check "$work" >/dev/null || { echo "FAIL: the checker refuses the game's own ways"; check "$work"; return 1; }
    local bad=(
        'QFile file(path);'
        'QFile::remove(path);'
        'QSettings file(path, QSettings::IniFormat);'
        'FILE* f = fopen(path.c_str(), "rb");'
        'std::ifstream in(path);'
        'QIcon icon(QString::fromStdString(path));'
        'icon.addFile(path);'
        'QPixmap picture(filePath);'
        'QImage image(QStringLiteral("a.png"));'
        'picture.load(path);'
        'QImageReader reader(path);'
        'QImageReader::imageFormat(fileName);'
        'reader.setFileName(path);'
    )
    for line in "${bad[@]}"; do
        echo "$line" >"$work/app/bad.cpp"
        if check "$work" >/dev/null; then
            echo "FAIL: the checker misses: $line"
            return 1
        fi
    done
    rm "$work/app/bad.cpp"
    echo "the checker finds each of ${#bad[@]} kinds of path open"
}

if [[ ${1:?source folder or --self-test} == --self-test ]]; then
    self_test
else
    check "$1" || { echo "FAIL: files opened by path outside platform/RegularFile"; exit 1; }
    echo "every file is opened through platform/RegularFile"
fi

// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/ContactSheet.h"

#include "render/layout/StatusBandLayout.h"
#include "tools/Fonts.h"

#include <QPainter>
#include <algorithm>

namespace assets {

// Works in two passes: the first only assigns places, because the sheet's height must be known
// before the image can be created and painted.
QImage MakeContactSheet(const std::vector<NamedPicture>& pictures) {
    // Shelf packing: pictures left to right, a new shelf when the row is full.
    const int width = 1100, gap = 12, label = 18;
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = gap, y = gap, shelf = 0;
    for (const NamedPicture& p : pictures) {
        // Narrow pictures still take 90 pixels, which leaves room for the name: one 64 wide moves
        // x on by 90 + 12 = 102.
        const int w = std::max(p.image.width(), 90);
        // The test on x keeps a picture too wide for the sheet from opening an empty shelf first.
        // A 1024 x 512 picture fits at the start (12 + 1024 + 12 = 1048); a 512 wide one after it
        // wraps to y = 12 + 512 + 18 + 12 = 554.
        if (x + w + gap > width && x > gap) {
            x = gap;
            y += shelf + label + gap;
            shelf = 0;
        }
        places.push_back({x, y});
        x += w + gap;
        shelf = std::max(shelf, p.image.height());
    }
    // The loop adds a shelf's height only on wrapping, so the last one is added here. With no
    // pictures the sheet is 42 high.
    const int height = y + shelf + label + gap;

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(qRgb(96, 96, 104));
    QPainter painter(&sheet);
    QFont font = InstalledFont("Liberation Sans");
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Place& at = places[i];
        // drawText takes the baseline, so the name sits within the label strip above its picture.
        painter.drawText(at.x, at.y + 12, QString::fromStdString(pictures[i].name));
        painter.drawImage(at.x, at.y + label, pictures[i].image);
    }
    return sheet;
}

} // namespace assets

namespace assets {

namespace {

// Copies a 64 x 64 frame, skipping pure black as the game's key does.
void KeyedCopy(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy) {
    // There is no clipping: the caller must keep both 64 x 64 squares inside their images.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Alpha is masked off so that opaque black compares equal to 0.
            const QRgb c = src.pixel(sx + x, sy + y) & 0xFFFFFF;
            if (c != 0) dst.setPixel(dx + x, dy + y, 0xFF000000 | c);
        }
}

} // namespace

// All offsets are in 64-pixel cells, so the three pictures must be made at scale 1.
QImage MakePlayPreview(const QImage& board, const QImage& gemSheet, const QImage& target) {
    QImage frame = board.convertToFormat(QImage::Format_RGB32);
    // The target goes down before the gems, so the gem in column 3, row 4 covers it wherever that
    // gem is not black.
    KeyedCopy(frame, 64 * 3, 64 * 4, target, 64 * 2, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // A fixed scatter of the eight kinds, the same on every run: x = 3, y = 4 gives (15 +
            // 12 + 0) % 8 = 3.
            const int kind = (x * 5 + y * 3 + (x * y) % 3) % 8;
            // The gem over the target is shown turning: frame 2 of 16 is 45 degrees.
            const int spin = (x == 3 && y == 4) ? 2 : 0;
            KeyedCopy(frame, 64 * x, 64 * y, gemSheet, 64 * spin, 64 * kind);
        }
    QPainter p(&frame);
    QFont font = InstalledFont("Liberation Sans");
    font.setPointSizeF(26);
    p.setFont(font);
    const QString score = "Score: 4350", level = "Level: 3";
    const QFontMetrics fm(font);
    const int w = fm.horizontalAdvance(score), h = fm.height();
    const int x = (512 - w) / 2, y = 576 - h - 5;
    auto text = [&](int tx, int ty, const QString& s, QColor c) {
        p.setPen(c);
        p.drawText(QRect(tx, ty, 400, h), Qt::AlignLeft | Qt::AlignTop, s);
    };
    // Each text is drawn twice, red first and green two pixels higher over it, so the red shows as
    // a shadow.
    text(x + 50, y + 2, score, QColor(200, 0, 0));
    text(x + 50, y, score, QColor(0, 240, 0));
    text(1, y + 2, level, QColor(200, 0, 0));
    text(1, y, level, QColor(0, 240, 0));
    // The gauge a little over half full.
    p.fillRect(QRect(QPoint(GaugeLeft, GaugeTop), QPoint(300, GaugeBottom)), QColor(200, 0, 0));
    // With no brush set, drawRect only outlines, and coming after the fill it stays visible on top
    // of it.
    p.setPen(QColor(0, 240, 0));
    p.drawRect(QRect(QPoint(GaugeLeft, GaugeTop), QPoint(GaugeRight, GaugeBottom)));
    return frame;
}

} // namespace assets

namespace assets {

QImage MakeStartWindowPreview(const QImage& welcome, const QImage& learnButton,
                              const QImage& startButton) {
    QImage win(527, 315, QImage::Format_RGB32);
    win.fill(QColor(224, 224, 224));
    QPainter p(&win);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(8, 8, welcome);
    const int tops[] = {64, 96, 128, 168}, heights[] = {25, 25, 29, 25};
    // Only the first mark gets a dark centre; the other three are light.
    for (int i = 0; i < 4; ++i) {
        p.fillRect(328, tops[i], 17, heights[i], QColor(0, 0, 64));
        p.setPen(QColor(200, 200, 200));
        p.setBrush(i == 0 ? QColor(40, 40, 40) : QColor(250, 250, 250));
        p.drawEllipse(QPointF(328 + 7.5, tops[i] + heights[i] / 2.0), 6, 6);
    }
    // The buttons show their whole picture.
    p.drawImage(QPoint(272, 280), learnButton);
    p.drawImage(QPoint(408, 280), startButton);
    return win;
}

} // namespace assets

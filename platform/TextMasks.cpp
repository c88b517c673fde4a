// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "platform/TextMasks.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

QFont MakeFont(const std::string& family, double pointSize) {
    QFont font(QString::fromStdString(family));
    font.setPixelSize(PointsToPixels(pointSize));
    // Smoothed glyphs: the edge pixels of a glyph blend the fore colour into
    // what lies under them; everything between the glyphs stays as it was.
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The picture a text is drawn in to find its pixels: one byte of coverage
// a pixel, kept from one text to the next and grown when a text needs more
// room. A new colour picture for every text would be a large block allocated
// and freed again each time the score changes, and such blocks leave the
// heap larger over time.
QImage& MaskCanvas(int width, int height) {
    static QImage canvas;
    if (canvas.width() < width || canvas.height() < height)
        canvas = QImage(std::max(width, canvas.width()), std::max(height, canvas.height()),
                        QImage::Format_Alpha8);
    return canvas;
}

void RenderMask(TextMask& m) {
    const QFont font = MakeFont(m.family, m.pointSize);
    const QFontMetrics metrics(font);
    const QString text = QString::fromStdString(m.text);
    m.advance = metrics.horizontalAdvance(text);
    m.height = metrics.height();
    // Room around the text for glyphs that reach past its advance box.
    const int margin = std::max(8, font.pixelSize());
    const int width = m.advance + 2 * margin, height = m.height + 2 * margin;
    QImage& mask = MaskCanvas(width, height);
    {
        QPainter painter(&mask);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(0, 0, width, height, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setClipRect(0, 0, width, height);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPoint(margin, margin + metrics.ascent()), text);
    }
    m.spans.clear();
    m.coverage.clear();
    m.left = m.top = m.right = m.bottom = 0;
    for (int y = 0; y < height; ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < width;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && row[x]) ++x;
            const TextMask::Span span{y - margin, start - margin, x - margin, m.coverage.size()};
            m.coverage.insert(m.coverage.end(), row + start, row + x);
            if (m.spans.empty()) {
                m.left = span.x0;
                m.top = span.y;
                m.right = span.x1;
            }
            m.left = std::min(m.left, span.x0);
            m.right = std::max(m.right, span.x1);
            m.bottom = span.y + 1;
            m.spans.push_back(span);
        }
    }
}

} // namespace

const TextMask& MaskFor(const std::string& family, double pointSize, const std::string& text) {
    static std::vector<TextMask> cache(16);
    static uint64_t uses = 0;
    TextMask* oldest = &cache[0];
    for (TextMask& m : cache) {
        if (m.lastUse && m.pointSize == pointSize && m.text == text && m.family == family) {
            m.lastUse = ++uses;
            return m;
        }
        if (m.lastUse < oldest->lastUse) oldest = &m;
    }
    oldest->family = family;
    oldest->pointSize = pointSize;
    oldest->text = text;
    RenderMask(*oldest);
    oldest->lastUse = ++uses;
    return *oldest;
}

int PointsToPixels(double pointSize) {
    return static_cast<int>(std::lround(pointSize * 96.0 / 72.0));
}

FontMatch ResolveFont(const std::string& family, double pointSize) {
    const QFontInfo info(MakeFont(family, pointSize));
    return {info.family().toStdString(), info.pixelSize()};
}

TextSize MeasureText(const std::string& family, double pointSize, const std::string& text) {
    const TextMask& m = MaskFor(family, pointSize, text);
    return {m.advance, m.height};
}

} // namespace platform

// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/WindowPictures.h"

#include "tools/Fonts.h"
#include "tools/GemRenderer.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <mutex>
#include <tuple>

namespace assets {

namespace {

constexpr double Pi = 3.14159265358979323846;

// A gem of the given kind, turned by `angle`, `size` pixels square, on a
// transparent ground.
QImage Gem(int kind, int size, double angle = 0) {
    // The same gem is drawn many times over in the how-to-play picture.
    static std::map<std::tuple<int, int, double>, QImage> made;
    static std::mutex guard;
    const auto key = std::make_tuple(kind, size, angle);
    {
        std::lock_guard<std::mutex> lock(guard);
        auto it = made.find(key);
        if (it != made.end()) return it->second;
    }
    QImage img = AlphaPicture(RenderGem(MakeGemModel(kind), angle, size));
    std::lock_guard<std::mutex> lock(guard);
    return made.emplace(key, img).first->second;
}

// The density a picture is drawn at: device pixels to one of its pixels.
int ScaleOf(const QPainter& p) {
    return static_cast<int>(p.device()->devicePixelRatio());
}

// A gem `size` pixels square with its top-left corner at `at`, drawn from
// its model at the density of the picture under the painter.
void DrawGem(QPainter& p, QPointF at, int kind, int size, double angle = 0) {
    const int scale = ScaleOf(p);
    QImage gem = Gem(kind, size * scale, angle);
    gem.setDevicePixelRatio(scale);
    p.drawImage(at, gem);
}

// A picture of width x height pixels at the given density: `scale` device
// pixels to each of its pixels, which painters on it draw in.
QImage Picture(int width, int height, int scale, QImage::Format format) {
    QImage img(width * scale, height * scale, format);
    img.setDevicePixelRatio(scale);
    return img;
}

// One colour of a radial glow, `at` from 0 at its centre to 1 at its rim.
struct GlowStop {
    double at;
    QColor colour;
};

// The stops' colour at `t` (0 to 1), blended between its two neighbours in
// premultiplied components.
QRgb GlowColour(std::initializer_list<GlowStop> stops, double t) {
    const GlowStop* below = stops.begin();
    for (const GlowStop* s = stops.begin(); s != stops.end(); ++s)
        if (s->at <= t) below = s;
    const GlowStop* above = below + 1 == stops.end() ? below : below + 1;
    const double span = above->at - below->at;
    const double f = span > 0 ? std::clamp((t - below->at) / span, 0.0, 1.0) : 0.0;
    auto mix = [f](double a, double b) { return static_cast<int>(std::lround(a + (b - a) * f)); };
    const QColor& a = below->colour;
    const QColor& b = above->colour;
    const double aa = a.alphaF(), ba = b.alphaF();
    return qRgba(mix(a.red() * aa, b.red() * ba), mix(a.green() * aa, b.green() * ba),
                 mix(a.blue() * aa, b.blue() * ba), mix(a.alpha(), b.alpha()));
}

// How much of each pixel of a picture `width` x `height` pixels, placed at
// (`left`, `top`) in the painter's device pixels, `shape` covers (0 to
// 255), as Qt rasterises it in one solid colour.
QImage Coverage(const QPainterPath& shape, int scale, int left, int top, int width, int height) {
    QImage mask(width, height, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-left, -top);
    p.scale(scale, scale);
    p.fillPath(shape, Qt::white);
    return mask;
}

// `part` (0 to 255) of a premultiplied colour.
QRgb PartOf(QRgb c, int part) {
    auto of = [part](int v) { return (v * part + 127) / 255; };
    return qRgba(of(qRed(c)), of(qGreen(c)), of(qBlue(c)), of(qAlpha(c)));
}

// Fills `shape` with a radial gradient about `centre`, out to `radius`,
// and strokes its edge `outlineWidth` wide in `outline` if that is given.
// The colours, and the blends of the soft edges, are worked out here pixel
// by pixel instead of by Qt, whose radial gradients and blends of partly
// covered pixels come out a little differently from one processor's vector
// instructions to another's. Qt only rasterises the shapes in solid white,
// and draws the finished layer over the picture pixel for pixel.
void FillWithGlow(QPainter& p, const QPainterPath& shape, QPointF centre, double radius,
                  std::initializer_list<GlowStop> stops, QColor outline = Qt::transparent,
                  double outlineWidth = 0) {
    const int scale = ScaleOf(p);
    const QRectF box =
        shape.boundingRect().adjusted(-outlineWidth, -outlineWidth, outlineWidth, outlineWidth);
    const int left = static_cast<int>(std::floor(box.left() * scale)) - 1;
    const int top = static_cast<int>(std::floor(box.top() * scale)) - 1;
    const int width = static_cast<int>(std::ceil(box.right() * scale)) + 1 - left;
    const int height = static_cast<int>(std::ceil(box.bottom() * scale)) + 1 - top;
    QImage layer = Coverage(shape, scale, left, top, width, height);
    QPainterPathStroker stroker;
    stroker.setWidth(outlineWidth);
    const QImage edge = Coverage(outlineWidth > 0 ? stroker.createStroke(shape) : QPainterPath(),
                                 scale, left, top, width, height);
    const QRgb edgeColour = qPremultiply(outline.rgba());
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        const auto* edgeLine = reinterpret_cast<const QRgb*>(edge.constScanLine(y));
        const double dy = (top + y + 0.5) / scale - centre.y();
        for (int x = 0; x < width; ++x) {
            QRgb fill = 0;
            if (const int cover = qAlpha(line[x])) {
                const double dx = (left + x + 0.5) / scale - centre.x();
                const double t = std::min(1.0, std::sqrt(dx * dx + dy * dy) / radius);
                fill = PartOf(GlowColour(stops, t), cover);
            }
            const QRgb over = PartOf(edgeColour, qAlpha(edgeLine[x]));
            const QRgb under = PartOf(fill, 255 - qAlpha(over));
            line[x] = qRgba(qRed(over) + qRed(under), qGreen(over) + qGreen(under),
                            qBlue(over) + qBlue(under), qAlpha(over) + qAlpha(under));
        }
    }
    layer.setDevicePixelRatio(scale);
    p.drawImage(QPointF(static_cast<double>(left) / scale, static_cast<double>(top) / scale),
                layer);
}

QFont Font(int pixels, bool bold, bool italic = false,
           const QString& family = QStringLiteral("Liberation Sans")) {
    QFont f = InstalledFont(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The outlines of `text` in `font` within `box`, placed as drawText places
// them (its alignment flags and Qt::TextWordWrap). The pictures are filled
// from the font's outlines: glyphs drawn by the font engine follow the build
// machine's font settings (anti-aliasing, sub-pixel order, hinting), which
// would make the pictures differ from one machine to the next.
QPainterPath TextOutlines(const QFont& font, const QRectF& box, int flags, QString text) {
    // A line break of the text breaks the line there.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option(Qt::Alignment(flags & Qt::AlignHorizontal_Mask));
    // A word longer than a whole line is broken where it reaches the end.
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                  : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    double top = box.top();
    if (flags & Qt::AlignVCenter) top += (box.height() - height) / 2;
    if (flags & Qt::AlignBottom) top += box.height() - height;
    QPainterPath path;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        path.addText(box.left() + line.naturalTextRect().left(), top + line.y() + line.ascent(),
                     font,
                     text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator));
    }
    return path;
}

// How a text is set: its size and the smallest it may shrink to where a
// long translation does not fit at it, its weight, and the flags of
// TextOutlines.
struct TextStyle {
    int pixels, smallest;
    bool bold;
    int flags;
};

// The outlines of `english`'s text in the words' font at the largest size
// of the style whose ink lies inside `area`, or at its smallest; where it
// went is told to the wording. `echo` is the offset of a second copy drawn
// with it (a light edge under the words), whose ink counts too.
QPainterPath FittedText(const Wording& words, const QRectF& area, const TextStyle& style,
                        const char* english, QPointF echo = QPointF()) {
    const QString text = words.text(english);
    QPainterPath path;
    QRectF ink;
    bool fits = false;
    for (int pixels = style.pixels; pixels >= style.smallest && !fits; --pixels) {
        path = TextOutlines(Font(pixels, style.bold, false, words.fontFamily), area, style.flags,
                            text);
        ink = path.boundingRect() | path.boundingRect().translated(echo);
        fits = area.contains(ink);
    }
    if (words.placed) words.placed->push_back({text, area, ink, fits});
    return path;
}

// Fills outlines in a colour, unless the words are left out.
void FillText(QPainter& p, const Wording& words, const QPainterPath& path, QColor colour,
              QPointF offset = QPointF()) {
    if (!words.drawText) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawPath(path.translated(offset));
    p.restore();
}

// A four-pointed glint: a thin bright cross fading out from its centre.
void Sparkle(QPainter& p, QPointF at, double radius, double alpha = 1.0) {
    QPainterPath star;
    const double w = radius * 0.18;
    star.moveTo(at.x(), at.y() - radius);
    star.quadTo(at.x() + w, at.y() - w, at.x() + radius, at.y());
    star.quadTo(at.x() + w, at.y() + w, at.x(), at.y() + radius);
    star.quadTo(at.x() - w, at.y() + w, at.x() - radius, at.y());
    star.quadTo(at.x() - w, at.y() - w, at.x(), at.y() - radius);
    FillWithGlow(p, star, at, radius,
                 {{0.0, QColor(255, 255, 255, static_cast<int>(255 * alpha))},
                  {0.5, QColor(255, 250, 210, static_cast<int>(170 * alpha))},
                  {1.0, QColor(255, 240, 180, 0)}});
}

// Text with a soft dark halo and a vertical colour ramp.
void GlowText(QPainter& p, QPointF baseline, const QString& text, const QFont& font, QColor top,
              QColor bottom, QColor halo) {
    QPainterPath path;
    path.addText(baseline, font, text);
    p.setBrush(Qt::NoBrush);
    for (int w = 9; w >= 3; w -= 2) {
        QColor c = halo;
        c.setAlpha(40);
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    const QRectF box = path.boundingRect();
    QLinearGradient ramp(box.topLeft(), box.bottomLeft());
    ramp.setColorAt(0, top);
    ramp.setColorAt(1, bottom);
    p.setPen(QPen(halo.darker(160), 1.5));
    p.setBrush(ramp);
    p.drawPath(path);
}

} // namespace

QString PictureFontFamily(const std::string& language) {
    if (language == "ja") return QStringLiteral("IPAPGothic");
    if (language == "zh_CN") return QStringLiteral("WenQuanYi Micro Hei");
    return QStringLiteral("Liberation Sans");
}

const char* const LearnToPlayCaption = QT_TRANSLATE_NOOP("Pictures", "Learn to Play");
const char* const StartCaption = QT_TRANSLATE_NOOP("Pictures", "Start");

// ---- start window -------------------------------------------------------

QImage MakeWelcome(int scale, const Wording& words) {
    QImage img = Picture(512, 300, scale, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 64));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // A soft lighter pool behind the title, kept clear of the option buttons.
    QPainterPath poolArea;
    poolArea.addRect(0, 0, 300, 300);
    FillWithGlow(p, poolArea, QPointF(140, 130), 150,
                 {{0, QColor(30, 40, 130)}, {1, QColor(0, 0, 64)}});

    // Gems tumbling down the left side, each a little further turned, clear
    // of the Learn to Play button over the picture's bottom edge (from 264
    // across, 272 down).
    struct Fall {
        int kind, size;
        double x, y, angle;
    };
    const Fall falls[] = {{0, 46, 12, 146, 0.25},   {3, 46, 122, 150, -0.3},
                          {5, 44, 234, 146, 0.35},  {2, 44, 66, 198, -0.2},
                          {7, 44, 178, 196, 0.3},   {1, 40, 18, 248, 0.4},
                          {4, 42, 122, 246, -0.35}, {6, 42, 214, 246, 0.2}};
    for (const Fall& f : falls) {
        // A faint trail above each gem.
        QLinearGradient trail(QPointF(f.x, f.y - 40), QPointF(f.x, f.y + f.size / 2.0));
        trail.setColorAt(0, QColor(120, 160, 255, 0));
        trail.setColorAt(1, QColor(120, 160, 255, 60));
        p.fillRect(QRectF(f.x + f.size * 0.35, f.y - 40, f.size * 0.3, 40 + f.size / 2.0), trail);
        DrawGem(p, QPointF(f.x, f.y), f.kind, f.size, f.angle);
    }
    const QPointF glints[] = {{40, 40}, {250, 30}, {286, 128}, {18, 132}, {116, 196}, {226, 190}};
    const double sizes[] = {9, 7, 8, 6, 7, 9};
    for (int i = 0; i < 6; ++i) Sparkle(p, glints[i], sizes[i]);

    GlowText(p, QPointF(16, 118), "Sparkfall", Font(62, true, true), QColor(255, 246, 180),
             QColor(255, 140, 20), QColor(255, 120, 0));
    Sparkle(p, QPointF(263, 74), 12);

    // The mode list: heading, then each name level with its option button,
    // out to the picture's right edge.
    const QPainterPath heading = FittedText(words, QRectF(300, 14, 206, 30),
                                            {19, 13, true, Qt::AlignLeft | Qt::AlignVCenter},
                                            QT_TRANSLATE_NOOP("Pictures", "Select a game mode"));
    FillText(p, words, heading, QColor(210, 225, 255));
    const struct {
        const char* name;
        int top, height;
    } modes[] = {{QT_TRANSLATE_NOOP("Pictures", "Normal"), 56, 25},
                 {QT_TRANSLATE_NOOP("Pictures", "Frantic"), 88, 25},
                 {QT_TRANSLATE_NOOP("Pictures", "Marathon"), 120, 29},
                 {QT_TRANSLATE_NOOP("Pictures", "Relaxed"), 160, 25}};
    for (const auto& m : modes)
        FillText(p, words,
                 FittedText(words, QRectF(343, m.top, 165, m.height),
                            {20, 14, true, Qt::AlignLeft | Qt::AlignVCenter}, m.name),
                 QColor(236, 40, 40));
    return img;
}

QImage MakeButton(const char* caption, QSize size, int scale, const Wording& words) {
    const double w = size.width(), h = size.height();
    QImage img = Picture(size.width(), size.height(), scale, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 64));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, h);
    face.setColorAt(0.0, QColor(150, 245, 140));
    face.setColorAt(0.45, QColor(60, 200, 70));
    face.setColorAt(1.0, QColor(20, 120, 35));
    p.setPen(QPen(QColor(10, 70, 20), 1));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
    // A gloss along the top half.
    QLinearGradient gloss(0, 1, 0, h / 2 - 1);
    gloss.setColorAt(0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(3, 1.5, w - 6, h / 2 - 2), 3, 3);
    // The caption, dark with a light edge under it, clear of the rounded
    // corners.
    const QPainterPath text = FittedText(words, QRectF(7, 2, w - 14, h - 4),
                                         {14, 9, true, Qt::AlignCenter}, caption, QPointF(0, 1));
    FillText(p, words, text, QColor(200, 255, 200), QPointF(0, 1));
    FillText(p, words, text, QColor(0, 50, 10));
    return img;
}

// ---- how to play --------------------------------------------------------

namespace {

constexpr int Cell = 44;

// A small board of pieces; kinds index the rows of `grid`.
void DrawGrid(QPainter& p, QPoint at, const std::vector<std::vector<int>>& grid) {
    for (size_t r = 0; r < grid.size(); ++r)
        for (size_t c = 0; c < grid[r].size(); ++c) {
            const QRect square(at.x() + static_cast<int>(c) * Cell,
                               at.y() + static_cast<int>(r) * Cell, Cell, Cell);
            p.fillRect(square, ((r + c) % 2) ? QColor(16, 40, 22) : QColor(22, 52, 30));
            DrawGem(p, square.topLeft() + QPoint(2, 2), grid[r][c], Cell - 4);
        }
}

void Frame(QPainter& p, QRect r) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 240, 120), 2.5));
    p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 5, 5);
}

void DoubleArrow(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(QColor(255, 255, 255), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    const double head = 7;
    auto tip = [&](QPointF at, double dir) {
        QPolygonF t;
        t << at << QPointF(at.x() - dir * head, at.y() - head * 0.8)
          << QPointF(at.x() - dir * head, at.y() + head * 0.8);
        p.drawPolygon(t);
    };
    tip(b, 1);
    tip(a, -1);
}

void Caption(QPainter& p, const Wording& words, QRect box, const char* english) {
    FillText(p, words,
             FittedText(words, box,
                        {15, 11, false, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap},
                        english),
             QColor(110, 235, 120));
}

} // namespace

QImage MakeLearn(int scale, const Wording& words) {
    QImage img = Picture(512, 512, scale, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, 512);
    ground.setColorAt(0, QColor(6, 26, 12));
    ground.setColorAt(1, QColor(2, 12, 5));
    p.fillRect(img.rect(), ground);

    FillText(p, words,
             FittedText(words, QRectF(8, 12, 496, 36), {24, 17, true, Qt::AlignCenter},
                        QT_TRANSLATE_NOOP("Pictures", "The object is to match 3 of a kind")),
             QColor(90, 240, 100));
    for (int i = 0; i < 3; ++i) DrawGem(p, QPoint(256 - 84 + 56 * i, 54), 2, 52);
    Sparkle(p, QPointF(256 + 84 + 12, 60), 9);

    p.fillRect(QRect(24, 120, 464, 1), QColor(170, 230, 170));

    // Three panels: a swap to look for, the two clicks, the result.
    const int top = 146, width = 160, left[] = {8, 176, 344};
    for (int x : left) {
        p.setPen(QPen(QColor(40, 96, 52), 1));
        p.setBrush(QColor(8, 32, 14));
        p.drawRoundedRect(QRectF(x + 0.5, 132.5, width - 1, 336), 8, 8);
    }
    const int A = 0, B = 5, C = 1, D = 4, E = 3, F = 7, H = 6;
    DrawGrid(p, QPoint(left[0] + 14, top + 22), {{E, F, E}, {H, E, C}});
    DrawGrid(p, QPoint(left[1] + 14, top), {{B, A, D}, {A, C, B}, {D, A, C}});
    Frame(p, QRect(left[1] + 14, top + Cell, Cell, Cell));
    Frame(p, QRect(left[1] + 14 + Cell, top + Cell, Cell, Cell));
    DoubleArrow(p, QPointF(left[1] + 14 + Cell * 0.62, top + Cell * 1.5),
                QPointF(left[1] + 14 + Cell * 1.38, top + Cell * 1.5));
    DrawGrid(p, QPoint(left[2] + 14, top), {{B, A, D}, {C, A, B}, {D, A, C}});
    Frame(p, QRect(left[2] + 14 + Cell, top, Cell, 3 * Cell));
    Sparkle(p, QPointF(left[2] + 14 + Cell * 2.0, top + 4), 10);

    // Each text under its grid, inside its panel (which ends at 468).
    const int textTop = top + 3 * Cell + 18, textHeight = 468 - 6 - textTop;
    Caption(p, words, QRect(left[0] + 6, textTop, width - 12, textHeight),
            QT_TRANSLATE_NOOP("Pictures", "Look for two pieces to exchange to match 3 in a "
                                          "row:\nup, down, right, left"));
    Caption(p, words, QRect(left[1] + 6, textTop, width - 12, textHeight),
            QT_TRANSLATE_NOOP("Pictures",
                              "Click on one of the two pieces, then click on the other.  You may "
                              "hold the button and drag the pointer to the other piece, also."));
    Caption(p, words, QRect(left[2] + 6, textTop, width - 12, textHeight),
            QT_TRANSLATE_NOOP("Pictures", "The pieces change places and you score points!"));
    return img;
}

// ---- about logo and icon ------------------------------------------------

namespace {

// A rounded dark-blue badge with a soft light in its upper part.
void Badge(QPainter& p, double size) {
    const double inset = std::max(0.5, size / 64.0);
    QPainterPath badge;
    badge.addRoundedRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset), size * 0.2,
                         size * 0.2);
    FillWithGlow(p, badge, QPointF(size * 0.45, size * 0.35), size * 0.75,
                 {{0, QColor(40, 60, 170)}, {1, QColor(6, 8, 48)}}, QColor(120, 150, 255),
                 std::max(1.0, size / 48.0));
}

} // namespace

QImage MakeAboutLogo(int scale) {
    QImage img = Picture(128, 128, scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Badge(p, 128);
    DrawGem(p, QPoint(6, 40), 2, 56, 0.5);
    DrawGem(p, QPoint(66, 40), 1, 56, -0.5);
    DrawGem(p, QPoint(26, 16), 0, 78);
    Sparkle(p, QPointF(92, 26), 13);
    Sparkle(p, QPointF(30, 100), 8);
    return img;
}

QImage MakeIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Badge(p, size);
    const int gem = static_cast<int>(std::lround(size * 0.86));
    p.drawImage(QPoint((size - gem) / 2, (size - gem) / 2), Gem(0, gem));
    if (size >= 32) Sparkle(p, QPointF(size * 0.72, size * 0.26), size * 0.14);
    return img;
}

} // namespace assets

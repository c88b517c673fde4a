// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/KeptGame.h"

#include "core/BoardSetup.h"
#include "core/Frame.h"
#include "core/GameState.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Saves a game as text and brings it back. KeepGame copies the state into a KeptGame, and
// KeptGameText writes that as "key value" lines closed by a checksum line. ReadKeptGame goes the
// other way: it tests size and checksum, parses the lines, writes them again to compare, and asks
// GameProblem whether play could have reached such a state. GoOnWith then puts the values into the
// live state without testing them again, so it must get only a game that KeepGame made or
// ReadKeptGame accepted. Callers ask GameCanBeKept before keeping a game.
constexpr const char* Header = "sparkfall kept game";
// ReadKeptGame spells this number out in the text it looks for when it picks its refusal, so the
// two must change together.
constexpr int Version = 1;

double Now() {
    return Svc.Clock ? Svc.Clock->Seconds() : 0.0;
}

// Time stamps are kept as ages. A stamp ahead of the clock gives 0 and an old one stops at the
// limit, so the result stays in the range ClockProblem accepts.
double Age(double since) {
    return std::clamp(Now() - since, 0.0, KeptAgeLimit);
}

platform::StreamPosition PositionOf(const platform::IRandom* stream) {
    return stream ? stream->Position() : platform::StreamPosition{};
}

// ---- the text ---------------------------------------------------------------

uint32_t Crc32(const std::string& bytes) {
    // The table of the reflected CRC-32 is built once, on the first call. Each entry is the effect
    // of one byte value, so the loop below takes a whole byte per step instead of eight single
    // bits.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    // Longer output would be cut at 255 characters; the callers format single short lines or one
    // cell.
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// A number as "%.<digits>g" writes it in the C locale, whatever the
// player's locale (printf would write a decimal comma under many).
std::string RealText(double value, int digits) {
    char buffer[64];
    // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits)
            .ptr;
    return std::string(buffer, end);
}

// These words are part of the text format, and ReadValues compares against "next-board".
const char* StageName(KeptGame::Stage stage) {
    return stage == KeptGame::Stage::Settled ? "settled" : "next-board";
}

// Kinds as one digit a cell and gem numbers as two hex digits, row by row.
std::string BoardLines(const KeptGame& k) {
    std::string kinds = "kinds ", gems = "gems ";
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // One digit is enough only while kinds stay below 10. For gem 10 at x = 2, y = 1 the
            // cell is number 8 * 1 + 2 = 10, so its "0a" stands at characters 20 and 21 of the
            // gems value.
            kinds += static_cast<char>('0' + k.kinds[x][y]);
            gems += Format("%02x", static_cast<unsigned>(k.gems[x][y]));
        }
    return kinds + "\n" + gems + "\n";
}

// Fixes the order and exact form of every line. ReadValues asks for the keys in this same order
// and ReadKeptGame compares its input with this output, so a change here needs the matching change
// there.
std::string Body(const KeptGame& k) {
    std::string t = std::string(Header) + "\n" + Format("version %d\n", Version);
    t += Format("mode %d\n", k.mode);
    t += Format("stage %s\n", StageName(k.stage));
    if (k.stage == KeptGame::Stage::Settled) t += BoardLines(k);
    // 17 significant digits bring any double back exactly, and 9 do so for a float. With fewer, a
    // value could change on its way through the text.
    t += "score " + RealText(k.score, 17) + "\n";
    t += Format("level %d\n", k.level);
    t += Format("matches %d\n", k.matchesMade);
    t += "clock " + RealText(static_cast<double>(k.clock), 9) + "\n";
    t += "cap " + RealText(static_cast<double>(k.clockMax), 9) + "\n";
    t += Format("running %d\n", k.clockRunning ? 1 : 0);
    t += "bonus " + RealText(static_cast<double>(k.timeBonus), 9) + "\n";
    t += "since-step " + RealText(k.sinceClockStep, 17) + "\n";
    t += "since-beep " + RealText(k.sinceBeep, 17) + "\n";
    t += Format("paused %d\n", k.paused ? 1 : 0);
    t += Format("game-stream %" PRIu64 " %" PRIu64 "\n", k.gameStream.seed, k.gameStream.drawn);
    t += Format("cosmetic-stream %" PRIu64 " %" PRIu64 "\n", k.cosmeticStream.seed,
                k.cosmeticStream.drawn);
    return t;
}

// Splits "key value\n" lines; nothing when a line is unterminated.
std::optional<std::vector<std::pair<std::string, std::string>>> Lines(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) return std::nullopt;
        const std::string line = text.substr(start, end - start);
        // Only the first space splits, so the header line becomes the key "sparkfall" with the
        // value "kept game". A line without a space is all key, with an empty value.
        const size_t space = line.find(' ');
        lines.emplace_back(line.substr(0, space),
                           space == std::string::npos ? "" : line.substr(space + 1));
        start = end + 1;
    }
    return lines;
}

// Reads the values in the order Body writes them; the caller compares the
// text written again from them with the text read, so a value need only be
// read here, never checked for its form.
class ValueReader {
  public:
    explicit ValueReader(std::vector<std::pair<std::string, std::string>> lines)
        : lines_(std::move(lines)) {}

    // Moves on only when the next line has the wanted key, so a missing, extra or misplaced line
    // makes the read fail. The pointer stays good as long as the reader lives.
    const std::string* Next(const char* key) {
        if (next_ >= lines_.size() || lines_[next_].first != key) return nullptr;
        return &lines_[next_++].second;
    }
    bool Long(const char* key, long long* value) {
        const std::string* v = Next(key);
        // 20 characters hold any 64-bit number with its sign. Text that is no number reads as 0
        // and then fails the comparison with the text written again.
        if (!v || v->empty() || v->size() > 20) return false;
        *value = std::strtoll(v->c_str(), nullptr, 10);
        return true;
    }
    bool Real(const char* key, double* value) {
        const std::string* v = Next(key);
        if (!v || v->empty() || v->size() > 40) return false;
        // The C locale's form, whatever the player's (strtod would stop at
        // the point under a locale with a decimal comma).
        *value = 0;
        // On failure from_chars leaves the value alone, which is why it is set to 0 first.
        std::from_chars(v->data(), v->data() + v->size(), *value);
        return true;
    }
    bool Stream(const char* key, platform::StreamPosition* at) {
        const std::string* v = Next(key);
        // Two unsigned 64-bit numbers of up to 20 digits and the space between them make 41
        // characters.
        if (!v || v->size() > 41) return false;
        char* end = nullptr;
        at->seed = std::strtoull(v->c_str(), &end, 10);
        // Goes on where the first number ended; strtoull skips the space itself.
        at->drawn = std::strtoull(end, nullptr, 10);
        return true;
    }
    bool AtEnd() const { return next_ == lines_.size(); }

  private:
    std::vector<std::pair<std::string, std::string>> lines_;
    size_t next_ = 0;
};

bool ReadBoard(ValueReader& r, KeptGame* k) {
    const std::string* kinds = r.Next("kinds");
    const std::string* gems = r.Next("gems");
    // The sizes must be right before the loop, which indexes both strings without a further test.
    if (!kinds || !gems || kinds->size() != 64 || gems->size() != 128) return false;
    for (int i = 0; i < 64; ++i) {
        const int x = i % 8, y = i / 8;
        // Any character survives being written again here, so a kind out of range is left for
        // BoardProblem to refuse: ':' becomes 10, for instance.
        k->kinds[x][y] = static_cast<int16_t>((*kinds)[static_cast<size_t>(i)] - '0');
        // Letters that are not hex read as 0 and capitals come back as small ones, so either form
        // differs when it is written again.
        k->gems[x][y] = static_cast<int16_t>(
            std::strtol(gems->substr(static_cast<size_t>(2 * i), 2).c_str(), nullptr, 16));
    }
    return true;
}

bool ReadValues(ValueReader& r, KeptGame* k) {
    long long mode = 0, level = 0, matches = 0, running = 0, paused = 0, version = 0;
    double clock = 0, cap = 0, bonus = 0;
    const std::string* header = r.Next("sparkfall");
    if (!header || *header != "kept game") return false;
    if (!r.Long("version", &version) || version != Version) return false;
    if (!r.Long("mode", &mode)) return false;
    const std::string* stage = r.Next("stage");
    if (!stage) return false;
    // Any other word counts as settled here, and is refused later because Body writes "settled" in
    // its place.
    k->stage = *stage == "next-board" ? KeptGame::Stage::NextBoard : KeptGame::Stage::Settled;
    if (k->stage == KeptGame::Stage::Settled && !ReadBoard(r, k)) return false;
    // Stops at the first line that does not fit. AtEnd comes last, so that lines after the known
    // ones are refused too.
    const bool ok = r.Real("score", &k->score) && r.Long("level", &level) &&
                    r.Long("matches", &matches) && r.Real("clock", &clock) && r.Real("cap", &cap) &&
                    r.Long("running", &running) && r.Real("bonus", &bonus) &&
                    r.Real("since-step", &k->sinceClockStep) &&
                    r.Real("since-beep", &k->sinceBeep) && r.Long("paused", &paused) &&
                    r.Stream("game-stream", &k->gameStream) &&
                    r.Stream("cosmetic-stream", &k->cosmeticStream) && r.AtEnd();
    if (!ok) return false;
    // Out-of-range numbers are caught by the comparison with the text
    // written again, which they would not survive.
    k->mode = static_cast<int32_t>(std::clamp(mode, -1LL, 4LL));
    // The clamp keeps the narrowing from wrapping round to a plausible level. 65541 would wrap to
    // 5; clamped, it becomes 32767, which no longer matches the text.
    k->level = static_cast<int16_t>(std::clamp(level, -1LL, 32767LL));
    k->matchesMade = static_cast<int16_t>(std::clamp(matches, -1LL, 32767LL));
    k->clock = static_cast<float>(clock);
    k->clockMax = static_cast<float>(cap);
    k->timeBonus = static_cast<float>(bonus);
    // A value such as 7 counts as true but is written again as 1, and so is refused.
    k->clockRunning = running != 0;
    k->paused = paused != 0;
    return true;
}

// ---- what a game can be -----------------------------------------------------

bool RunAt(const int16_t kinds[8][8], int x, int y) {
    const int16_t t = kinds[x][y];
    // Cells off the board never match, which ends the counting loops at the edges.
    auto at = [&](int cx, int cy) {
        return cx >= 0 && cx < 8 && cy >= 0 && cy < 8 && kinds[cx][cy] == t;
    };
    // Both counts start with the cell itself and grow until the first different gem. In the middle
    // of three alike in a row, across is 1 + 1 + 1 = 3.
    int across = 1, down = 1;
    for (int d = 1; at(x - d, y); ++d) ++across;
    for (int d = 1; at(x + d, y); ++d) ++across;
    for (int d = 1; at(x, y - d); ++d) ++down;
    for (int d = 1; at(x, y + d); ++d) ++down;
    return across >= 3 || down >= 3;
}

bool AnyRun(const int16_t kinds[8][8]) {
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (RunAt(kinds, x, y)) return true;
    return false;
}

// Tries every swap of two neighbours on a copy of the board. It relies on a board without runs,
// since a run already there could pass for the result of a swap; BoardProblem therefore calls
// AnyRun first.
bool AnyMove(const KeptGame& k) {
    int16_t kinds[8][8];
    std::memcpy(kinds, k.kinds, sizeof kinds);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                // Looking only right and down meets each pair of neighbours once.
                const int nx = x + dx, ny = y + dy;
                if (nx > 7 || ny > 7) continue;
                std::swap(kinds[x][y], kinds[nx][ny]);
                // The swap can complete a run at either of its two cells, so both are tested.
                const bool run = RunAt(kinds, x, y) || RunAt(kinds, nx, ny);
                // Undone before the result is used, so that the next pair starts from the true
                // board.
                std::swap(kinds[x][y], kinds[nx][ny]);
                if (run) return true;
            }
    return false;
}

std::string BoardProblem(const KeptGame& k) {
    const int16_t types = GemTypesForLevel(k.level);
    bool seen[64] = {};
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            if (k.kinds[x][y] < 0 || k.kinds[x][y] >= types)
                return "a gem kind outside the level's";
            const int16_t gem = k.gems[x][y];
            // The range test must come before the lookup in seen. With 64 cells and no number
            // twice, every gem record is used exactly once, which PutBoardAtRest needs to fill
            // them all.
            if (gem < 0 || gem > 63 || seen[gem]) return "a gem number twice or out of range";
            seen[gem] = true;
        }
    if (AnyRun(k.kinds)) return "a board at rest with a run of three";
    if (!AnyMove(k)) return "a board without a move";
    return "";
}

bool Within(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
}

// Returns an empty string when the clock values fit the mode and stage, else the words that follow
// "it holds" in the refusal.
std::string ClockProblem(const KeptGame& k) {
    const bool timed = k.mode != ModeRelaxed;
    const double cap = k.clockMax;
    // Frantic starts a board at 10 s, and a clear sets the cap to 10 - 0.3 x level, at least 5:
    // 9.7 at level 1, and 5 at level 17, where the formula gives 4.9. Relaxed never runs its clock
    // but still gets the 50 s cap.
    const bool capFits = k.mode == ModeNormal     ? cap == 50.0
                         : k.mode == ModeMarathon ? cap == 180.0
                         : k.mode == ModeFrantic  ? Within(cap, 5.0, 10.0)
                                                  : cap == 50.0;
    if (!capFits) return "a clock cap the mode never has";
    // A clear may lift the clock above its cap until the next tick; Relaxed
    // leaves the clock of the game before as it was.
    if (!Within(k.clock, 0.0, timed ? cap + 64.0 : 250.0)) return "a negative or impossible clock";
    const bool settled = k.stage == KeptGame::Stage::Settled;
    // At rest a timed game must have a running clock with time left, because ClockTick ends the
    // board at 0. Between boards the clock must stand still.
    if (settled && timed && (!k.clockRunning || k.clock <= 0)) return "a stopped clock";
    if ((!timed || !settled) && k.clockRunning) return "a clock that cannot run";
    if (!Within(k.timeBonus, 0.0, 64.0)) return "an impossible time bonus";
    if (!Within(k.sinceClockStep, 0.0, KeptAgeLimit) || !Within(k.sinceBeep, 0.0, KeptAgeLimit))
        return "an impossible time stamp";
    return "";
}

// Goes from the simple values to those that depend on them: mode and level are known to be good
// before the win count, the board's kinds and the clock are judged by them.
std::string GameProblem(const KeptGame& k) {
    if (k.mode < ModeNormal || k.mode > ModeMarathon) return "an unknown mode";
    if (k.level < 1 || k.level > 999 || (k.mode == ModeMarathon && k.level != MarathonLevel))
        return "a level the mode never reaches";
    const bool levels = k.mode != ModeMarathon;
    // A level is won on reaching its count, so at level 3, with 2 * 3 + 15 = 21 clears to win, a
    // game in play has 0 to 20.
    if (k.matchesMade < 0 || (levels && k.matchesMade >= ClearsToWinLevel(k.level)) ||
        (k.stage == KeptGame::Stage::NextBoard && k.matchesMade != 0))
        return "an impossible count of matches";
    // The upper limit is 2 to the power 53, up to which a double holds every whole number exactly.
    if (!Within(k.score, 0.0, 9007199254740992.0) || k.score != std::floor(k.score))
        return "an impossible score";
    if (k.stage == KeptGame::Stage::NextBoard && !levels) return "a won level in Marathon";
    if (k.gameStream.drawn > KeptStreamLimit || k.cosmeticStream.drawn > KeptStreamLimit)
        return "a random stream drawn too far";
    // The next-board stage has no board in its text, so there is none to judge.
    if (k.stage == KeptGame::Stage::Settled) {
        const std::string board = BoardProblem(k);
        if (!board.empty()) return board;
    }
    return ClockProblem(k);
}

// ---- into the game ----------------------------------------------------------

void PutBoardAtRest(const KeptGame& k) {
    BoardPart& b = MutableBoard();
    b.MatchList.Clear();
    b.FallList.Clear();
    for (int16_t y = 0; y < 8; ++y)
        for (int16_t x = 0; x < 8; ++x) {
            const int16_t i = k.gems[x][y];
            Gem& g = b.Gems[i];
            // Clears what is left of an earlier movement, such as speed, shrink step and angle,
            // before the resting values go in.
            g = Gem{};
            g.GemID = i;
            g.GemType = k.kinds[x][y];
            g.SourceTop = static_cast<int16_t>(CellSize * g.GemType);
            g.XCoord = x;
            g.YCoord = y;
            // A gem at rest stands exactly on its square: column 5 gives pixel 320.
            g.XPos = static_cast<int16_t>(CellSize * x);
            g.YPos = static_cast<int16_t>(CellSize * y);
            // The cell points into the same Gems array and repeats the record's number and kind;
            // the copies must agree.
            b.Board[x][y] = BoardCell{&g, i, g.GemType};
        }
}

void PutClock(const KeptGame& k) {
    const double now = Now();
    ClockPart& c = MutableClock();
    // Also drops the frame hold and the looking-away flag, neither of which is kept.
    c = ClockPart{};
    c.Clock = k.clock;
    c.ClockMax = k.clockMax;
    c.ClockRunning = k.clockRunning;
    c.TimeBonus = k.timeBonus;
    // Turns the ages back into stamps on this run's clock. With now at 12.0 and an age of 0.04,
    // the last step lies at 11.96, so the next one is due as it would have been.
    c.LastClockTick = now - k.sinceClockStep;
    c.LastBeep = now - k.sinceBeep;
    c.Paused = k.paused;
    // While paused, ClockTick copies PauseClock over Clock, so a 0 left here would end the game's
    // time.
    c.PauseClock = k.clock;
}

void PutStreams(const KeptGame& k) {
    if (Svc.Random) Svc.Random->MoveTo(k.gameStream);
    if (Svc.Cosmetic) Svc.Cosmetic->MoveTo(k.cosmeticStream);
}

} // namespace

bool GameCanBeKept() {
    // Idle and Selected are the states with every gem at rest on its square. A won level can also
    // be kept from the shaking to the level-end screen, and this test relies on those states
    // standing together in the enum.
    const PlayState s = G.GameState;
    if (s == PlayState::Idle || s == PlayState::Selected) return true;
    return G.LevelComplete && s >= PlayState::Shaking && s <= PlayState::LevelEnd;
}

// Only reads the live state. It fills in the board for both stages, though Body leaves it out for
// the next board.
KeptGame KeepGame(KeptGame::Stage stage) {
    KeptGame k;
    k.stage = stage;
    k.mode = G.GameMode;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            k.kinds[x][y] = G.Board[x][y].GemType;
            k.gems[x][y] = G.Board[x][y].GemIndex;
        }
    k.score = G.Score;
    k.level = G.Level;
    k.matchesMade = G.MatchesMade;
    // The clock as the player sees it: held by the pause or while away.
    k.clock = G.Paused                          ? G.PauseClock
              : G.LookingAway && G.ClockRunning ? G.LookingAwayClock
                                                : G.Clock;
    // The last step may take the clock just below 0, which ClockProblem would refuse.
    k.clock = std::max(k.clock, 0.0f);
    k.clockMax = G.ClockMax;
    k.clockRunning = G.ClockRunning;
    k.timeBonus = G.TimeBonus;
    // The clock stands still from a won level to the next board, long enough
    // that its first tick starts it again from then: kept as old stamps.
    const bool stopped = stage == KeptGame::Stage::NextBoard;
    k.sinceClockStep = stopped ? KeptAgeLimit : Age(G.LastClockTick);
    k.sinceBeep = stopped ? KeptAgeLimit : Age(G.LastBeep);
    // Only the player's own pause is kept; looking away shows in the clock value alone.
    k.paused = G.Paused;
    k.gameStream = PositionOf(Svc.Random);
    k.cosmeticStream = PositionOf(Svc.Cosmetic);
    return k;
}

void GoOnWith(const KeptGame& k) {
    SetGameMode(k.mode);
    ScorePart& s = MutableScore();
    // Starts from default values, so the level-won and high-score flags of the game before do not
    // carry over.
    s = ScorePart{};
    s.Score = k.score;
    s.Level = k.level;
    s.MatchesMade = k.matchesMade;
    s.NumGemTypes = GemTypesForLevel(k.level);
    MutableInput().SelectCount = 0;
    MutableInput().MouseIsDown = false;
    MutableAnimation() = AnimationPart{};
    // Must come before NewBoard, which draws its gems from the game stream; otherwise another
    // board would appear.
    PutStreams(k);
    PutClock(k);
    if (k.stage == KeptGame::Stage::NextBoard) {
        NewBoard(); // draws the board the level-won click would have drawn
        RestartFrameLoop();
    } else {
        PutBoardAtRest(k);
        RestartFrameLoop();
        // RestartFrameLoop sets DropIn, so Idle has to be set after it, or the resting gems would
        // drop in again.
        MutablePlay().GameState = PlayState::Idle;
    }
    // No second of a running clock passes before the player is back.
    if (G.ClockRunning && !G.Paused) {
        MutableClock().Paused = true;
        // Set together with the flag, because ClockTick restores the clock from it at every tick
        // of the pause.
        MutableClock().PauseClock = G.Clock;
    }
}

std::string KeptGameText(const KeptGame& kept) {
    // The checksum covers everything before its own line, including the last line break.
    const std::string body = Body(kept);
    return body + Format("check %08x\n", Crc32(body));
}

// Writes to problem only when it refuses, so the pointer must be good and its text means something
// only with an empty result.
std::optional<KeptGame> ReadKeptGame(const std::string& text, std::string* problem) {
    auto refuse = [problem](const char* why) -> std::optional<KeptGame> {
        *problem = why;
        return std::nullopt;
    };
    if (text.size() > KeptGameCap) return refuse("it is too large");
    // Takes the last "check ", which must also begin a line, so the same letters inside a value do
    // not count.
    const size_t check = text.rfind("check ");
    if (check == std::string::npos || (check > 0 && text[check - 1] != '\n'))
        return refuse("it is cut short");
    const std::string body = text.substr(0, check);
    // Compares all the rest of the text, so anything after the checksum line is refused as well.
    if (text.compare(check, std::string::npos, Format("check %08x\n", Crc32(body))) != 0)
        return refuse("its checksum does not match");
    auto lines = Lines(body);
    if (!lines) return refuse("it is cut short");
    ValueReader reader(std::move(*lines));
    KeptGame kept;
    // Writing the values again catches every form Body would not produce: "level 007" reads as 7
    // and comes back as "level 7".
    if (!ReadValues(reader, &kept) || Body(kept) != body) {
        // Right checksum, wrong text: another version, or another hand.
        return refuse(body.rfind(std::string(Header) + "\nversion 1\n", 0) == 0
                          ? "it holds values of an unknown form"
                          : "it is of another version");
    }
    // Comes last because a text of perfect form can still describe a game that play never reaches,
    // such as a board without a move.
    const std::string impossible = GameProblem(kept);
    if (!impossible.empty()) {
        *problem = "it holds " + impossible;
        return std::nullopt;
    }
    return kept;
}

// Enemy pictures are composed for where the screens draw them: in battle
// each is drawn centred on its enemy's place (the slots' places of the
// battle screen), its name plate (192 x 34) from 48 pixels left of that
// place and 24 below it, the row of state icons in the 16 pixels above the
// plate, and the shadow picture centred on the same place; in the enemy
// book it is drawn centred at (565, 270) on the sheet panel, its name and
// level at the panel's top right and the kinds' names from y 358.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/system.h"
#include "archive/archive_fs.h"
#include "battle/draw_common.h"
#include "battle/encounter_tables.h"
#include "battle/unit.h"
#include "enemies/enemy_factory.h"
#include "platform/platform.h"
#include "tools/contentgen/enemy_pairs.h"
#include "tests/content/manifest_rows.h"
#include "tests/support/face_places.h"
#include "tools/contentgen/manifest.h"

namespace {

constexpr int kFirstEnemySlot = 12, kLastEnemySlot = 16, kBackRowFirst = 15;
// The plate and the icon row above it, from the enemy's place.
constexpr int kPlateLeft = -48, kPlateWidth = 192, kPlateTop = 24, kPlateHeight = 34, kIconRow = 16;
constexpr int kScreenW = 800, kScreenH = 600;

struct Box {
    int x0, y0, x1, y1;
    bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};
Box PlateAndIcons(int x, int y) {
    return {x + kPlateLeft, y + kPlateTop - kIconRow, x + kPlateLeft + kPlateWidth, y + kPlateTop + kPlateHeight};
}

// A picture's plain ink (alpha above a quarter), loaded from its archive.
struct Ink {
    explicit Ink(const std::string& utf8Path) {
        const int handle = LoadImage(Utf8ToSjis(utf8Path).c_str(), 0);
        EXPECT_GT(handle, 0) << utf8Path;
        if (handle <= 0) return;
        const uint32_t* px = GetImagePixels(handle, &w, &h);
        if (px != nullptr)
            for (int i = 0; i < w * h; ++i) ink.push_back((px[i] >> 24) > 64), alpha.push_back(int(px[i] >> 24));
        DeleteImage(handle);
    }
    bool At(int x, int y) const { return ink[size_t(y) * w + x]; }
    int w = 0, h = 0;
    std::vector<bool> ink;
    std::vector<int> alpha;
};

// The picture drawn centred on (cx, cy): its ink on the screen, the rows its
// ink spans there, and how much of it lies in a box, of all of it and of the
// upper two thirds of its rows.
struct Drawn {
    int total = 0, top = kScreenH, bottom = -1;
};
Drawn DrawnAt(const Ink& p, int cx, int cy) {
    Drawn d;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const int sx = cx - p.w / 2 + x, sy = cy - p.h / 2 + y;
            if (!p.At(x, y) || sx < 0 || sy < 0 || sx >= kScreenW || sy >= kScreenH) continue;
            ++d.total, d.top = std::min(d.top, sy), d.bottom = std::max(d.bottom, sy);
        }
    return d;
}
struct Covered {
    int all = 0, upper = 0;
};
Covered CoveredBy(const Ink& p, int cx, int cy, const Drawn& d, const Box& b, double upperShare) {
    Covered c;
    const int upperEnd = d.top + int((d.bottom - d.top + 1) * upperShare);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const int sx = cx - p.w / 2 + x, sy = cy - p.h / 2 + y;
            if (!p.At(x, y) || sx < 0 || sy < 0 || sx >= kScreenW || sy >= kScreenH || !b.Holds(sx, sy)) continue;
            ++c.all, c.upper += sy < upperEnd;
        }
    return c;
}

std::vector<contentgen::AssetRow> EnemyPictureRows() {
    auto rows = content_test::ManifestRows();
    std::vector<contentgen::AssetRow> out;
    for (auto& r : rows)
        if (r.path.find("/Enemy/") != std::string::npos && (r.style == "enemy" || r.style == "portrait_l"))
            out.push_back(std::move(r));
    return out;
}

class EnemyPlates : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SetArchiveKeyString(ARCHIVE_KEY_STRING);
        InitArchiveFileSystem();
    }
    static void TearDownTestSuite() { TermArchiveFileSystem(); }
};

TEST_F(EnemyPlates, EveryFigureStandsAboveItsPlateInEverySlot) {
    // At most 8 % of what the screen shows of a picture lies behind its
    // plate and icon row, none of it of the upper two thirds of the
    // figure, and the figure's foot reaches at most a few pixels below the
    // plate's top line.
    constexpr double kMostHidden = 0.08;
    constexpr int kFeetBelow = 3;
    int checked = 0, worstPermille = 0;
    std::string worst;
    for (const auto& r : EnemyPictureRows()) {
        const Ink p(r.path);
        if (p.ink.empty()) continue;
        ++checked;
        for (int slot = kFirstEnemySlot; slot <= kLastEnemySlot; ++slot) {
            const int x = battle_draw::EnemyX(slot), y = battle_draw::EnemyY(slot);
            const Drawn d = DrawnAt(p, x, y);
            if (d.total == 0) continue;
            const Covered c = CoveredBy(p, x, y, d, PlateAndIcons(x, y), 2.0 / 3);
            SCOPED_TRACE(testing::Message() << r.path << " in slot " << slot);
            EXPECT_LE(c.all, kMostHidden * d.total) << c.all << " of " << d.total << " ink pixels behind the plate";
            EXPECT_EQ(c.upper, 0) << "of the figure's upper two thirds behind the plate";
            EXPECT_LE(d.bottom, y + kPlateTop + kFeetBelow);
            if (c.all * 1000 / d.total > worstPermille) worstPermille = c.all * 1000 / d.total, worst = r.path;
        }
    }
    EXPECT_GE(checked, 640);
    std::printf("most hidden: %d permille of %s\n", worstPermille, worst.c_str());
}

TEST_F(EnemyPlates, TheShadowLiesUnderTheFeet) {
    // The shadow picture, drawn at full size on the enemy's place, is
    // darkest in the rows just above the plate's top line, where the
    // figures stand.
    const Ink shadow("img1/Battle/EnemyShadow.png");
    ASSERT_FALSE(shadow.alpha.empty());
    int darkestRow = 0, darkest = -1;
    for (int y = 0; y < shadow.h; ++y) {
        int sum = 0;
        for (int x = 0; x < shadow.w; ++x) sum += shadow.alpha[size_t(y) * shadow.w + x];
        if (sum > darkest) darkest = sum, darkestRow = y;
    }
    const int below = darkestRow - shadow.h / 2;
    EXPECT_GE(below, kPlateTop - 8);
    EXPECT_LE(below, kPlateTop);
    // It begins at most 30 rows above the plate's line: it lies on the
    // ground about the feet, not behind the middle of a body.
    int firstRow = shadow.h;
    for (int y = 0; y < shadow.h && firstRow == shadow.h; ++y)
        for (int x = 0; x < shadow.w; ++x)
            if (shadow.alpha[size_t(y) * shadow.w + x] > 16) firstRow = y;
    EXPECT_GE(firstRow - shadow.h / 2, kPlateTop - 30);
}

// The width the enemy book's font gives a text of the game's Shift-JIS: 8
// pixels a one-byte glyph, 16 a two-byte one.
int TextWidth(const char* sjis) {
    int w = 0;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(sjis); *c != 0; ++c) {
        const bool lead = (*c >= 0x81 && *c <= 0x9f) || (*c >= 0xe0 && *c <= 0xfc);
        w += lead ? 16 : 8;
        if (lead && c[1] != 0) ++c;
    }
    return w;
}

TEST_F(EnemyPlates, TheEnemyBookShowsTheWholeFigureClearOfItsText) {
    // The sheet panel (from x 323, its left 45 pixels fading in) runs down
    // the screen's right; over it the shown enemy's picture stands centred
    // at (565, 270), above the kinds' names (from y 358) and clear of its
    // "Lv%d　%s" line (right-aligned at 780 less twice the level's digits,
    // y 50) and its "HP %lld" line (at 770 less twice the HP's digits, y 80),
    // for every enemy class the book can show, with its own name, level and
    // HP.
    constexpr int kCx = 565, kCy = 270, kPanelLeft = 323 + 45, kKindsTop = 358;
    int checked = 0;
    for (int id = 1; id < 10000; ++id) {
        CUnit* u = CreateEnemy(nullptr, 12, id, 1);
        if (u == nullptr) continue;
        int w = 0, h = 0;
        const uint32_t* px = u->picture > 0 ? GetImagePixels(u->picture, &w, &h) : nullptr;
        if (px != nullptr) {
            ++checked;
            char lv[160], hp[40];
            std::snprintf(lv, sizeof lv, "Lv%d\x81\x40%s", u->level, u->name);  // (a full-width space)
            std::snprintf(hp, sizeof hp, "HP %lld", static_cast<long long>(u->stats[0]));
            const int lvDigits = int(std::to_string(u->level).size()), hpDigits = int(std::to_string(u->stats[0]).size());
            const Box lines[2] = {{780 - TextWidth(lv) - 2 * lvDigits, 50, 780, 66},
                                  {770 - TextWidth(hp) - 2 * hpDigits, 80, 770, 96}};
            int off = 0, onText = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    if ((px[size_t(y) * w + x] >> 24) <= 64) continue;
                    const int sx = kCx - w / 2 + x, sy = kCy - h / 2 + y;
                    off += sx < kPanelLeft || sx >= kScreenW || sy < 0 || sy >= kKindsTop;
                    onText += lines[0].Holds(sx, sy) || lines[1].Holds(sx, sy);
                }
            EXPECT_EQ(off, 0) << "enemy " << id << ": ink off the panel or on the kinds' names";
            EXPECT_EQ(onText, 0) << "enemy " << id << ": ink under its name and level or HP line";
        }
        DeleteUnit(u);
    }
    EXPECT_GE(checked, 640);
}

// Where the generator drew each enemy picture's face, eyes and mouth
// (content/enemy_faces.tsv: the path, then the face's box and each eye's
// and mouth's it knows of, x0 y0 x1 y1 in the picture's pixels).
struct Face {
    std::vector<double> face;
    std::vector<std::vector<double>> features;
};
std::map<std::string, Face> EnemyFaces() {
    std::map<std::string, Face> out;
    std::ifstream in(std::string(TEST_BINARY_DIR) + "/content/enemy_faces.tsv");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string path, box;
        std::getline(fields, path, '\t');
        Face f;
        while (std::getline(fields, box, '\t')) {
            std::istringstream b(box);
            std::vector<double> v(4);
            if (!(b >> v[0] >> v[1] >> v[2] >> v[3])) continue;
            (f.face.empty() ? f.face : f.features.emplace_back()) = v;
        }
        out[path] = f;
    }
    return out;
}

// The faces still to mend (face_backlog.tsv): each kind's pictures.
std::map<std::string, std::set<std::string>> FaceBacklog() {
    std::map<std::string, std::set<std::string>> out;
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/tests/content/face_backlog.tsv");
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#' && line.find('\t') != std::string::npos)
            out[line.substr(0, line.find('\t'))].insert(line.substr(line.find('\t') + 1));
    return out;
}
// Holds the pictures found wanting to the backlog's list of that kind: none
// found that is not listed, none listed that is not found.
void HeldToTheBacklog(const std::string& kind, const std::map<std::string, std::string>& found) {
    const std::set<std::string> listed = FaceBacklog()[kind];
    for (const auto& [path, why] : found) EXPECT_TRUE(listed.count(path)) << path << ": " << why;
    for (const std::string& path : listed)
        EXPECT_TRUE(found.count(path)) << path << " is mended: take its line \"" << kind << "\" out of face_backlog.tsv";
}

TEST_F(EnemyPlates, EveryFigureIsCentredOnItsPlace) {
    // The single-target effects aim at the enemy's place, the picture's
    // middle: across, the mean column of a picture's ink lies within 25
    // pixels of it. Down, a figure stands on its plate, 24 pixels below the
    // place, so a tall one's ink lies above the place by its own height and
    // the place's row crosses its legs: there its own standing holds it, and
    // one that hovers (a flyer, a wide foot risen clear of the icon row)
    // keeps its lowest ink within 25 pixels above the place's row, so that
    // what is aimed there still meets it. (But the pictures face_backlog.tsv
    // lists as aside.)
    constexpr int kMostOff = 25;
    std::map<std::string, std::string> aside;
    int checked = 0, worstAcross = 0, worstAbove = -1000;
    std::string worst, highest;
    for (const auto& r : EnemyPictureRows()) {
        const Ink p(r.path);
        if (p.ink.empty()) continue;
        ++checked;
        long long sum = 0, n = 0;
        int bottom = -1;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                if (p.At(x, y)) sum += x, ++n, bottom = y;
        if (n == 0) continue;
        const double across = double(sum) / double(n) + 0.5 - p.w / 2.0;
        const int above = p.h / 2 - bottom;  // (its lowest ink above the place's row)
        if (std::abs(across) > kMostOff) aside[r.path] = "its ink's middle " + std::to_string(across) + " px across from its place";
        if (above > kMostOff) aside[r.path] += " its lowest ink " + std::to_string(above) + " px above its place";
        if (std::abs(across) > std::abs(worstAcross)) worstAcross = int(std::lround(across)), worst = r.path;
        if (above > worstAbove) worstAbove = above, highest = r.path;
    }
    HeldToTheBacklog("aside", aside);
    EXPECT_GE(checked, 640);
    std::printf("aside: %zu; farthest across: %d px (%s); highest lowest ink: %d px above its place (%s)\n", aside.size(), worstAcross, worst.c_str(),
                worstAbove, highest.c_str());
}

TEST_F(EnemyPlates, EveryEyeEyeHoleAndMouthPaintedIsNoted) {
    // The generator draws each figure again with its eyes in another colour:
    // where that changes a spot anywhere on the figure before the ornaments
    // are drawn (an eye, an eye hole or a mouth painted in the eyes' colour,
    // lit or shaded, up to a great eye a third of the sheet across) that no
    // noted eye, eye hole or mouth holds, it lists the spot in
    // enemy_unnoted_eyes.tsv.
    std::ifstream in(std::string(TEST_BINARY_DIR) + "/content/enemy_unnoted_eyes.tsv");
    ASSERT_TRUE(in.good());
    std::map<std::string, std::string> found;
    std::string line;
    int pictures = 0;
    while (std::getline(in, line)) {
        ++pictures;
        if (line.find('\t') != std::string::npos)
            found[line.substr(0, line.find('\t'))] = "painted but not noted:" + line.substr(line.find('\t'));
    }
    EXPECT_GE(pictures, 640);
    HeldToTheBacklog("unnoted", found);
}

TEST_F(EnemyPlates, FrontRowHeadsAndFacesAreClearOfTheBackRowsPlates) {
    // With back-row enemies present their plates and icon rows are drawn
    // over the front row's pictures. In every front slot at most 5 % of the
    // top quarter of a picture's ink (its head at a glance) lies under them,
    // and none of the eyes, eye holes and mouths the generator drew, on
    // every face it drew; every picture has some noted.
    constexpr double kMostHidden = 0.05;
    const std::map<std::string, Face> faces = EnemyFaces();
    int pictures = 0, worstPermille = 0;
    std::string worst;
    std::ostringstream missed;
    for (const auto& r : EnemyPictureRows()) {
        const Ink p(r.path);
        if (p.ink.empty()) continue;
        ++pictures;
        const auto face = faces.find(r.path);
        EXPECT_TRUE(face != faces.end() && !face->second.features.empty()) << r.path << ": no eye, eye hole or mouth noted";
        bool clear = true;
        for (int front = kFirstEnemySlot; front < kBackRowFirst; ++front) {
            const int x = battle_draw::EnemyX(front), y = battle_draw::EnemyY(front);
            const Drawn d = DrawnAt(p, x, y);
            if (d.total == 0) continue;
            const int quarter = CoveredBy(p, x, y, d, Box{0, 0, kScreenW, kScreenH}, 0.25).upper;
            std::vector<Box> back;
            int hidden = 0;
            for (int slot = kBackRowFirst; slot <= kLastEnemySlot; ++slot) {
                back.push_back(PlateAndIcons(battle_draw::EnemyX(slot), battle_draw::EnemyY(slot)));
                hidden += CoveredBy(p, x, y, d, back.back(), 0.25).upper;
            }
            SCOPED_TRACE(testing::Message() << r.path << " in slot " << front);
            EXPECT_LE(hidden, kMostHidden * quarter) << hidden << " of the top quarter's " << quarter << " ink pixels under the back row";
            clear &= hidden <= kMostHidden * quarter;
            if (quarter > 0 && hidden * 1000 / quarter > worstPermille) worstPermille = hidden * 1000 / quarter, worst = r.path;
            if (face == faces.end()) continue;
            for (const auto& box : face->second.features) {
                int under = 0;
                test_support::ForEachPixel(box.data(), x - p.w / 2, false, p.w, [&](int sx, int sy) {
                    sy += y - p.h / 2;
                    for (const Box& b : back) under += sx >= 0 && sx < kScreenW && b.Holds(sx, sy);
                });
                EXPECT_EQ(under, 0) << "an eye, eye hole or mouth (" << box[0] << " " << box[1] << " " << box[2] << " " << box[3]
                                    << ") under the back row";
                clear &= under == 0;
            }
        }
        if (!clear) missed << " " << enemy_pairs::Stem(r.path);
    }
    std::printf("front row: at most %d permille of a top quarter under the back row (%s); missed:%s\n", worstPermille,
                worst.c_str(), missed.str().c_str());
    EXPECT_GE(pictures, 640);
}

// The fights a floor's lottery can draw: each set of enemies the lottery of
// some cell of the floor holds (the regions that hold the cell), and the
// most enemies its count rule gives there; the corridor's lottery holds
// every tier's enemies, one to five of them.
struct Lottery {
    std::string where;
    std::vector<std::pair<int, int>> enemies;  // id, variant
    int most = 0;
    bool operator<(const Lottery& o) const { return std::tie(enemies, most) < std::tie(o.enemies, o.most); }
};
int MostEnemies(const EncounterCountRule& r) {
    int most = 0;
    switch (r.kind) {
    case COUNT_FIXED: most = r.b; break;
    case COUNT_RANDOM: case COUNT_DOWN: case COUNT_LOWER: most = r.a + r.b; break;
    case COUNT_BUMP: most = std::max(r.a + r.b, r.b + 1); break;
    case COUNT_UP: most = r.a + r.b + 1; break;
    case COUNT_SCALED: most = (r.a + r.b) * r.m / 100; break;
    case COUNT_STEPS: most = r.m == 0 ? 2 : 5; break;
    default: break;
    }
    return std::min(most, 5);
}
std::vector<Lottery> Lotteries() {
    std::set<Lottery> out;
    for (int floor = 1; floor <= 60; ++floor) {
        if (EncounterFloorHasTable(floor) == 0) continue;
        int regions = 0;
        for (int i = 0; i < kEncounterRegionCount; ++i)
            if (kEncounterRegions[i].floor == floor) regions = std::max(regions, kEncounterRegions[i].region);
        std::set<std::pair<unsigned, int>> seen;  // (the regions holding a cell, the count rule there)
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                unsigned holding = 1;
                for (int r = 1; r <= regions; ++r) holding |= unsigned(EncounterRegionHolds(floor, r, x, y) != 0) << r;
                int rule = -1;
                for (int i = 0; i < kEncounterCountRuleCount && rule < 0; ++i)
                    if (kEncounterCountRules[i].floor == floor && (holding >> kEncounterCountRules[i].region & 1u)) rule = i;
                if (rule < 0 || !seen.insert({holding, rule}).second) continue;
                Lottery l{"floor " + std::to_string(floor), {}, MostEnemies(kEncounterCountRules[rule])};
                for (int i = 0; i < kEncounterRowCount; ++i) {
                    const EncounterRow& e = kEncounterRows[i];
                    if (e.floor == floor && e.weight > 0 && (holding >> e.region & 1u)) l.enemies.push_back({e.enemyId, e.variant});
                }
                std::sort(l.enemies.begin(), l.enemies.end());
                l.enemies.erase(std::unique(l.enemies.begin(), l.enemies.end()), l.enemies.end());
                if (!l.enemies.empty() && l.most > 0) out.insert(l);
            }
    }
    Lottery corridor{"the corridor", {}, 5};
    for (const CorridorTier& t : kCorridorTiers)
        for (int k = 0; k < t.idCount; ++k) corridor.enemies.push_back({t.firstId + k, 1});
    out.insert(corridor);
    return {out.begin(), out.end()};
}

// An enemy as a fight shows it: its picture's ink and the eyes, eye holes
// and mouths noted for it (its face where none is).
struct Fighter {
    std::string path;
    int w = 0, h = 0;
    std::vector<bool> ink;
    std::vector<std::vector<double>> features;
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && ink[size_t(y) * w + x]; }
};
const Fighter* FighterOf(int id, int variant, const std::map<std::string, Face>& faces) {
    static std::map<std::pair<int, int>, std::unique_ptr<Fighter>> known;
    auto& f = known[{id, variant}];
    if (f) return f->ink.empty() ? nullptr : f.get();
    f = std::make_unique<Fighter>();
    CUnit* u = CreateEnemy(nullptr, kFirstEnemySlot, id, variant);
    if (u == nullptr) return nullptr;
    const uint32_t* px = u->picture > 0 ? GetImagePixels(u->picture, &f->w, &f->h) : nullptr;
    if (px != nullptr) {
        // Its picture among the enemy pictures of its id, by its pixels.
        for (const auto& r : EnemyPictureRows()) {
            if (int(r.Num("id", 0)) != id) continue;
            const int handle = LoadImage(Utf8ToSjis(r.path).c_str(), 0);
            int w = 0, h = 0;
            const uint32_t* q = handle > 0 ? GetImagePixels(handle, &w, &h) : nullptr;
            if (q != nullptr && w == f->w && h == f->h && std::equal(px, px + size_t(w) * h, q)) f->path = r.path;
            if (handle > 0) DeleteImage(handle);
        }
        for (int i = 0; i < f->w * f->h; ++i) f->ink.push_back((px[i] >> 24) > 64);
        const auto face = faces.find(f->path);
        if (face != faces.end()) f->features = face->second.features.empty() ? std::vector<std::vector<double>>{face->second.face} : face->second.features;
    }
    DeleteUnit(u);
    EXPECT_FALSE(f->path.empty()) << "enemy " << id << ": its picture is none of the manifest's";
    return f->ink.empty() ? nullptr : f.get();
}

TEST_F(EnemyPlates, BackRowFacesAreHalfSeenInEveryFightTheLotteryDraws) {
    // The back row is drawn first (slot 16, then 15), each enemy's plate and
    // icon row after its picture, the front row over them. In every fight a
    // floor's lottery can draw (any of its enemies in any slot, as many as
    // its count rule gives), at least half of the pixels of a back-row
    // enemy's eyes, eye holes and mouths are seen: not under the ink of a
    // picture drawn after it, nor under that enemy's plate and icons (but
    // the pictures face_backlog.tsv lists as hidden).
    const std::map<std::string, Face> faces = EnemyFaces();
    std::map<std::string, std::string> hidden;
    int fights = 0, worstPermille = 1000;
    std::string worst;
    for (const Lottery& lottery : Lotteries()) {
        std::vector<const Fighter*> fighters;
        for (const auto& [id, variant] : lottery.enemies)
            if (const Fighter* f = FighterOf(id, variant, faces)) fighters.push_back(f);
        for (const int back : {kLastEnemySlot, kBackRowFirst})
            for (const Fighter* seen : fighters) {
                const int bx = battle_draw::EnemyX(back) - seen->w / 2, by = battle_draw::EnemyY(back) - seen->h / 2;
                std::set<std::pair<int, int>> face;  // (on the screen)
                for (const auto& box : seen->features)
                    test_support::ForEachPixel(box.data(), bx, false, seen->w, [&](int sx, int sy) {
                        if (seen->At(sx - bx, sy) && sx >= 0 && sx < kScreenW) face.insert({sx, sy + by});
                    });
                if (face.empty()) continue;
                // What each enemy drawn after it covers of it, in each slot
                // drawn after it; of one slot only those that cover some
                // pixel no other there covers more of.
                using Cover = std::vector<bool>;
                std::vector<std::vector<std::pair<Cover, const Fighter*>>> over;
                for (int slot = back - 1; slot >= kFirstEnemySlot; --slot) {
                    const int x = battle_draw::EnemyX(slot), y = battle_draw::EnemyY(slot);
                    const Box plate = PlateAndIcons(x, y);
                    std::vector<std::pair<Cover, const Fighter*>> covers;
                    for (const Fighter* f : fighters) {
                        Cover c;
                        bool some = false;
                        for (const auto& [sx, sy] : face) {
                            c.push_back(plate.Holds(sx, sy) || f->At(sx - x + f->w / 2, sy - y + f->h / 2));
                            some = some || c.back();
                        }
                        if (some) covers.push_back({c, f});
                    }
                    std::vector<std::pair<Cover, const Fighter*>> kept;
                    for (size_t i = 0; i < covers.size(); ++i) {
                        bool within = false;  // (within another's cover, or the same as one before it)
                        for (size_t j = 0; j < covers.size() && !within; ++j) {
                            if (i == j) continue;
                            bool sub = true;
                            for (size_t k = 0; k < face.size() && sub; ++k) sub = !covers[i].first[k] || covers[j].first[k];
                            within = sub && (covers[i].first != covers[j].first || j < i);
                        }
                        if (!within) kept.push_back(covers[i]);
                    }
                    if (!kept.empty()) over.push_back(kept);
                }
                // Every choice of at most one in each slot, no more enemies in
                // all than the lottery draws.
                Cover covered(face.size(), false);
                std::vector<const Fighter*> chosen;
                int fewest = int(face.size());
                std::string by_;
                const std::function<void(size_t, int)> choose = [&](size_t slot, int left) {
                    if (slot == over.size() || left == 0) {
                        const int n = int(std::count(covered.begin(), covered.end(), false));
                        if (n < fewest) {
                            fewest = n, by_.clear();
                            for (const Fighter* f : chosen) by_ += " " + enemy_pairs::Stem(f->path);
                        }
                        ++fights;
                        return;
                    }
                    choose(slot + 1, left);
                    for (const auto& [c, f] : over[slot]) {
                        const Cover was = covered;
                        for (size_t k = 0; k < c.size(); ++k) covered[k] = covered[k] || c[k];
                        chosen.push_back(f);
                        choose(slot + 1, left - 1);
                        chosen.pop_back();
                        covered = was;
                    }
                };
                choose(0, lottery.most - 1);
                const int permille = fewest * 1000 / int(face.size());
                if (permille < worstPermille) worstPermille = permille, worst = seen->path + " in slot " + std::to_string(back) + " on " + lottery.where;
                if (2 * fewest < int(face.size()) && !hidden.count(seen->path))
                    hidden[seen->path] = lottery.where + ": in slot " + std::to_string(back) + " it shows " + std::to_string(fewest) +
                                         " of its face's " + std::to_string(face.size()) + " pixels behind" + by_;
            }
    }
    HeldToTheBacklog("hidden", hidden);
    std::printf("back row: at least %d permille of a face seen (%s), %d fights\n", worstPermille, worst.c_str(), fights);
    EXPECT_GT(fights, 1000);
}

}  // namespace

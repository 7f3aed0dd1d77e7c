// Pictures of different people and of differently named enemies are told
// apart at the size the screens draw them: each picture is laid over the
// plate it stands on and averaged into cells of a few pixels (about the
// least a player makes out at that size), and every two pictures must differ
// by a clear mean colour over the cells either of them covers; enemies of
// different kinds must differ in figure too (their outlines and the way
// their edges run, whatever their colours and sizes), and any two enemies
// in body (the figure without what it holds) and in their main masses at a
// glance (grey and hue; see figure_likeness.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/system.h"
#include "archive/archive_fs.h"
#include "platform/platform.h"
#include "tools/contentgen/enemy_pairs.h"
#include "tools/contentgen/figure_likeness.h"
#include "tests/content/manifest_rows.h"
#include "tools/contentgen/manifest.h"

namespace {

// The plate the portraits and the battle field lay their pictures over.
const double kPlate[3] = {0.11, 0.125, 0.25};

// A picture over the plate, averaged into cols x rows cells of colour; a
// cell's fourth value is the share of it the picture covers.
struct Cells {
    int cols = 0, rows = 0;
    std::vector<double> v;  // cols * rows * 4
};

// cellSize > 0: cells of that many pixels; cellSize < 0: the whole picture
// in -cellSize x -cellSize cells (a thumbnail, whatever its size). With
// framed, not the picture but the figure in it: framed by its opaque
// outline (a square standing on the outline's lower edge, centred across,
// for a thumbnail), so that where the figure stands in its picture does
// not count.
Cells CellsOf(const uint32_t* px, int w, int h, int cellSize, bool framed = false) {
    int x0 = 0, y0 = 0, fw = w, fh = h;
    if (framed) {
        int l = w, t = h, r = -1, b = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((px[size_t(y) * w + x] >> 24) >= 128) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
        if (r >= 0) {
            x0 = l, y0 = t, fw = r - l + 1, fh = b - t + 1;
            if (cellSize < 0) {
                const int side = std::max(fw, fh);
                x0 = l + fw / 2 - side / 2, y0 = b + 1 - side, fw = fh = side;
            } else {  // whole cells, the lowest row on the outline's lower edge, centred across
                const int cols = (fw + cellSize - 1) / cellSize, rows = (fh + cellSize - 1) / cellSize;
                x0 = l + fw / 2 - cols * cellSize / 2, y0 = b + 1 - rows * cellSize, fw = cols * cellSize, fh = rows * cellSize;
            }
        }
    }
    Cells out;
    const int grid = cellSize < 0 ? -cellSize : 0;
    out.cols = grid ? grid : (fw + cellSize - 1) / cellSize;
    out.rows = grid ? grid : (fh + cellSize - 1) / cellSize;
    out.v.assign(size_t(out.cols) * out.rows * 4, 0.0);
    std::vector<int> count(size_t(out.cols) * out.rows, 0);
    for (int fy = 0; fy < fh; ++fy)
        for (int fx = 0; fx < fw; ++fx) {
            const int x = x0 + fx, y = y0 + fy;
            const uint32_t q = x < 0 || y < 0 || x >= w || y >= h ? 0u : px[size_t(y) * w + x];
            const double a = (q >> 24) / 255.0;
            const double src[3] = {((q >> 16) & 255) / 255.0, ((q >> 8) & 255) / 255.0, (q & 255) / 255.0};
            const size_t cell = grid ? size_t(fy * grid / fh) * grid + size_t(fx * grid / fw)
                                     : size_t(fy / cellSize) * out.cols + size_t(fx / cellSize);
            for (int k = 0; k < 3; ++k) out.v[cell * 4 + k] += kPlate[k] * (1 - a) + src[k] * a;
            out.v[cell * 4 + 3] += a;
            ++count[cell];
        }
    for (size_t cell = 0; cell < count.size(); ++cell)
        for (int k = 0; k < 4; ++k) out.v[cell * 4 + k] /= std::max(1, count[cell]);
    return out;
}

// Runs `use` on a picture's pixels (a failure when it does not load).
template <typename Use>
void WithPixels(const std::string& utf8Path, Use use) {
    int handle = LoadImage(Utf8ToSjis(utf8Path).c_str(), 0);
    EXPECT_GT(handle, 0) << utf8Path;
    if (handle <= 0) return;
    int w = 0, h = 0;
    const uint32_t* px = GetImagePixels(handle, &w, &h);
    // An enemy's figure stands above the picture's clear lower rows.
    if (utf8Path.find("/Enemy/") != std::string::npos) h = enemy_pairs::FigureRows(h);
    if (px != nullptr && w > 0 && h > 0) use(px, w, h);
    DeleteImage(handle);
}

Cells AtDrawnSize(const std::string& utf8Path, int cellSize) {
    Cells out;
    WithPixels(utf8Path, [&](const uint32_t* px, int w, int h) { out = CellsOf(px, w, h, cellSize); });
    return out;
}

// The mean colour difference of two pictures of one size over the cells
// either covers; pictures of different sizes (enemies of different levels)
// are compared on the cells of the smaller, both standing on their lower
// edge and centred, as the battle field stands them.
double Difference(const Cells& a, const Cells& b) {
    const int cols = std::min(a.cols, b.cols), rows = std::min(a.rows, b.rows);
    double sum = 0;
    int touched = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const size_t ca = size_t(a.rows - rows + y) * a.cols + size_t((a.cols - cols) / 2 + x);
            const size_t cb = size_t(b.rows - rows + y) * b.cols + size_t((b.cols - cols) / 2 + x);
            if (a.v[ca * 4 + 3] < 0.1 && b.v[cb * 4 + 3] < 0.1) continue;
            double d = 0;
            for (int k = 0; k < 3; ++k) d += std::fabs(a.v[ca * 4 + k] - b.v[cb * 4 + k]);
            sum += d / 3;
            ++touched;
        }
    return touched > 0 ? sum / touched : 0;
}

std::vector<contentgen::AssetRow> Rows() {
    auto rows = content_test::ManifestRows();
    return rows;
}

// The hue-blind difference of two pictures' thumbnails (of one size, so
// that a small wolf and a large one are both wolves), cell by cell: how much of each cell either
// covers and how light it is. A figure drawn again in other colours (a
// wolf in white and in grey) differs by little.
double ShapeDifference(const Cells& a, const Cells& b) {
    const int cols = std::min(a.cols, b.cols), rows = std::min(a.rows, b.rows);
    double sum = 0;
    int touched = 0;
    auto light = [](const Cells& c, size_t cell) { return 0.3 * c.v[cell * 4] + 0.59 * c.v[cell * 4 + 1] + 0.11 * c.v[cell * 4 + 2]; };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const size_t ca = size_t(a.rows - rows + y) * a.cols + size_t((a.cols - cols) / 2 + x);
            const size_t cb = size_t(b.rows - rows + y) * b.cols + size_t((b.cols - cols) / 2 + x);
            if (a.v[ca * 4 + 3] < 0.1 && b.v[cb * 4 + 3] < 0.1) continue;
            sum += (std::fabs(a.v[ca * 4 + 3] - b.v[cb * 4 + 3]) + std::fabs(light(a, ca) - light(b, cb))) / 2;
            ++touched;
        }
    return touched > 0 ? sum / touched : 0;
}

struct Seen {
    std::string path, name;
    Cells cells;
    Cells thumb;            // the whole figure in 12 x 12 cells
    std::string kind = "";  // the word the name ends in (狼 of 亡霊狼)
    std::string id = "";    // the enemy class shown, whose pictures are its forms
    enemy_pairs::Enemy enemy = {};
    figure_likeness::Figure figure = {};
    figure_likeness::Body body = {};
    bool Same(const Seen& o) const { return name == o.name || (!id.empty() && id == o.id); }
};

// Every two pictures of different kinds apart in shape by more than the
// bound; kin (names ending in one word) may share a body and are told
// apart by ExpectApart's colours.
void ExpectShapesApart(const std::vector<Seen>& seen, double bound) {
    double closest = 1e9;
    std::string closestPair;
    int failures = 0;
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) {
            if (seen[i].Same(seen[j]) || seen[i].kind == seen[j].kind) continue;
            const double d = ShapeDifference(seen[i].thumb, seen[j].thumb);
            if (d < closest) closest = d, closestPair = seen[i].path + " and " + seen[j].path;
            if (d <= bound && ++failures <= 40)
                ADD_FAILURE() << seen[i].path << " and " << seen[j].path << " differ in shape by " << d;
        }
    EXPECT_EQ(failures, 0) << "pairs of one shape";
    std::printf("closest in shape: %s (%.4f)\n", closestPair.c_str(), closest);
}

// Every two pictures of different names apart by more than the bound; the
// closest pair is reported either way, so that the margin can be seen.
void ExpectApart(const std::vector<Seen>& seen, double bound) {
    double closest = 1e9;
    std::string closestPair;
    int failures = 0;
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) {
            if (seen[i].Same(seen[j])) continue;
            const double d = Difference(seen[i].cells, seen[j].cells);
            if (d < closest) closest = d, closestPair = seen[i].path + " and " + seen[j].path;
            if (d <= bound && ++failures <= 40) ADD_FAILURE() << seen[i].path << " and " << seen[j].path << " differ by " << d;
        }
    EXPECT_EQ(failures, 0) << "pairs alike";
    std::printf("closest: %s (%.4f)\n", closestPair.c_str(), closest);
}

// A small picture of a figure for the masses' view: a trunk and a head of
// the given colours standing at (x, y) (the trunk's lower left corner) in a
// picture of w x h, the head to the right of the trunk's middle when
// right; with a wing, a large block beside the trunk, with a leaf a small
// one on the head.
struct MassSketch {
    int w = 200, h = 180, x = 70, y = 170;
    uint32_t trunk = 0xFF3C8C3Cu, head = 0xFFD8C070u;
    bool right = true, wing = false, leaf = false;
};

std::vector<uint32_t> DrawSketch(const MassSketch& s) {
    std::vector<uint32_t> px(size_t(s.w) * s.h, 0);
    auto fill = [&](int x0, int y0, int x1, int y1, uint32_t col) {
        for (int y = std::max(0, y0); y < std::min(s.h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(s.w, x1); ++x) px[size_t(y) * s.w + x] = col;
    };
    fill(s.x, s.y - 90, s.x + 50, s.y, s.trunk);
    const int hx = s.x + (s.right ? 34 : 16), hy = s.y - 108;
    for (int y = hy - 20; y <= hy + 20; ++y)
        for (int x = hx - 20; x <= hx + 20; ++x)
            if ((x - hx) * (x - hx) + (y - hy) * (y - hy) <= 400 && x >= 0 && y >= 0 && x < s.w && y < s.h) px[size_t(y) * s.w + x] = s.head;
    if (s.wing) fill(s.right ? s.x - 40 : s.x + 50, s.y - 85, s.right ? s.x : s.x + 90, s.y - 30, s.trunk);
    if (s.leaf) fill(hx - 4, hy - 26, hx + 4, hy - 18, s.trunk);
    return px;
}

double MassesAlike(const MassSketch& a, const MassSketch& b) {
    const std::vector<uint32_t> pa = DrawSketch(a), pb = DrawSketch(b);
    return figure_likeness::MassLikeness(figure_likeness::BodyOf(pa.data(), a.w, a.h).masses,
                                         figure_likeness::BodyOf(pb.data(), b.w, b.h).masses);
}

TEST(FigureMasses, OneBodyInOneColourIsAlikeWhereverItStandsAndDiffersInColourOrInALargePart) {
    const MassSketch base;
    MassSketch higher = base;  // a taller picture, the figure moved up and across in it
    higher.w = 240, higher.h = 260, higher.x = 100, higher.y = 190;
    MassSketch turned = base;
    turned.right = false;
    MassSketch leaf = base;
    leaf.leaf = true;
    MassSketch wing = base;
    wing.wing = true;
    MassSketch hue = base;  // the trunk in red of about the green's lightness
    hue.trunk = 0xFFB44A3Cu;
    MassSketch grey = base;
    grey.trunk = 0xFF707070u, grey.head = 0xFF909090u;
    const struct {
        const char* what;
        const MassSketch& other;
        bool alike;
    } cases[] = {
        {"the same figure higher in a taller picture", higher, true},
        {"the same figure facing the other way", turned, true},
        {"a small leaf more", leaf, true},
        {"a large wing more", wing, false},
        {"the trunk red", hue, false},
        {"in greys", grey, false},
    };
    for (const auto& c : cases) {
        const double alike = MassesAlike(base, c.other);
        if (c.alike) EXPECT_GT(alike, 0.95) << c.what;
        else EXPECT_LE(alike, figure_likeness::kMassBound) << c.what;
    }
}

class Lookalikes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SetArchiveKeyString(ARCHIVE_KEY_STRING);
        InitArchiveFileSystem();
    }
    static void TearDownTestSuite() { TermArchiveFileSystem(); }
};

TEST_F(Lookalikes, EveryTwoRosterPortraitsDifferAtTheirDrawnSize) {
    // Each look of a person is its own figure (the possessed looks of roster
    // 40, the tearful one of roster 7); a picture drawn in two archives, and
    // two file names of one figure, count once. The rows
    // and plates draw the small and tiny pictures as they are, the events
    // and pages the large one at full size: cells of 6 pixels for those, of
    // 24 for the large ones.
    const std::regex portrait(R"(img\d/Chara/([A-Za-z]+\d?)_(L|S|SS)\.png)");
    std::map<std::string, std::vector<Seen>> bySize;
    std::map<std::string, bool> taken;
    for (const auto& r : Rows()) {
        std::smatch m;
        if (!std::regex_match(r.path, m, portrait) || r.Param("roster").empty()) continue;
        const std::string size = m[2], key = m[1].str() + "_" + size;
        if (taken[key]) continue;
        taken[key] = true;
        // One figure: the same person, as a shadow or not, in the same look.
        const std::string figure = r.Param("roster") + "/" + r.Param("shadow", "0") + "/" + r.Param("look", "1");
        bySize[size].push_back({r.path, figure, AtDrawnSize(r.path, size == "L" ? 24 : 6)});
    }
    ASSERT_GE(bySize["S"].size(), 56u);
    ASSERT_GE(bySize["SS"].size(), 56u);
    ASSERT_GE(bySize["L"].size(), 55u);
    for (const char* size : {"S", "SS", "L"}) {
        SCOPED_TRACE(size);
        ExpectApart(bySize[size], 0.03);
    }
}

// The figures of a 12 x 12 thumbnail, covered share and lightness, apart
// by more than this: a hound drawn as the wolf beside it, or a weasel as a
// winged wolf, came to 0.024; a hound of three heads beside a wolf comes to
// about 0.07.
const double kShapeBound = 0.025;

// The enemy pictures, measured once for the tests below.
const std::vector<Seen>& EnemyPictures() {
    static const std::vector<Seen> seen = [] {
        std::vector<Seen> out;
        for (const auto& r : Rows())
            if (r.style == "enemy") {
                Seen s;
                s.path = r.path;
                s.enemy = enemy_pairs::EnemyOf(r);
                s.name = s.enemy.name, s.kind = s.enemy.kind, s.id = s.enemy.id;
                WithPixels(r.path, [&](const uint32_t* px, int w, int h) {
                    s.cells = CellsOf(px, w, h, 8, true);
                    s.thumb = CellsOf(px, w, h, -12, true);
                    s.figure = figure_likeness::FigureOf(px, w, h);
                    s.body = figure_likeness::BodyOf(px, w, h);
                });
                out.push_back(std::move(s));
            }
        return out;
    }();
    return seen;
}

// Two enemy pictures not of one enemy, how they are held and how alike they
// are in body and in figure (where held apart or of a group that must stay
// apart; else -1, not measured).
struct EnemyPair {
    const Seen *a, *b;
    enemy_pairs::Held held;
    double body, figure, masses;
    bool beyond;
    std::string Named() const {
        const std::string why = enemy_pairs::Why(a->enemy, b->enemy);
        char scores[96];
        if (figure >= 0)
            std::snprintf(scores, sizeof scores, " alike in body by %.3f, in masses by %.3f, in figure by %.3f", body, masses, figure);
        else std::snprintf(scores, sizeof scores, " alike in body by %.3f, in masses by %.3f", body, masses);
        return a->path + " and " + b->path + (why.empty() ? "" : " (" + why + ")") + scores;
    }
};

const std::vector<EnemyPair>& EnemyPairs() {
    static const std::vector<EnemyPair> pairs = [] {
        std::vector<EnemyPair> out;
        const auto& seen = EnemyPictures();
        for (size_t i = 0; i < seen.size(); ++i)
            for (size_t j = i + 1; j < seen.size(); ++j) {
                const enemy_pairs::Held held = enemy_pairs::HeldOf(seen[i].enemy, seen[j].enemy);
                if (held == enemy_pairs::Held::One) continue;
                // Within the bound the body's likeness may be told short,
                // but not for the groups that must stay apart, named with it.
                const bool group = enemy_pairs::GroupOf(seen[i].path, seen[j].path) >= 0;
                const double body = figure_likeness::BodyLikeness(seen[i].body, seen[j].body, group ? 0 : figure_likeness::kBodyBound);
                const double figure = held == enemy_pairs::Held::Apart || group
                                          ? figure_likeness::Likeness(seen[i].figure, seen[j].figure)
                                          : -1;
                const double masses = figure_likeness::MassLikeness(seen[i].body.masses, seen[j].body.masses);
                out.push_back({&seen[i], &seen[j], held, body, figure, masses, enemy_pairs::Beyond(held, body, figure, masses)});
            }
        return out;
    }();
    return pairs;
}

TEST_F(Lookalikes, EveryTwoDifferentlyNamedEnemiesDifferAtTheirDrawnSize) {
    // The battle field draws an enemy picture at its own size: cells of 8
    // pixels. A name shown in two archives (the same enemy of two floors) may
    // look alike; two names may not.
    EXPECT_EQ("X", enemy_pairs::EnemyName("img3/Enemy/25_X2.png"));
    // The pictures of one enemy class (its forms: 五行の覇王炎, 五行の覇王冷)
    // count as one name. Beyond colour, two enemies of different kinds (a
    // dog and a wolf, a shell and a clam) differ in shape and shading; a
    // person's shadows are kin.
    for (const auto& [name, kind] : std::vector<std::pair<const char8_t*, const char8_t*>>{
             {u8"冥府の番犬", u8"犬"}, {u8"黄金の機械兵", u8"械兵"}, {u8"天輪の機兵", u8"機兵"}, {u8"堕ちた聖騎士", u8"騎士"},
             {u8"冥き聖霊", u8"聖霊"}, {u8"霊", u8"霊"}})
        EXPECT_EQ(enemy_pairs::KindOf(reinterpret_cast<const char*>(name)), reinterpret_cast<const char*>(kind))
            << reinterpret_cast<const char*>(name);
    const auto& seen = EnemyPictures();
    ASSERT_GE(seen.size(), 600u);
    // A little below the portraits' bound: the shadows of two people are
    // dark and keep only their hair and clothes' colours.
    ExpectApart(seen, 0.025);
    ExpectShapesApart(seen, kShapeBound);
}

// In figure, kin may share a body and differ in colour, parts and build,
// unless both are bosses or they are met on one floor; in body (without what
// they hold) no two enemies are one body in another colour. The parts of one
// fight are one enemy. A pair beyond the bounds is a fault unless it waits
// in the backlog of known look-alikes; a listed pair within them (redrawn)
// is to be struck from the list, so that it only shrinks.
TEST_F(Lookalikes, NoTwoEnemiesAreAlikeButTheKnownLookAlikes) {
    const std::string file = std::string(TEST_SOURCE_DIR) + "/tests/content/lookalike_backlog.tsv";
    std::vector<std::string> errors;
    auto listed = enemy_pairs::ReadBacklog(file, errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    const auto& pairs = EnemyPairs();
    ASSERT_GE(pairs.size(), 150000u);
    std::vector<const EnemyPair*> unlisted;
    std::string stale;
    double closest = 0;
    std::string closestPair;
    for (const EnemyPair& p : pairs) {
        if (enemy_pairs::GroupOf(p.a->path, p.b->path) >= 0) continue;  // see below
        const auto entry = listed.find(enemy_pairs::PairKey(p.a->path, p.b->path));
        const bool isListed = entry != listed.end();
        if (isListed) {
            if (!p.beyond) stale += "\n  " + p.Named();
            listed.erase(entry);
        } else if (p.beyond) {
            unlisted.push_back(&p);
        } else if (p.body > closest) {
            closest = p.body, closestPair = p.Named();
        }
    }
    std::sort(unlisted.begin(), unlisted.end(), [](const EnemyPair* x, const EnemyPair* y) { return x->body > y->body; });
    std::string list;
    for (const EnemyPair* p : unlisted) list += "\n  " + p->Named();
    EXPECT_TRUE(unlisted.empty()) << unlisted.size() << " pairs of enemies alike that are not known look-alikes (draw them apart):"
                                  << list;
    EXPECT_TRUE(stale.empty()) << "known look-alikes now drawn apart (strike them from " << file << "):" << stale;
    // What is left was not measured: a picture gone, one enemy now, or a
    // pair of a group that must stay apart, which may not wait.
    for (const auto& [key, l] : listed)
        ADD_FAILURE() << file << " lists " << l.first << " and " << l.second
                      << (enemy_pairs::GroupOf(l.first, l.second) >= 0 ? ", which must stay apart and may not wait"
                                                                          : ", which are not two enemies' pictures now");
    std::printf("most alike in body, not listed: %s\n", closestPair.c_str());
}

// The groups that must stay apart: each was one figure for many names, none
// may wait in the backlog, and each fails by its name until it is drawn
// apart.
TEST_F(Lookalikes, TheGroupsThatMustStayApartAreApart) {
    // Each picture listed is there, with every other picture of its enemy.
    const auto& seen = EnemyPictures();
    for (const auto& group : enemy_pairs::GroupsThatMustStayApart())
        for (const std::string& picture : group.pictures) {
            const auto listed = std::find_if(seen.begin(), seen.end(), [&](const Seen& s) { return enemy_pairs::Stem(s.path) == picture; });
            EXPECT_NE(listed, seen.end()) << group.what << ": no picture " << picture;
            if (listed == seen.end()) continue;
            for (const Seen& s : seen)
                if (s.Same(*listed) && s.enemy.family < 0 && !enemy_pairs::Holds(group.pictures, enemy_pairs::Stem(s.path)))
                    ADD_FAILURE() << group.what << " lists " << picture << " but not " << enemy_pairs::Stem(s.path) << ", of one enemy";
        }
    std::set<std::string> names;
    for (const Seen& s : seen) names.insert(s.name);
    for (const auto& family : enemy_pairs::Families())
        for (const std::string& name : family.names) EXPECT_TRUE(names.count(name)) << family.why << ": no enemy " << name;
    std::map<int, std::string> alike;
    for (const EnemyPair& p : EnemyPairs()) {
        const int g = enemy_pairs::GroupOf(p.a->path, p.b->path);
        if (g >= 0 && p.beyond) alike[g] += "\n  " + p.Named();
    }
    for (const auto& [g, list] : alike) ADD_FAILURE() << enemy_pairs::GroupsThatMustStayApart()[size_t(g)].what << " alike:" << list;
}

}  // namespace

// Pictures of different people and of differently named enemies are told
// apart at the size the screens draw them: each picture is laid over the
// plate it stands on and averaged into cells of a few pixels (about the
// least a player makes out at that size), and every two pictures must differ
// by a clear mean colour over the cells either of them covers; enemies of
// different kinds must differ in figure too (their outlines and the way
// their edges run, whatever their colours and sizes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "app/system.h"
#include "archive/archive_fs.h"
#include "platform/platform.h"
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
// in -cellSize x -cellSize cells (a thumbnail, whatever its size).
Cells AtDrawnSize(const std::string& utf8Path, int cellSize) {
    Cells out;
    int handle = LoadImage(Utf8ToSjis(utf8Path).c_str(), 0);
    EXPECT_GT(handle, 0) << utf8Path;
    if (handle <= 0) return out;
    int w = 0, h = 0;
    const uint32_t* px = GetImagePixels(handle, &w, &h);
    if (px != nullptr && w > 0 && h > 0) {
        const int grid = cellSize < 0 ? -cellSize : 0;
        out.cols = grid ? grid : (w + cellSize - 1) / cellSize;
        out.rows = grid ? grid : (h + cellSize - 1) / cellSize;
        out.v.assign(size_t(out.cols) * out.rows * 4, 0.0);
        std::vector<int> count(size_t(out.cols) * out.rows, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t q = px[size_t(y) * w + x];
                const double a = (q >> 24) / 255.0;
                const double src[3] = {((q >> 16) & 255) / 255.0, ((q >> 8) & 255) / 255.0, (q & 255) / 255.0};
                const size_t cell = grid ? size_t(y * grid / h) * grid + size_t(x * grid / w)
                                         : size_t(y / cellSize) * out.cols + size_t(x / cellSize);
                for (int k = 0; k < 3; ++k) out.v[cell * 4 + k] += kPlate[k] * (1 - a) + src[k] * a;
                out.v[cell * 4 + 3] += a;
                ++count[cell];
            }
        for (size_t cell = 0; cell < count.size(); ++cell)
            for (int k = 0; k < 4; ++k) out.v[cell * 4 + k] /= std::max(1, count[cell]);
    }
    DeleteImage(handle);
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
    std::vector<std::string> errors;
    auto rows = contentgen::ReadManifest(std::filesystem::path(TEST_SOURCE_DIR) / "content" / "manifest", errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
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

// The figure of a picture as a player makes it out at battle size, whatever
// its colours and its size: framed by its opaque outline in a square that
// stands on the outline's lower edge, centred across, and cut into
// kFigureGrid x kFigureGrid cells; each cell keeps how much of it the figure
// covers and how strongly its edges run each of four ways (across, down and
// the two diagonals) in the lightness over the plate.
constexpr int kFigureGrid = 16;
struct Figure {
    std::vector<double> cover;  // kFigureGrid^2
    std::vector<double> edges;  // kFigureGrid^2 * 4
};

Figure FigureOf(const uint32_t* px, int w, int h) {
    Figure f;
    f.cover.assign(kFigureGrid * kFigureGrid, 0);
    f.edges.assign(kFigureGrid * kFigureGrid * 4, 0);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((px[size_t(y) * w + x] >> 24) >= 128) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < 0) x0 = 0, y0 = 0, x1 = w - 1, y1 = h - 1;
    const double plate = 0.3 * kPlate[0] + 0.59 * kPlate[1] + 0.11 * kPlate[2];
    std::vector<double> light(size_t(w) * h), alpha(size_t(w) * h);
    for (size_t i = 0; i < light.size(); ++i) {
        const uint32_t q = px[i];
        const double a = (q >> 24) / 255.0, r = ((q >> 16) & 255) / 255.0, g = ((q >> 8) & 255) / 255.0, b = (q & 255) / 255.0;
        alpha[i] = a;
        light[i] = 0.3 * (kPlate[0] * (1 - a) + r * a) + 0.59 * (kPlate[1] * (1 - a) + g * a) + 0.11 * (kPlate[2] * (1 - a) + b * a);
    }
    auto at = [&](const std::vector<double>& v, int x, int y, double outside) {
        return x < 0 || y < 0 || x >= w || y >= h ? outside : v[size_t(y) * w + x];
    };
    const int bw = x1 - x0 + 1, bh = y1 - y0 + 1, side = std::max(bw, bh);
    const int fx0 = x0 + bw / 2 - side / 2, fy0 = y1 + 1 - side;
    std::vector<int> count(kFigureGrid * kFigureGrid, 0);
    for (int y = fy0; y < fy0 + side; ++y)
        for (int x = fx0; x < fx0 + side; ++x) {
            const int c = ((y - fy0) * kFigureGrid / side) * kFigureGrid + (x - fx0) * kFigureGrid / side;
            f.cover[c] += at(alpha, x, y, 0);
            ++count[c];
            const double gx = at(light, x + 1, y, plate) - at(light, x - 1, y, plate);
            const double gy = at(light, x, y + 1, plate) - at(light, x, y - 1, plate);
            double angle = std::atan2(gy, gx);
            if (angle < 0) angle += M_PI;
            f.edges[c * 4 + std::min(3, int(angle / (M_PI / 4)))] += std::sqrt(gx * gx + gy * gy);
        }
    for (int c = 0; c < kFigureGrid * kFigureGrid; ++c) {
        const double n = std::max(1, count[c]);
        f.cover[c] /= n;
        for (int b = 0; b < 4; ++b) f.edges[c * 4 + b] /= n;
    }
    return f;
}

// How alike two figures are, 0 .. 1: the share of their outlines they have
// in common (covered area of both over area of either) times how alike the
// ways their edges run are, cell by cell (the cosine of the two).
double Likeness(const Figure& a, const Figure& b) {
    double both = 0, either = 0;
    for (size_t c = 0; c < a.cover.size(); ++c) both += std::min(a.cover[c], b.cover[c]), either += std::max(a.cover[c], b.cover[c]);
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.edges.size(); ++i) ab += a.edges[i] * b.edges[i], aa += a.edges[i] * a.edges[i], bb += b.edges[i] * b.edges[i];
    return (either > 0 ? both / either : 1) * ab / std::sqrt(aa * bb + 1e-12);
}

Figure FigureAt(const std::string& utf8Path) {
    int handle = LoadImage(Utf8ToSjis(utf8Path).c_str(), 0);
    EXPECT_GT(handle, 0) << utf8Path;
    Figure f;
    int w = 0, h = 0;
    const uint32_t* px = handle > 0 ? GetImagePixels(handle, &w, &h) : nullptr;
    if (px != nullptr && w > 0 && h > 0) f = FigureOf(px, w, h);
    else f.cover.assign(kFigureGrid * kFigureGrid, 0), f.edges.assign(kFigureGrid * kFigureGrid * 4, 0);
    if (handle > 0) DeleteImage(handle);
    return f;
}

struct Seen {
    std::string path, name;
    Cells cells;
    Cells thumb;            // the whole picture in 12 x 12 cells
    std::string kind = "";  // the word the name ends in (狼 of 亡霊狼)
    std::string id = "";    // the enemy class shown, whose pictures are its forms
    Figure figure = {};
    bool Same(const Seen& o) const { return name == o.name || (!id.empty() && id == o.id); }
};

// The word of a name that says what the thing is: its last character (亡霊狼,
// 氷結の魔狼: a wolf; 冥府の番犬: a dog), or its last two where the last
// only says a soldier, a man, a god or a spirit of some kind (機械兵 and 機兵,
// 騎士 and 剣士, 鬼神 and 守護神, 巫女霊 and 聖霊 are different things).
std::string KindOf(const std::string& name) {
    auto start = [&](size_t end) {
        size_t i = end;
        while (i > 0 && (static_cast<unsigned char>(name[i - 1]) & 0xC0) == 0x80) --i;
        return i > 0 ? i - 1 : 0;
    };
    const size_t last = start(name.size());
    static const std::string kOfSomeKind = reinterpret_cast<const char*>(u8"兵士者霊人神");
    const std::string lastChar = name.substr(last);
    if (last > 0 && lastChar.size() == 3 && kOfSomeKind.find(lastChar) != std::string::npos) return name.substr(start(last));
    return lastChar;
}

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

// The name an enemy picture shows: its file name without the folder's
// prefix, without the number of its form (木の首1, 木の首2) and without the
// mark of its colourless form.
std::string EnemyName(const std::string& path) {
    std::string name = path.substr(path.rfind('/') + 1);
    name = name.substr(0, name.rfind('.'));
    name = name.substr(name.find('_') + 1);
    while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.pop_back();
    const std::string colourless = reinterpret_cast<const char*>(u8"無色");
    if (name.size() > colourless.size() && name.compare(name.size() - colourless.size(), colourless.size(), colourless) == 0)
        name.erase(name.size() - colourless.size());
    return name;
}

// The figures of a 12 x 12 thumbnail, covered share and lightness, apart
// by more than this: a hound drawn as the wolf beside it, or a weasel as a
// winged wolf, came to 0.024; a hound of three heads beside a wolf comes to
// about 0.07.
const double kShapeBound = 0.025;

// Two figures of different kinds no more alike than this (Likeness): a
// wolf drawn for a cat or a leopard, a spider for a beetle and a centipede,
// one oni with one club for three oni of different names came to 0.76 -
// 0.98; one clockwork figure for four machines, one tree for a forest god
// and three trees, one grass tuft for a seed, a water weed and a puff of
// seeds, one wolf for a hound, a fox and a weasel, to 0.61 - 0.96; the
// closest pairs of different kinds now come to about 0.54.
const double kFigureBound = 0.60;

// Every two enemies of different kinds no more alike in figure than the
// bound, every pair beyond it named with its likeness. Kin, which may share
// a body and differ in colour, parts and build, are the forms of one class,
// names ending in one word (the word for what they are: 亡霊狼 and 氷結の
// 魔狼 are wolves; see KindOf) and the shadows of the roster's people.
void ExpectFiguresApart(const std::vector<Seen>& seen, double bound) {
    std::vector<std::pair<double, std::string>> alike;
    double closest = 0;
    std::string closestPair;
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) {
            if (seen[i].Same(seen[j]) || seen[i].kind == seen[j].kind) continue;
            const double d = Likeness(seen[i].figure, seen[j].figure);
            const std::string pair = seen[i].path + " and " + seen[j].path;
            if (d > closest) closest = d, closestPair = pair;
            if (d > bound) alike.push_back({d, pair});
        }
    std::sort(alike.rbegin(), alike.rend());
    std::string list;
    for (const auto& [d, pair] : alike) list += "\n  " + pair + " alike by " + std::to_string(d);
    EXPECT_TRUE(alike.empty()) << alike.size() << " pairs of one figure:" << list;
    std::printf("most alike in figure: %s (%.4f)\n", closestPair.c_str(), closest);
}

TEST_F(Lookalikes, EveryTwoDifferentlyNamedEnemiesDifferAtTheirDrawnSize) {
    // The battle field draws an enemy picture at its own size: cells of 8
    // pixels. A name shown in two archives (the same enemy of two floors) may
    // look alike; two names may not.
    EXPECT_EQ("X", EnemyName("img3/Enemy/25_X2.png"));
    // The pictures of one enemy class (its forms: 五行の覇王炎, 五行の覇王冷)
    // count as one name. Beyond colour, two enemies of different kinds (a
    // dog and a wolf, a shell and a clam) differ in shape and shading; a
    // person's shadows are kin.
    for (const auto& [name, kind] : std::vector<std::pair<const char8_t*, const char8_t*>>{
             {u8"冥府の番犬", u8"犬"}, {u8"黄金の機械兵", u8"械兵"}, {u8"天輪の機兵", u8"機兵"}, {u8"堕ちた聖騎士", u8"騎士"},
             {u8"冥き聖霊", u8"聖霊"}, {u8"霊", u8"霊"}})
        EXPECT_EQ(KindOf(reinterpret_cast<const char*>(name)), reinterpret_cast<const char*>(kind)) << reinterpret_cast<const char*>(name);
    std::vector<Seen> seen;
    for (const auto& r : Rows())
        if (r.style == "enemy") {
            const std::string kind = !r.Param("roster").empty() ? "shadow" : KindOf(EnemyName(r.path));
            seen.push_back({r.path, EnemyName(r.path), AtDrawnSize(r.path, 8), AtDrawnSize(r.path, -12), kind, r.Param("id"),
                            FigureAt(r.path)});
        }
    ASSERT_GE(seen.size(), 600u);
    // A little below the portraits' bound: the shadows of two people are
    // dark and keep only their hair and clothes' colours.
    ExpectApart(seen, 0.025);
    ExpectShapesApart(seen, kShapeBound);
    ExpectFiguresApart(seen, kFigureBound);
}

}  // namespace

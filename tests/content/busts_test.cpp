// The roster characters' busts as the pictures hold them: hair grows from the
// head and keeps to the figure's own width (so that in a story scene, where
// the speakers stand side by side, no part of a figure lies across the next
// speaker's eyes), and the tiny row portraits of two people
// differ in their hair at the size the battle's status rows draw them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <array>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/system.h"
#include "archive/archive_fs.h"
#include "platform/platform.h"
#include "tests/support/face_places.h"
#include "tests/content/manifest_rows.h"
#include "tools/contentgen/manifest.h"

namespace busts {

std::vector<contentgen::AssetRow> PortraitRows() {
    auto rows = content_test::ManifestRows();
    std::vector<contentgen::AssetRow> out;
    for (auto& r : rows)
        if (r.style.rfind("portrait_", 0) == 0 && !r.Param("roster").empty()) out.push_back(std::move(r));
    return out;
}

// A picture's alpha and colour, loaded from its archive.
struct BustPicture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    explicit BustPicture(const std::string& utf8Path) {
        const int handle = LoadImage(Utf8ToSjis(utf8Path).c_str(), 0);
        EXPECT_GT(handle, 0) << utf8Path;
        if (handle <= 0) return;
        const uint32_t* p = GetImagePixels(handle, &w, &h);
        if (p != nullptr) px.assign(p, p + size_t(w) * h);
        DeleteImage(handle);
    }
    bool Ink(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && (px[size_t(y) * w + x] >> 24) > 64; }
};

// The run of ink in row y holding column x: [first, last], or {1, 0} where
// (x, y) holds none.
std::pair<int, int> RunAt(const BustPicture& p, int x, int y) {
    if (!p.Ink(x, y)) return {1, 0};
    int a = x, b = x;
    while (p.Ink(a - 1, y)) --a;
    while (p.Ink(b + 1, y)) ++b;
    return {a, b};
}

// Where a bust's head lies in its picture, found from its ink alone: the
// figure's middle column, the first row of ink there, the row where the head
// is widest with the span it covers there, and the neck (the narrowest run
// through the middle below it; a face band without a neck ends at its
// lowest row).
struct HeadFrame {
    int middle = 0, top = 0, widest = 0, left = 0, right = 0, neck = 0;
};

HeadFrame FrameOf(const BustPicture& p, bool large, int faceTop = 0, bool aside = false) {
    HeadFrame f;
    auto rowHasInk = [&](int y) {
        for (int x = 0; x < p.w; ++x)
            if (p.Ink(x, y)) return true;
        return false;
    };
    int bottom = p.h - 1;
    while (bottom > 0 && !rowHasInk(bottom)) --bottom;
    // A bust stands in the middle of its picture, a large one on a wide
    // canvas off to one side (and one met as an enemy, aside, moved across
    // as the battle needs): there the middle of its lowest row of ink that
    // the picture's sides do not cut (its shoulders run out of the canvas).
    aside = aside || large;
    int first = p.w, last = -1;
    for (int y = bottom; aside && y >= 0 && (last < first || first == 0 || last == p.w - 1); --y) {
        first = p.w, last = -1;
        for (int x = 0; x < p.w; ++x)
            if (p.Ink(x, y)) first = std::min(first, x), last = std::max(last, x);
    }
    f.middle = aside && last >= first ? (first + last) / 2 : p.w / 2;
    f.top = 0;
    while (f.top < bottom && RunAt(p, f.middle, f.top).second < RunAt(p, f.middle, f.top).first) ++f.top;
    // The head: in the upper half of the figure's rows, the lowest row whose
    // run reaches (to within a pixel's softness) farthest on its nearer side
    // (a knot or a band's end standing out on one side only does not widen
    // the head), and the span that reach gives on both sides of the middle.
    // (a large bust's shoulders run out of its canvas's side: a row whose
    // run reaches the side is none of the head's)
    auto nearer = [&](int y) {
        const auto [a, b] = RunAt(p, f.middle, y);
        if (aside && b >= a && (a == 0 || b == p.w - 1)) return -1;
        return b >= a ? std::min(f.middle - a, b - f.middle) : -1;
    };
    // (a large bust drawn smaller about its head has its shoulders in the
    // upper half of its rows, its clothes going on down to the canvas's foot:
    // there the head lies above the narrowest run through the middle in the
    // middle of the figure's rows, the neck)
    int half = f.top + (bottom - f.top) / 2;
    if (large) {
        int narrowest = p.w + 1;
        for (int y = f.top + (bottom - f.top) / 5; y <= f.top + 3 * (bottom - f.top) / 4; ++y) {
            const auto [a, b] = RunAt(p, f.middle, y);
            if (b >= a && b - a < narrowest) narrowest = b - a, half = y;
        }
    }
    int reach = -1;
    const int headFrom = std::max(f.top, std::min(faceTop, half));
    for (int y = headFrom; y <= half; ++y) reach = std::max(reach, nearer(y));
    for (int y = headFrom; y <= half; ++y)
        if (nearer(y) >= reach - 1) f.widest = y;
    f.left = f.middle - reach, f.right = f.middle + reach;
    int narrowest = p.w + 1;
    f.neck = bottom + 1;
    for (int y = f.widest; y <= bottom; ++y) {
        const auto [a, b] = RunAt(p, f.middle, y);
        if (b >= a && b - a < narrowest) narrowest = b - a, f.neck = y;
    }
    if (f.neck == bottom) f.neck = bottom + 1;  // a face band: every row is the head's
    return f;
}

// The pieces of ink above row `below` (8-connected), largest first, by size.
std::vector<int> PiecesAbove(const BustPicture& p, int below) {
    std::vector<int> seen(size_t(p.w) * p.h, 0), sizes, stack;
    for (int y0 = 0; y0 < below; ++y0)
        for (int x0 = 0; x0 < p.w; ++x0) {
            if (!p.Ink(x0, y0) || seen[size_t(y0) * p.w + x0]) continue;
            int size = 0;
            stack.assign(1, y0 * p.w + x0);
            seen[size_t(y0) * p.w + x0] = 1;
            while (!stack.empty()) {
                const int at = stack.back();
                stack.pop_back();
                ++size;
                const int x = at % p.w, y = at / p.w;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (ny >= below || !p.Ink(nx, ny) || seen[size_t(ny) * p.w + nx]) continue;
                        seen[size_t(ny) * p.w + nx] = 1;
                        stack.push_back(ny * p.w + nx);
                    }
            }
            sizes.push_back(size);
        }
    std::sort(sizes.rbegin(), sizes.rend());
    return sizes;
}

class Busts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SetArchiveKeyString(ARCHIVE_KEY_STRING);
        InitArchiveFileSystem();
    }
    static void TearDownTestSuite() { TermArchiveFileSystem(); }
};

TEST_F(Busts, HairGrowsFromTheHeadAndKeepsToTheFigure) {
    // Every bust at every size (the large pictures of the scenes and pages,
    // the small of the rows and plates, the tiny face bands, the shadows and
    // the other looks): above the neck the figure is one piece (a tail or a
    // lock of hair hanging apart from the head, with the ground between,
    // would be a second; a speck of an ornament's chain at the tiny size is
    // not), and from the head's widest row down to the neck no ink reaches
    // beyond the head's span there. The story scenes stand their speakers 142 to
    // 160 pixels apart, a large bust's head some 200 pixels wide: a
    // neighbour's nearer eye begins about where this head's hair ends, so
    // only what keeps to the head's width at the faces' height covers no
    // neighbour's face.
    const std::map<std::string, test_support::FacePlace> places = test_support::FacePlaces();
    int checked = 0;
    for (const auto& r : PortraitRows()) {
        SCOPED_TRACE(r.path);
        const BustPicture p(r.path);
        if (p.px.empty()) continue;
        ++checked;
        // (a large bust's hat brim, worn wider on the side away from the
        // screen's edge, stands above the rows where a neighbour's face is:
        // its head is measured from those rows down)
        const bool large = r.style == "portrait_l" && p.w > p.h;
        const HeadFrame f =
            FrameOf(p, large, large && places.count(r.path) ? int(places.at(r.path).face[1]) : 0, !r.Param("frame").empty());
        const std::vector<int> pieces = PiecesAbove(p, f.neck);
        ASSERT_FALSE(pieces.empty());
        for (size_t i = 1; i < pieces.size(); ++i)
            EXPECT_LT(pieces[i], pieces[0] / 100 + 2) << "a piece of " << pieces[i] << " pixels apart from the head ("
                                                      << pieces[0] << ") above the neck at row " << f.neck;
        const int slack = std::max(2, p.h / 100);  // the edge's soft pixels
        int beyond = 0, worst = 0;
        for (int y = f.widest; y < f.neck; ++y)
            for (int x = 0; x < p.w; ++x)
                if (p.Ink(x, y) && (x < f.left - slack || x > f.right + slack))
                    ++beyond, worst = std::max(worst, std::max(f.left - x, x - f.right));
        EXPECT_EQ(beyond, 0) << "pixels beyond the head's width [" << f.left << ", " << f.right << "] (row " << f.widest
                             << ") down to the neck (row " << f.neck << "), the farthest " << worst << " out";
    }
    EXPECT_GT(checked, 3 * 56);
}

TEST_F(Busts, NoBustCoversANeighboursEyes) {
    // A story scene stands its speakers' large portraits side by side, each
    // over the next: the left row 142 pixels apart, each picture mirrored,
    // the right row 160 apart as the pictures are, so that in both the
    // upper bust's own left side (as its picture holds it) lies over its
    // neighbour's nearer eye. For every two of the pictures that stand there
    // (the shadows are the same pictures, tinted) at both spacings, no pixel
    // of the upper bust (face, ears, hair, hood, hat or shoulders) lies in
    // either of the neighbour's eyes' boxes. (The pictures of one size
    // stand side by side: a second look drawn on a narrow canvas stands
    // beside another; a picture lifted for a page of its own stands in no
    // scene.)
    const std::map<std::string, test_support::FacePlace> places = test_support::FacePlaces();
    struct Standing {
        std::string path;
        BustPicture picture;
    };
    std::vector<Standing> busts;
    std::map<std::string, bool> drawn;  // one picture in two archives counts once
    for (const auto& r : PortraitRows()) {
        if (r.style != "portrait_l" || r.path.find("/Chara/") == std::string::npos || r.Num("lift", 0) != 0) continue;
        std::string key = r.path.substr(r.path.rfind('/') + 1) + " " + std::to_string(r.width);
        for (const auto& [k, v] : r.params) key += " " + k + "=" + v;
        if (drawn[key]) continue;
        drawn[key] = true;
        ASSERT_TRUE(places.count(r.path)) << r.path << " has no place in contentgen --eyes";
        busts.push_back({r.path, BustPicture(r.path)});
    }
    ASSERT_GE(busts.size(), 56u);
    int pairs = 0;
    for (const bool mirrored : {true, false})
        for (const auto& upper : busts)
            for (const auto& lower : busts) {
                if (&upper == &lower || upper.picture.px.empty() || upper.picture.w != lower.picture.w ||
                    upper.picture.h != lower.picture.h)
                    continue;
                ++pairs;
                // (the neighbour's column x lies under the upper picture's
                // column x - apart)
                const int apart = mirrored ? 142 : 160;
                int covered = 0, deepest = 0;
                for (const auto& eye : places.at(lower.path).eyes)
                    for (int y = int(std::floor(eye[1])); y <= int(eye[3]); ++y)
                        for (int x = int(std::floor(eye[0])); x <= int(eye[2]); ++x)
                            if (upper.picture.Ink(x - apart, y))
                                ++covered, deepest = std::max(deepest, int(eye[2]) - x + 1);
                EXPECT_EQ(covered, 0) << upper.path << " " << apart << " px beside " << lower.path
                                      << (mirrored ? " (mirrored)" : "") << " covers " << covered
                                      << " pixels of its eyes, up to " << deepest << " px into the nearer eye's box";
            }
    EXPECT_GT(pairs, 2 * 56 * 55);
}

// How far apart two pictures of one size look where they are drawn: each
// laid over the rows' plate and averaged into cells of 4 pixels, the mean
// distance of the cells' colours in CIE L*a*b* (a plain step about 2.3)
// over the cells either covers. Unlike a plain difference of red, green and
// blue, it weighs a change of hue (two pinks, two browns) as the eye does.
struct LabCells {
    int cols = 0, rows = 0;
    std::vector<double> lab, cover;  // cols * rows * 3, cols * rows
};

// A colour (red, green and blue, 0 - 1) in CIE L*a*b*.
void LabOf(const double* rgb, double* out) {
    double l[3];
    for (int k = 0; k < 3; ++k) l[k] = rgb[k] <= 0.04045 ? rgb[k] / 12.92 : std::pow((rgb[k] + 0.055) / 1.055, 2.4);
    const double X = (0.4124 * l[0] + 0.3576 * l[1] + 0.1805 * l[2]) / 0.9505, Y = 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2],
                 Z = (0.0193 * l[0] + 0.1192 * l[1] + 0.9505 * l[2]) / 1.089;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    out[0] = 116 * f(Y) - 16, out[1] = 500 * (f(X) - f(Y)), out[2] = 200 * (f(Y) - f(Z));
}

LabCells LabCellsOf(const BustPicture& p) {
    constexpr int kCell = 4;
    const double plate[3] = {0.11, 0.125, 0.25};
    LabCells out;
    out.cols = (p.w + kCell - 1) / kCell, out.rows = (p.h + kCell - 1) / kCell;
    out.lab.assign(size_t(out.cols) * out.rows * 3, 0), out.cover.assign(size_t(out.cols) * out.rows, 0);
    std::vector<double> rgb(out.lab.size(), 0);
    std::vector<int> count(out.cover.size(), 0);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const uint32_t q = p.px[size_t(y) * p.w + x];
            const double a = (q >> 24) / 255.0, src[3] = {((q >> 16) & 255) / 255.0, ((q >> 8) & 255) / 255.0, (q & 255) / 255.0};
            const size_t cell = size_t(y / kCell) * out.cols + size_t(x / kCell);
            for (int k = 0; k < 3; ++k) rgb[cell * 3 + k] += plate[k] * (1 - a) + src[k] * a;
            out.cover[cell] = std::max(out.cover[cell], a);
            ++count[cell];
        }
    for (size_t c = 0; c < count.size(); ++c) {
        double v[3];
        for (int k = 0; k < 3; ++k) v[k] = rgb[c * 3 + k] / std::max(1, count[c]);
        LabOf(v, &out.lab[c * 3]);
    }
    return out;
}

double LabApart(const LabCells& a, const LabCells& b) {
    double sum = 0;
    int cells = 0;
    for (size_t c = 0; c < a.cover.size() && c < b.cover.size(); ++c) {
        if (a.cover[c] < 0.1 && b.cover[c] < 0.1) continue;
        double d = 0;
        for (int k = 0; k < 3; ++k) d += (a.lab[c * 3 + k] - b.lab[c * 3 + k]) * (a.lab[c * 3 + k] - b.lab[c * 3 + k]);
        sum += std::sqrt(d);
        ++cells;
    }
    return cells > 0 ? sum / cells : 0;
}

TEST_F(Busts, EveryTwoPeopleDifferInTheirTinyAndSmallPortraits) {
    // The battle's status rows draw the tiny face bands (100 x 32) and the
    // party rows the small portraits as they are: two people's pictures of
    // one size differ there by more than the bound. Two brown-haired men
    // alike but for a shade came to 6.6 - 7.7 on the tiny band, two of them
    // to 10.9 on the small picture; faces a player tells apart at a glance
    // come to 10 and more, two people whose hoods hide their hair to 8.9.
    const std::map<std::string, double> kBound = {{"portrait_ss", 8.5}, {"portrait_s", 11.0}};
    std::map<std::string, std::vector<std::pair<std::string, LabCells>>> bySize;
    std::map<std::string, bool> drawn;  // a person's picture in two archives counts once
    for (const auto& r : PortraitRows()) {
        if (!kBound.count(r.style) || r.path.find("/Chara/") == std::string::npos || r.params.size() != 1) continue;
        const std::string key = r.style + "/" + r.Param("roster");
        if (drawn[key]) continue;
        drawn[key] = true;
        bySize[r.style].push_back({r.path, LabCellsOf(BustPicture(r.path))});
    }
    for (const auto& [style, pictures] : bySize) {
        SCOPED_TRACE(style);
        EXPECT_GE(pictures.size(), 56u);
        double closest = 1e9;
        std::string closestPair;
        for (size_t i = 0; i < pictures.size(); ++i)
            for (size_t j = i + 1; j < pictures.size(); ++j) {
                const double d = LabApart(pictures[i].second, pictures[j].second);
                if (d < closest) closest = d, closestPair = pictures[i].first + " and " + pictures[j].first;
                EXPECT_GT(d, kBound.at(style)) << pictures[i].first << " and " << pictures[j].first << " differ by " << d;
            }
        std::printf("%s closest: %s (%.2f)\n", style.c_str(), closestPair.c_str(), closest);
    }
}

}  // namespace busts

namespace busts {

// Where each roster portrait's picture shows the member's hair and cheeks
// (contentgen --hair), by path: the two cheeks' boxes (x0 y0 x1 y1), the
// hair's pixels above the eyes and those of its fringe along the skin, as
// runs (row, first and last column).
struct HairPlace {
    double cheeks[2][4];
    std::vector<std::array<int, 3>> hair, fringe;
};

std::map<std::string, HairPlace> HairPlaces() {
    std::map<std::string, HairPlace> out;
    const std::string cmd = "'" + std::string(TEST_BINARY_DIR) + "/bin/contentgen' --manifest '" + TEST_SOURCE_DIR +
                            "/content/manifest' --enemy-looks '" + TEST_BINARY_DIR + "/enemy_looks.tsv' --hair";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (pipe == nullptr) return out;
    std::string text;
    char chunk[65536];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) text.append(chunk, n);
    EXPECT_EQ(pclose(pipe), 0) << cmd;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string path;
        HairPlace h;
        in >> path;
        for (auto& box : h.cheeks) in >> box[0] >> box[1] >> box[2] >> box[3];
        for (auto* runs : {&h.hair, &h.fringe}) {
            size_t count = 0;
            in >> count;
            runs->resize(count);
            for (auto& run : *runs) in >> run[0] >> run[1] >> run[2];
        }
        EXPECT_FALSE(in.fail()) << line.substr(0, 200);
        out[path] = std::move(h);
    }
    EXPECT_FALSE(out.empty()) << cmd;
    return out;
}

// The mean CIE L*a*b* of a picture's opaque pixels among the runs (row,
// first and last column), and how many there were.
std::array<double, 3> MeanLabIn(const BustPicture& p, const std::vector<std::array<int, 3>>& runs, int* count) {
    double sum[3] = {0, 0, 0};
    int n = 0;
    for (const auto& run : runs)
        for (int x = run[1]; x <= run[2]; ++x) {
            if (x < 0 || run[0] < 0 || x >= p.w || run[0] >= p.h) continue;
            const uint32_t q = p.px[size_t(run[0]) * p.w + x];
            if ((q >> 24) < 250) continue;
            const double rgb[3] = {((q >> 16) & 255) / 255.0, ((q >> 8) & 255) / 255.0, (q & 255) / 255.0};
            double lab[3];
            LabOf(rgb, lab);
            for (int k = 0; k < 3; ++k) sum[k] += lab[k];
            ++n;
        }
    *count = n;
    return {sum[0] / std::max(1, n), sum[1] / std::max(1, n), sum[2] / std::max(1, n)};
}

// What each roster member shows of its hair where the tiny bands draw it
// (contentgen --looks): its length beside the face (or hidden), the kind
// of thing worn on it and its beard, by roster number.
struct HairKind {
    std::string length, worn, beard;
};

std::map<int, HairKind> HairKinds() {
    std::map<int, HairKind> out;
    const std::string cmd = "'" + std::string(TEST_BINARY_DIR) + "/bin/contentgen' --manifest '" + TEST_SOURCE_DIR +
                            "/content/manifest' --looks";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (pipe == nullptr) return out;
    char line[256], length[32], worn[32], beard[32];
    int roster = 0;
    while (std::fgets(line, sizeof line, pipe) != nullptr)
        if (std::sscanf(line, "%d %31s %31s %31s", &roster, length, worn, beard) == 4) out[roster] = {length, worn, beard};
    EXPECT_EQ(pclose(pipe), 0) << cmd;
    return out;
}

TEST_F(Busts, EveryTwoPeopleOfAlikeHairDifferInItsColourAtTheTinySize) {
    // The battle's status rows draw the tiny bands: there a player tells
    // two members whose hair shows, of one length, under the same kind of
    // thing worn on it (or none) and both bearded or neither, apart by the
    // hair's colour alone. Two bare-headed members of one purple short hair
    // came to 9.8 and were taken for each other, two bearded ones in purple
    // to 22; every two such differ in their hair by a plain change of
    // colour, measured on the hair's own pixels (those the generator drew as
    // hair above the eyes, contentgen --hair: on all the ink above the eyes
    // the forehead's skin and what is worn came in, and two short purple and
    // mauve heads 25.3 apart there stood 22.6 apart on their hair).
    const std::map<std::string, HairPlace> places = HairPlaces();
    const std::map<int, HairKind> kinds = HairKinds();
    std::map<int, std::string> tiny;  // roster -> the path of its tiny band
    for (const auto& r : PortraitRows())
        if (r.style == "portrait_ss" && r.params.size() == 1) tiny.emplace(int(r.Num("roster", 0)), r.path);
    ASSERT_EQ(kinds.size(), 56u);
    std::map<int, std::vector<double>> hair;
    for (const auto& [roster, kind] : kinds) {
        if (kind.length == "hidden") continue;
        ASSERT_TRUE(tiny.count(roster) && places.count(tiny[roster])) << "roster " << roster;
        int pixels = 0;
        const auto lab = MeanLabIn(BustPicture(tiny[roster]), places.at(tiny[roster]).hair, &pixels);
        EXPECT_GT(pixels, 0) << tiny[roster] << " shows no hair";
        hair[roster] = {lab[0], lab[1], lab[2]};
    }
    int pairs = 0;
    double closest = 1e9;
    std::string closestPair;
    for (const auto& [a, ka] : kinds)
        for (const auto& [b, kb] : kinds) {
            if (b <= a || ka.length == "hidden" || ka.length != kb.length || ka.worn != kb.worn || ka.beard != kb.beard)
                continue;
            ++pairs;
            double d = 0;
            for (int k = 0; k < 3; ++k) d += (hair[a][k] - hair[b][k]) * (hair[a][k] - hair[b][k]);
            d = std::sqrt(d);
            if (d < closest) closest = d, closestPair = tiny[a] + " and " + tiny[b];
            EXPECT_GE(d, 25.0) << tiny[a] << " and " << tiny[b] << " (" << ka.length << " hair, " << ka.worn << ", "
                               << ka.beard << "): their hair differs by " << d;
        }
    EXPECT_GT(pairs, 56);
    std::printf("%d pairs of alike hair, the closest %s (%.1f)\n", pairs, closestPair.c_str(), closest);
}

}  // namespace busts

namespace busts {

TEST_F(Busts, EveryMembersHairStandsOffTheirOwnSkin) {
    // A member's hair the colour of their skin reads as none: a fringe 9.8
    // from its cheek in CIE L*a*b* read as a brow, and under a hat the
    // small portrait looked bald. In every picture of a member (the large
    // portraits of the pages and scenes, the small of the rows and plates,
    // the tiny bands, the member fought as themselves, the other looks),
    // the mean colour of the hair the generator drew above the eyes (its
    // opaque pixels), and of its fringe along the skin, stands at least 25
    // from the mean colour of the cheeks. (The sword's voice is drawn as a
    // member's shadow, a violet copy: its skin and hair are the shadow's.)
    const std::map<std::string, HairPlace> places = HairPlaces();
    int checked = 0;
    double closest = 1e9;
    std::string closestPath;
    for (const auto& r : PortraitRows()) {
        SCOPED_TRACE(r.path);
        ASSERT_TRUE(places.count(r.path)) << "contentgen --hair lists no " << r.path;
        const HairPlace& place = places.at(r.path);
        // (no hair shows under a hood or a helmet; a shadow's are the shadow's)
        if (place.hair.empty() || r.Param("shadow") == "1") continue;
        const BustPicture p(r.path);
        if (p.px.empty()) continue;
        ++checked;
        // (the cheeks' boxes as runs, row by row)
        std::vector<std::array<int, 3>> cheeks;
        for (const auto& box : place.cheeks)
            for (int y = int(box[1]); y <= int(box[3]); ++y) cheeks.push_back({y, int(box[0]), int(box[2])});
        int n = 0;
        const auto skin = MeanLabIn(p, cheeks, &n);
        EXPECT_GT(n, 0);
        for (const auto* runs : {&place.hair, &place.fringe}) {
            if (runs->empty()) continue;
            const auto hair = MeanLabIn(p, *runs, &n);
            EXPECT_GT(n, 0);
            double d = 0;
            for (int k = 0; k < 3; ++k) d += (hair[k] - skin[k]) * (hair[k] - skin[k]);
            d = std::sqrt(d);
            const char* what = runs == &place.hair ? "hair" : "fringe";
            if (d < closest) closest = d, closestPath = r.path + " (" + what + ")";
            EXPECT_GE(d, 25.0) << "the " << what << " (L*a*b* " << hair[0] << " " << hair[1] << " " << hair[2] << ") stands "
                               << d << " from the cheeks (" << skin[0] << " " << skin[1] << " " << skin[2] << ")";
        }
    }
    EXPECT_GT(checked, 3 * 56);
    std::printf("%d pictures, the hair nearest its skin %s (%.1f)\n", checked, closestPath.c_str(), closest);
}

TEST_F(Busts, AWitchsHatKeepsItsCone) {
    // The party rows draw the small portraits as they are, the pages and the
    // scenes the large ones: a witch's hat there is its brim (the widest run
    // of the head's rows, and the rows over it as wide as three quarters of
    // it) with a cone standing over it, at least an eighth of the picture's
    // height, not a brim alone.
    const char* const kWitches[] = {"img4/Chara/Bren_S.png", "img4/Chara/Pella_S.png", "img4/Chara/Bren_L.png",
                                    "img4/Chara/Pella_L.png"};
    for (const char* path : kWitches) {
        SCOPED_TRACE(path);
        const BustPicture p(path);
        ASSERT_FALSE(p.px.empty());
        // (the width of the ink in row y, negative where it holds none)
        auto run = [&](int y) {
            int first = p.w, last = -1;
            for (int x = 0; x < p.w; ++x)
                if (p.Ink(x, y)) first = std::min(first, x), last = std::max(last, x);
            return last - first;
        };
        int brim = 0, widest = 0;
        for (int y = 0; y < p.h / 2; ++y)
            if (run(y) > widest) widest = run(y), brim = y;
        while (brim > 0 && run(brim - 1) >= widest * 3 / 4) --brim;  // the brim's own rows
        int cone = 0, coneWidest = 0;  // rows of ink above the brim, and their widest run
        for (int y = 0; y < brim - 1; ++y)
            if (run(y) >= 0) ++cone, coneWidest = std::max(coneWidest, run(y));
        std::printf("%s: brim %d px wide at row %d, cone %d rows, %d px wide\n", path, widest, brim, cone, coneWidest);
        EXPECT_GE(cone, (p.h + 7) / 8) << "the cone stands " << cone << " rows over the brim";
        EXPECT_LT(coneWidest, widest * 3 / 4) << "what stands over the brim is no cone";
    }
}

TEST_F(Busts, NoLargePortraitReachesTheScreensTopRows) {
    // The pages and the scenes draw a large portrait with its upper edge on
    // the screen's: a hat or hair touching that edge reads as cut by it, so
    // the picture's top four rows hold nothing.
    int checked = 0;
    for (const auto& r : PortraitRows()) {
        if (r.style != "portrait_l" || r.width <= r.height || r.path.find("/Chara/") == std::string::npos) continue;
        const BustPicture p(r.path);
        ++checked;
        int inked = 0;
        for (int y = 0; y < 4 && y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) inked += (p.px[size_t(y) * p.w + x] >> 24) > 0;
        EXPECT_EQ(inked, 0) << r.path << " has " << inked << " pixels in its top four rows";
    }
    EXPECT_GE(checked, 56);
}

}  // namespace busts

namespace busts {

// A large portrait's face is fitted to the rows the pages leave it, and
// drawn smaller where it must be: never so much smaller that it stops being
// a portrait. Each face (from its eyes' top to its mouth's foot) keeps at
// least three fifths of the median face's height.
TEST_F(Busts, EveryLargePortraitKeepsItsFaceAtAPortraitsSize) {
    std::vector<std::pair<std::string, double>> spans;
    for (const auto& [path, f] : test_support::FacePlaces())
        if (path.size() > 6 && path.compare(path.size() - 6, 6, "_L.png") == 0)
            spans.emplace_back(path, f.mouth[3] - std::min(f.eyes[0][1], f.eyes[1][1]));
    ASSERT_GE(spans.size(), 56u);
    std::vector<double> heights;
    for (const auto& s : spans) heights.push_back(s.second);
    std::sort(heights.begin(), heights.end());
    const double median = heights[heights.size() / 2];
    for (const auto& [path, height] : spans)
        EXPECT_GE(height, 0.6 * median) << path << ": a face " << height << " rows high against a median of " << median;
}

}  // namespace busts

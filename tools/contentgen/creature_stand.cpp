// Standing an enemy's picture on its name plate: risen onto the plate,
// kept whole and clear of the enemy book's lines, and composed for the
// front slots, where the back row's plates and icon rows are drawn over
// it; the faces the pictures keep clear, noted for the checks; and the
// enemy portraits, roster busts stood on a plate.
#include "creature_stand.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "creatures.h"
#include "figures.h"

namespace contentgen {

namespace creatures {
namespace {

// The battle screen draws an enemy's picture centred on the enemy's place,
// its name plate (192 x 34) from 48 pixels left of that place and 24 below
// it, and the row of its state icons in the 16 pixels above the plate. The
// figure stands on the plate's top line, its feet at most kFeetBelow below
// it; what may lie behind the plate and the icons is its foot.
constexpr int kPlateLeft = -48, kPlateWidth = 192, kPlateTop = 24, kPlateHeight = 34, kIconRow = 16, kFeetBelow = 2;
// The share of the ink the plate and the icons may hide, with some room
// under the bound the pictures are held to (8 %).
constexpr float kHiddenShare = 0.065f;

// A picture's ink: what the screen shows plainly (alpha above a quarter,
// 64 of the picture's 255).
struct Mask {
    explicit Mask(const Canvas& c) : w(c.W()), h(c.H()), on(size_t(c.W()) * c.H(), 0) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) on[size_t(y) * w + x] = c.At(x, y)[3] * 255 >= 64.5f;
    }
    Mask(int width, int height) : w(width), h(height), on(size_t(width) * height, 0) {}
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[size_t(y) * w + x]; }
    int w, h;
    std::vector<char> on;
};

// How many rows a picture's content must rise so that it stands on the
// plate: its lowest ink at most kFeetBelow below the plate's top line, no
// more than kHiddenShare of its ink behind the plate and icon row, and
// nothing of the upper two thirds of its ink there.
int RiseOntoPlate(const Mask& c) {
    const int w = c.w, h = c.h;
    const int x0 = std::max(0, w / 2 + kPlateLeft), x1 = std::min(w, w / 2 + kPlateLeft + kPlateWidth);
    const int y0 = h / 2 + kPlateTop - kIconRow, y1 = h / 2 + kPlateTop + kPlateHeight;
    std::vector<int> under(size_t(h), 0);
    int total = 0, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (c.At(x, y)) {
                ++total, top = std::min(top, y), bottom = std::max(bottom, y);
                under[size_t(y)] += x >= x0 && x < x1;
            }
    if (total == 0) return 0;
    const int upper = top + (bottom - top + 1) * 2 / 3;  // the first row of the lower third
    for (int rise = 0; rise + 3 <= top; ++rise) {
        if (bottom - rise > h / 2 + kPlateTop + kFeetBelow) continue;
        int hidden = 0, high = 0;
        for (int y = std::max(0, y0 + rise); y < std::min(h, y1 + rise); ++y) {
            hidden += under[size_t(y)];
            if (y < upper) high += under[size_t(y)];
        }
        if (high == 0 && hidden <= kHiddenShare * total) return rise;
    }
    return 0;  // no room to rise: left as it stands
}
int RiseOntoPlate(const Canvas& c) { return RiseOntoPlate(Mask(c)); }

// Where a point of a picture lands when the picture is scaled by s about
// (cx, cy) and then moved by (dx, dy).
EyeBox MovedBox(const EyeBox& b, float s, float cx, float cy, float dx, float dy) {
    return {cx + (b.x0 - cx) * s + dx, cy + (b.y0 - cy) * s + dy, cx + (b.x1 - cx) * s + dx, cy + (b.y1 - cy) * s + dy};
}

// The same of a box scaled across by s * narrow (turned about where that is
// below 0) and down by s, then leant: each row moved across by lean times
// its height above the foot's row cy (to the right where lean is above 0).
EyeBox PlacedBox(const EyeBox& b, float s, float narrow, float cx, float cy, float dx, float dy, float lean = 0) {
    const EyeBox across = MovedBox(b, s * narrow, cx, cy, dx, dy), down = MovedBox(b, s, cx, cy, dx, dy);
    const float x0 = std::min(across.x0, across.x1), x1 = std::max(across.x0, across.x1);
    const float top = lean * (cy + dy - down.y0), low = lean * (cy + dy - down.y1);
    return {x0 + std::min(top, low), down.y0, x1 + std::max(top, low), down.y1};
}

// Moves the face's boxes as PlacedBox moves one.
void PlaceFace(EnemyFace& f, float s, float narrow, float cx, float cy, float dx, float dy, float lean = 0) {
    f.face = PlacedBox(f.face, s, narrow, cx, cy, dx, dy, lean);
    for (EyeBox& e : f.features) e = PlacedBox(e, s, narrow, cx, cy, dx, dy, lean);
    for (EyeBox& e : f.unnoted) e = PlacedBox(e, s, narrow, cx, cy, dx, dy, lean);
}

// Redraws the canvas scaled by s about (cx, cy) (a box filter) and then
// moved by (dx, dy); the face, when there is one, moves with it.
// With narrow below 1 it is narrowed across by that much more (and turned
// about where narrow is below 0); with lean it is leant as PlacedBox leans.
void Moved(Canvas& c, float s, float cx, float cy, int dx, int dy, EnemyFace* face = nullptr, float narrow = 1, float lean = 0) {
    if (s == 1 && narrow == 1 && dx == 0 && dy == 0 && lean == 0) return;
    if (face) PlaceFace(*face, s, narrow, cx, cy, float(dx), float(dy), lean);
    const Canvas from = c;
    const int n = s != 1 || narrow != 1 || lean != 0 ? 3 : 1;  // samples per pixel and axis
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    const float sy = y - dy + (j + 0.5f) / n;
                    const int px = int(std::floor(cx + (x - dx + (i + 0.5f) / n - lean * (cy - sy) - cx) / (s * narrow)));
                    const int py = int(std::floor(cy + (sy - cy) / s));
                    if (px < 0 || py < 0 || px >= c.W() || py >= c.H()) continue;
                    const float* q = from.At(px, py);
                    for (int k = 0; k < 3; ++k) acc[k] += q[k] * q[3];
                    acc[3] += q[3];
                }
            float* o = c.At(x, y);
            for (int k = 0; k < 3; ++k) o[k] = acc[3] > 0 ? acc[k] / acc[3] : 0;
            o[3] = acc[3] / float(n * n);
        }
}

// The enemy book draws the picture centred at (565, 270) on its sheet
// panel (from x 368, where its fading left edge has come in), above the
// kinds' names (from y 358), the name and level line right-aligned at 780
// on y 50-66 and the HP line at 770 on y 80-96 (font 16: 8 pixels a
// half-width glyph, 16 a full-width one, each line moved left by twice its
// number's digits; levels of up to four digits, HP of up to ten).
bool ClearInTheBook(int x, int y, int w, int h, int nameWidth) {
    const int bx = 565 - w / 2 + x, by = 270 - h / 2 + y;
    if (bx < 368 || bx >= 800 || by < 2 || by >= 358) return false;
    const int lvLeft = 780 - (6 * 8 + 16 + nameWidth + 2 * 4 + 4);
    if (by >= 50 && by < 66 && bx >= lvLeft && bx < 780) return false;
    return !(by >= 80 && by < 96 && bx >= 770 - 13 * 8 - 2 * 10 - 4 && bx < 770);
}

// The width of a UTF-8 text in the book's font.
int TextWidthOf(const std::string& utf8) {
    int w = 0;
    for (const char ch : utf8) {
        const unsigned char u = static_cast<unsigned char>(ch);
        w += u < 0x80 ? 8 : ((u & 0xc0) != 0x80 ? 16 : 0);
    }
    return w;
}

// Keeps the figure standing on its plate whole on the enemy book's sheet
// and clear of its text: moved across (left before right, by at most a
// sixth of its picture's width, so that it still stands over its plate),
// and only where that is not enough shrunk about its foot.
void FitTheBook(Canvas& c, const std::string& name, EnemyFace* face) {
    const int w = c.W(), h = c.H(), nameWidth = TextWidthOf(name);
    std::vector<std::pair<int, int>> ink;
    int bottom = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (c.At(x, y)[3] > 0.2f) ink.emplace_back(x, y), bottom = std::max(bottom, y);
    const float cx = w / 2.f, cy = float(bottom);
    for (float s = 1; s > 0.6f; s -= 0.02f)
        for (int d = 0; d <= w / 6; d += 2)
            for (const int dx : {-d, d}) {  // left first
                bool clear = true;
                for (const auto& [x, y] : ink) {
                    // Each corner of the pixel where it lands (with a
                    // pixel's room for the filter); moved, nothing leaves by
                    // a side (a bust's shoulders may reach it as they stand).
                    const int nx = int(std::floor(cx + (x - cx) * s)) + dx, ny = int(std::floor(cy + (y - cy) * s));
                    if ((dx < 0 && nx < 4) || (dx > 0 && nx >= w - 4) || !ClearInTheBook(nx - 1, ny - 1, w, h, nameWidth) ||
                        !ClearInTheBook(nx + 1, ny + 1, w, h, nameWidth)) {
                        clear = false;
                        break;
                    }
                }
                if (clear) return Moved(c, s, cx, cy, dx, 0, face);
            }
}

// With back-row enemies present, their plates and icon rows are drawn over
// the front row's pictures (the enemies' places: the front row at x 150,
// 400 and 650 on y 380, the back row at x 275 and 525 on y 260, the screen
// 800 wide). In each front slot a figure keeps the top quarter of its ink
// (its head at a glance) clear of them, but for a small share, and its face
// wholly clear.
constexpr int kFrontX[3] = {150, 400, 650}, kFrontY = 380, kBackX[2] = {275, 525}, kBackY = 260, kScreenW = 800;
// The share of the top quarter that may lie under them, with some room
// under the bound the pictures are held to (5 %).
constexpr float kHeadHiddenShare = 0.04f;
// How far apart the figure's ink stays from its picture's sides, and from
// the screen's in the outer slots.
constexpr int kEdge = 3;
// How far across from its place the mean column of a figure's ink may lie,
// and how far above its plate its foot (so that it lies at most 22 above the
// place's row), with some room under the bounds the pictures are held to
// (25).
constexpr int kMostAcross = 22, kMostAbove = kPlateTop + 22;
// How far above its plate a figure that flies or floats may hover (its foot
// at most kMostAbove above the plate); how far a figure may lean.
constexpr int kMostHover = 48;
constexpr float kLeans[] = {0.f, 0.1f, 0.2f, 0.3f, 0.45f, 0.6f};
// How far a figure grows or shrinks for the front row as a rule, and at the
// most.
constexpr float kLeastScale = 0.86f, kMostScale = 1.4f;
// The last try on its place: any size from kLeastOfAll to kMostOfAll with
// any lean to kMostLeanAtLast (past that, or smaller, a figure reads as
// another: a shield as a blade, a wheel as a hoop), its middle within
// kMostAcrossAtLast as the mask shows it and, as it is drawn, within the
// bound itself with half a pixel's room for the picture's rounding.
constexpr float kLeastOfAll = 0.8f, kMostOfAll = 1.5f, kMostLeanAtLast = 0.45f;
constexpr float kMostAcrossAtLast = 24, kMostAcrossDrawn = 24.5f;
// The gap between the back plates over the middle front slot, from the
// enemy's place.
constexpr int kGapLeft = kBackX[0] + kPlateLeft + kPlateWidth - kFrontX[1], kGapRight = kBackX[1] + kPlateLeft - kFrontX[1];

// The mask of a picture redrawn as Moved redraws it (sampled at each
// pixel's middle).
Mask MovedMask(const Mask& m, float s, float narrow, float cx, float cy, int dx, int dy, float lean = 0) {
    Mask out(m.w, m.h);
    for (int y = 0; y < m.h; ++y) {
        const float sy = y - dy + 0.5f;
        const int py = int(std::floor(cy + (sy - cy) / s));
        if (py < 0 || py >= m.h) continue;
        const float shift = lean * (cy - sy);
        for (int x = 0; x < m.w; ++x)
            out.on[size_t(y) * m.w + x] = m.At(int(std::floor(cx + (x - dx + 0.5f - shift - cx) / (s * narrow))), py);
    }
    return out;
}


// A mask's ink, each row's running count of it from the left.
struct InkRows {
    explicit InkRows(const Mask& m) : w(m.w), h(m.h), run(size_t(m.w + 1) * m.h, 0) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool on = m.At(x, y);
                run[size_t(y) * (w + 1) + x + 1] = run[size_t(y) * (w + 1) + x] + on;
                if (on) top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
                sum += on ? x : 0, count += on;
            }
    }
    // The mean column of its ink from the picture's middle.
    float Middle() const { return count > 0 ? float(double(sum) / double(count) + 0.5 - w / 2.0) : 0.f; }
    // The ink of row y in the columns [x0, x1).
    int In(int y, int x0, int x1) const {
        x0 = std::clamp(x0, 0, w), x1 = std::clamp(x1, 0, w);
        return x1 > x0 ? run[size_t(y) * (w + 1) + x1] - run[size_t(y) * (w + 1) + x0] : 0;
    }
    int w, h;
    std::vector<int> run;
    int top = 1 << 20, bottom = -1, left = 1 << 20, right = -1;
    long long sum = 0, count = 0;
};

// How a picture, its content moved across by dx, fares in the front slots
// (FrontRowFit).
FrontRowFit FrontRowOf(const InkRows& ink, const EnemyFace* face, int dx) {
    FrontRowFit fit;
    if (ink.bottom < 0) return fit;
    const int w = ink.w, h = ink.h;
    const int y0 = kBackY + kPlateTop - kIconRow - kFrontY + h / 2, y1 = kBackY + kPlateTop + kPlateHeight - kFrontY + h / 2;
    for (const int fx : kFrontX) {
        // The picture's columns on the screen, and the back row's plates
        // there (in the picture's columns, the content's before its move).
        const int s0 = w / 2 - fx - dx, s1 = s0 + kScreenW;
        int top = ink.top, bottom = ink.bottom;
        if (s0 > ink.left || s1 <= ink.right) {
            top = h, bottom = -1;
            for (int y = ink.top; y <= ink.bottom && top == h; ++y)
                if (ink.In(y, s0, s1) > 0) top = y;
            for (int y = ink.bottom; y >= top && bottom < 0; --y)
                if (ink.In(y, s0, s1) > 0) bottom = y;
            if (bottom < 0) continue;
        }
        const int quarterEnd = top + (bottom - top + 1) / 4;
        int quarter = 0, under = 0;
        for (int y = top; y < quarterEnd; ++y) {
            quarter += ink.In(y, s0, s1);
            if (y < y0 || y >= y1) continue;
            for (const int bx : kBackX) {
                const int x0 = bx + kPlateLeft - fx + w / 2 - dx;
                under += ink.In(y, std::max(x0, s0), std::min(x0 + kPlateWidth, s1));
            }
        }
        if (quarter > 0) fit.hidden = std::max(fit.hidden, float(under) / quarter);
        if (face == nullptr || !face->known) continue;
        const auto underPlate = [&](const EyeBox& b) {
            // The box's pixels as they are drawn on the screen, and a pixel
            // more about them for room.
            const int bx0 = int(std::floor(b.x0)) - 1 + dx, bx1 = int(b.x1) + 1 + dx, by0 = int(std::floor(b.y0)) - 1,
                      by1 = int(b.y1) + 1;
            if (by1 < y0 || by0 >= y1) return false;
            for (const int bx : kBackX) {
                const int x0 = bx + kPlateLeft - fx + w / 2;
                if (bx1 >= std::max(x0, w / 2 - fx) && bx0 < std::min(x0 + kPlateWidth, w / 2 - fx + kScreenW)) return true;
            }
            return false;
        };
        // Its eyes and mouth where they are known, else its whole face.
        if (face->features.empty()) fit.faceUnder += underPlate(face->face);
        for (const EyeBox& f : face->features) fit.faceUnder += underPlate(f);
    }
    return fit;
}

// Whether every ink pixel of the picture stays clear of the enemy book's
// lines and on its sheet (with a pixel's room for the filter).
bool ClearOfTheBook(const Mask& m, int nameWidth) {
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.At(x, y) && (!ClearInTheBook(x - 1, y - 1, m.w, m.h, nameWidth) || !ClearInTheBook(x + 1, y + 1, m.w, m.h, nameWidth)))
                return false;
    return true;
}

// Composes the figure for the front slots as well as for its own plate:
// where its head or face lies under the back row's plates in some front
// slot (or its ink's middle lies more than kMostAcross from its place),
// moved across (within its picture and the screen, its ink's middle on its
// place), grown or shrunk about its foot (within kLeastScale and
// kMostScale, nor past its picture's margin: a bust, cut at its sides, only
// past its top), narrowed (to 0.6) and turned about (no bust), hovering
// (kMostHover, a figure that floats), by as little as clears it, on its
// plate and in the book as before; then leant (kLeans, no bust), then
// shrunk to 0.7 or grown to 1.5, as far as moves allows; then, but for a
// row kept upright or aside, the last try (a dark one leant too, its middle
// a little farther off); where nothing on its place clears it, standing
// aside (its middle over its plate); where nothing clears it, as clears the
// most without losing ink.
void FitTheFrontRow(Canvas& c, EnemyFace* face, const std::string& bookName, bool bust, bool floats, bool grows, FrontFit moves) {
    const int w = c.W(), h = c.H(), nameWidth = TextWidthOf(bookName);
    const Mask mask(c);
    const InkRows ink(mask);
    const FrontRowFit still = FrontRowOf(ink, face, 0);
    if (ink.bottom < 0 || (still.Clear() && std::fabs(ink.Middle()) <= kMostAcross)) return;
    const int margin = EnemyMargin(w, h);
    const bool inTheBook = ClearOfTheBook(mask, nameWidth);
    const float cx = (ink.left + ink.right + 1) / 2.f, cy = float(ink.bottom + 1);
    // The moves across that keep the figure inside its picture and on the
    // screen (no less than it is now), its ink's middle on its place; where
    // nothing so clears it (off its place: the pictures held so wait in
    // face_backlog.tsv), its middle over its plate.
    bool centring = true;
    float mostAcross = kMostAcross;
    const auto across = [&](const InkRows& at, int& lowest, int& highest) {
        const int onLeft = kFrontX[0] - w / 2 + at.left, onRight = kFrontX[2] - w / 2 + at.right;
        const float middle = at.Middle();
        const int plate = (at.left + at.right) / 2 - w / 2;
        lowest = std::max({kEdge - at.left, std::min(kEdge, onLeft) - onLeft,
                           centring ? int(std::ceil(-mostAcross - middle)) : kPlateLeft / 2 - plate});
        highest = std::min({w - 1 - kEdge - at.right, std::max(kScreenW - 1 - kEdge, onRight) - onRight,
                            centring ? int(std::floor(mostAcross - middle)) : kPlateLeft + kPlateWidth + kPlateLeft / 2 - plate});
        if (!centring) lowest = std::min(lowest, 0), highest = std::max(highest, 0);
    };
    // How far it may hover: its foot no higher than kMostAbove above the
    // plate.
    const int hover = floats ? std::clamp(ink.bottom - (h / 2 + kPlateTop - kMostAbove), 0, kMostHover) : 0;
    struct Try {
        float cost, s, narrow, lean;
        int dx, dy;
        FrontRowFit fit;
    };
    // (one off its place is no fit at all)
    FrontRowFit best = std::fabs(ink.Middle()) <= kMostAcross ? still : FrontRowFit{1e9f, 1 << 20};
    Canvas chosen(0, 0);
    EnemyFace chosenFace;
    // Turned about only where nothing else clears it, narrowed to 0.6 only
    // where nothing else does either.
    // One that should not grow grows only where nothing else clears it.
    const std::vector<float> narrower = {1.f, 0.9f, 0.8f, 0.7f}, narrowest = {0.6f};
    // Leant only where nothing unleant clears it, grown or shrunk past
    // kLeastScale and kMostScale only where nothing within them does.
    // (one that is not grown is not leant either)
    // Where none of that clears it on its place, the last try there takes
    // every size from kLeastOfAll to kMostOfAll and every lean to
    // kMostLeanAtLast (a dark one too, but not a row kept upright), its
    // middle up to kMostAcrossAtLast from its place.
    const bool lastTry = moves == FrontFit::Any;
    if (!grows && moves == FrontFit::Any) moves = FrontFit::Upright;
    const auto growths = [&](int stage) {
        if ((stage < 4 && moves == FrontFit::Aside) || (stage == 3 && !lastTry)) return std::vector<bool>{};
        if ((stage == 1 || stage == 2) && moves == FrontFit::Upright) return std::vector<bool>{};
        return grows ? std::vector<bool>{true} : std::vector<bool>{false, true};
    };
    const auto leans = [&](int stage) { return stage == 1 || stage == 2 || (stage == 3 && lastTry); };
    for (int stage = 0; stage < 5 && !best.Clear(); ++stage)
    for (const bool growing : growths(stage))
    for (const auto& [turn, narrowings] :
         {std::pair{1.f, &narrower}, std::pair{-1.f, &narrower}, std::pair{1.f, &narrowest}, std::pair{-1.f, &narrowest}}) {
        if (best.Clear() || (bust && (turn < 0 || narrowings == &narrowest))) break;
        if (stage == 3) mostAcross = kMostAcrossAtLast;
        if (stage == 4 && centring) {
            // (as it stands where that fares better than all on its place)
            centring = false;
            if (still < best) best = still, chosen = Canvas(0, 0);
            if (best.Clear()) break;
        }
        std::vector<Try> tries;
        // (a bust, which lies wide under the plates, hovers only at the last
        // try, rising by as little as clears its mouth)
        const int rises = bust && stage != 3 ? 0 : hover;
        for (const float lean : kLeans)
        for (int dy = 0; dy >= -rises; dy -= bust ? 2 : std::max(1, (hover + 3) / 4))
            for (const float narrowBy : *narrowings) {
                if ((bust && lean > 0) || (!leans(stage) && lean > 0) || (stage == 1 && lean == 0) ||
                    (stage == 3 && lean > kMostLeanAtLast))
                    break;
                if (bust && narrowBy < 1) break;
                const float narrow = narrowBy * turn;
                // Grown no farther than its picture's margin (the side that
                // reaches farther from its middle, either way about).
                const float half = std::max(cx - ink.left, ink.right + 1 - cx);
                float most = (cy + dy - margin) / (cy - ink.top);
                if (!bust) most = std::min(most, std::min(cx - margin, w - margin - cx) / half / narrowBy);
                if (!growing) most = std::min(most, 1.f);
                for (int step = -15; step <= 25; ++step) {
                    const float s = 1 + step * 0.02f;
                    const bool usual = s >= kLeastScale && s <= kMostScale + 0.001f;
                    if (stage == 3 ? s < kLeastOfAll - 0.001f || s > kMostOfAll + 0.001f : (stage != 2) != usual) continue;
                    if (s > most) break;
                    EnemyFace moved = face ? *face : EnemyFace{};
                    PlaceFace(moved, s, narrow, cx, cy, 0, float(dy), lean);
                    const InkRows at(MovedMask(mask, s, narrow, cx, cy, 0, dy, lean));
                    int lowest, highest;
                    across(at, lowest, highest);
                    for (int dx = lowest; dx <= highest; ++dx) {
                        // What costs most is ink lost and the figure's shape
                        // changed, then its height, leaning, hovering, being
                        // turned about and moving left (off the plate's
                        // middle), moving right least.
                        const float cost = 4 * std::fabs(std::log(s)) + 6 * std::max(0.f, -std::log(s * s * narrowBy)) -
                                           6 * std::log(narrowBy) + std::fabs(float(dx)) / 96 + (dx < 0 ? -dx / 96.f : 0) -
                                           dy / 48.f + (turn < 0 ? 1.f : 0.f) + 3 * lean;
                        tries.push_back({cost, s, narrow, lean, dx, dy, FrontRowOf(at, face ? &moved : nullptr, dx)});
                    }
                }
            }
        std::stable_sort(tries.begin(), tries.end(), [](const Try& a, const Try& b) {
            return a.fit.Clear() != b.fit.Clear() ? a.fit.Clear() : a.fit.Clear() ? a.cost < b.cost : a.fit < b.fit;
        });
        // The first that still stands on its plate once it has risen onto
        // it, clears the book's lines (where it did) and clears the front
        // row, as its ink's mask shows it and then as it is redrawn; else
        // the one of those that clears it most, where that loses none of its
        // ink.
        int tried = 0, redrawn = 0;
        std::map<std::pair<float, float>, int> ofScale;  // (a few of each scale, the nearest moves first)
        for (const Try& t : tries) {
            if (tried >= 400 || redrawn >= 12 || best.Clear()) break;
            if (!(t.fit < best) || (!t.fit.Clear() && t.s * t.s * std::fabs(t.narrow) < 1) ||
                ofScale[{t.s * 1000 + float(t.dy) + t.lean * 1e6f, t.narrow}]++ >= 3)
                continue;
            ++tried;
            const Mask moved = MovedMask(mask, t.s, t.narrow, cx, cy, t.dx, t.dy, t.lean);
            const int rise = RiseOntoPlate(moved);
            const Mask risen = rise == 0 ? moved : MovedMask(moved, 1, 1, 0, 0, 0, -rise);
            if (RiseOntoPlate(risen) != 0 || (inTheBook && !ClearOfTheBook(risen, nameWidth))) continue;
            EnemyFace f = face ? *face : EnemyFace{};
            PlaceFace(f, t.s, t.narrow, cx, cy, float(t.dx), float(t.dy - rise), t.lean);
            if (!(FrontRowOf(InkRows(risen), face ? &f : nullptr, 0) < best)) continue;
            ++redrawn;
            Canvas again = c;
            f = face ? *face : EnemyFace{};
            Moved(again, t.s, cx, cy, t.dx, t.dy, &f, t.narrow, t.lean);
            Moved(again, 1, 0, 0, 0, -RiseOntoPlate(again), &f);
            const Mask drawn(again);
            const InkRows drawnInk(drawn);
            // (still clear of its picture's top, and of its sides but for a
            // bust's shoulders)
            if (RiseOntoPlate(drawn) != 0 || (inTheBook && !ClearOfTheBook(drawn, nameWidth)) || drawnInk.top < kEdge ||
                (!bust && (drawnInk.left < kEdge || drawnInk.right > w - 1 - kEdge)) ||
                (centring && std::fabs(drawnInk.Middle()) > (stage == 3 ? kMostAcrossDrawn : kMostAcross + 2)))
                continue;
            const FrontRowFit fit = FrontRowOf(drawnInk, face ? &f : nullptr, 0);
            if (fit < best) best = fit, chosen = again, chosenFace = f;
        }
    }
    if (chosen.W() == 0) return;
    c = chosen;
    if (face) *face = chosenFace;
}

}  // namespace

bool FrontRowFit::Clear() const { return faceUnder == 0 && hidden <= kHeadHiddenShare; }

FrontRowFit FrontRowOfPicture(const Canvas& picture, const EnemyFace& face) { return FrontRowOf(InkRows(Mask(picture)), &face, 0); }

float IntoTheGap(const EnemyFace& face, int w) {
    constexpr float kRoom = 3;
    float x0 = 1e9f, x1 = -1e9f;  // (from the enemy's place)
    for (const EyeBox& f : face.features) x0 = std::min(x0, f.x0), x1 = std::max(x1, f.x1);
    x0 -= w / 2.f, x1 -= w / 2.f;
    if (x1 - x0 > kGapRight - kGapLeft - 2 * kRoom) return (kGapLeft + kGapRight) / 2.f - (x0 + x1) / 2;
    if (x0 < kGapLeft + kRoom) return kGapLeft + kRoom - x0;
    return std::min(0.f, kGapRight - kRoom - x1);
}

EnemyFace FaceOf(const FaceBoxes& boxes, float s, float cx, float cy, float dx, float dy) {
    EnemyFace face;
    face.known = true;
    face.face = MovedBox(boxes.face, s, cx, cy, dx, dy);
    for (const EyeBox& b : {boxes.eyes[0], boxes.eyes[1], boxes.mouth}) face.features.push_back(MovedBox(b, s, cx, cy, dx, dy));
    return face;
}

}  // namespace creatures

namespace {
std::mutex gFacesLock;
std::map<std::string, EnemyFace>& Faces() {
    static std::map<std::string, EnemyFace> faces;
    return faces;
}
}  // namespace

void NoteEnemyFace(const std::string& path, const EnemyFace& face) {
    std::lock_guard<std::mutex> g(gFacesLock);
    Faces()[path] = face;
}

std::vector<std::pair<std::string, EnemyFace>> EnemyFacesNoted() {
    std::lock_guard<std::mutex> g(gFacesLock);
    return {Faces().begin(), Faces().end()};
}

int EnemyFeetLine(int h) { return h / 2 + creatures::kPlateTop + creatures::kFeetBelow; }

FrontFit FrontFitOf(const std::string& param) {
    return param == "upright" ? FrontFit::Upright : param == "aside" ? FrontFit::Aside : FrontFit::Any;
}

void StandOnPlate(Canvas& c, const std::string& bookName, EnemyFace* face, bool bust, bool floats, bool grows, FrontFit fit) {
    using namespace creatures;
    Moved(c, 1, 0, 0, 0, -RiseOntoPlate(c), face);
    FitTheBook(c, bookName, face);
    // Shrunk about its foot, it may hide more of itself behind the plate.
    Moved(c, 1, 0, 0, 0, -RiseOntoPlate(c), face);
    FitTheFrontRow(c, face, bookName, bust, floats, grows, fit);
}

void EnemyPortraitRecipe(const AssetRow& r, Canvas& c) {
    using namespace creatures;
    // The portrait is drawn at the size of its frame (frame=ROWS high), its
    // foot on the plate's line.
    const int frame = std::min(c.H(), int(r.Num("frame", c.H())));
    Canvas portrait(c.W(), frame);
    PortraitRecipe(r, portrait, 2);
    const FaceBoxes boxes = PortraitFace(r, 2, c.W(), frame);
    const Canvas blank = c;
    // Laid moved across by shift (cut where it leaves the picture): how it
    // fares in the front row, how far standing it on its plate moved it
    // across and whether that brought the side the picture cut into its face
    // (a straight edge down its cheek).
    struct Laid {
        Canvas picture{0, 0};
        EnemyFace face;
        FrontRowFit fits;
        int moved = 0;
        bool cutShows = false;
    };
    const auto lay = [&](int shift) {
        Laid l;
        const int top = EnemyFeetLine(c.H()) - frame;
        l.picture = blank;
        l.picture.Over(portrait, shift, top);
        l.face = FaceOf(boxes, 1, 0, 0, float(shift), float(top));
        const EyeBox laid = l.face.face;
        StandOnPlate(l.picture, r.Param("bookname", EnemyNameOf(r.path)), &l.face, true, false, true, FrontFitOf(r.Param("front")));
        const EyeBox& stood = l.face.face;
        l.moved = int(std::lround((stood.x0 + stood.x1 - laid.x0 - laid.x1) / 2));
        // (where the picture's side stood once it stood: moved and shrunk
        // as the face was)
        const float s = (stood.x1 - stood.x0) / std::max(1.f, laid.x1 - laid.x0);
        const float rightCut = stood.x1 + (float(c.W()) - laid.x1) * s, leftCut = stood.x0 - laid.x0 * s;
        l.cutShows = (shift > 0 && rightCut < std::min(stood.x1, c.W() - 1.f)) || (shift < 0 && leftCut > std::max(stood.x0, 1.f));
        l.fits = FrontRowOfPicture(l.picture, l.face);
        return l;
    };
    Laid best = lay(0);
    // Where its eyes and mouth lie under a back plate in some front slot,
    // moved across as a bust is.
    int shift = 0;
    for (int again = 0; again < 2 && !best.fits.Clear(); ++again) {
        shift += int(std::lround(IntoTheGap(best.face, c.W())));
        Laid there = lay(shift);
        if (there.fits < best.fits) best = std::move(there);
    }
    // Where standing it so showed its cut side, laid about where it came to
    // stand instead, where that stands clear without.
    const int from = shift + best.moved;
    for (int d = 0; d <= 12 && best.cutShows && best.fits.Clear(); d = d > 0 ? -d : 1 - d) {
        Laid there = lay(from + d);
        if (!there.cutShows && there.fits.Clear()) best = std::move(there);
    }
    c = best.picture;
    const EnemyFace& face = best.face;
    NoteEnemyFace(r.path, face);
}

}  // namespace contentgen

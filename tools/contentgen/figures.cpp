// Figure recipes: the roster characters' portraits at their three sizes,
// from the busts (figure_bust.cpp) of their looks (figure_looks.cpp), and
// the hair colours dealt so that no two look alike. The enemy creatures are
// in creatures.cpp.
#include "figure_kit.h"
#include "tables/roster_tables.h"

namespace contentgen {

// The pages write their values over a large portrait's chest and along the
// figure's left side (the equipment page's resistances, the skill costs, the
// status page's recovery figures, the save house's records): from the chin
// down the figure sinks into shadow and its left edge is lit less, so text
// there stays readable. The shading is laid in the figure's own units
// (box of side s at ox, oy), so every size of one character is shaded alike
// and keeps its colours; the hues stay the figure's own.
void ShadeForText(Canvas& c, float ox, float oy, float s) {
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float* p = c.At(x, y);
            if (p[3] <= 0) continue;
            const float u = (x + 0.5f - ox) / s, v = (y + 0.5f - oy) / s;
            const float down = Smooth(0.56f, 0.68f, v), left = Smooth(0.465f, 0.31f, u);
            const float k = std::min(1 - 0.62f * down, 1 - 0.45f * left);
            p[0] *= k, p[1] *= k, p[2] *= k;
        }
}

// The small portrait's crop: the bust's size against the canvas height, and
// the part of the bust above the canvas's lower edge.
constexpr float kSmallCrop = 1.45f, kSmallCropBottom = 0.9f;
// The tiny portrait's clear rows at its top and bottom (the row frame's
// border).
constexpr int kTinyInset = 3;
constexpr float kSmallSink = 1;
constexpr int kSmallClear = 2;
// The small portrait's highest row of hair or hat before it sinks its row:
// the card it stands on begins two rows below the picture's upper edge with
// a border of two rows, and the figure keeps a row of the card's face clear
// above it.
constexpr int kSmallTop = 4;
// How far the small portrait may sink below the canvas's lower edge to keep
// its hair there, against the bust's size.
constexpr float kSmallMaxSink = 0.08f;
// The part of a hat's crown a small portrait keeps, and how far it may sink
// in all to keep it.
constexpr float kCrownKept = 0.75f, kConeKept = 0.5f, kSmallHatSink = 0.14f;
// The rows at a large portrait's top that its hat leaves clear.
constexpr int kLargeHatClear = 4;
// A story scene stands its speakers' large portraits side by side, the
// nearest 142 pixels apart (the left row; the right row 160), each over the
// next: there the upper bust's side lies over its neighbour's nearer eye.
// A large portrait keeps its face with its ears (SideReach) within
// kFaceReach pixels of the head's middle and its eyes' outer corners within
// kEyeReach, their sum two pixels short of the spacing: the bust is drawn
// smaller where its head would reach farther (a heavy figure's head, or
// wide-set eyes), about its head, which stays where it stood, so that every
// face keeps its own proportions and its place on the pages; below its foot
// its clothes go on down to the anchor line, fading out.
constexpr float kSceneApart = 142, kFaceReach = 86, kEyeReach = kSceneApart - 2 - kFaceReach;
// The rows of a large portrait's face on the pages that draw it at their
// left edge: below the base values' first bar (and the strips of the
// status page's head), above the status levels' panel and the other
// information's rows.
constexpr float kFaceTop = 188, kFaceBottom = 262;
// A scene's outermost slots stand a large portrait's head 99 pixels from
// the screen's left edge (the left row's first, mirrored) and 120 from its
// right (the right row's last): on the picture's right of the head's middle
// its hair and headgear keep within kEdgeReach (what is worn to one side,
// a hat's cone or a band's ends, goes to the left).
constexpr float kEdgeReach = 96;
constexpr float kFadeBelow = 0.04f;
// The other information's base values stand as bars from column 146, two
// pixels a point, in rows 15 apart from row 170, each with its number
// (digits 9 apart, their ink some 18 rows from 4 above the bar) at its
// end: a member one of whose bars reaches into the columns of an eye or of
// the mouth in the rows of that bar has its face below that bar's row.
namespace {
float FaceTopFor(int roster, const FaceBoxes& f) {
    const BaseParameterRow* b = GetBaseParameterRow(roster);
    if (b == nullptr) return kFaceTop;
    const int values[6] = {b->hp, b->atk, b->def, b->mag, b->mnd, b->spd};
    float top = kFaceTop;
    for (int j = 0; j < 6; ++j) {
        const int digits = values[j] >= 100 ? 3 : (values[j] >= 10 ? 2 : 1);
        const float end = float(146 + 2 * values[j] + 9 * digits + 6), row0 = float(170 + 15 * j - 4),
                    row1 = float(170 + 15 * j + 14);
        for (const EyeBox& box : {f.eyes[0], f.eyes[1], f.mouth})
            if (end >= box.x0 - 2 && row1 >= box.y0 && row0 <= box.y1) top = std::max(top, float(170 + 15 * j + 14 + 2));
    }
    return top;
}
}  // namespace

namespace {
// The first row holding ink, -1 for an empty canvas.
int TopInkRow(const Canvas& c) {
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x)
            if (c.At(x, y)[3] > 0.1f) return y;
    return -1;
}
// Rows [y0, y1) made transparent.
void ClearRows(Canvas& c, int y0, int y1) {
    for (int y = std::max(0, y0); y < std::min(c.H(), y1); ++y)
        for (int x = 0; x < c.W(); ++x) std::fill(c.At(x, y), c.At(x, y) + 4, 0.0f);
}
}  // namespace

namespace {
// Where a portrait of the look stands on a canvas of w x h: the bust's box
// (side s at ox, oy), whether it is cut at the chest (a small portrait on
// a landscape canvas) and the row its hair keeps below.
struct Placing {
    float ox, oy, s;
    bool crop;
    float top;
    float below = 0;  // a large bust drawn smaller about its head: its clothes go on down to this row
};

Placing PlacePortrait(const AssetRow& r, const CharacterLook& look, int w, int h, int detail) {
    const bool shadow = r.Param("shadow") == "1";
    if (detail == 0) {
        // Tiny row portrait: the face band, eyes near the middle line.
        float s = h * 2.6f;
        return Placing{(w - s) / 2, h * 0.5f - 0.39f * s, s, false, 0};
    }
    // A large portrait on a landscape canvas stands in its right half: the
    // screens draw it at the left edge with the figure clear of their
    // menus, and the event slots mirror it for the left side.
    float fx = 0, fw = float(w);
    if (detail == 2 && w > h) {
        fw = float(h) * 0.6f;
        fx = float(w) * 0.5f;
    }
    float s = std::min(fw * 1.25f, float(h));
    if (detail == 2) s = std::min(fw * 1.6f, float(h) * 1.05f);
    // A small portrait on a landscape canvas is a head and shoulders: the
    // bust is cut at the chest by the canvas's lower edge, so the figure
    // stays inside the card or plate it stands on.
    const bool crop = detail == 1 && w > h;
    if (crop) s = std::min(fw, float(h) * kSmallCrop);
    // A heavy character fills more of the frame.
    s *= 0.94f + 0.1f * look.bulk;
    // The figure stands on its anchor line: the canvas's lower edge (the
    // small portrait's chest) or the bust's foot; lift=N raises that line (a
    // page that writes across the face's height).
    const float foot = crop ? kSmallCropBottom : 1.0f;
    float anchor = float(h) - float(r.Num("lift", 0));
    // A large bust whose face or eyes would reach too far for the scenes is
    // drawn smaller about its head: its foot rises off the anchor line, and
    // its lowest row goes on down to it.
    float below = 0;
    if (detail == 2) {
        const figures::Head head = figures::HeadOf(look, s);
        const float face = figures::SideReach(head) * s, eye = head.ex * s + head.er * figures::kEyeHalfWidth;
        const float fitted = s * std::min({1.0f, kFaceReach / face, kEyeReach / eye});
        below = anchor;
        anchor -= (s - fitted) * (foot - head.hy);
        s = fitted;
    }
    // top=N keeps every hair and hat at row N or below (a page's header rule
    // over the portrait): a figure that reaches higher is drawn smaller on
    // the same anchor line. A small portrait keeps its size and sinks
    // instead, by as much as the chest it loses leaves the shoulders; a hat
    // or helmet above the hair, and a bun or crest that still reaches
    // higher, is cut at that row (as the card's top would cut it).
    const float top = float(r.Num("top", crop ? kSmallTop : 0));
    if (top > 0) {
        // Measured on a canvas reaching a figure's height above this one, so
        // that a hat cut by the upper edge counts whole.
        const int pad = int(std::ceil(s));
        // A small portrait measures its hair, not the hat it is cut from.
        CharacterLook measured = look;
        if (crop) measured.headgear = figures::HG_NONE;
        Canvas trial(w, h + pad);
        figures::DrawBust(trial, measured, fx + (fw - s) / 2, pad + anchor - s * foot, s, detail, shadow);
        const int ink = TopInkRow(trial) - pad;
        if (ink + pad >= 0 && ink < top) {
            if (crop) {
                anchor += std::min(top - float(ink), s * kSmallMaxSink);
            } else {
                const float t = (ink - (anchor - s * foot)) / s;
                if (foot - t > 0.05f) s = std::min(s, (anchor - top) / (foot - t));
            }
        }
    }
    // A hat with a crown keeps at least kCrownKept of it (a witch's hat
    // kConeKept of its cone) below the clear rows: the figure sinks further, by
    // up to kSmallHatSink of the bust's side in all, rather than show a brim
    // whose crown is cut away (what is still too tall is drawn lower).
    if (crop && (look.headgear == figures::HG_BRIM_HAT || look.headgear == figures::HG_WITCH_HAT)) {
        const figures::Head head = figures::HeadOf(look, s);
        const float kept = look.headgear == figures::HG_BRIM_HAT ? kCrownKept * figures::kBrimCrownRise
                                                                 : kConeKept * figures::kWitchConeRise;
        const float crownFoot = anchor - s * foot + kSmallSink + (head.hy - head.headH + figures::kCrownFoot) * s;
        const float clear = float(std::max(kSmallClear, int(top) + int(kSmallSink)));
        const float sunk = anchor - (float(h) - float(r.Num("lift", 0)));
        const float need = clear - (crownFoot - kept * s);
        const float sink = need > 0 ? std::max(0.0f, std::min(need, s * kSmallHatSink - sunk)) : 0;
        anchor += sink;
        // A witch's cone that still has too little room is kept by drawing
        // the bust smaller on the same lower edge (a cone squashed flat reads
        // as a brim alone).
        if (look.headgear == figures::HG_WITCH_HAT && need - sink > 0.5f) {
            const float above = foot - (head.hy - head.headH + figures::kCrownFoot - kept);  // crown's top, above the edge
            s = std::min(s, (anchor + kSmallSink - clear) / above);
        }
    }
    // A large portrait on a landscape canvas: its face (from its eyes' top
    // to its mouth's foot) stands in the rows kFaceTop .. kFaceBottom, where
    // the pages that draw the portrait at their left edge write nothing over
    // it; a face too long for them is drawn smaller about its head.
    if (detail == 2 && w > h && r.Num("lift", 0) == 0) {
        auto span = [&](float size, float line, float& y0, float& y1) {
            const FaceBoxes f = figures::FaceBoxesOf(look, 0, line - size * foot, size);
            y0 = std::min(f.eyes[0].y0, f.eyes[1].y0), y1 = f.mouth.y1;
        };
        // The face placed in the rows from `top`: its size and line.
        auto place = [&](float top, float& size, float& line) {
            float y0, y1;
            span(size, line, y0, y1);
            if (y1 - y0 > kFaceBottom - top) {
                const float fitted = size * (kFaceBottom - top) / (y1 - y0);
                line -= (size - fitted) * (foot - figures::HeadOf(look, size).hy);
                size = fitted;
                span(size, line, y0, y1);
            }
            line += (top + kFaceBottom) / 2 - (y0 + y1) / 2;
        };
        // Lower, below a base value's bar, while one reaches its eyes or mouth.
        float faceTop = kFaceTop;
        for (int pass = 0; pass < 6; ++pass) {
            float size = s, line = anchor;
            place(faceTop, size, line);
            const FaceBoxes f = figures::FaceBoxesOf(look, fx + (fw - size) / 2, line - size * foot, size);
            const float top = FaceTopFor(int(r.Num("roster", 0)), f);
            if (top <= faceTop) break;
            faceTop = top;
        }
        place(faceTop, s, anchor);
    }
    float ox = fx + (fw - s) / 2, oy = anchor - s * foot;
    // A small portrait stands on the lower line of a card whose top lies two
    // rows below the picture's upper edge: the figure sinks a row, and the
    // rows above the card stay clear.
    if (crop) oy += kSmallSink;
    return Placing{ox, oy, s, crop, top, below};
}

// A portrait of the look at the row's size and placing (which its colours
// do not change).
void DrawPortrait(const AssetRow& r, const CharacterLook& look, Canvas& c, int detail, const Placing& p) {
    // (a small portrait's hat keeps its crown below the rows left clear)
    const int clear = p.crop ? std::max(kSmallClear, int(p.top) + int(kSmallSink)) : 0;
    // (a large portrait's hat keeps its crown below the picture's top
    // kLargeHatClear rows: the picture's upper edge is the screen's, and a
    // crown touching it reads as cut there)
    const float ceiling = p.crop ? float(clear) + 0.5f : (detail == 2 && c.W() > c.H() ? kLargeHatClear + 0.5f : -1e9f);
    const float edge = detail == 2 && c.W() > c.H() ? kEdgeReach : 1e9f;
    figures::DrawBust(c, look, p.ox, p.oy, p.s, detail, r.Param("shadow") == "1", ceiling, edge);
    // (the clothes of a bust drawn smaller about its head go on straight
    // down from its foot towards the anchor line, fading out within
    // kFadeBelow of the bust's side, so that the clothes keep their share of
    // the picture)
    const int footRow = int(p.oy + p.s) - 1,
              end = std::min({c.H(), int(std::ceil(p.below)), footRow + 1 + int(kFadeBelow * p.s)});
    if (footRow >= 0 && footRow < c.H())
        for (int y = footRow + 1; y < end; ++y)
            for (int x = 0; x < c.W(); ++x) {
                std::copy(c.At(x, footRow), c.At(x, footRow) + 4, c.At(x, y));
                c.At(x, y)[3] *= 1 - float(y - footRow) / float(end - footRow);
            }
    ShadeForText(c, p.ox, p.oy, p.s);
    if (detail == 0) {
        // The row it stands on has a border of kTinyInset pixels at the top
        // and the bottom: the face band ends inside it.
        ClearRows(c, 0, kTinyInset);
        ClearRows(c, c.H() - kTinyInset, c.H());
    }
    if (p.crop) ClearRows(c, 0, clear);
}
void DrawPortrait(const AssetRow& r, const CharacterLook& look, Canvas& c, int detail) {
    DrawPortrait(r, look, c, detail, PlacePortrait(r, look, c.W(), c.H(), detail));
}

// The hair and skin every portrait drawn on this thread wears in place of
// its own (null: its own), so that the pixels their colours tint can be
// found (see HairBesideSkinLine).
thread_local const Rgb* gHairWorn = nullptr;
thread_local const Rgb* gSkinWorn = nullptr;

// The look a portrait row draws; `dealt` false leaves its hair in the
// round's colour, for what only the bust's shape decides (no colour moves
// a placing or a face: the deal itself measures every colour at one).
CharacterLook PortraitLook(const AssetRow& r, bool dealt = true) {
    const int roster = int(r.Num("roster", 1));
    CharacterLook look = dealt ? LookOf(roster) : figures::LookWithHair(roster, -1);
    TakeLook(look, int(r.Num("look", 1)));
    if (r.Param("tears") == "1") look.tears = true, look.cheer = 0, look.fierce = 0.2f;  // the same face in tears
    if (gHairWorn != nullptr) look.hair = *gHairWorn;
    if (gSkinWorn != nullptr) look.skin = *gSkinWorn;
    return look;
}
}  // namespace

void PortraitRecipe(const AssetRow& r, Canvas& c, int detail) { DrawPortrait(r, PortraitLook(r), c, detail); }

FaceBoxes PortraitFace(const AssetRow& r, int detail, int w, int h) {
    const CharacterLook look = PortraitLook(r, false);
    const Placing p = PlacePortrait(r, look, w, h, detail);
    return figures::FaceBoxesOf(look, p.ox, p.oy, p.s);
}

namespace {
// A colour in CIE L*a*b*.
void Lab(Rgb c, float* out) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    const float r = lin(c.r), g = lin(c.g), bl = lin(c.b);
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * bl) / 0.9505f, y = 0.2126f * r + 0.7152f * g + 0.0722f * bl,
                z = (0.0193f * r + 0.1192f * g + 0.9505f * bl) / 1.089f;
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
    out[0] = 116 * f(y) - 16, out[1] = 500 * (f(x) - f(y)), out[2] = 200 * (f(y) - f(z));
}
float LabDistance(const float* a, const float* b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// A picture as the rows show it: laid over the rows' plate and averaged
// into cells of 4 pixels, each cell's colour (CIE L*a*b*, a plain step
// about 2.3) and how much of it the picture covers at the most.
struct Cells {
    std::vector<float> lab, cover;
};
Cells CellsOf(const Canvas& c) {
    constexpr int kCell = 4;
    const Rgb plate{0.11f, 0.125f, 0.25f};
    Cells out;
    for (int cy = 0; cy < c.H(); cy += kCell)
        for (int cx = 0; cx < c.W(); cx += kCell) {
            Rgb sum{0, 0, 0};
            float cover = 0;
            int n = 0;
            for (int y = cy; y < std::min(c.H(), cy + kCell); ++y)
                for (int x = cx; x < std::min(c.W(), cx + kCell); ++x, ++n) {
                    const float* p = c.At(x, y);
                    sum = sum + Mix(plate, Rgb{p[0], p[1], p[2]}, p[3]);
                    cover = std::max(cover, p[3]);
                }
            float lab[3];
            Lab(sum * (1.0f / float(n)), lab);
            out.lab.insert(out.lab.end(), lab, lab + 3);
            out.cover.push_back(cover);
        }
    return out;
}
// The tiny band (the battle's status rows) and the small portrait (the
// party rows) as the dealing of hair colours draws them.
constexpr int kTinyW = 100, kTinyH = 32, kSmallW = 96, kSmallH = 54;

// A member's hair beside their own skin, as a picture shows them: the
// hair above the eyes' top row (its pixels, opaque, at least half of whose
// colour is the hair's: the crown, the fringe, the brows, what shows under
// a hat), and of it the fringe, what lies within a fortieth of the face's
// width of the skin there (the pixels at least half of whose colour is the
// skin's); each against the cheeks (a box under each eye, across the eye's
// middle half, from a quarter to three fifths of the way down to the
// mouth's top), taken as its pixels' mean colour in CIE L*a*b*. A fringe
// 9.8 from its cheek read as skin, so that under a hat the head looked
// bald.
EyeBox CheekBox(const EyeBox& eye, const EyeBox& mouth) {
    const float w = eye.x1 - eye.x0, down = mouth.y0 - eye.y1;
    return EyeBox{eye.x0 + w / 4, eye.y1 + down / 4, eye.x1 - w / 4, eye.y1 + down * 0.6f};
}
struct HairBesideSkin {
    std::vector<size_t> hair, fringe, cheeks;  // pixel indices (y * width + x)
};
// (of a picture of w x h whose pixel i has cover[i * 4] and takes
// hairPer[i * 4 + k] of the hair's channel k and skinPer[i * 4 + k] of the
// skin's, its face at f)
HairBesideSkin HairBesideSkinOf(int w, int h, const float* cover, const float* hairPer, const float* skinPer, const FaceBoxes& f) {
    constexpr float kOpaque = 0.98f, kShare = 0.5f, kFringe = 1 / 40.f;
    HairBesideSkin out;
    auto share = [](const float* per, size_t i) { return (per[i * 4] + per[i * 4 + 1] + per[i * 4 + 2]) / 3 >= kShare; };
    const int eyesTop = std::clamp(int(std::floor(std::min(f.eyes[0].y0, f.eyes[1].y0))), 0, h);
    // (how many pixels of the skin above the eyes lie in each box from the
    // picture's corner, so that those near a pixel are counted at once)
    std::vector<int> skin(size_t(w + 1) * size_t(eyesTop + 1), 0);
    for (int y = 0; y < eyesTop; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x), at = size_t(y + 1) * size_t(w + 1) + size_t(x + 1);
            skin[at] = skin[at - 1] + skin[at - size_t(w + 1)] - skin[at - size_t(w + 2)] + (share(skinPer, i) ? 1 : 0);
        }
    const int reach = std::max(1, int(std::lround((f.face.x1 - f.face.x0) * kFringe)));
    auto skinNear = [&](int x, int y) {
        const int x0 = std::max(0, x - reach), x1 = std::min(w, x + reach + 1), y0 = std::max(0, y - reach),
                  y1 = std::min(eyesTop, y + reach + 1);
        auto at = [&](int xx, int yy) { return skin[size_t(yy) * size_t(w + 1) + size_t(xx)]; };
        return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) > 0;
    };
    for (int y = 0; y < eyesTop; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            if (cover[i * 4] < kOpaque || !share(hairPer, i)) continue;
            out.hair.push_back(i);
            if (skinNear(x, y)) out.fringe.push_back(i);
        }
    for (const EyeBox& eye : f.eyes) {
        const EyeBox b = CheekBox(eye, f.mouth);
        for (int y = std::max(0, int(b.y0)); y <= std::min(h - 1, int(b.y1)); ++y)
            for (int x = std::max(0, int(b.x0)); x <= std::min(w - 1, int(b.x1)); ++x) {
                const size_t i = size_t(y) * size_t(w) + size_t(x);
                if (cover[i * 4] >= kOpaque) out.cheeks.push_back(i);
            }
    }
    return out;
}
// The mean CIE L*a*b* of pixels of a picture whose pixel i has the colour
// colour(i).
template <class F>
void MeanLab(const std::vector<size_t>& pixels, F colour, float* out) {
    double sum[3] = {0, 0, 0};
    for (const size_t i : pixels) {
        float lab[3];
        Lab(colour(i), lab);
        for (int k = 0; k < 3; ++k) sum[k] += lab[k];
    }
    for (int k = 0; k < 3; ++k) out[k] = float(sum[k] / double(std::max<size_t>(1, pixels.size())));
}

// What the tiny band shows of a member's hair at a glance: how long it is
// beside the face (long hair and twin tails come down past the cheeks; a
// bun or spikes on the crown lie under the row's border, so every other
// style is short there), or that a hood, a veil or a helmet hides it; what
// is worn on it, kinds that read alike there counting as one (a band round
// the brow: circlet, headband, goggles; a pin at one side of the crown:
// ornament, flower, ribbon; a hat; a hood thrown back lies round the neck,
// out of the band); and a beard.
enum HairLength { kHidden, kLong, kShort };
enum Worn { kBare, kBand, kPin, kHat, kBandana, kMask };
const char* const kLengthNames[] = {"hidden", "long", "short"};
const char* const kWornNames[] = {"none", "band", "pin", "hat", "bandana", "mask"};
struct HairKind {
    int length, worn;
    bool beard;
};
HairKind HairKindOf(const CharacterLook& k) {
    using namespace figures;
    HairKind out{k.hairStyle == 0 || k.hairStyle == 1 || k.hairStyle == 5 ? kLong : kShort, kBare, k.beard};
    switch (k.headgear) {
    case HG_HOOD: case HG_VEIL: case HG_HELM: out.length = kHidden; break;
    case HG_CIRCLET: case HG_HEADBAND: case HG_GOGGLES: out.worn = kBand; break;
    case HG_ORNAMENT: case HG_FLOWER: case HG_RIBBON: out.worn = kPin; break;
    case HG_WITCH_HAT: case HG_BRIM_HAT: case HG_JESTER: out.worn = kHat; break;
    case HG_BANDANA: out.worn = kBandana; break;
    case HG_MASK: out.worn = kMask; break;
    default: break;
    }
    return out;
}
// How alike two members' hair is but for its colour: 2 alike in length,
// what is worn on it and beard; 1 unlike in one of them only (a band, a pin
// or nothing worn counting as small things); else 0, as for hidden hair.
int HairLikeness(const HairKind& a, const HairKind& b) {
    if (a.length == kHidden || b.length == kHidden) return 0;
    auto small = [](int worn) { return worn == kBare || worn == kBand || worn == kPin; };
    if (a.worn != b.worn && !(small(a.worn) && small(b.worn))) return 0;
    const int unlike = (a.length != b.length) + (a.worn != b.worn) + (a.beard != b.beard);
    return unlike == 0 ? 2 : unlike == 1 ? 1 : 0;
}

// The hair colours of the roster. Every member (but one whose hair the
// story names, who keeps it) may take any colour of the list, in its
// dozen's shade, in either tone, that keeps kSkinFloor from their own skin
// at every size (HairBesideSkin; the farthest where none does). At a glance a player tells the tiny bands
// apart by the hair's colour and shape more than the pictures' cells weigh
// them: two bare-headed members of one purple short hair came to 9.8 in
// hair colour (CIE L*a*b*, the mean of the tiny band's hair pixels, those
// of HairBesideSkin's hair, not its forehead or what is worn over it) and
// were taken for each other, two bearded ones in purple to 22, a long-haired and a
// short-haired one of one lime green to 11. So the colours are dealt to
// floors and aims: the hair of every two alike but for its colour
// (HairLikeness 2) at least kHairFloor apart, before all; the floors of
// the checks the pictures are held to (FloorsMissed) and the aims, farther
// apart (AimsMissed: the tiny and small portraits kTinyApart and
// kSmallApart, as ChoicesApart measures them, the hair alike kHairApart,
// of two unlike in one way only kNearHairApart). From the round's colours
// dealt in roster order (each member the colour missing least beside
// those before it), the deal is bettered by annealing one member's colour
// at a time from seeds of kDealSeed: the hair's floor, then the other
// floors without missing the first more, then the aims without missing
// any floor more. (A change to the busts deals anew; where the deal then
// misses a check the pictures are held to that it does not weigh, such as
// the enemy pictures of the members' shadows, another seed may keep it.)
constexpr float kTinyApart = 10.5f, kSmallApart = 14.0f, kHairApart = 27.0f, kNearHairApart = 20.0f;
constexpr float kTinyFloor = 9.0f, kSmallFloor = 11.5f, kHairFloor = 25.5f;
constexpr uint64_t kDealSeed = 63;

// A portrait as its hair's colour makes it: the hair tints its layers (the
// hair, its shades, the brows and the beard) by mixing and blending only,
// so every pixel's colour is base + per * hair, channel by channel, and its
// cover is the same whatever the hair.
// (and where the skin tints it, drawn twice more with black hair, on white
// skin and on black)
struct HairPicture {
    int w = 0, h = 0;
    std::vector<float> base, per, skinPer;
    HairPicture(const AssetRow& row, CharacterLook look, int detail, const Placing& p) : w(row.width), h(row.height) {
        Canvas dark(w, h), light(w, h), pale(w, h), dusk(w, h);
        look.hair = Rgb{0, 0, 0};
        DrawPortrait(row, look, dark, detail, p);
        look.hair = Rgb{1, 1, 1};
        DrawPortrait(row, look, light, detail, p);
        look.hair = Rgb{0, 0, 0}, look.skin = Rgb{1, 1, 1};
        DrawPortrait(row, look, pale, detail, p);
        look.skin = Rgb{0, 0, 0};
        DrawPortrait(row, look, dusk, detail, p);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float *a = dark.At(x, y), *b = light.At(x, y), *c = pale.At(x, y), *d = dusk.At(x, y);
                base.insert(base.end(), a, a + 4);
                per.insert(per.end(), {b[0] - a[0], b[1] - a[1], b[2] - a[2], 0});
                skinPer.insert(skinPer.end(), {c[0] - d[0], c[1] - d[1], c[2] - d[2], 0});
            }
    }
    Rgb Pixel(size_t i, Rgb hair) const {
        const float *b = &base[i * 4], *k = &per[i * 4];
        return Rgb{b[0] + k[0] * hair.r, b[1] + k[1] * hair.g, b[2] + k[2] * hair.b};
    }
    Canvas With(Rgb hair) const {
        Canvas c(w, h);
        const float k[4] = {hair.r, hair.g, hair.b, 0};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = (size_t(y) * w + x) * 4;
                for (int q = 0; q < 4; ++q) c.At(x, y)[q] = base[i + q] + per[i + q] * k[q];
            }
        return c;
    }
};

// What the content checks compare of the roster's pictures at a glance, as
// they read the archives (colours premultiplied by their cover): a 12 x 12
// thumbnail of colour and cover, and the shares of the covered area (of
// the top `rows` part of the picture) in 12 hues, light and dark apart, and
// 3 greys.
std::vector<float> Thumbnail(const Canvas& c) {
    constexpr int n = 12;
    std::vector<float> cells(size_t(n) * n * 4, 0);
    std::vector<int> count(size_t(n) * n, 0);
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            const float* p = c.At(x, y);
            const size_t cell = size_t(y * n / c.H()) * n + size_t(x * n / c.W());
            for (int k = 0; k < 3; ++k) cells[cell * 4 + k] += p[3] * p[3] * p[k];
            cells[cell * 4 + 3] += p[3];
            ++count[cell];
        }
    for (size_t i = 0; i < count.size(); ++i)
        for (int k = 0; k < 4; ++k) cells[i * 4 + k] /= float(std::max(1, count[i]));
    return cells;
}
int ShareBin(const float* p) {
    const float a = p[3], r = p[0] * a, g = p[1] * a, b = p[2] * a;
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    if (mx - mn < 0.12f) return 24 + std::min(2, int(mx * 3));
    const float hue = mx == r ? std::fmod((g - b) / (mx - mn) + 6, 6.0f) : (mx == g ? (b - r) / (mx - mn) + 2 : (r - g) / (mx - mn) + 4);
    return std::min(11, int(hue * 2)) * 2 + (mx > 0.55f ? 1 : 0);
}
// (the shares of a hair picture for any hair: the pixels the hair does not
// tint are binned once)
struct HairShares {
    const HairPicture& picture;
    std::vector<float> untinted = std::vector<float>(27, 0);
    float total = 0;
    std::vector<size_t> tinted;
    HairShares(const HairPicture& p, float rows) : picture(p) {
        for (size_t i = 0; i < size_t(int(float(p.h) * rows)) * size_t(p.w); ++i) {
            const float* q = &p.base[i * 4];
            total += q[3];
            if (p.per[i * 4] != 0 || p.per[i * 4 + 1] != 0 || p.per[i * 4 + 2] != 0) tinted.push_back(i);
            else untinted[size_t(ShareBin(q))] += q[3];
        }
    }
    std::vector<float> With(Rgb hair) const {
        std::vector<float> bins = untinted;
        for (const size_t i : tinted) {
            const float *b = &picture.base[i * 4], *k = &picture.per[i * 4];
            const float q[4] = {b[0] + k[0] * hair.r, b[1] + k[1] * hair.g, b[2] + k[2] * hair.b, b[3]};
            bins[size_t(ShareBin(q))] += q[3];
        }
        for (float& v : bins) v /= std::max(1.0f, total);
        return bins;
    }
};
float MeanDifference(const std::vector<float>& a, const std::vector<float>& b) {
    float sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += std::fabs(a[i] - b[i]);
    return sum / float(a.size());
}

// The content checks' bounds on those, with room: no two small thumbnails
// nearer than kThumbFloor (aiming at kThumbApart); each small picture's
// shares nearer to its own large picture's than to another's (aiming at a
// fifth nearer).
constexpr float kThumbApart = 0.025f, kThumbFloor = 0.021f, kOwnLarge = 1.2f;

struct HairChoice {
    int index;  // a hair colour with its tone (see LookWithHair)
    Cells tiny, small;
    float hair[3];
    std::vector<float> thumb, shares, large, head, tinyShares;
    float ownLarge, ownHead;
    float skinApart;  // the hair from the member's own skin, at the nearest size (HairBesideSkin)
};
// How far a member's hair keeps from their own skin at every size (the
// checks hold the pictures to 25; the large portrait is weighed here at a
// quarter of its size).
constexpr float kSkinFloor = 28.0f;
struct Member {
    HairKind kind;
    std::vector<HairChoice> choices;  // in the order of the member's round
};

// How far two members fall short of the floors (the least that the
// checks hold the pictures to, with a little room), as the shares of each
// floor missed, summed: their tiny and small portraits and their small
// thumbnails so far apart, and each small picture's shares nearer to its
// own large picture's than to the other's (the hair's floor, where it is
// alike but for its colour, comes before all).
float Miss(float value, float bound) { return std::max(0.0f, 1 - value / bound); }
float FloorsMissed(float tinyApart, float smallApart, float thumbApart, const HairChoice& a, const HairChoice& b) {
    return 3 * (Miss(tinyApart, kTinyFloor) + Miss(smallApart, kSmallFloor) + Miss(thumbApart, kThumbFloor)) +
           Miss(MeanDifference(a.shares, b.large), a.ownLarge) + Miss(MeanDifference(b.shares, a.large), b.ownLarge);
}
// ... and of the aims: the same farther apart (the hair alike counting
// four times), the hair of two unlike in one way only apart too, and each
// tiny band's shares nearer to its own small picture's head's than to the
// other's (the checks allow a few nearer: skin and hair alike are shared
// by several).
float AimsMissed(float tinyApart, float smallApart, int likeness, float hairApart, float thumbApart,
                 const HairChoice& a, const HairChoice& b) {
    auto ownLarge = [](const HairChoice& x, const HairChoice& y) {
        return Miss(MeanDifference(x.shares, y.large), kOwnLarge * x.ownLarge);
    };
    return Miss(tinyApart, kTinyApart) + Miss(smallApart, kSmallApart) +
           (likeness == 2 ? 4 * Miss(hairApart, kHairApart) : likeness == 1 ? Miss(hairApart, kNearHairApart) : 0) +
           Miss(thumbApart, kThumbApart) + ownLarge(a, b) + ownLarge(b, a) +
           0.25f * Miss(MeanDifference(a.tinyShares, b.head), a.ownHead) +
           0.25f * Miss(MeanDifference(b.tinyShares, a.head), b.ownHead);
}

// How far apart every choice of one member stands from every choice of
// another in one size's pictures, [c * b.size() + d]: how far apart two
// pictures look where they are drawn is the mean distance of their cells'
// colours over the cells either covers (the cells that neither's choice
// changes summed once).
std::vector<float> ChoicesApart(const std::vector<const Cells*>& a, const std::vector<const Cells*>& b) {
    auto varying = [](const std::vector<const Cells*>& pictures, size_t cell) {
        for (const Cells* p : pictures)
            if (LabDistance(&p->lab[cell * 3], &pictures[0]->lab[cell * 3]) > 0) return true;
        return false;
    };
    float same = 0;
    int cells = 0;
    std::vector<size_t> changing;
    for (size_t c = 0; c < a[0]->cover.size(); ++c) {
        if (a[0]->cover[c] < 0.1f && b[0]->cover[c] < 0.1f) continue;
        ++cells;
        if (varying(a, c) || varying(b, c)) changing.push_back(c);
        else same += LabDistance(&a[0]->lab[c * 3], &b[0]->lab[c * 3]);
    }
    std::vector<float> out(a.size() * b.size(), 0);
    for (size_t c = 0; c < a.size(); ++c)
        for (size_t d = 0; d < b.size(); ++d) {
            float sum = same;
            for (const size_t cell : changing) sum += LabDistance(&a[c]->lab[cell * 3], &b[d]->lab[cell * 3]);
            out[c * b.size() + d] = cells > 0 ? sum / float(cells) : 0;
        }
    return out;
}

// How far apart every choice of one member's small thumbnail stands from
// every choice of another's (MeanDifference of each two, [c * b.size() +
// d]; the entries that neither's choice changes summed once).
std::vector<float> ThumbsApart(const std::vector<const std::vector<float>*>& a, const std::vector<const std::vector<float>*>& b) {
    auto varying = [](const std::vector<const std::vector<float>*>& thumbs, size_t k) {
        for (const std::vector<float>* t : thumbs)
            if ((*t)[k] != (*thumbs[0])[k]) return true;
        return false;
    };
    float same = 0;
    std::vector<size_t> changing;
    const size_t entries = a[0]->size();
    for (size_t k = 0; k < entries; ++k) {
        if (varying(a, k) || varying(b, k)) changing.push_back(k);
        else same += std::fabs((*a[0])[k] - (*b[0])[k]);
    }
    std::vector<float> out(a.size() * b.size(), 0);
    for (size_t c = 0; c < a.size(); ++c)
        for (size_t d = 0; d < b.size(); ++d) {
            float sum = same;
            for (const size_t k : changing) sum += std::fabs((*a[c])[k] - (*b[d])[k]);
            out[c * b.size() + d] = sum / float(entries);
        }
    return out;
}

std::vector<Member> MembersWithTheirChoices() {
    std::vector<Member> members;
    AssetRow tinyRow, smallRow, largeRow;
    tinyRow.width = kTinyW, tinyRow.height = kTinyH, smallRow.width = kSmallW, smallRow.height = kSmallH;
    largeRow.width = 800, largeRow.height = 600;
    for (int r = 1; r <= figures::kRosterFigures; ++r) {
        Member m;
        const CharacterLook round = figures::LookWithHair(r, -1);
        m.kind = HairKindOf(round);
        // (the colours change no placing; the large picture's shares are
        // taken at a quarter of its size)
        const Placing tinyPlace = PlacePortrait(tinyRow, round, kTinyW, kTinyH, 0),
                      smallPlace = PlacePortrait(smallRow, round, kSmallW, kSmallH, 1);
        Placing largePlace = PlacePortrait(largeRow, round, 800, 600, 2);
        largePlace.ox /= 4, largePlace.oy /= 4, largePlace.s /= 4, largePlace.below /= 4;
        AssetRow quarter = largeRow;
        quarter.width = 200, quarter.height = 150;
        const HairPicture tiny(tinyRow, round, 0, tinyPlace), small(smallRow, round, 1, smallPlace),
            large(quarter, round, 2, largePlace);
        const HairShares tinyShares(tiny, 1), smallShares(small, 1), headShares(small, 0.6f), largeShares(large, 1);
        struct Beside {
            const HairPicture& picture;
            HairBesideSkin places;
        };
        const Beside beside[] = {
            {tiny, HairBesideSkinOf(tiny.w, tiny.h, &tiny.base[3], tiny.per.data(), tiny.skinPer.data(),
                                    figures::FaceBoxesOf(round, tinyPlace.ox, tinyPlace.oy, tinyPlace.s))},
            {small, HairBesideSkinOf(small.w, small.h, &small.base[3], small.per.data(), small.skinPer.data(),
                                     figures::FaceBoxesOf(round, smallPlace.ox, smallPlace.oy, smallPlace.s))},
            {large, HairBesideSkinOf(large.w, large.h, &large.base[3], large.per.data(), large.skinPer.data(),
                                     figures::FaceBoxesOf(round, largePlace.ox, largePlace.oy, largePlace.s))}};
        const int first = figures::RoundHairIndex(r), colours = figures::kHairColourCount;
        for (int step = 0; step < (figures::StoryHair(r) ? 1 : figures::kHairChoices); ++step) {
            HairChoice h;
            h.index = (first + step) % colours + step / colours * colours;
            if (!figures::HairChoiceWorn(h.index, round.age)) continue;
            const CharacterLook look = figures::LookWithHair(r, h.index);
            const Canvas t = tiny.With(look.hair), sm = small.With(look.hair);
            h.tiny = CellsOf(t), h.small = CellsOf(sm);
            MeanLab(beside[0].places.hair, [&](size_t i) { return tiny.Pixel(i, look.hair); }, h.hair);
            h.thumb = Thumbnail(sm), h.shares = smallShares.With(look.hair), h.head = headShares.With(look.hair);
            h.large = largeShares.With(look.hair), h.tinyShares = tinyShares.With(look.hair);
            h.ownLarge = MeanDifference(h.shares, h.large), h.ownHead = MeanDifference(h.tinyShares, h.head);
            h.skinApart = 1e9f;
            for (const Beside& b : beside) {
                const auto colour = [&](size_t i) { return b.picture.Pixel(i, look.hair); };
                float skin[3];
                MeanLab(b.places.cheeks, colour, skin);
                for (const std::vector<size_t>* hair : {&b.places.hair, &b.places.fringe}) {
                    if (hair->empty()) continue;
                    float lab[3];
                    MeanLab(*hair, colour, lab);
                    h.skinApart = std::min(h.skinApart, LabDistance(lab, skin));
                }
            }
            m.choices.push_back(std::move(h));
        }
        // (a member keeps only the colours that stand off their skin, unless
        // none does: then the one that stands farthest)
        std::vector<HairChoice> apart;
        for (HairChoice& h : m.choices)
            if (h.skinApart >= kSkinFloor) apart.push_back(std::move(h));
        if (apart.empty())
            apart.push_back(std::move(*std::max_element(m.choices.begin(), m.choices.end(), [](const HairChoice& a, const HairChoice& b) {
                return a.skinApart < b.skinApart;
            })));
        m.choices = std::move(apart);
        members.push_back(std::move(m));
    }
    return members;
}

int DealtHairIndex(int roster) {
    static const std::vector<int> dealt = [] {
        const std::vector<Member> members = MembersWithTheirChoices();
        const size_t n = members.size();
        // Every choice of every member, and what every two of them miss.
        std::vector<size_t> firstChoice(n + 1, 0);
        for (size_t i = 0; i < n; ++i) firstChoice[i + 1] = firstChoice[i] + members[i].choices.size();
        const size_t all = firstChoice[n];
        std::vector<float> hairFloor(all * all, 0), floors(all * all, 0), aims(all * all, 0);
        std::vector<std::vector<const Cells*>> tiny(n), small(n);
        std::vector<std::vector<const std::vector<float>*>> thumbs(n);
        for (size_t i = 0; i < n; ++i)
            for (const HairChoice& h : members[i].choices)
                tiny[i].push_back(&h.tiny), small[i].push_back(&h.small), thumbs[i].push_back(&h.thumb);
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j) {
                const std::vector<float> tinyApart = ChoicesApart(tiny[i], tiny[j]), smallApart = ChoicesApart(small[i], small[j]),
                                         thumbApart = ThumbsApart(thumbs[i], thumbs[j]);
                const int likeness = HairLikeness(members[i].kind, members[j].kind);
                const size_t others = members[j].choices.size();
                for (size_t c = 0; c < members[i].choices.size(); ++c)
                    for (size_t d = 0; d < others; ++d) {
                        const HairChoice &hc = members[i].choices[c], &hd = members[j].choices[d];
                        const size_t a = firstChoice[i] + c, b = firstChoice[j] + d;
                        const float t = tinyApart[c * others + d], sm = smallApart[c * others + d], h = LabDistance(hc.hair, hd.hair),
                                    th = thumbApart[c * others + d];
                        hairFloor[a * all + b] = hairFloor[b * all + a] = likeness == 2 ? Miss(h, kHairFloor) : 0;
                        floors[a * all + b] = floors[b * all + a] = FloorsMissed(t, sm, th, hc, hd);
                        aims[a * all + b] = aims[b * all + a] = AimsMissed(t, sm, likeness, h, th, hc, hd);
                    }
            }
        // What member i wearing choice c misses beside all the others (of the
        // members [0, upto)).
        std::vector<size_t> pick(n, 0);
        auto against = [&](const std::vector<float>& table, size_t i, size_t c, size_t upto) {
            float sum = 0;
            const float* row = &table[(firstChoice[i] + c) * all];
            for (size_t j = 0; j < upto; ++j)
                if (j != i) sum += row[firstChoice[j] + pick[j]];
            return sum;
        };
        auto total = [&](const std::vector<float>& table) {
            float sum = 0;
            for (size_t i = 0; i < n; ++i) sum += against(table, i, pick[i], n) / 2;
            return sum;
        };
        // Dealt in roster order, the floors first.
        for (size_t i = 0; i < n; ++i) {
            float least = 1e9f;
            for (size_t c = 0; c < members[i].choices.size(); ++c)
                if (const float s = 100 * (against(hairFloor, i, c, i) + against(floors, i, c, i)) + against(aims, i, c, i); s < least)
                    least = s, pick[i] = c;
        }
        // Bettered by annealing one member's colour at a time: the hair's
        // floor first, then the other floors without missing it more, then
        // the aims without missing any floor more.
        auto anneal = [&](const std::vector<float>& table, const std::vector<const std::vector<float>*>& keep, float heat0,
                          int steps, uint64_t seed) {
            Rng rng(seed);
            float now = total(table), least = now;
            std::vector<size_t> best = pick;
            for (int step = 0; step < steps && least > 0; ++step) {
                const float heat = heat0 * std::pow(0.001f, float(step) / float(steps));
                const size_t i = size_t(rng.Int(int(n)));
                const size_t c = size_t(rng.Int(int(members[i].choices.size())));
                if (c == pick[i]) continue;
                bool worse = false;
                for (const std::vector<float>* k : keep) worse = worse || against(*k, i, c, n) > against(*k, i, pick[i], n) + 1e-6f;
                if (worse) continue;
                const float change = against(table, i, c, n) - against(table, i, pick[i], n);
                if (change <= 0 || rng.Unit() < std::exp(-change / heat)) {
                    pick[i] = c, now += change;
                    if (now < least - 1e-6f) least = now, best = pick;
                }
            }
            pick = best;
        };
        for (uint64_t run = 0; run < 8 && total(hairFloor) > 0; ++run) anneal(hairFloor, {}, 0.05f, 500000, kDealSeed + 10 * run);
        anneal(floors, {&hairFloor}, 0.3f, 400000, kDealSeed + 1);
        anneal(aims, {&hairFloor, &floors}, 1.0f, 800000, kDealSeed + 2);
        // (and each member in turn then takes the colour that misses the aims
        // least beside all the others, no floor more, while one does better)
        for (bool better = true; better;) {
            better = false;
            for (size_t i = 0; i < n; ++i) {
                float least = against(aims, i, pick[i], n);
                const float hair = against(hairFloor, i, pick[i], n), floor = against(floors, i, pick[i], n);
                for (size_t c = 0; c < members[i].choices.size(); ++c)
                    if (const float s = against(aims, i, c, n); s < least - 1e-6f && against(hairFloor, i, c, n) <= hair + 1e-6f &&
                                                                against(floors, i, c, n) <= floor + 1e-6f)
                        least = s, pick[i] = c, better = true;
            }
        }
        std::vector<int> out(n + 1, -1);
        for (size_t i = 0; i < n; ++i) out[i + 1] = members[i].choices[pick[i]].index;
        return out;
    }();
    return roster >= 1 && roster <= figures::kRosterFigures ? dealt[size_t(roster)] : -1;
}
}  // namespace

CharacterLook LookOf(int roster) { return figures::LookWithHair(roster, DealtHairIndex(roster)); }

std::string HairBesideSkinLine(const AssetRow& r) {
    const int detail = r.style == "portrait_l" ? 2 : r.style == "portrait_s" ? 1 : 0;
    const bool asEnemy = !r.Param("frame").empty();
    // The picture drawn black, with white hair, and with white skin: the
    // hair's pixels are those whose colour the hair changes, the skin's
    // those the skin changes (no colour moves a placing).
    const Rgb black{0, 0, 0}, white{1, 1, 1};
    Canvas dark(r.width, r.height), light(r.width, r.height), pale(r.width, r.height);
    for (Canvas* c : {&dark, &light, &pale}) {
        gHairWorn = c == &light ? &white : &black;
        gSkinWorn = c == &pale ? &white : &black;
        if (asEnemy) EnemyPortraitRecipe(r, *c);
        else PortraitRecipe(r, *c, detail);
    }
    gHairWorn = gSkinWorn = nullptr;
    FaceBoxes f{};
    if (asEnemy) {
        for (const auto& [path, face] : EnemyFacesNoted())
            if (path == r.path && face.features.size() >= 3)
                f.eyes[0] = face.features[0], f.eyes[1] = face.features[1], f.mouth = face.features[2], f.face = face.face;
    } else {
        f = PortraitFace(r, detail, r.width, r.height);
    }
    const size_t n = size_t(r.width) * size_t(r.height) * 4;
    std::vector<float> cover(n, 0), hairPer(n, 0), skinPer(n, 0);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const size_t i = (size_t(y) * size_t(r.width) + size_t(x)) * 4;
            const float *a = dark.At(x, y), *b = light.At(x, y), *c = pale.At(x, y);
            cover[i] = a[3];
            for (size_t k = 0; k < 3; ++k) hairPer[i + k] = b[k] - a[k], skinPer[i + k] = c[k] - a[k];
        }
    const HairBesideSkin places = HairBesideSkinOf(r.width, r.height, cover.data(), hairPer.data(), skinPer.data(), f);
    std::string line = r.path;
    char text[96];
    for (const EyeBox& eye : f.eyes) {
        const EyeBox b = CheekBox(eye, f.mouth);
        std::snprintf(text, sizeof text, "\t%.1f %.1f %.1f %.1f", b.x0, b.y0, b.x1, b.y1);
        line += text;
    }
    // (the pixels of the hair, then of the fringe, as runs along their rows:
    // row, first and last column)
    const size_t w = size_t(r.width);
    for (const std::vector<size_t>* pixels : {&places.hair, &places.fringe}) {
        std::string runs;
        int count = 0;
        for (size_t k = 0; k < pixels->size();) {
            size_t end = k + 1;
            while (end < pixels->size() && (*pixels)[end] == (*pixels)[end - 1] + 1 && (*pixels)[end] % w != 0) ++end;
            std::snprintf(text, sizeof text, " %zu %zu %zu", (*pixels)[k] / w, (*pixels)[k] % w, (*pixels)[end - 1] % w);
            runs += text, ++count, k = end;
        }
        line += "\t" + std::to_string(count) + runs;
    }
    return line + "\n";
}

void PrintHairLooks() {
    for (int r = 1; r <= figures::kRosterFigures; ++r) {
        // (the hair's length, what is worn on it and a beard are the same in
        // every colour, as the deal weighs them: printed without dealing)
        const HairKind k = HairKindOf(figures::LookWithHair(r, -1));
        std::printf("%d\t%s\t%s\t%s\n", r, kLengthNames[k.length], kWornNames[k.worn], k.beard ? "beard" : "-");
    }
}

}  // namespace contentgen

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

// A portrait of the look at the row's size and placing.
void DrawPortrait(const AssetRow& r, const CharacterLook& look, Canvas& c, int detail) {
    const Placing p = PlacePortrait(r, look, c.W(), c.H(), detail);
    // (a small portrait's hat keeps its crown below the rows left clear)
    const int clear = p.crop ? std::max(kSmallClear, int(p.top) + int(kSmallSink)) : 0;
    // (a large portrait's hat keeps its crown inside the picture, whose upper
    // edge the screen's is)
    const float ceiling = p.crop ? float(clear) + 0.5f : (detail == 2 && c.W() > c.H() ? 0.5f : -1e9f);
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

// The look a portrait row draws.
CharacterLook PortraitLook(const AssetRow& r) {
    CharacterLook look = LookOf(int(r.Num("roster", 1)));
    TakeLook(look, int(r.Num("look", 1)));
    if (r.Param("tears") == "1") look.tears = true, look.cheer = 0, look.fierce = 0.2f;  // the same face in tears
    return look;
}
}  // namespace

void PortraitRecipe(const AssetRow& r, Canvas& c, int detail) { DrawPortrait(r, PortraitLook(r), c, detail); }

FaceBoxes PortraitFace(const AssetRow& r, int detail, int w, int h) {
    const CharacterLook look = PortraitLook(r);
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
float LabDistance(Rgb a, Rgb b) {
    float la[3], lb[3];
    Lab(a, la), Lab(b, lb);
    return std::sqrt((la[0] - lb[0]) * (la[0] - lb[0]) + (la[1] - lb[1]) * (la[1] - lb[1]) + (la[2] - lb[2]) * (la[2] - lb[2]));
}

// How far apart two pictures of one size look where they are drawn: each
// laid over the rows' plate and averaged into cells of 4 pixels, the mean
// distance of their colours (CIE L*a*b*, a plain step about 2.3) over the
// cells either covers.
float CellsApart(const Canvas& a, const Canvas& b) {
    constexpr int kCell = 4;
    const Rgb plate{0.11f, 0.125f, 0.25f};
    float sum = 0;
    int cells = 0;
    for (int cy = 0; cy < a.H(); cy += kCell)
        for (int cx = 0; cx < a.W(); cx += kCell) {
            Rgb ca{0, 0, 0}, cb{0, 0, 0};
            float cover = 0;
            int n = 0;
            for (int y = cy; y < std::min(a.H(), cy + kCell); ++y)
                for (int x = cx; x < std::min(a.W(), cx + kCell); ++x, ++n) {
                    const float *p = a.At(x, y), *q = b.At(x, y);
                    ca = ca + Mix(plate, Rgb{p[0], p[1], p[2]}, p[3]);
                    cb = cb + Mix(plate, Rgb{q[0], q[1], q[2]}, q[3]);
                    cover = std::max({cover, p[3], q[3]});
                }
            if (cover < 0.1f) continue;
            sum += LabDistance(ca * (1.0f / n), cb * (1.0f / n));
            ++cells;
        }
    return cells > 0 ? sum / cells : 0;
}

// The hair colours of the roster, dealt in roster order: each member (but
// one whose hair the story names) takes the first colour of the round, from
// the one the round gives it on, whose tiny and small portraits (the
// battle's status rows, the party rows) stand apart from every earlier
// member's by kTinyApart and kSmallApart; where no colour does, the one
// that stands clearly farthest apart, if any (a hood or a helmet hides the
// hair). At a glance a player tells the tiny bands apart by the hair's
// colour and what is worn on it, more than the measure weighs them: two
// members wearing the same kind of headgear over their hair (or none) also
// have hair colours kHairApart apart (CIE L*a*b*), a band of one red-haired
// member with a gem on a circlet taken for another's at 16 - 23. Kinds of
// headgear that read alike there count as one: a band round the brow
// (circlet, headband, goggles), a thing at one side of the crown (ornament,
// flower, ribbon), a hat.
constexpr float kTinyApart = 10.5f, kSmallApart = 14.0f, kHairApart = 22.0f;
bool HairShows(const CharacterLook& k) {
    return k.headgear != figures::HG_HOOD && k.headgear != figures::HG_VEIL && k.headgear != figures::HG_HELM;
}
int WornKind(int headgear) {
    using namespace figures;
    switch (headgear) {
    case HG_CIRCLET: case HG_HEADBAND: case HG_GOGGLES: return HG_CIRCLET;
    case HG_ORNAMENT: case HG_FLOWER: case HG_RIBBON: return HG_ORNAMENT;
    case HG_WITCH_HAT: case HG_BRIM_HAT: case HG_JESTER: return HG_BRIM_HAT;
    default: return headgear;
    }
}
bool WornAlike(const CharacterLook& a, const CharacterLook& b) { return WornKind(a.headgear) == WornKind(b.headgear); }
int DealtHairIndex(int roster) {
    static const std::vector<int> dealt = [] {
        std::vector<int> out(figures::kRosterFigures + 1, -1);
        std::vector<std::pair<Canvas, Canvas>> earlier;  // tiny, small
        std::vector<CharacterLook> earlierLooks;
        AssetRow tinyRow, smallRow;
        tinyRow.width = 100, tinyRow.height = 32, smallRow.width = 96, smallRow.height = 54;
        auto facesOf = [&](const CharacterLook& look) {
            std::pair<Canvas, Canvas> faces{Canvas(tinyRow.width, tinyRow.height), Canvas(smallRow.width, smallRow.height)};
            DrawPortrait(tinyRow, look, faces.first, 0);
            DrawPortrait(smallRow, look, faces.second, 1);
            return faces;
        };
        for (int r = 1; r <= figures::kRosterFigures; ++r) {
            // (one whose hair the story names keeps it)
            const int first = figures::RoundHairIndex(r);
            const int colours = figures::StoryHair(r) ? 1 : int(std::size(figures::kHairColours));
            float best = -1, roundApart = 0;
            std::pair<Canvas, Canvas> chosen{Canvas(1, 1), Canvas(1, 1)};
            for (int step = 0; step < colours; ++step) {
                const int index = (first + step) % int(std::size(figures::kHairColours));
                const CharacterLook look = figures::LookWithHair(r, index);
                std::pair<Canvas, Canvas> faces = facesOf(look);
                float nearest = 1e9f, hair = 1e9f;  // in steps of the bounds
                for (size_t e = 0; e < earlier.size(); ++e) {
                    nearest = std::min({nearest, CellsApart(faces.first, earlier[e].first) / kTinyApart,
                                        CellsApart(faces.second, earlier[e].second) / kSmallApart});
                    const CharacterLook& o = earlierLooks[e];
                    if (HairShows(look) && HairShows(o) && WornAlike(look, o))
                        hair = std::min(hair, LabDistance(look.hair, o.hair) / kHairApart);
                }
                // (the pictures' bounds first: of the colours that keep them,
                // the one whose hair stands farthest from the alike-worn)
                const float score = nearest >= 1 ? 1 + std::min(hair, 1.0f) : nearest;
                if (step == 0) roundApart = score;
                if (score > best) best = score, out[size_t(r)] = index, chosen = std::move(faces);
                if (nearest >= 1 && hair >= 1) break;
            }
            if (best < 1 && best < roundApart * 1.1f) {  // no colour does much better than the round's
                out[size_t(r)] = first, best = roundApart;
                chosen = facesOf(figures::LookWithHair(r, first));
            }
            earlier.push_back(std::move(chosen));
            earlierLooks.push_back(figures::LookWithHair(r, out[size_t(r)]));
        }
        return out;
    }();
    return roster >= 1 && roster <= figures::kRosterFigures ? dealt[size_t(roster)] : -1;
}
}  // namespace

CharacterLook LookOf(int roster) { return figures::LookWithHair(roster, DealtHairIndex(roster)); }

}  // namespace contentgen

// Figure recipes: roster busts derived from the roster tables, enemy
// creatures shaped by the enemy classes' races, affinities, level and boss
// flag.
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "tables/character.h"
#include "tables/roster_tables.h"

namespace contentgen {

namespace figures {
namespace {

constexpr float kPi = 3.14159265f;
const Rgb kGold{0xe8 / 255.f, 0xc7 / 255.f, 0x7a / 255.f};
const Rgb kInk{0.06f, 0.05f, 0.10f};

float Clampf(float v, float a, float b) { return v < a ? a : (v > b ? b : v); }

// Hue of each element (fire, cold, wind, nature, mystic, spirit, dark,
// physical, void) with its saturation and lightness.
struct ElementTone {
    float hue, sat, light;
};
const ElementTone kElementTones[9] = {
    {8, 0.75f, 0.45f},   {200, 0.65f, 0.55f}, {150, 0.55f, 0.45f}, {95, 0.55f, 0.38f}, {275, 0.55f, 0.45f},
    {46, 0.75f, 0.55f},  {285, 0.35f, 0.22f}, {30, 0.12f, 0.50f},  {220, 0.10f, 0.30f},
};
Rgb ElementColour(int e, float dl = 0, float dh = 0) {
    const ElementTone& t = kElementTones[std::clamp(e, 0, 8)];
    return Hsl(t.hue + dh, t.sat, Clampf(t.light + dl, 0.05f, 0.92f));
}

// ------------------------------------------------------------------ looks
enum Headgear { HG_NONE, HG_WITCH_HAT, HG_ORNAMENT, HG_CIRCLET, HG_VEIL, HG_HOOD, HG_HELM, HG_GOGGLES, HG_MASK,
                HG_JESTER, HG_BANDANA, HG_BRIM_HAT, HG_HEADBAND, HG_FLOWER, HG_RIBBON };
enum Outfit { OUT_TUNIC, OUT_ROBE, OUT_SHRINE, OUT_CLOAK, OUT_ARMOUR, OUT_WORK, OUT_JESTER, OUT_LEATHER, OUT_COAT,
              OUT_BARE, OUT_DANCER };

// Words of a class title and what they put on the character (first match
// of each column wins; -1 leaves the column to a later word).
struct TitleWord {
    const char* word;
    int headgear, outfit, age;  // age -1: not told by this word
    bool female, glasses;
};
const TitleWord kTitleWords[] = {
    {"魔女", HG_WITCH_HAT, OUT_ROBE, -1, true, false},   {"戦巫女", HG_ORNAMENT, OUT_SHRINE, 0, true, false},
    {"巫女", HG_ORNAMENT, OUT_SHRINE, 0, true, false},   {"乙女", HG_RIBBON, OUT_ARMOUR, 0, true, false},
    {"司祭", HG_CIRCLET, OUT_ROBE, 1, false, false},     {"祈り手", HG_VEIL, OUT_ROBE, -1, false, false},
    {"聖歌", HG_CIRCLET, OUT_ROBE, -1, false, false},    {"死神", HG_HOOD, OUT_CLOAK, -1, false, false},
    {"死告げ", HG_HOOD, OUT_CLOAK, -1, false, false},    {"宵闇", HG_HOOD, OUT_CLOAK, 2, false, false},
    {"重騎士", HG_HELM, OUT_ARMOUR, -1, false, false},   {"鉄板", HG_HELM, OUT_ARMOUR, -1, false, false},
    {"盾", -1, OUT_ARMOUR, -1, false, false},             {"守護", HG_HELM, OUT_ARMOUR, -1, false, false},
    {"要塞", -1, OUT_ARMOUR, -1, false, false},           {"機巧", HG_GOGGLES, OUT_ARMOUR, -1, false, false},
    {"からくり", HG_GOGGLES, OUT_WORK, -1, false, false}, {"技師", HG_GOGGLES, OUT_WORK, -1, false, false},
    {"仮面", HG_MASK, OUT_JESTER, -1, false, false},      {"道化", HG_JESTER, OUT_JESTER, -1, false, false},
    {"狩人", HG_BANDANA, OUT_LEATHER, -1, false, false},  {"斥候", HG_BANDANA, OUT_LEATHER, 0, false, false},
    {"銃士", HG_BRIM_HAT, OUT_COAT, -1, false, false},    {"指揮官", HG_BRIM_HAT, OUT_COAT, 1, false, false},
    {"狂戦士", HG_HEADBAND, OUT_BARE, -1, false, false},  {"闘士", HG_HEADBAND, OUT_BARE, -1, false, false},
    {"拳士", HG_HEADBAND, OUT_BARE, -1, false, false},    {"破壊者", -1, OUT_BARE, -1, false, false},
    {"戦士", -1, OUT_LEATHER, -1, false, false},          {"槍兵", HG_HELM, OUT_ARMOUR, 0, false, false},
    {"賢者", -1, OUT_ROBE, 2, false, true},               {"学徒", -1, OUT_ROBE, 0, false, true},
    {"書を読む", -1, OUT_ROBE, 2, false, true},           {"観測者", -1, OUT_COAT, 1, false, true},
    {"語り部", HG_HOOD, OUT_ROBE, 2, false, false},       {"探求者", HG_WITCH_HAT, OUT_ROBE, -1, false, true},
    {"魔導", -1, OUT_ROBE, -1, false, false},             {"術師", HG_CIRCLET, OUT_ROBE, -1, false, false},
    {"占い師", HG_VEIL, OUT_ROBE, -1, true, false},       {"薬師", -1, OUT_WORK, -1, false, true},
    {"治療師", HG_FLOWER, OUT_ROBE, -1, false, false},    {"癒し手", HG_FLOWER, OUT_ROBE, -1, false, false},
    {"舞", HG_ORNAMENT, OUT_DANCER, -1, false, false},    {"人形遣い", HG_RIBBON, OUT_JESTER, 0, false, false},
    {"双子", HG_RIBBON, -1, 0, false, false},             {"剣", -1, OUT_COAT, -1, false, false},
    {"天秤", HG_CIRCLET, OUT_ROBE, -1, false, false},     {"纏う", HG_CIRCLET, OUT_COAT, -1, false, false},
    {"代償", HG_HEADBAND, OUT_BARE, -1, false, false},    {"模倣", HG_MASK, OUT_COAT, -1, false, false},
};

// Hair colours: natural ones first, then the brighter ones of the setting.
const Rgb kHairColours[] = {
    Hsl(25, 0.25f, 0.12f), Hsl(25, 0.45f, 0.25f), Hsl(18, 0.55f, 0.36f), Hsl(42, 0.70f, 0.62f),
    Hsl(8, 0.65f, 0.42f),  Hsl(210, 0.10f, 0.72f), Hsl(215, 0.55f, 0.45f), Hsl(150, 0.40f, 0.38f),
    Hsl(330, 0.45f, 0.65f), Hsl(270, 0.35f, 0.40f), Hsl(35, 0.35f, 0.48f), Hsl(0, 0.0f, 0.90f),
};

}  // namespace
}  // namespace figures

CharacterLook LookOf(int roster) {
    using namespace figures;
    CharacterLook k;
    const CharacterIdentity* id = GetCharacterIdentity(roster);
    const BaseParameterRow* b = GetBaseParameterRow(roster);
    const ResistanceRow* res = GetResistanceRow(roster);
    Rng rng(uint64_t(std::max(1, roster)) * 0x9E3779B1u + 17u);
    std::string title = id ? id->classTitle : "", picture = id ? id->pictureName : "";
    // Title words: headgear, outfit, age, and what the word says of the person.
    k.headgear = -1;
    k.outfit = -1;
    int age = -1;
    for (const TitleWord& w : kTitleWords) {
        if (title.find(w.word) == std::string::npos) continue;
        if (k.headgear < 0 && w.headgear >= 0) k.headgear = w.headgear;
        if (k.outfit < 0 && w.outfit >= 0) k.outfit = w.outfit;
        if (age < 0 && w.age >= 0) age = w.age;
        k.female = k.female || w.female;
        k.glasses = k.glasses || w.glasses;
    }
    // The Latin picture name: names ending in a vowel of the feminine
    // pattern of the setting (Aria, Hilde, Lumi) are women's names.
    char last = picture.empty() ? 'x' : char(std::tolower((unsigned char)picture.back()));
    if (last == 'a' || last == 'e' || last == 'i') k.female = true;
    if (b) {
        float bulk = (b->hp - 90) / 110.f * 0.45f + (b->def - 50) / 90.f * 0.3f + (b->atk - 40) / 140.f * 0.35f -
                     (b->eva - 10) / 60.f * 0.25f;
        k.bulk = Clampf(bulk, 0, 1);
        k.fierce = Clampf(0.5f + (b->atk - b->mnd) / 150.f, 0, 1);
        k.cheer = Clampf(0.5f + (b->spd - 90) / 90.f - (k.fierce - 0.5f) * 0.6f + float(rng.Range(-0.25, 0.25)), 0, 1);
        if (age < 0) {
            float score = (b->mnd + b->mag) / 2.f - b->spd - b->eva * 0.5f;
            age = score > 40 ? 2 : ((b->spd >= 100 && b->eva >= 30) || b->hp < 80 ? 0 : 1);
        }
    }
    k.age = age < 0 ? 1 : age;
    if (k.female) k.bulk *= 0.6f;
    if (k.headgear < 0) k.headgear = HG_NONE;
    if (k.outfit < 0) k.outfit = k.bulk > 0.55f ? OUT_LEATHER : OUT_TUNIC;
    // The strongest resisted element (fire .. dark) colours the clothes.
    k.element = 7;
    if (res) {
        int best = 0;
        for (int e = 1; e < 7; ++e)
            if (res->values[e] > res->values[best]) best = e;
        if (res->values[best] > 100) k.element = best;
    }
    // Face and hair.
    static const int kFemaleHair[] = {0, 1, 2, 3, 4, 5};
    static const int kMaleHair[] = {6, 7, 8, 9, 6, 8};
    k.hairStyle = k.female ? kFemaleHair[rng.Int(6)] : kMaleHair[rng.Int(6)];
    if (!k.female && k.fierce > 0.7f && rng.Unit() < 0.6) k.hairStyle = 7;
    if (!k.female && k.age == 2) k.hairStyle = rng.Unit() < 0.5 ? 10 : 8;
    k.eyeShape = k.fierce > 0.68f ? 2 : (k.cheer > 0.62f ? 0 : (k.age == 2 ? 3 : 1));
    if (rng.Unit() < 0.25) k.eyeShape = rng.Int(4);
    k.eyeSize = (k.female ? 1.15f : 0.95f) * (k.age == 0 ? 1.1f : (k.age == 2 ? 0.85f : 1.0f)) *
                float(rng.Range(0.9, 1.1));
    k.eyeGap = float(rng.Range(0.88, 1.12));
    k.faceLength = (k.age == 0 ? 0.94f : 1.0f) + (k.female ? 0 : 0.05f) + float(rng.Range(-0.04, 0.06));
    k.jaw = Clampf((k.female ? 0.25f : 0.55f) + k.bulk * 0.45f + float(rng.Range(-0.1, 0.1)), 0, 1);
    k.chin = Clampf((k.female ? 0.7f : 0.4f) - k.bulk * 0.3f + float(rng.Range(-0.1, 0.1)), 0, 1);
    k.beard = !k.female && (k.age == 2 || (k.bulk > 0.6f && rng.Unit() < 0.6) || rng.Unit() < 0.12);
    k.scar = k.fierce > 0.75f && rng.Unit() < 0.5;
    float skinTone = float(rng.Range(0, 1));
    k.skin = Mix(Hsl(28, 0.55f, 0.82f), Hsl(22, 0.45f, 0.52f), skinTone * skinTone);
    // Hair colours go round the list so that every colour is worn by a few.
    rng.Next();
    int hairIndex = (roster * 7) % int(std::size(kHairColours));
    if (hairIndex == 11 && k.age < 2) hairIndex = 3;  // white hair is for the old
    k.hair = kHairColours[hairIndex];
    if (k.age == 2) k.hair = Mix(k.hair, Rgb{0.86f, 0.86f, 0.88f}, 0.75f);
    k.eye = Hsl(float(rng.Range(0, 360)), 0.65f, 0.42f);
    const float clothLight = float(rng.Range(-0.12, 0.05));
    k.cloth = ElementColour(k.element, clothLight);
    if (k.element == 7) k.cloth = Hsl(float(rng.Range(0, 360)), 0.35f, 0.35f);
    k.trim = rng.Unit() < 0.55 ? kGold : Lighten(ElementColour(k.element), 0.45f);
    k.accent = Hsl(kElementTones[k.element].hue + 180, 0.5f, 0.55f);
    // Clothes of one element vary a little in hue (seven steps over the
    // roster), so that two members who share it are still told apart where
    // the chest lies in shadow.
    const float clothHue = float((roster * 4) % 7 - 3) * 10;
    if (k.element != 7) k.cloth = ElementColour(k.element, clothLight, clothHue);
    return k;
}

namespace figures {
namespace {

// ------------------------------------------------------------------ busts
struct Bust {
    Canvas& c;
    float ox, oy, s;
    float X(float u) const { return ox + u * s; }
    float Y(float v) const { return oy + v * s; }
    float P(float k) const { return k * s; }  // a length in figure units
};

// Polygon of a closed curve f(t), t in [0, 1), in figure units.
template <class F>
std::vector<float> Curve(const Bust& b, int n, F f) {
    std::vector<float> p;
    for (int i = 0; i < n; ++i) {
        float u, v;
        f(float(i) / n, u, v);
        p.push_back(b.X(u));
        p.push_back(b.Y(v));
    }
    return p;
}

// The face outline: round above, narrowing to a jaw and a chin below.
void FaceCurve(const CharacterLook& k, float t, float cx, float cy, float rx, float ry, float& u, float& v) {
    float a = t * 2 * kPi;
    float sx = std::sin(a), cy0 = -std::cos(a);  // cy0 = -1 top, 1 chin
    float w = 1;
    if (cy0 > 0) {
        float low = std::pow(cy0, 1.4f + k.chin);
        w = 1 - (1 - 0.45f - 0.4f * k.jaw) * low;
    }
    u = cx + rx * sx * w;
    v = cy + ry * cy0 * (cy0 > 0 ? 1.08f : 1.0f);
}

// One eye in its own box: the white, iris, pupil, highlights and lids.
void Eye(const Bust& b, const CharacterLook& k, float cx, float cy, float side, float r, Rgb iris, int detail,
         bool shadow) {
    Canvas& c = b.c;
    float ew = r * 1.35f, eh = r * (k.eyeShape == 2 ? 0.55f : (k.eyeShape == 0 ? 1.0f : 0.78f));
    float tilt = (k.eyeShape == 1 || k.eyeShape == 2 ? 0.22f : (k.eyeShape == 3 ? -0.22f : 0)) * side;
    if (detail == 0) {
        c.Ellipse(cx, cy, std::max(1.0f, ew * 0.55f), std::max(1.0f, eh * 0.9f), shadow ? iris : kInk, 1);
        return;
    }
    int x0 = std::max(0, int(cx - ew - 3)), x1 = std::min(c.W() - 1, int(cx + ew + 3));
    int y0 = std::max(0, int(cy - eh * 1.6f - 3)), y1 = std::min(c.H() - 1, int(cy + eh * 1.4f + 3));
    float ir = std::min(ew, eh * 1.25f) * 0.62f;
    float lid = std::max(1.0f, r * (k.female ? 0.22f : 0.15f));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = (x + 0.5f - cx) / ew, dy = (y + 0.5f - cy);
            float q = 1 - dx * dx;
            if (q <= -0.05f) continue;
            float qs = std::max(0.0f, q);
            float upper = -eh * std::pow(qs, 0.6f) + tilt * dx * eh * 1.2f;
            float lower = eh * 0.75f * std::pow(qs, 0.8f) + tilt * dx * eh * 0.5f;
            float din = std::min(dy - upper, lower - dy);
            if (din > -1.5f && din < lid + 1.0f && dy < (upper + lower) / 2 + 0.01f && q > -0.05f) {
                // Upper lid line (lashes), thicker toward the outer corner.
                float thick = lid * (1 + 0.6f * std::max(0.0f, dx * side));
                float cov = Clamp01(thick + 0.5f - std::fabs(dy - upper + thick * 0.3f));
                if (cov > 0) c.Blend(x, y, shadow ? Rgb{0.1f, 0.0f, 0.15f} : kInk, cov * Clamp01(q * 6 + 0.3f));
            }
            float cov = Clamp01(din + 0.5f);
            if (cov <= 0) continue;
            float ix = x + 0.5f - cx, iy = y + 0.5f - (cy + eh * 0.05f);
            float id = std::sqrt(ix * ix + iy * iy);
            Rgb col = shadow ? Rgb{0.2f, 0.05f, 0.25f} : Rgb{0.97f, 0.96f, 0.95f};
            if (id < ir) {
                float t = id / ir;
                col = Mix(Lighten(iris, 0.25f), Lighten(iris, -0.35f), t);
                if (iy < 0) col = Lighten(col, -0.25f * (-iy / ir));
                if (id < ir * 0.45f) col = shadow ? Lighten(iris, 0.4f) : Rgb{0.05f, 0.04f, 0.07f};
            }
            c.Blend(x, y, col, cov);
        }
    // Lower lid line and highlights.
    c.Line(cx - ew * 0.8f, cy + eh * 0.62f + tilt * -0.8f * eh * 0.5f, cx + ew * 0.6f * side * side, cy + eh * 0.7f,
           std::max(0.6f, lid * 0.35f), Lighten(k.skin, -0.4f), 0.35f);
    if (!shadow && detail >= 1) {
        c.Ellipse(cx - ir * 0.35f, cy - ir * 0.3f, std::max(0.8f, ir * 0.28f), std::max(0.8f, ir * 0.28f),
                  Rgb{1, 1, 1}, 0.95f);
        if (detail >= 2) c.Ellipse(cx + ir * 0.3f, cy + ir * 0.35f, ir * 0.12f, ir * 0.12f, Rgb{1, 1, 1}, 0.7f);
    }
    if (k.age == 2 && detail >= 2) {  // lines under the eye and at its corner
        c.Line(cx - ew * 0.7f, cy + eh * 1.15f, cx + ew * 0.5f, cy + eh * 1.25f, r * 0.08f, Lighten(k.skin, -0.3f), 0.5f);
        c.Line(cx + side * ew * 1.05f, cy, cx + side * ew * 1.35f, cy - eh * 0.3f, r * 0.07f, Lighten(k.skin, -0.3f), 0.5f);
        c.Line(cx + side * ew * 1.05f, cy + eh * 0.2f, cx + side * ew * 1.35f, cy + eh * 0.4f, r * 0.07f,
               Lighten(k.skin, -0.3f), 0.5f);
    }
}

// Draws a bust in figure space: the picture maps (u, v) in [0,1]^2 of a
// square box of side `s` at (ox, oy); detail 0 (tiny) .. 2 (large).
void DrawBust(Canvas& c, const CharacterLook& look, float ox, float oy, float s, int detail, bool shadow) {
    Bust b{c, ox, oy, s};
    CharacterLook k = look;
    Rgb eyeGlow = Rgb{1.0f, 0.35f, 0.9f};
    if (shadow) {  // a dark violet copy of the character, eyes burning
        Rgb v{0.20f, 0.10f, 0.30f};
        auto dark = [&](Rgb x) { return Lighten(Mix(x, v, 0.78f), -0.25f); };
        k.skin = Mix(dark(k.skin), Rgb{0.32f, 0.22f, 0.42f}, 0.4f);
        k.hair = dark(k.hair);
        k.cloth = dark(k.cloth);
        k.trim = dark(k.trim);
        k.accent = dark(k.accent);
        k.eye = eyeGlow;
    }
    float headW = 0.155f * (k.female ? 0.96f : 1.04f) * (1 + k.bulk * 0.12f);
    float headH = 0.185f * k.faceLength;
    float hx = 0.5f, hy = 0.39f;
    float sw = (k.female ? 0.33f : 0.38f) + k.bulk * 0.14f;  // half the shoulders' width
    float neckW = 0.045f + k.bulk * 0.03f + (k.female ? -0.005f : 0.005f);
    float shoulderY = 0.70f - k.bulk * 0.02f;
    Rgb hairDark = Lighten(k.hair, -0.3f), hairLight = Lighten(k.hair, 0.3f);
    // ---- hair behind the head and body
    int hs = k.hairStyle;
    bool hooded = k.headgear == HG_HOOD || k.headgear == HG_VEIL;
    if (hooded) {
        Rgb hood = k.headgear == HG_VEIL ? Lighten(k.trim, 0.2f) : Lighten(k.cloth, -0.2f);
        c.FillPolygon(Curve(b, 48, [&](float t, float& u, float& v) {
                          float a = t * 2 * kPi;
                          u = hx + (headW * 1.55f) * std::sin(a) * (std::cos(a) < 0 ? 1.15f : 1.0f);
                          v = hy - 0.02f - headH * 1.35f * std::cos(a) * (std::cos(a) < 0 ? 1.25f : 1.0f);
                      }),
                      Lighten(hood, -0.15f), 1);
    }
    if (!hooded && (hs == 0 || hs == 5 || hs == 3 || hs == 9)) {
        float len = hs == 3 || hs == 9 ? 0.0f : 0.32f;
        if (len > 0)
            c.FillPolygon(Curve(b, 40, [&](float t, float& u, float& v) {
                              float a = t * 2 * kPi, cu = -std::cos(a);
                              float wave = hs == 5 ? 0.012f * std::sin(t * 40) : 0;
                              u = hx + (headW * 1.25f + wave + (cu > 0 ? 0.04f * cu : 0)) * std::sin(a);
                              v = hy - 0.02f + (cu < 0 ? headH * 1.1f : headH * 0.2f + len) * cu;
                          }),
                          hairDark, 1);
        else {  // ponytail or tied hair hanging behind one side
            c.Ellipse(b.X(hx + headW * 0.9f), b.Y(hy + 0.10f), b.P(0.05f), b.P(0.16f), hairDark, 1);
            c.Ellipse(b.X(hx + headW * 0.95f), b.Y(hy - 0.08f), b.P(0.035f), b.P(0.035f), k.trim, 1);
        }
    }
    if (!hooded && hs == 1)  // twin tails
        for (int side = -1; side <= 1; side += 2) {
            c.FillPolygon(Curve(b, 30, [&](float t, float& u, float& v) {
                              float a = t * 2 * kPi;
                              u = hx + side * (headW * 1.25f + 0.05f) + 0.055f * std::sin(a) * (1 - 0.3f * std::cos(a));
                              v = hy + 0.12f - 0.2f * std::cos(a);
                          }),
                          hairDark, 1);
            c.Ellipse(b.X(hx + side * headW * 1.05f), b.Y(hy - 0.1f), b.P(0.028f), b.P(0.028f), k.trim, 1);
        }
    // ---- body and clothes
    float collarY = shoulderY - 0.06f;
    std::vector<float> body;
    float slope = k.female ? 0.09f : 0.05f;
    for (int i = 0; i <= 24; ++i) {
        float t = float(i) / 24, a = kPi * t;
        float u = hx - sw * std::cos(a);
        float v = shoulderY + slope * std::pow(std::fabs(std::cos(a)), 1.5f) - 0.09f * std::sin(a);
        body.push_back(b.X(u));
        body.push_back(b.Y(v));
    }
    body.insert(body.end(), {b.X(hx + sw + 0.03f), b.Y(1.02f), b.X(hx - sw - 0.03f), b.Y(1.02f)});
    Rgb clothCol = k.outfit == OUT_ARMOUR ? Mix(Rgb{0.62f, 0.64f, 0.70f}, k.cloth, 0.25f) : k.cloth;
    if (shadow && k.outfit == OUT_ARMOUR) clothCol = k.cloth;
    if (k.outfit == OUT_BARE) clothCol = Lighten(k.skin, -0.08f);
    c.FillPolygon(body, clothCol, 1);
    if (detail >= 1) {  // shading on the sides
        c.Ellipse(b.X(hx - sw * 0.85f), b.Y(0.95f), b.P(sw * 0.3f), b.P(0.2f), Lighten(clothCol, -0.35f), 0.35f);
        c.Ellipse(b.X(hx + sw * 0.85f), b.Y(0.95f), b.P(sw * 0.3f), b.P(0.2f), Lighten(clothCol, -0.35f), 0.35f);
    }
    switch (k.outfit) {
    case OUT_ROBE:
    case OUT_SHRINE: {  // wide collar crossing at the chest
        Rgb band = k.outfit == OUT_SHRINE ? Rgb{0.95f, 0.94f, 0.92f} : k.trim;
        if (shadow) band = k.trim;
        if (k.outfit == OUT_SHRINE) c.FillPolygon(body, shadow ? clothCol : Rgb{0.93f, 0.92f, 0.90f}, 1);
        c.FillPolygon({b.X(hx - 0.12f), b.Y(collarY), b.X(hx - 0.06f), b.Y(collarY), b.X(hx + 0.04f), b.Y(1.02f),
                       b.X(hx - 0.04f), b.Y(1.02f)},
                      band, 1);
        c.FillPolygon({b.X(hx + 0.12f), b.Y(collarY), b.X(hx + 0.06f), b.Y(collarY), b.X(hx - 0.02f), b.Y(0.9f),
                       b.X(hx - 0.08f), b.Y(0.86f)},
                      band, 1);
        if (k.outfit == OUT_SHRINE)
            c.FillPolygon({b.X(hx - sw), b.Y(0.92f), b.X(hx + sw), b.Y(0.92f), b.X(hx + sw + 0.03f), b.Y(1.02f),
                           b.X(hx - sw - 0.03f), b.Y(1.02f)},
                          shadow ? k.cloth : Hsl(355, 0.7f, 0.45f), 1);
        break;
    }
    case OUT_CLOAK:
        c.FillPolygon({b.X(hx - 0.16f), b.Y(collarY - 0.02f), b.X(hx + 0.16f), b.Y(collarY - 0.02f),
                       b.X(hx + 0.05f), b.Y(0.86f), b.X(hx - 0.05f), b.Y(0.86f)},
                      Lighten(k.cloth, -0.35f), 1);
        c.Ellipse(b.X(hx), b.Y(0.83f), b.P(0.025f), b.P(0.025f), k.trim, 1);
        break;
    case OUT_ARMOUR:
        for (int side = -1; side <= 1; side += 2) {  // pauldrons
            float px = hx + side * (sw - 0.05f);
            c.Ellipse(b.X(px), b.Y(shoulderY + 0.02f), b.P(0.10f + k.bulk * 0.03f), b.P(0.07f), Lighten(clothCol, -0.2f), 1);
            c.Ellipse(b.X(px - side * 0.01f), b.Y(shoulderY + 0.0f), b.P(0.085f + k.bulk * 0.03f), b.P(0.055f),
                      Lighten(clothCol, 0.15f), 1);
            if (detail >= 1)
                c.Ellipse(b.X(px - side * 0.03f), b.Y(shoulderY - 0.015f), b.P(0.03f), b.P(0.015f), Rgb{1, 1, 1}, 0.5f);
        }
        c.FillPolygon({b.X(hx - 0.1f), b.Y(collarY + 0.02f), b.X(hx + 0.1f), b.Y(collarY + 0.02f), b.X(hx + 0.07f),
                       b.Y(0.95f), b.X(hx), b.Y(1.0f), b.X(hx - 0.07f), b.Y(0.95f)},
                      Lighten(clothCol, 0.08f), 1);
        c.Line(b.X(hx), b.Y(collarY + 0.05f), b.X(hx), b.Y(0.97f), b.P(0.012f), k.trim, 0.9f);
        c.Line(b.X(hx - 0.06f), b.Y(0.84f), b.X(hx + 0.06f), b.Y(0.84f), b.P(0.012f), k.trim, 0.9f);
        break;
    case OUT_WORK:
        c.FillPolygon({b.X(hx - 0.11f), b.Y(0.8f), b.X(hx + 0.11f), b.Y(0.8f), b.X(hx + 0.13f), b.Y(1.02f),
                       b.X(hx - 0.13f), b.Y(1.02f)},
                      Lighten(k.accent, -0.2f), 1);
        for (int side = -1; side <= 1; side += 2)
            c.Line(b.X(hx + side * 0.1f), b.Y(0.8f), b.X(hx + side * 0.16f), b.Y(collarY), b.P(0.012f),
                   Lighten(k.accent, -0.35f), 1);
        break;
    case OUT_JESTER: {
        Rgb half = Lighten(k.accent, 0.05f);
        std::vector<float> right;
        for (size_t i = 0; i < body.size(); i += 2)
            if (body[i] >= b.X(hx)) right.insert(right.end(), {body[i], body[i + 1]});
        right.insert(right.end(), {b.X(hx), b.Y(1.02f), b.X(hx), b.Y(shoulderY - 0.09f)});
        c.FillPolygon(right, half, 1);
        for (int i = 0; i < 5; ++i) {
            float u = hx - 0.15f + i * 0.075f;
            c.FillPolygon({b.X(u), b.Y(collarY), b.X(u + 0.075f), b.Y(collarY), b.X(u + 0.0375f), b.Y(collarY + 0.07f)},
                          i % 2 ? k.trim : Rgb{0.95f, 0.95f, 0.95f}, 1);
        }
        break;
    }
    case OUT_LEATHER:
        c.Line(b.X(hx - sw * 0.7f), b.Y(shoulderY - 0.02f), b.X(hx + sw * 0.5f), b.Y(1.02f), b.P(0.03f),
               Lighten(k.cloth, -0.45f), 1);
        if (detail >= 1)
            c.Ellipse(b.X(hx - sw * 0.1f), b.Y(0.85f), b.P(0.018f), b.P(0.018f), k.trim, 1);
        break;
    case OUT_COAT:
        c.FillPolygon({b.X(hx - 0.09f), b.Y(collarY - 0.01f), b.X(hx + 0.09f), b.Y(collarY - 0.01f), b.X(hx),
                       b.Y(0.88f)},
                      Rgb{0.92f, 0.9f, 0.86f}, 1);
        for (int side = -1; side <= 1; side += 2)
            c.FillPolygon({b.X(hx + side * 0.09f), b.Y(collarY - 0.03f), b.X(hx + side * 0.17f), b.Y(collarY + 0.02f),
                           b.X(hx + side * 0.02f), b.Y(0.93f)},
                          Lighten(k.cloth, -0.25f), 1);
        for (int i = 0; i < 3 && detail >= 1; ++i)
            c.Ellipse(b.X(hx + 0.05f), b.Y(0.88f + i * 0.045f), b.P(0.01f), b.P(0.01f), k.trim, 1);
        break;
    case OUT_BARE:
        for (int side = -1; side <= 1; side += 2)  // a strap across and the chest's shading
            c.Ellipse(b.X(hx + side * 0.1f), b.Y(0.84f), b.P(0.09f), b.P(0.05f), Lighten(k.skin, -0.18f), 0.35f);
        if (k.female)  // a fighter's wrap over the chest
            c.FillPolygon({b.X(hx - sw * 0.75f), b.Y(0.8f), b.X(hx + sw * 0.75f), b.Y(0.8f), b.X(hx + sw * 0.8f), b.Y(1.02f),
                           b.X(hx - sw * 0.8f), b.Y(1.02f)},
                          k.cloth, 1);
        c.Line(b.X(hx - sw * 0.8f), b.Y(shoulderY), b.X(hx + sw * 0.6f), b.Y(1.02f), b.P(0.04f), Lighten(k.cloth, -0.2f), 1);
        break;
    case OUT_DANCER:
        c.FillPolygon({b.X(hx - sw * 0.8f), b.Y(shoulderY + 0.02f), b.X(hx + sw * 0.8f), b.Y(shoulderY + 0.02f),
                       b.X(hx + sw * 0.6f), b.Y(0.82f), b.X(hx - sw * 0.6f), b.Y(0.82f)},
                      Lighten(k.skin, -0.05f), 1);
        c.Line(b.X(hx - sw * 0.8f), b.Y(0.83f), b.X(hx + sw * 0.8f), b.Y(0.83f), b.P(0.02f), k.trim, 1);
        break;
    default:  // tunic: a round neck with its trim
        c.Ellipse(b.X(hx), b.Y(collarY + 0.03f), b.P(0.11f), b.P(0.05f), k.trim, 1);
        c.Ellipse(b.X(hx), b.Y(collarY + 0.02f), b.P(0.09f), b.P(0.04f), Lighten(k.cloth, -0.2f), 1);
        break;
    }
    // ---- neck and head
    c.FillPolygon({b.X(hx - neckW), b.Y(hy + 0.1f), b.X(hx + neckW), b.Y(hy + 0.1f), b.X(hx + neckW * 1.15f),
                   b.Y(collarY + 0.03f), b.X(hx - neckW * 1.15f), b.Y(collarY + 0.03f)},
                  Lighten(k.skin, -0.15f), 1);
    if (k.outfit == OUT_ROBE || k.outfit == OUT_COAT || k.outfit == OUT_CLOAK)  // collar over the neck
        c.FillPolygon({b.X(hx - neckW * 1.6f), b.Y(collarY - 0.02f), b.X(hx + neckW * 1.6f), b.Y(collarY - 0.02f),
                       b.X(hx + neckW * 1.2f), b.Y(collarY + 0.04f), b.X(hx - neckW * 1.2f), b.Y(collarY + 0.04f)},
                      k.outfit == OUT_CLOAK ? Lighten(k.cloth, -0.35f) : k.trim, 1);
    // Ears.
    for (int side = -1; side <= 1; side += 2)
        c.Ellipse(b.X(hx + side * headW * 0.98f), b.Y(hy + 0.01f), b.P(0.022f), b.P(0.04f), Lighten(k.skin, -0.08f), 1);
    std::vector<float> face = Curve(b, 64, [&](float t, float& u, float& v) { FaceCurve(k, t, hx, hy, headW, headH, u, v); });
    c.FillPolygon(face, k.skin, 1);
    if (detail >= 1) {  // soft shading below the cheekbones and at the side
        if (!shadow && (k.female || k.age == 0) && detail >= 1)
            for (int side = -1; side <= 1; side += 2)
                c.Ellipse(b.X(hx + side * headW * 0.5f), b.Y(hy + 0.065f), b.P(0.03f), b.P(0.015f),
                          Rgb{1, 0.45f, 0.45f}, 0.25f);
    }
    // ---- beard
    if (k.beard) {
        Rgb beard = k.hair;
        std::vector<float> bp = Curve(b, 40, [&](float t, float& u, float& v) {
            FaceCurve(k, 0.25f + t * 0.5f, hx, hy, headW * 1.02f, headH * (k.age == 2 ? 1.18f : 1.06f), u, v);
        });
        for (int i = 0; i <= 20; ++i) {  // the inner edge: around the mouth
            float t = 1 - float(i) / 20, a = kPi * t;
            bp.push_back(b.X(hx + headW * 0.78f * std::cos(a)));
            bp.push_back(b.Y(hy + 0.04f + 0.05f * std::sin(a) * (k.age == 2 ? 1.5f : 1.0f) - 0.01f));
        }
        c.FillPolygon(bp, beard, 1);
    }
    // ---- features
    float er = 0.027f * k.eyeSize * s;
    float ey = hy - 0.005f * s / s, ex = 0.062f * k.eyeGap * (headW / 0.155f);
    Rgb brow = shadow ? Lighten(k.hair, 0.1f) : Lighten(k.hair, -0.25f);
    if (k.age == 2) brow = Mix(brow, Rgb{0.8f, 0.8f, 0.8f}, 0.5f);
    float browW = b.P(0.006f + (k.female ? 0.0f : 0.006f) + k.bulk * 0.004f);
    for (int side = -1; side <= 1; side += 2) {
        float cx = b.X(hx + side * ex), cy = b.Y(ey);
        Eye(b, k, cx, cy, float(side), er, k.eye, detail, shadow);
        if (detail >= 1) {
            float inner = (k.fierce - 0.5f) * 0.05f;  // stern: the inner ends come down
            float lift = (k.cheer - 0.5f) * 0.02f;
            float by = ey - 0.05f - (k.eyeShape == 0 ? 0.01f : 0);
            c.Line(b.X(hx + side * (ex - 0.035f)), b.Y(by + inner - lift), b.X(hx + side * (ex + 0.04f)),
                   b.Y(by - 0.006f - inner * 0.3f), std::max(0.8f, browW), brow, 1);
        }
    }
    // Nose.
    float ny = hy + 0.055f + (k.age == 2 ? 0.01f : 0);
    if (detail >= 1) {
        float nl = (k.female ? 0.025f : 0.04f) + k.bulk * 0.01f;
        c.Line(b.X(hx + 0.004f), b.Y(ny - nl), b.X(hx + 0.012f), b.Y(ny), std::max(0.7f, b.P(0.004f)),
               Lighten(k.skin, -0.3f), 0.6f);
        c.Line(b.X(hx - 0.012f), b.Y(ny + 0.002f), b.X(hx + 0.012f), b.Y(ny + 0.002f), std::max(0.7f, b.P(0.005f)),
               Lighten(k.skin, -0.35f), 0.7f);
    }
    // Mouth: smiling, level or set hard by the character's manner.
    float my = hy + 0.105f * k.faceLength;
    float mw = 0.03f + (k.female ? 0 : 0.01f) + k.cheer * 0.012f;
    float curve = (k.cheer - 0.38f) * 0.035f - (k.fierce - 0.5f) * 0.015f;
    Rgb lip = shadow ? Lighten(k.skin, -0.4f) : (k.female ? Hsl(355, 0.5f, 0.5f) : Lighten(k.skin, -0.4f));
    if (detail == 0) {
        c.Line(b.X(hx - mw * 0.7f), b.Y(my), b.X(hx + mw * 0.7f), b.Y(my), std::max(0.6f, b.P(0.006f)), lip, 0.8f);
    } else {
        float px = b.X(hx - mw), py = b.Y(my - curve);
        for (int i = 1; i <= 12; ++i) {
            float t = float(i) / 12 * 2 - 1;
            float nx = b.X(hx + mw * t), nyy = b.Y(my - curve * t * t);
            c.Line(px, py, nx, nyy, std::max(0.8f, b.P(k.female ? 0.008f : 0.006f)), lip, 0.9f);
            px = nx;
            py = nyy;
        }
        if (k.cheer > 0.7f && detail >= 2)  // an open smile
            c.Ellipse(b.X(hx), b.Y(my + 0.006f), b.P(mw * 0.6f), b.P(0.008f), Hsl(355, 0.45f, 0.35f), 0.8f);
        if (k.age == 2 && detail >= 2)
            for (int side = -1; side <= 1; side += 2)
                c.Line(b.X(hx + side * 0.035f), b.Y(ny - 0.005f), b.X(hx + side * (mw + 0.012f)), b.Y(my + 0.01f),
                       b.P(0.003f), Lighten(k.skin, -0.3f), 0.55f);
    }
    if (k.scar && detail >= 1)
        c.Line(b.X(hx - ex - 0.03f), b.Y(ey - 0.06f), b.X(hx - ex + 0.015f), b.Y(ey + 0.06f), b.P(0.005f),
               Hsl(355, 0.4f, 0.55f), 0.85f);
    // ---- hair on top: a cap cut by the style's fringe
    if (!hooded) {
        Canvas cap(c.W(), c.H());
        float capW = headW * 1.14f, capH = headH * (hs == 10 ? 0.9f : 0.95f);
        std::vector<float> cp = Curve(b, 56, [&](float t, float& u, float& v) {
            float a = t * 2 * kPi, ca = -std::cos(a);
            float spike = hs == 7 && ca < 0.2f ? 0.035f * std::max(0.0f, std::sin(t * 2 * kPi * 7)) : 0;
            u = hx + (capW + spike) * std::sin(a);
            v = hy - 0.045f + (capH + spike) * ca * (ca < 0 ? 1.0f : 0.9f);
        });
        cap.FillPolygon(cp, k.hair, 1);
        for (int y = 0; y < c.H(); ++y)
            for (int x = 0; x < c.W(); ++x) {
                float* q = cap.At(x, y);
                if (q[3] <= 0) continue;
                float u = (x + 0.5f - ox) / s - hx, v = (y + 0.5f - oy) / s;
                float fringe;
                switch (hs) {
                case 2: fringe = hy - 0.04f + 0.01f * std::sin(u * 90); break;            // bob: blunt fringe
                case 3: fringe = hy - 0.07f + u * 0.25f; break;                             // side part
                case 4: fringe = hy - 0.1f + std::fabs(u) * 0.5f; break;                    // bun: swept up
                case 6: fringe = hy - 0.085f + 0.008f * std::sin(u * 120); break;           // short crop
                case 7: fringe = hy - 0.07f + 0.02f * std::fabs(std::sin(u * 60)); break;   // spikes
                case 8: fringe = hy - 0.115f + std::fabs(u) * 0.15f; break;                 // swept back
                case 10: fringe = hy - 0.06f - 0.08f * (1 - std::fabs(u) / capW) ; break;   // receding
                default: fringe = hy - 0.05f + 0.015f * std::sin(u * 70) - std::fabs(u) * 0.05f; break;
                }
                // Hair at the sides always comes down past the temples.
                if (std::fabs(u) > headW * 0.8f && hs != 10) fringe = std::max(fringe, hy + 0.02f);
                if (hs == 0 || hs == 5 || hs == 1) {
                    if (std::fabs(u) > headW * 0.85f) fringe = hy + 0.14f;
                }
                float cov = Clamp01((fringe - v) * s + 0.5f);
                q[3] *= cov;
                if (detail >= 1) {  // strands: a lighter sheen on the crown
                    float sheen = std::exp(-std::pow((v - (hy - 0.13f)) / 0.025f, 2.0f)) * 0.35f;
                    float strand = 0.1f * std::sin(u * (detail >= 2 ? 300.0f : 120.0f));
                    Rgb hc = Mix(k.hair, hairLight, Clampf(sheen + strand, 0, 1));
                    if (v > fringe - 0.02f) hc = Mix(hc, hairDark, 0.3f);
                    q[0] = hc.r;
                    q[1] = hc.g;
                    q[2] = hc.b;
                }
            }
        c.Over(cap);
        if (hs == 4) {  // bun on the crown
            c.Ellipse(b.X(hx), b.Y(hy - headH - 0.03f), b.P(0.06f), b.P(0.05f), k.hair, 1);
            c.Line(b.X(hx - 0.07f), b.Y(hy - headH - 0.05f), b.X(hx + 0.07f), b.Y(hy - headH - 0.01f), b.P(0.008f), k.trim, 1);
        }
        if (hs == 9) c.Ellipse(b.X(hx), b.Y(hy - headH - 0.01f), b.P(0.035f), b.P(0.03f), k.hair, 1);
    }
    // ---- headgear
    float top = hy - headH;
    switch (k.headgear) {
    case HG_WITCH_HAT: {
        Rgb hat = Lighten(k.cloth, -0.2f);
        c.Ellipse(b.X(hx), b.Y(top + 0.04f), b.P(headW * 2.1f), b.P(0.035f), hat, 1);
        c.FillPolygon({b.X(hx - headW * 1.0f), b.Y(top + 0.04f), b.X(hx + headW * 1.0f), b.Y(top + 0.04f),
                       b.X(hx + headW * 0.3f), b.Y(top - 0.14f), b.X(hx + headW * 1.4f), b.Y(top - 0.25f),
                       b.X(hx - headW * 0.2f), b.Y(top - 0.16f)},
                      hat, 1);
        c.Line(b.X(hx - headW * 0.95f), b.Y(top + 0.015f), b.X(hx + headW * 0.95f), b.Y(top + 0.015f), b.P(0.02f), k.trim, 1);
        break;
    }
    case HG_ORNAMENT:
        c.Ellipse(b.X(hx + headW * 0.8f), b.Y(top + 0.05f), b.P(0.035f), b.P(0.035f), Hsl(355, 0.7f, 0.5f), 1);
        c.Line(b.X(hx + headW * 0.8f), b.Y(top + 0.08f), b.X(hx + headW * 0.9f), b.Y(top + 0.18f), b.P(0.008f), kGold, 1);
        c.Ellipse(b.X(hx + headW * 0.9f), b.Y(top + 0.19f), b.P(0.012f), b.P(0.012f), kGold, 1);
        break;
    case HG_CIRCLET:
        c.Line(b.X(hx - headW * 1.02f), b.Y(top + 0.085f), b.X(hx + headW * 1.02f), b.Y(top + 0.085f), b.P(0.012f), kGold, 1);
        c.Ellipse(b.X(hx), b.Y(top + 0.082f), b.P(0.018f), b.P(0.022f), k.accent, 1);
        break;
    case HG_VEIL:
    case HG_HOOD: {
        Rgb hood = k.headgear == HG_VEIL ? Lighten(k.trim, 0.2f) : Lighten(k.cloth, -0.2f);
        // The hood's rim framing the face.
        Canvas rim(c.W(), c.H());
        rim.FillPolygon(Curve(b, 48, [&](float t, float& u, float& v) {
                            float a = t * 2 * kPi;
                            u = hx + (headW * 1.45f) * std::sin(a);
                            v = hy - 0.01f - headH * 1.3f * std::cos(a);
                        }),
                        hood, 1);
        for (int y = 0; y < c.H(); ++y)
            for (int x = 0; x < c.W(); ++x) {
                float* q = rim.At(x, y);
                if (q[3] <= 0) continue;
                float u = ((x + 0.5f - ox) / s - hx) / (headW * 1.05f), v = ((y + 0.5f - oy) / s - hy - 0.03f) / (headH * 1.05f);
                float d = std::sqrt(u * u + v * v);
                q[3] *= Clamp01((d - 1) * s * 0.1f + 0.5f) ;
            }
        c.Over(rim);
        break;
    }
    case HG_HELM: {
        Rgb metal = shadow ? k.cloth : Rgb{0.62f, 0.64f, 0.7f};
        c.FillPolygon(Curve(b, 40, [&](float t, float& u, float& v) {
                          float a = (t - 0.5f) * kPi;  // upper half only
                          u = hx + headW * 1.18f * std::sin(a);
                          v = hy - 0.03f - headH * 1.08f * std::cos(a);
                      }),
                      metal, 1);
        c.Line(b.X(hx - headW * 1.15f), b.Y(hy - 0.035f), b.X(hx + headW * 1.15f), b.Y(hy - 0.035f), b.P(0.02f),
               Lighten(metal, -0.3f), 1);
        c.Line(b.X(hx), b.Y(top - 0.02f), b.X(hx), b.Y(hy - 0.04f), b.P(0.015f), k.trim, 1);
        if (detail >= 1)
            c.Ellipse(b.X(hx - headW * 0.5f), b.Y(top + 0.04f), b.P(0.04f), b.P(0.02f), Rgb{1, 1, 1}, 0.4f);
        break;
    }
    case HG_GOGGLES:
        for (int side = -1; side <= 1; side += 2) {
            c.Ellipse(b.X(hx + side * 0.055f), b.Y(top + 0.06f), b.P(0.04f), b.P(0.032f), Rgb{0.35f, 0.25f, 0.15f}, 1);
            c.Ellipse(b.X(hx + side * 0.055f), b.Y(top + 0.06f), b.P(0.03f), b.P(0.023f), Hsl(190, 0.6f, 0.6f), 1);
        }
        c.Line(b.X(hx - headW * 1.05f), b.Y(top + 0.07f), b.X(hx + headW * 1.05f), b.Y(top + 0.07f), b.P(0.01f),
               Rgb{0.3f, 0.22f, 0.14f}, 1);
        break;
    case HG_MASK:
        c.FillPolygon({b.X(hx - headW * 0.95f), b.Y(ey - 0.04f), b.X(hx + headW * 0.95f), b.Y(ey - 0.04f),
                       b.X(hx + headW * 0.8f), b.Y(ey + 0.035f), b.X(hx), b.Y(ey + 0.02f), b.X(hx - headW * 0.8f),
                       b.Y(ey + 0.035f)},
                      Mix(k.accent, Rgb{0.1f, 0.1f, 0.1f}, 0.3f), 0.92f);
        for (int side = -1; side <= 1; side += 2)
            c.Ellipse(b.X(hx + side * ex), b.Y(ey), b.P(0.02f), b.P(0.014f), shadow ? eyeGlow : k.eye, 1);
        break;
    case HG_JESTER:
        for (int side = -1; side <= 1; side += 2) {
            c.FillPolygon({b.X(hx), b.Y(top + 0.03f), b.X(hx + side * headW * 1.1f), b.Y(top + 0.07f),
                           b.X(hx + side * headW * 2.0f), b.Y(top + 0.12f), b.X(hx + side * headW * 0.9f), b.Y(top - 0.09f)},
                          side < 0 ? k.cloth : k.accent, 1);
            c.Ellipse(b.X(hx + side * headW * 2.0f), b.Y(top + 0.12f), b.P(0.02f), b.P(0.02f), kGold, 1);
        }
        break;
    case HG_BANDANA:
        c.FillPolygon(Curve(b, 30, [&](float t, float& u, float& v) {
                          float a = (t - 0.5f) * kPi;
                          u = hx + headW * 1.15f * std::sin(a);
                          v = hy - 0.06f - headH * 1.0f * std::cos(a);
                      }),
                      Lighten(k.accent, -0.15f), 1);
        c.FillPolygon({b.X(hx + headW * 1.0f), b.Y(hy - 0.06f), b.X(hx + headW * 1.7f), b.Y(hy - 0.01f),
                       b.X(hx + headW * 1.5f), b.Y(hy + 0.04f)},
                      Lighten(k.accent, -0.15f), 1);
        break;
    case HG_BRIM_HAT: {
        Rgb hat = Lighten(k.cloth, -0.3f);
        c.Ellipse(b.X(hx), b.Y(top + 0.035f), b.P(headW * 1.75f), b.P(0.03f), hat, 1);
        c.FillPolygon({b.X(hx - headW * 0.95f), b.Y(top + 0.04f), b.X(hx + headW * 0.95f), b.Y(top + 0.04f),
                       b.X(hx + headW * 0.8f), b.Y(top - 0.08f), b.X(hx - headW * 0.8f), b.Y(top - 0.08f)},
                      hat, 1);
        c.Line(b.X(hx - headW * 0.92f), b.Y(top + 0.01f), b.X(hx + headW * 0.92f), b.Y(top + 0.01f), b.P(0.018f), k.trim, 1);
        break;
    }
    case HG_HEADBAND:
        c.Line(b.X(hx - headW * 1.05f), b.Y(top + 0.075f), b.X(hx + headW * 1.05f), b.Y(top + 0.075f), b.P(0.022f),
               Hsl(kElementTones[k.element].hue, 0.7f, 0.45f), 1);
        c.Line(b.X(hx + headW * 1.0f), b.Y(top + 0.075f), b.X(hx + headW * 1.6f), b.Y(top + 0.16f), b.P(0.014f),
               Hsl(kElementTones[k.element].hue, 0.7f, 0.45f), 1);
        break;
    case HG_FLOWER:
        for (int i = 0; i < 5; ++i) {
            float a = i * 2 * kPi / 5;
            c.Ellipse(b.X(hx - headW * 0.75f + 0.022f * std::cos(a)), b.Y(top + 0.06f + 0.022f * std::sin(a)), b.P(0.018f),
                      b.P(0.018f), Hsl(330, 0.6f, 0.78f), 1);
        }
        c.Ellipse(b.X(hx - headW * 0.75f), b.Y(top + 0.06f), b.P(0.012f), b.P(0.012f), kGold, 1);
        break;
    case HG_RIBBON:
        for (int side = -1; side <= 1; side += 2)
            c.FillPolygon({b.X(hx + headW * 0.6f), b.Y(top + 0.02f), b.X(hx + headW * 0.6f + side * 0.07f), b.Y(top - 0.03f),
                           b.X(hx + headW * 0.6f + side * 0.07f), b.Y(top + 0.06f)},
                          k.accent, 1);
        break;
    default:
        break;
    }
    if (k.glasses && detail >= 1)
        for (int side = -1; side <= 1; side += 2) {
            float cx = b.X(hx + side * ex), cy = b.Y(ey);
            for (int i = 0; i < 32; ++i) {
                float a0 = i * 2 * kPi / 32, a1 = (i + 1) * 2 * kPi / 32;
                float rx = er * 1.7f, ry = er * 1.3f;
                c.Line(cx + rx * std::cos(a0), cy + ry * std::sin(a0), cx + rx * std::cos(a1), cy + ry * std::sin(a1),
                       std::max(0.8f, b.P(0.005f)), kGold, 0.95f);
            }
            if (side < 0) c.Line(cx + er * 1.7f, cy, b.X(hx + ex) - er * 1.7f, cy, std::max(0.8f, b.P(0.004f)), kGold, 0.95f);
        }
    if (shadow) {  // a violet haze around the copy
        for (int y = 0; y < c.H(); ++y)
            for (int x = 0; x < c.W(); ++x) {
                float* q = c.At(x, y);
                if (q[3] <= 0.01f) continue;
                float v = ((y + 0.5f) - oy) / s;
                float glow = Clamp01((v - 0.75f) * 3);
                q[0] = q[0] * (1 - glow) + 0.35f * glow;
                q[1] = q[1] * (1 - glow) + 0.1f * glow;
                q[2] = q[2] * (1 - glow) + 0.45f * glow;
                q[3] *= 1 - 0.7f * glow * glow;
            }
    }
}

}  // namespace
}  // namespace figures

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

void PortraitRecipe(const AssetRow& r, Canvas& c, int detail) {
    int roster = int(r.Num("roster", 1));
    CharacterLook look = LookOf(roster);
    bool shadow = r.Param("shadow") == "1";
    int w = c.W(), h = c.H();
    if (detail == 0) {
        // Tiny row portrait: the face band, eyes near the middle line.
        float s = h * 2.6f;
        const float ox = (w - s) / 2, oy = h * 0.5f - 0.39f * s;
        figures::DrawBust(c, look, ox, oy, s, 0, shadow);
        ShadeForText(c, ox, oy, s);
        return;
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
    float ox = fx + (fw - s) / 2, oy = crop ? h - s * kSmallCropBottom : h - s;
    // lift=N raises the figure (a page that writes across the face's height).
    oy -= float(r.Num("lift", 0));
    figures::DrawBust(c, look, ox, oy, s, detail, shadow);
    ShadeForText(c, ox, oy, s);
}

}  // namespace contentgen

namespace contentgen {

namespace creatures {
namespace {

constexpr float kPi = 3.14159265f;
const Rgb kGold{0xe8 / 255.f, 0xc7 / 255.f, 0x7a / 255.f};

// What the enemy classes say of one enemy (the looks table's row).
struct EnemyLook {
    int level = 1;
    bool boss = false;
    unsigned races = 0;
    int affinity[9] = {100, 100, 100, 100, 100, 100, 100, 100, 100};
};
// Filled once before the generator's threads start; read-only afterwards.
std::map<int, EnemyLook>& Looks() {
    static std::map<int, EnemyLook> looks;
    return looks;
}

enum RaceBit { HUMAN, MONSTER, GHOST, TREE, BEAST, FLYER, INSECT, AQUATIC, INORGANIC, ONI, DRAGON, DIVINE, OTHER };
enum Plan { SLIME, BEAST_PLAN, BIRD, BUG, TREANT, WRAITH, WYRM, FIGHTER, GOLEM, SQUID, ANGEL, BRUTE };

// The body plan of a race set: the most telling race decides; being of
// stone or metal (inorganic) only shapes a plan of its own when no other
// race tells more.
Plan PlanOf(unsigned races) {
    auto has = [&](int bit) { return (races >> bit) & 1u; };
    if (has(DRAGON)) return WYRM;
    if (has(INSECT)) return BUG;
    if (has(AQUATIC)) return SQUID;
    if (has(FLYER)) return BIRD;
    if (has(BEAST)) return BEAST_PLAN;
    if (has(TREE)) return TREANT;
    if (has(GHOST)) return WRAITH;
    if (has(ONI)) return BRUTE;
    if (has(HUMAN)) return FIGHTER;
    if (has(DIVINE)) return ANGEL;
    if (has(INORGANIC)) return GOLEM;
    return SLIME;
}

// The element an enemy is of: its most resisted one (physical and void only
// when nothing else stands out); -1 when it resists nothing.
int ElementOf(const EnemyLook& e, int* second) {
    int order[9] = {0, 1, 2, 3, 4, 5, 6, 8, 7};
    int best = -1, next = -1;
    for (int k : order) {
        if (e.affinity[k] <= 100) continue;
        if (best < 0 || e.affinity[k] > e.affinity[best]) next = best, best = k;
        else if (next < 0 || e.affinity[k] > e.affinity[next]) next = k;
    }
    if (second) *second = next;
    return best;
}

const float kElementHue[9] = {10, 200, 150, 100, 275, 48, 290, 30, 230};

struct Palette {
    Rgb body, belly, accent, eye, horn;
    bool dark = false;
};

// Sphere-shaded ellipse, lit from the upper left.
void Ball(Canvas& L, float cx, float cy, float rx, float ry, Rgb col, float a = 1) {
    if (rx <= 0.3f || ry <= 0.3f) return;
    int x0 = std::max(0, int(cx - rx - 2)), x1 = std::min(L.W() - 1, int(cx + rx + 2));
    int y0 = std::max(0, int(cy - ry - 2)), y1 = std::min(L.H() - 1, int(cy + ry + 2));
    float k = std::min(rx, ry);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            float d2 = dx * dx + dy * dy;
            if (d2 > 1.3f) continue;
            float d = std::sqrt(d2);
            float cov = Clamp01((1 - d) * k + 0.5f);
            if (cov <= 0) continue;
            float nz = std::sqrt(std::max(0.0f, 1 - d2));
            float dot = std::max(0.0f, -0.45f * dx - 0.55f * dy + 0.70f * nz);
            float lit = 0.42f + 0.7f * dot;
            float shine = std::pow(dot, 24.0f) * 0.35f;
            L.Blend(x, y, Mix(col * lit, Rgb{1, 1, 1}, shine), a * cov);
        }
}

// Tapered, cylinder-shaded limb from (x0, y0) radius r0 to (x1, y1) radius r1.
void Limb(Canvas& L, float x0, float y0, float x1, float y1, float r0, float r1, Rgb col, float a = 1) {
    float rmax = std::max(r0, r1);
    int bx0 = std::max(0, int(std::min(x0, x1) - rmax - 2)), bx1 = std::min(L.W() - 1, int(std::max(x0, x1) + rmax + 2));
    int by0 = std::max(0, int(std::min(y0, y1) - rmax - 2)), by1 = std::min(L.H() - 1, int(std::max(y0, y1) + rmax + 2));
    float dx = x1 - x0, dy = y1 - y0, len2 = std::max(1e-4f, dx * dx + dy * dy), len = std::sqrt(len2);
    float nx = -dy / len, ny = dx / len;
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            float px = x + 0.5f - x0, py = y + 0.5f - y0;
            float t = Clamp01((px * dx + py * dy) / len2);
            float r = r0 + (r1 - r0) * t;
            float qx = px - dx * t, qy = py - dy * t;
            float dist = std::sqrt(qx * qx + qy * qy);
            float cov = Clamp01(r - dist + 0.5f);
            if (cov <= 0) continue;
            float across = (qx * nx + qy * ny) / std::max(0.5f, r);
            float nz = std::sqrt(std::max(0.0f, 1 - across * across));
            float lx = nx * across, ly = ny * across;
            float dot = std::max(0.0f, -0.45f * lx - 0.55f * ly + 0.7f * nz);
            L.Blend(x, y, col * (0.42f + 0.7f * dot), a * cov);
        }
}

// Flat polygon with a vertical light-to-dark gradient.
void Shape(Canvas& L, const std::vector<float>& p, Rgb col, float a = 1) {
    float miny = 1e9f, maxy = -1e9f;
    for (size_t i = 1; i < p.size(); i += 2) miny = std::min(miny, p[i]), maxy = std::max(maxy, p[i]);
    Canvas tmp(L.W(), L.H());
    tmp.FillPolygon(p, col, a);
    for (int y = std::max(0, int(miny)); y < std::min(L.H(), int(maxy) + 2); ++y) {
        float t = Clamp01((y - miny) / std::max(1.0f, maxy - miny));
        for (int x = 0; x < L.W(); ++x) {
            float* q = tmp.At(x, y);
            if (q[3] <= 0) continue;
            Rgb c = Rgb{q[0], q[1], q[2]} * (1.1f - 0.45f * t);
            L.Blend(x, y, c, q[3]);
        }
    }
}

void Eyes(Canvas& L, float cx, float cy, float gap, float r, int count, Rgb glow, int style) {
    std::vector<float> xs;
    if (count == 1) xs = {cx};
    else if (count == 3) xs = {cx - gap, cx, cx + gap};
    else xs = {cx - gap / 2, cx + gap / 2};
    for (size_t i = 0; i < xs.size(); ++i) {
        float y = count == 3 && i == 1 ? cy - r * 1.4f : cy;
        float side = xs[i] < cx ? -1.f : 1.f;
        if (style == 2) {  // angry slanted glow
            L.FillPolygon({xs[i] - r * 1.3f, y - r * 0.5f * -side, xs[i] + r * 1.3f, y - r * 0.5f * side,
                           xs[i] + r * 1.0f, y + r * 0.6f, xs[i] - r * 1.0f, y + r * 0.6f},
                          Rgb{0.05f, 0.02f, 0.04f}, 1);
            L.Ellipse(xs[i], y + r * 0.1f, r * 0.8f, r * 0.35f, glow, 1);
            continue;
        }
        L.Ellipse(xs[i], y, r * 1.15f, r * 1.15f, Rgb{0.05f, 0.02f, 0.04f}, 1);
        L.Ellipse(xs[i], y, r, r, style == 1 ? glow : Rgb{0.97f, 0.95f, 0.9f}, 1);
        if (style == 1) L.Ellipse(xs[i], y, r * 0.22f, r * 0.85f, Rgb{0.02f, 0.01f, 0.02f}, 1);
        else {
            L.Ellipse(xs[i] + r * 0.1f, y + r * 0.1f, r * 0.6f, r * 0.6f, glow, 1);
            L.Ellipse(xs[i] + r * 0.1f, y + r * 0.1f, r * 0.3f, r * 0.3f, Rgb{0.02f, 0.01f, 0.02f}, 1);
            L.Ellipse(xs[i] - r * 0.3f, y - r * 0.35f, r * 0.22f, r * 0.22f, Rgb{1, 1, 1}, 0.95f);
        }
    }
}

void Horns(Canvas& L, float cx, float cy, float gap, float len, float r, Rgb col, int style) {
    for (int side = -1; side <= 1; side += 2) {
        float bx = cx + side * gap;
        if (style == 0) {  // curving up and out
            float mx = bx + side * len * 0.5f, my = cy - len * 0.6f;
            Limb(L, bx, cy, mx, my, r, r * 0.6f, col);
            Limb(L, mx, my, mx + side * len * 0.1f, cy - len * 1.1f, r * 0.6f, r * 0.12f, col);
        } else if (style == 1) {  // straight spikes
            Limb(L, bx, cy, bx + side * len * 0.25f, cy - len, r, r * 0.1f, col);
        } else {  // swept back, ram-like
            float mx = bx + side * len * 0.7f, my = cy - len * 0.2f;
            Limb(L, bx, cy, mx, my, r, r * 0.7f, col);
            Limb(L, mx, my, mx - side * len * 0.05f, cy + len * 0.35f, r * 0.7f, r * 0.2f, col);
        }
    }
}

// Feathered or membrane wing on one side, from the shoulder (x, y).
void Wing(Canvas& L, float x, float y, float span, float side, Rgb col, bool membrane, float lift) {
    std::vector<float> p = {x, y};
    int fingers = membrane ? 4 : 6;
    float tipx = x + side * span, tipy = y - span * (0.45f + lift);
    p.insert(p.end(), {x + side * span * 0.45f, y - span * (0.55f + lift * 0.5f), tipx, tipy});
    for (int i = 1; i <= fingers; ++i) {
        float t = float(i) / fingers;
        float ex = tipx + (x + side * span * 0.15f - tipx) * t;
        float ey = tipy + (y + span * 0.35f - tipy) * t + span * 0.25f * std::sin(t * kPi);
        float mx = ex + side * span * (membrane ? -0.06f : 0.05f), my = ey - span * (membrane ? 0.12f : -0.06f);
        p.insert(p.end(), {mx, my, ex, ey});
    }
    p.insert(p.end(), {x, y + span * 0.2f});
    Shape(L, p, col, 1);
    // Bones or feather lines.
    for (int i = 0; i <= fingers; i += (membrane ? 1 : 2)) {
        float t = float(i) / fingers;
        float ex = tipx + (x + side * span * 0.15f - tipx) * t;
        float ey = tipy + (y + span * 0.35f - tipy) * t + span * 0.25f * std::sin(t * kPi);
        L.Line(x + side * span * 0.42f, y - span * (0.5f + lift * 0.5f), ex, ey, std::max(1.0f, span * 0.02f),
               Lighten(col, membrane ? 0.25f : -0.3f), 0.8f);
    }
}

// Dark rim around everything drawn on the layer, so the creature reads on
// any backdrop.
void Outline(const Canvas& L, Canvas& out, Rgb edge, int rad) {
    int w = L.W(), h = L.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float m = 0;
            for (int dy = -rad; dy <= rad && m < 1; ++dy) {
                int yy = y + dy;
                if (yy < 0 || yy >= h) continue;
                for (int dx = -rad; dx <= rad; ++dx) {
                    int xx = x + dx;
                    if (xx < 0 || xx >= w || dx * dx + dy * dy > rad * rad + 1) continue;
                    m = std::max(m, L.At(xx, yy)[3]);
                }
            }
            if (m > 0) out.Blend(x, y, edge, m * 0.9f);
        }
    out.Over(L);
}

void Aura(Canvas& c, Rgb col, float strength) {
    int w = c.W(), h = c.H();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::atan2(dy, dx);
            float rays = 0.6f + 0.4f * std::pow(std::fabs(std::cos(a * 6)), 6.0f);
            float i = strength * std::exp(-d * d * 2.2f) * rays * (1 - Smooth(0.75f, 1.0f, d));
            c.Blend(x, y, col, Clamp01(i));
        }
}

// ------------------------------------------------------------- body plans
// Each plan draws into the layer L a creature standing on y = base, centred
// on cx, of height about H.
struct Ctx {
    Canvas& L;
    Rng& rng;
    Palette pal;
    float cx, base, H;
    int tier;  // ornament: 0 plain .. 4 (bosses add one)
    bool boss;
    unsigned races;
    bool has(int bit) const { return (races >> bit) & 1u; }
};

void DrawSlime(Ctx& k) {
    float H = k.H * float(k.rng.Range(0.6, 0.85)), W = k.H * float(k.rng.Range(0.45, 0.6));
    float peak = float(k.rng.Range(0.0, 0.35));
    std::vector<float> p;
    for (int i = 0; i <= 48; ++i) {
        float t = float(i) / 48, a = kPi * t;
        float u = -std::cos(a), v = std::sin(a);
        float top = std::pow(v, 0.8f) * (1 + peak * std::pow(v, 12.0f));
        p.push_back(k.cx + u * W * (1 - 0.15f * top));
        p.push_back(k.base - top * H);
    }
    Shape(k.L, p, k.pal.body, 0.95f);
    Ball(k.L, k.cx - W * 0.1f, k.base - H * 0.45f, W * 0.75f, H * 0.45f, k.pal.body, 0.6f);
    k.L.Ellipse(k.cx - W * 0.4f, k.base - H * 0.7f, W * 0.12f, H * 0.08f, Rgb{1, 1, 1}, 0.55f);
    for (int i = 0; i < 3; ++i) {  // drips
        float x = k.cx + W * float(k.rng.Range(-0.8, 0.8));
        Limb(k.L, x, k.base - H * 0.05f, x, k.base + H * 0.05f, W * 0.06f, W * 0.04f, k.pal.body, 0.9f);
    }
    float ey = k.base - H * float(k.rng.Range(0.45, 0.6));
    int eyes = k.rng.Unit() < 0.2 ? 1 : 2;
    Eyes(k.L, k.cx, ey, W * 0.55f, W * 0.14f, eyes, k.pal.eye, 0);
    float mw = W * 0.25f;
    k.L.Line(k.cx - mw, ey + W * 0.28f, k.cx + mw, ey + W * 0.28f, W * 0.05f, Lighten(k.pal.body, -0.6f), 1);
    if (k.tier >= 2) Horns(k.L, k.cx, k.base - H * 0.85f, W * 0.3f, H * 0.3f, W * 0.06f, k.pal.horn, 1);
}

void DrawBeast(Ctx& k) {
    float H = k.H;
    float bw = H * float(k.rng.Range(0.32, 0.42)), bh = H * float(k.rng.Range(0.26, 0.33));
    float by = k.base - H * 0.34f;
    // Hind quarters behind, then tail.
    float tailSide = k.rng.Unit() < 0.5 ? -1.f : 1.f;
    Limb(k.L, k.cx + tailSide * bw * 0.8f, by, k.cx + tailSide * bw * 1.5f, by - bh * 1.2f, bh * 0.14f, bh * 0.05f,
         k.pal.body);
    Ball(k.L, k.cx - bw * 0.7f, by + bh * 0.1f, bw * 0.55f, bh * 0.75f, Lighten(k.pal.body, -0.12f));
    Ball(k.L, k.cx + bw * 0.7f, by + bh * 0.1f, bw * 0.55f, bh * 0.75f, Lighten(k.pal.body, -0.12f));
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, k.cx + side * bw * 0.85f, by + bh * 0.5f, k.cx + side * bw * 0.95f, k.base, bh * 0.22f, bh * 0.16f,
             Lighten(k.pal.body, -0.2f));
    Ball(k.L, k.cx, by, bw, bh, k.pal.body);
    Ball(k.L, k.cx, by + bh * 0.3f, bw * 0.55f, bh * 0.6f, k.pal.belly);
    // Front legs and paws.
    for (int side = -1; side <= 1; side += 2) {
        float lx = k.cx + side * bw * 0.42f;
        Limb(k.L, lx, by + bh * 0.3f, lx + side * bw * 0.05f, k.base - bh * 0.08f, bh * 0.2f, bh * 0.15f, k.pal.body);
        Ball(k.L, lx + side * bw * 0.05f, k.base - bh * 0.08f, bh * 0.2f, bh * 0.12f, Lighten(k.pal.body, -0.25f));
    }
    // Head.
    float hr = H * float(k.rng.Range(0.15, 0.2)), hy = by - bh * 0.95f;
    int ears = k.rng.Int(3);
    for (int side = -1; side <= 1; side += 2) {
        float ex = k.cx + side * hr * 0.7f;
        if (ears == 0)
            Shape(k.L, {ex - hr * 0.3f, hy - hr * 0.4f, ex + side * hr * 0.3f, hy - hr * 1.5f, ex + hr * 0.3f, hy - hr * 0.5f},
                  k.pal.body);
        else if (ears == 1)
            Ball(k.L, ex + side * hr * 0.2f, hy - hr * 0.8f, hr * 0.42f, hr * 0.42f, k.pal.body);
        else
            Limb(k.L, ex, hy - hr * 0.3f, ex + side * hr * 0.9f, hy - hr * 0.1f, hr * 0.25f, hr * 0.1f, k.pal.body);
    }
    if (k.rng.Unit() < 0.4 || k.tier >= 2) {  // mane
        for (int i = 0; i < 14; ++i) {
            float a = kPi * (0.1f + 0.8f * i / 13.f) + kPi;
            Limb(k.L, k.cx, hy, k.cx + std::cos(a) * hr * 1.55f, hy + std::sin(a) * hr * 1.3f + hr * 0.6f, hr * 0.3f,
                 hr * 0.05f, Lighten(k.pal.accent, -0.2f));
        }
    }
    Ball(k.L, k.cx, hy, hr, hr * 0.9f, k.pal.body);
    float snout = float(k.rng.Range(0.4, 0.65));
    Ball(k.L, k.cx, hy + hr * 0.45f, hr * snout, hr * snout * 0.7f, k.pal.belly);
    k.L.Ellipse(k.cx, hy + hr * 0.3f, hr * 0.16f, hr * 0.1f, Rgb{0.08f, 0.05f, 0.06f}, 1);
    k.L.Line(k.cx - hr * 0.25f, hy + hr * 0.62f, k.cx + hr * 0.25f, hy + hr * 0.62f, hr * 0.05f, Rgb{0.1f, 0.05f, 0.05f}, 1);
    if (k.tier >= 1 || k.rng.Unit() < 0.3)  // tusks or fangs
        for (int side = -1; side <= 1; side += 2)
            Limb(k.L, k.cx + side * hr * 0.3f, hy + hr * 0.6f, k.cx + side * hr * 0.45f, hy + hr * 0.2f, hr * 0.08f,
                 hr * 0.02f, Rgb{0.95f, 0.92f, 0.85f});
    Eyes(k.L, k.cx, hy - hr * 0.15f, hr * 0.85f, hr * 0.17f, 2, k.pal.eye, k.tier >= 2 ? 2 : 1);
    if (k.tier >= 3 || (k.boss && k.rng.Unit() < 0.7)) Horns(k.L, k.cx, hy - hr * 0.6f, hr * 0.45f, hr * 1.2f, hr * 0.16f, k.pal.horn, 0);
    if (k.rng.Unit() < 0.5)  // stripes on the back
        for (int i = -2; i <= 2; ++i)
            k.L.Line(k.cx + i * bw * 0.25f, by - bh * 0.9f, k.cx + i * bw * 0.3f, by - bh * 0.4f, bw * 0.05f,
                     Lighten(k.pal.body, -0.4f), 0.7f);
}

void DrawBird(Ctx& k) {
    float H = k.H;
    bool membrane = k.has(GHOST) || k.has(ONI) || k.pal.dark || k.rng.Unit() < 0.3;
    float span = H * float(k.rng.Range(0.42, 0.5));
    float sy = k.base - H * 0.55f;
    for (int side = -1; side <= 1; side += 2)
        Wing(k.L, k.cx + side * H * 0.08f, sy, span, float(side), membrane ? Lighten(k.pal.body, -0.15f) : k.pal.accent,
             membrane, float(k.rng.Range(-0.1, 0.25)));
    // Tail fan.
    for (int i = -2; i <= 2; ++i)
        Limb(k.L, k.cx, k.base - H * 0.3f, k.cx + i * H * 0.06f, k.base - H * 0.02f, H * 0.04f, H * 0.025f,
             Lighten(k.pal.accent, -0.15f));
    Ball(k.L, k.cx, k.base - H * 0.4f, H * 0.13f, H * 0.2f, k.pal.body);
    Ball(k.L, k.cx, k.base - H * 0.35f, H * 0.08f, H * 0.13f, k.pal.belly);
    float hr = H * 0.1f, hy = k.base - H * 0.68f;
    Ball(k.L, k.cx, hy, hr, hr, k.pal.body);
    if (membrane) {  // ears and fangs of a bat
        for (int side = -1; side <= 1; side += 2) {
            Shape(k.L, {k.cx + side * hr * 0.3f, hy - hr * 0.6f, k.cx + side * hr * 0.9f, hy - hr * 1.9f, k.cx + side * hr * 1.0f, hy - hr * 0.2f},
                  k.pal.body);
            Limb(k.L, k.cx + side * hr * 0.25f, hy + hr * 0.45f, k.cx + side * hr * 0.22f, hy + hr * 0.85f, hr * 0.1f,
                 hr * 0.02f, Rgb{0.96f, 0.94f, 0.9f});
        }
        Eyes(k.L, k.cx, hy - hr * 0.05f, hr * 0.9f, hr * 0.2f, 2, k.pal.eye, 2);
    } else {
        float beak = hr * float(k.rng.Range(0.6, 1.3));
        bool hooked = k.rng.Unit() < 0.5;
        Shape(k.L, {k.cx - hr * 0.3f, hy + hr * 0.1f, k.cx + hr * 0.3f, hy + hr * 0.1f, k.cx + (hooked ? hr * 0.1f : 0),
                    hy + hr * 0.25f + beak},
              Hsl(40, 0.8f, 0.55f));
        Eyes(k.L, k.cx, hy - hr * 0.2f, hr * 1.05f, hr * 0.22f, 2, k.pal.eye, 1);
        if (k.rng.Unit() < 0.6)  // crest
            for (int i = -1; i <= 1; ++i)
                Limb(k.L, k.cx, hy - hr * 0.8f, k.cx + i * hr * 0.5f, hy - hr * 1.9f, hr * 0.15f, hr * 0.04f, k.pal.accent);
    }
    for (int side = -1; side <= 1; side += 2)  // talons
        Limb(k.L, k.cx + side * H * 0.05f, k.base - H * 0.22f, k.cx + side * H * 0.07f, k.base - H * 0.05f, H * 0.015f,
             H * 0.012f, Hsl(40, 0.6f, 0.45f));
    if (k.tier >= 2) Horns(k.L, k.cx, hy - hr * 0.6f, hr * 0.5f, hr * 1.1f, hr * 0.12f, k.pal.horn, 1);
}

void DrawSpider(Ctx& k) {
    float H = k.H;
    float by = k.base - H * 0.4f, br = H * float(k.rng.Range(0.17, 0.22));
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {  // eight legs, high knees
            float sx = k.cx + side * br * 0.5f, sy = by - br * 0.2f + i * br * 0.2f;
            float kx = sx + side * H * (0.2f + 0.04f * i), ky = by - H * (0.3f - 0.07f * i);
            float fx = kx + side * H * (0.1f + 0.02f * i), fy = k.base - H * 0.02f;
            Limb(k.L, sx, sy, kx, ky, H * 0.022f, H * 0.018f, Lighten(k.pal.body, -0.3f));
            Limb(k.L, kx, ky, fx, fy, H * 0.018f, H * 0.006f, Lighten(k.pal.body, -0.3f));
        }
    Ball(k.L, k.cx, by - br * 0.3f, br * 1.1f, br, k.pal.body);
    k.L.FillPolygon({k.cx - br * 0.3f, by - br * 0.9f, k.cx + br * 0.3f, by - br * 0.9f, k.cx, by + br * 0.2f},
                    Lighten(k.pal.accent, 0.1f), 0.9f);  // the mark on its back
    float hy = by + br * 0.7f, hr = br * 0.5f;
    Ball(k.L, k.cx, hy, hr * 1.2f, hr, Lighten(k.pal.body, -0.1f));
    for (int i = 0; i < 6; ++i) {
        float ex = k.cx + (i % 3 - 1) * hr * 0.5f, ey = hy - hr * 0.3f + (i / 3) * hr * 0.35f;
        k.L.Ellipse(ex, ey, hr * 0.16f, hr * 0.16f, k.pal.eye, 1);
    }
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, k.cx + side * hr * 0.3f, hy + hr * 0.7f, k.cx + side * hr * 0.15f, hy + hr * 1.3f, hr * 0.15f, hr * 0.03f,
             k.pal.horn);
}

void DrawBug(Ctx& k) {
    float H = k.H;
    if (!k.has(FLYER) && k.rng.Unit() < 0.4) {
        DrawSpider(k);
        return;
    }
    bool beetle = !k.has(FLYER) && k.rng.Unit() < 0.6;
    bool wings = k.has(FLYER) || (!beetle && k.rng.Unit() < 0.5);
    float ty = k.base - H * 0.48f;
    if (wings)
        for (int side = -1; side <= 1; side += 2) {
            k.L.Ellipse(k.cx + side * H * 0.22f, ty - H * 0.12f, H * 0.22f, H * 0.1f, Lighten(k.pal.accent, 0.4f), 0.45f);
            k.L.Ellipse(k.cx + side * H * 0.2f, ty + H * 0.02f, H * 0.16f, H * 0.07f, Lighten(k.pal.accent, 0.4f), 0.4f);
        }
    // Six legs, two joints each.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            float sx = k.cx + side * H * 0.08f, sy = ty + (i - 1) * H * 0.07f;
            float kx = sx + side * H * (0.2f + 0.03f * i), ky = sy - H * (0.1f - 0.05f * i);
            float fx = kx + side * H * 0.08f, fy = k.base - H * (0.02f + 0.04f * (2 - i)) + (i == 0 ? -H * 0.1f : 0);
            Limb(k.L, sx, sy, kx, ky, H * 0.025f, H * 0.02f, Lighten(k.pal.body, -0.25f));
            Limb(k.L, kx, ky, fx, fy, H * 0.02f, H * 0.008f, Lighten(k.pal.body, -0.25f));
        }
    float ar = H * float(k.rng.Range(0.17, 0.24));
    Ball(k.L, k.cx, ty + H * 0.22f, ar * 0.85f, ar, k.pal.body);
    for (int i = 0; i < 3; ++i)  // segments of the abdomen
        k.L.Line(k.cx - ar * 0.7f, ty + H * 0.16f + i * ar * 0.35f, k.cx + ar * 0.7f, ty + H * 0.16f + i * ar * 0.35f,
                 ar * 0.06f, Lighten(k.pal.accent, -0.2f), 0.8f);
    if (beetle) {  // wing cases over the back and a horn
        Ball(k.L, k.cx, ty + H * 0.16f, ar * 1.05f, ar * 1.15f, Lighten(k.pal.accent, -0.1f));
        k.L.Line(k.cx, ty, k.cx, ty + H * 0.16f + ar * 1.1f, std::max(1.0f, ar * 0.05f), Lighten(k.pal.accent, -0.5f), 1);
    }
    Ball(k.L, k.cx, ty, H * 0.11f, H * 0.09f, Lighten(k.pal.body, 0.05f));
    float hy = ty - H * 0.15f, hr = H * 0.09f;
    if (beetle) Limb(k.L, k.cx, hy - hr * 0.3f, k.cx + hr * 0.2f, hy - hr * 2.2f, hr * 0.3f, hr * 0.06f, k.pal.horn);
    Ball(k.L, k.cx, hy, hr * 1.15f, hr, k.pal.body);
    for (int side = -1; side <= 1; side += 2) {  // antennae and mandibles
        float ax = k.cx + side * hr * 0.4f;
        Limb(k.L, ax, hy - hr * 0.6f, ax + side * hr * 1.2f, hy - hr * 2.4f, hr * 0.08f, hr * 0.05f, Lighten(k.pal.body, -0.3f));
        k.L.Ellipse(ax + side * hr * 1.2f, hy - hr * 2.4f, hr * 0.15f, hr * 0.15f, k.pal.accent, 1);
        Limb(k.L, k.cx + side * hr * 0.45f, hy + hr * 0.6f, k.cx + side * hr * 0.1f, hy + hr * 1.3f, hr * 0.16f, hr * 0.04f,
             Lighten(k.pal.horn, -0.1f));
    }
    // Compound eyes.
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(k.cx + side * hr * 0.6f, hy - hr * 0.1f, hr * 0.42f, hr * 0.5f, Rgb{0.05f, 0.02f, 0.04f}, 1);
        Ball(k.L, k.cx + side * hr * 0.6f, hy - hr * 0.1f, hr * 0.36f, hr * 0.44f, k.pal.eye);
    }
    if (k.tier >= 2) Horns(k.L, k.cx, hy - hr * 0.5f, hr * 0.2f, hr * 1.6f, hr * 0.18f, k.pal.horn, 1);
}

void DrawTreant(Ctx& k) {
    float H = k.H;
    float tw = H * float(k.rng.Range(0.14, 0.2));
    Rgb bark = Mix(Hsl(28, 0.4f, 0.28f), k.pal.body, 0.25f);
    Rgb leaf = k.pal.accent;
    // Roots.
    for (int i = -2; i <= 2; ++i)
        Limb(k.L, k.cx + i * tw * 0.3f, k.base - H * 0.15f, k.cx + i * tw * 0.9f, k.base, tw * 0.28f, tw * 0.08f, bark);
    // Canopy behind the trunk's top.
    int clusters = 7 + k.rng.Int(4);
    float cy = k.base - H * 0.72f;
    for (int i = 0; i < clusters; ++i) {
        float a = float(i) / clusters * 2 * kPi;
        float rr = H * float(k.rng.Range(0.12, 0.2));
        Ball(k.L, k.cx + std::cos(a) * H * 0.26f, cy + std::sin(a) * H * 0.14f, rr, rr * 0.85f, Lighten(leaf, -0.1f));
    }
    Ball(k.L, k.cx, cy - H * 0.05f, H * 0.25f, H * 0.17f, leaf);
    // Trunk and branch arms.
    Shape(k.L, {k.cx - tw, k.base - H * 0.1f, k.cx + tw, k.base - H * 0.1f, k.cx + tw * 0.65f, cy, k.cx - tw * 0.65f, cy},
          bark);
    for (int side = -1; side <= 1; side += 2) {
        float ax = k.cx + side * tw * 0.7f, ay = k.base - H * 0.45f;
        float ex = ax + side * H * 0.22f, ey = ay - H * float(k.rng.Range(-0.05, 0.15));
        Limb(k.L, ax, ay, ex, ey, tw * 0.3f, tw * 0.12f, bark);
        for (int f = -1; f <= 1; ++f)
            Limb(k.L, ex, ey, ex + side * H * 0.06f, ey + f * H * 0.05f, tw * 0.1f, tw * 0.03f, bark);
        Ball(k.L, ex, ey - H * 0.03f, H * 0.07f, H * 0.05f, leaf);
    }
    for (int i = 0; i < 5; ++i)  // bark lines
        k.L.Line(k.cx + (i - 2) * tw * 0.32f, k.base - H * 0.12f, k.cx + (i - 2) * tw * 0.22f, cy + H * 0.05f,
                 std::max(1.0f, tw * 0.05f), Lighten(bark, -0.45f), 0.7f);
    // Hollow face.
    float fy = k.base - H * 0.42f;
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(k.cx + side * tw * 0.38f, fy, tw * 0.22f, tw * 0.17f, Rgb{0.05f, 0.03f, 0.02f}, 1);
        k.L.Ellipse(k.cx + side * tw * 0.38f, fy, tw * 0.1f, tw * 0.08f, k.pal.eye, 1);
    }
    k.L.Ellipse(k.cx, fy + tw * 0.55f, tw * 0.3f, tw * 0.14f, Rgb{0.05f, 0.03f, 0.02f}, 1);
    if (k.tier >= 2)  // blossoms or fruit
        for (int i = 0; i < 6; ++i) {
            float a = float(k.rng.Range(0, 2 * kPi));
            Ball(k.L, k.cx + std::cos(a) * H * 0.25f, cy + std::sin(a) * H * 0.12f, H * 0.025f, H * 0.025f, k.pal.horn);
        }
}

void DrawWraith(Ctx& k) {
    float H = k.H;
    float W = H * float(k.rng.Range(0.22, 0.3));
    float top = k.base - H * 0.95f;
    std::vector<float> p;
    for (int i = 0; i <= 40; ++i) {  // hood and body down to a ragged tail
        float t = float(i) / 40, a = kPi * t;
        p.push_back(k.cx - std::cos(a) * W);
        p.push_back(top + W - std::sin(a) * W);
    }
    int rags = 5;
    for (int i = 0; i <= rags * 2; ++i) {
        float t = float(i) / (rags * 2);
        float x = k.cx + W * 1.2f - t * W * 2.4f;
        float y = k.base - H * (i % 2 ? 0.18f : 0.02f) - H * 0.1f * std::sin(t * kPi);
        p.push_back(x);
        p.push_back(y);
    }
    Canvas ghost(k.L.W(), k.L.H());
    Shape(ghost, p, k.pal.body, 1);
    for (int side = -1; side <= 1; side += 2)  // arms drifting out
        Limb(ghost, k.cx + side * W * 0.8f, top + W * 1.5f, k.cx + side * W * 1.8f, top + W * 2.3f, W * 0.22f, W * 0.08f,
             k.pal.body);
    for (int y = 0; y < ghost.H(); ++y)  // fading toward the tail
        for (int x = 0; x < ghost.W(); ++x) {
            float* q = ghost.At(x, y);
            float t = Clamp01((y - top) / H);
            q[3] *= 0.9f - 0.55f * t * t;
        }
    k.L.Over(ghost);
    int held = k.rng.Int(3);
    if (held == 0) {  // scythe
        float hx = k.cx + W * 1.8f, hy = top + W * 2.3f;
        Limb(k.L, hx, hy + W * 1.2f, hx - W * 0.2f, top - W * 0.2f, W * 0.06f, W * 0.06f, Hsl(28, 0.3f, 0.3f));
        Shape(k.L, {hx - W * 0.2f, top - W * 0.2f, hx - W * 1.6f, top + W * 0.3f, hx - W * 0.3f, top + W * 0.15f},
              Rgb{0.8f, 0.82f, 0.88f});
    } else if (held == 1) {  // lantern
        float hx = k.cx - W * 1.8f, hy = top + W * 2.3f;
        k.L.Line(hx, hy, hx, hy + W * 0.4f, W * 0.04f, Rgb{0.3f, 0.3f, 0.3f}, 1);
        Ball(k.L, hx, hy + W * 0.65f, W * 0.25f, W * 0.3f, k.pal.eye);
    }
    k.L.Ellipse(k.cx, top + W * 1.05f, W * 0.65f, W * 0.7f, Rgb{0.04f, 0.02f, 0.06f}, 0.95f);  // the hood's dark
    Eyes(k.L, k.cx, top + W * 1.0f, W * 0.6f, W * 0.13f, k.rng.Unit() < 0.3 ? 3 : 2, k.pal.eye, 2);
    k.L.Ellipse(k.cx, top + W * 1.4f, W * 0.15f, W * 0.12f, Lighten(k.pal.eye, -0.3f), 0.7f);
    if (k.tier >= 2)  // chains or a crown of flames
        for (int i = 0; i < 5; ++i)
            Limb(k.L, k.cx + (i - 2) * W * 0.3f, top + W * 0.2f, k.cx + (i - 2) * W * 0.35f, top - W * (0.3f + 0.2f * (i % 2)),
                 W * 0.08f, W * 0.02f, k.pal.horn);
}

void DrawWyrm(Ctx& k) {
    float H = k.H;
    for (int side = -1; side <= 1; side += 2)
        Wing(k.L, k.cx + side * H * 0.12f, k.base - H * 0.6f, H * 0.48f, float(side), Lighten(k.pal.body, -0.2f), true, 0.1f);
    // Tail curling around the feet.
    float px = k.cx, py = k.base - H * 0.2f;
    for (int i = 1; i <= 10; ++i) {
        float t = float(i) / 10;
        float nx = k.cx + std::sin(t * 3.5f) * H * 0.3f, ny = k.base - H * 0.2f + t * H * 0.15f;
        Limb(k.L, px, py, nx, ny, H * 0.07f * (1 - t * 0.8f) + 1, H * 0.07f * (1 - t * 0.8f), k.pal.body);
        px = nx;
        py = ny;
    }
    Ball(k.L, k.cx, k.base - H * 0.35f, H * 0.2f, H * 0.22f, k.pal.body);
    Ball(k.L, k.cx, k.base - H * 0.3f, H * 0.11f, H * 0.17f, k.pal.belly);
    for (int i = 0; i < 4; ++i)  // belly scales
        k.L.Line(k.cx - H * 0.08f, k.base - H * (0.18f + i * 0.07f), k.cx + H * 0.08f, k.base - H * (0.18f + i * 0.07f),
                 H * 0.008f, Lighten(k.pal.belly, -0.35f), 0.7f);
    for (int side = -1; side <= 1; side += 2) {
        Limb(k.L, k.cx + side * H * 0.16f, k.base - H * 0.22f, k.cx + side * H * 0.2f, k.base - H * 0.02f, H * 0.07f,
             H * 0.05f, Lighten(k.pal.body, -0.15f));
        for (int c = -1; c <= 1; ++c)
            Limb(k.L, k.cx + side * H * 0.2f, k.base - H * 0.03f, k.cx + side * H * 0.2f + c * H * 0.03f, k.base,
                 H * 0.015f, H * 0.005f, Rgb{0.95f, 0.92f, 0.85f});
    }
    // Neck and head.
    float hx = k.cx, hy = k.base - H * 0.78f;
    Limb(k.L, k.cx, k.base - H * 0.5f, hx, hy + H * 0.05f, H * 0.09f, H * 0.07f, k.pal.body);
    for (int i = 0; i < 5; ++i)  // spines down the neck
        Shape(k.L, {hx - H * 0.02f, hy + H * (0.05f + i * 0.05f), hx + H * 0.02f, hy + H * (0.05f + i * 0.05f), hx,
                    hy + H * (0.0f + i * 0.05f)},
              k.pal.horn);
    Horns(k.L, hx, hy - H * 0.04f, H * 0.06f, H * 0.2f, H * 0.022f, k.pal.horn, 2 - (k.tier >= 3 ? 2 : 0));
    Ball(k.L, hx, hy, H * 0.11f, H * 0.09f, k.pal.body);
    Ball(k.L, hx, hy + H * 0.06f, H * 0.07f, H * 0.05f, Lighten(k.pal.body, 0.1f));
    for (int side = -1; side <= 1; side += 2) {
        k.L.Ellipse(hx + side * H * 0.025f, hy + H * 0.07f, H * 0.008f, H * 0.006f, Rgb{0.05f, 0.02f, 0.02f}, 1);
        Limb(k.L, hx + side * H * 0.04f, hy + H * 0.09f, hx + side * H * 0.045f, hy + H * 0.13f, H * 0.01f, H * 0.002f,
             Rgb{0.96f, 0.94f, 0.9f});
    }
    Eyes(k.L, hx, hy - H * 0.015f, H * 0.11f, H * 0.02f, 2, k.pal.eye, 2);
}

void DrawFighter(Ctx& k, bool brute) {
    float H = k.H;
    float sw = H * (brute ? 0.22f : 0.15f);
    Rgb skin = brute ? Mix(k.pal.body, Hsl(20, 0.4f, 0.5f), 0.3f) : Hsl(25, 0.35f, 0.62f);
    Rgb cloth = brute ? Lighten(k.pal.accent, -0.25f) : k.pal.body;
    float hipY = k.base - H * 0.38f, shY = k.base - H * 0.7f;
    for (int side = -1; side <= 1; side += 2)  // legs
        Limb(k.L, k.cx + side * sw * 0.45f, hipY, k.cx + side * sw * 0.6f, k.base - H * 0.02f, sw * 0.28f, sw * 0.22f,
             Lighten(cloth, -0.3f));
    bool robe = !brute && k.rng.Unit() < 0.5;
    if (robe)
        Shape(k.L, {k.cx - sw * 0.8f, shY, k.cx + sw * 0.8f, shY, k.cx + sw * 1.3f, k.base, k.cx - sw * 1.3f, k.base}, cloth);
    Ball(k.L, k.cx, (hipY + shY) / 2, sw, (hipY - shY) * 0.62f, brute ? skin : cloth);
    if (brute) {
        Shape(k.L, {k.cx - sw * 0.9f, hipY - H * 0.04f, k.cx + sw * 0.9f, hipY - H * 0.04f, k.cx + sw, hipY + H * 0.12f,
                    k.cx - sw, hipY + H * 0.12f},
              cloth);
    } else {
        k.L.Line(k.cx - sw * 0.9f, hipY - H * 0.03f, k.cx + sw * 0.9f, hipY - H * 0.03f, sw * 0.15f, k.pal.horn, 1);
    }
    // Arms and the weapon in the right hand.
    int weapon = k.rng.Int(3);
    for (int side = -1; side <= 1; side += 2) {
        float hx = k.cx + side * sw * 1.5f, hy = hipY - H * 0.02f;
        Limb(k.L, k.cx + side * sw * 0.9f, shY + H * 0.03f, hx, hy, sw * (brute ? 0.35f : 0.22f), sw * 0.2f,
             brute ? skin : Lighten(cloth, -0.1f));
        Ball(k.L, hx, hy, sw * 0.22f, sw * 0.22f, skin);
        if (side == 1) {
            Rgb metal{0.78f, 0.8f, 0.86f};
            if (brute)  // club
                Limb(k.L, hx, hy + sw * 0.1f, hx + sw * 0.5f, hy - H * 0.45f, sw * 0.12f, sw * 0.32f, Hsl(28, 0.4f, 0.3f));
            else if (weapon == 0) {  // sword
                Limb(k.L, hx, hy, hx + sw * 0.2f, hy - H * 0.5f, sw * 0.09f, sw * 0.03f, metal);
                k.L.Line(hx - sw * 0.25f, hy - sw * 0.15f, hx + sw * 0.3f, hy - sw * 0.2f, sw * 0.08f, k.pal.horn, 1);
            } else if (weapon == 1) {  // staff with a gem
                Limb(k.L, hx, hy + H * 0.2f, hx + sw * 0.15f, hy - H * 0.45f, sw * 0.05f, sw * 0.05f, Hsl(28, 0.4f, 0.35f));
                Ball(k.L, hx + sw * 0.15f, hy - H * 0.48f, sw * 0.18f, sw * 0.18f, k.pal.eye);
            } else {  // axe
                Limb(k.L, hx, hy + H * 0.1f, hx + sw * 0.1f, hy - H * 0.4f, sw * 0.05f, sw * 0.05f, Hsl(28, 0.4f, 0.35f));
                Shape(k.L, {hx + sw * 0.1f, hy - H * 0.4f, hx + sw * 0.7f, hy - H * 0.45f, hx + sw * 0.6f, hy - H * 0.28f,
                            hx + sw * 0.1f, hy - H * 0.32f},
                      metal);
            }
        }
    }
    // Head.
    float hr = H * (brute ? 0.1f : 0.085f), hy = shY - hr * 0.9f;
    Ball(k.L, k.cx, hy, hr, hr * 1.05f, skin);
    int hat = brute ? 3 : k.rng.Int(3);
    if (hat == 0) {  // hood
        Shape(k.L, {k.cx - hr * 1.3f, hy + hr * 0.9f, k.cx - hr * 1.2f, hy - hr * 0.8f, k.cx, hy - hr * 1.6f,
                    k.cx + hr * 1.2f, hy - hr * 0.8f, k.cx + hr * 1.3f, hy + hr * 0.9f, k.cx + hr * 0.8f, hy + hr * 0.2f,
                    k.cx, hy - hr * 0.7f, k.cx - hr * 0.8f, hy + hr * 0.2f},
              Lighten(cloth, -0.15f));
        k.L.Ellipse(k.cx, hy + hr * 0.1f, hr * 0.75f, hr * 0.75f, Rgb{0.06f, 0.04f, 0.08f}, 0.85f);
        Eyes(k.L, k.cx, hy, hr * 0.7f, hr * 0.14f, 2, k.pal.eye, 2);
    } else if (hat == 1) {  // helmet
        Ball(k.L, k.cx, hy - hr * 0.2f, hr * 1.1f, hr * 0.95f, Rgb{0.6f, 0.62f, 0.68f});
        k.L.FillPolygon({k.cx - hr * 0.8f, hy - hr * 0.05f, k.cx + hr * 0.8f, hy - hr * 0.05f, k.cx + hr * 0.7f, hy + hr * 0.15f,
                         k.cx - hr * 0.7f, hy + hr * 0.15f},
                        Rgb{0.05f, 0.04f, 0.06f}, 1);
        Eyes(k.L, k.cx, hy + hr * 0.05f, hr * 0.7f, hr * 0.12f, 2, k.pal.eye, 2);
        Limb(k.L, k.cx, hy - hr * 1.1f, k.cx, hy - hr * 1.8f, hr * 0.12f, hr * 0.05f, k.pal.horn);
    } else if (hat == 2) {  // bare head, hair and a face
        Ball(k.L, k.cx, hy - hr * 0.5f, hr * 1.05f, hr * 0.6f, Lighten(k.pal.accent, -0.3f));
        Eyes(k.L, k.cx, hy + hr * 0.1f, hr * 0.8f, hr * 0.18f, 2, k.pal.eye, 1);
        k.L.Line(k.cx - hr * 0.3f, hy + hr * 0.55f, k.cx + hr * 0.3f, hy + hr * 0.5f, hr * 0.08f, Lighten(skin, -0.45f), 1);
    } else {  // a brute's horned brow and fangs
        Eyes(k.L, k.cx, hy, hr * 0.9f, hr * 0.2f, k.rng.Unit() < 0.25 ? 1 : 2, k.pal.eye, 2);
        k.L.Line(k.cx - hr * 0.45f, hy + hr * 0.55f, k.cx + hr * 0.45f, hy + hr * 0.55f, hr * 0.12f, Rgb{0.1f, 0.03f, 0.03f}, 1);
        for (int side = -1; side <= 1; side += 2)
            Limb(k.L, k.cx + side * hr * 0.3f, hy + hr * 0.5f, k.cx + side * hr * 0.35f, hy + hr * 0.25f, hr * 0.08f,
                 hr * 0.02f, Rgb{0.96f, 0.94f, 0.9f});
        Horns(k.L, k.cx, hy - hr * 0.7f, hr * 0.5f, hr * 1.2f, hr * 0.18f, k.pal.horn, k.rng.Int(2));
    }
    if (k.tier >= 2)  // shoulder guards
        for (int side = -1; side <= 1; side += 2) Ball(k.L, k.cx + side * sw * 0.95f, shY + H * 0.02f, sw * 0.35f, sw * 0.25f, k.pal.horn);
}

void DrawGolem(Ctx& k) {
    float H = k.H;
    bool stone = k.rng.Unit() < 0.5;
    Rgb mat = stone ? Mix(Hsl(35, 0.12f, 0.5f), k.pal.body, 0.3f) : Mix(Rgb{0.55f, 0.58f, 0.64f}, k.pal.body, 0.3f);
    float sw = H * float(k.rng.Range(0.2, 0.26));
    float hipY = k.base - H * 0.3f, shY = k.base - H * 0.72f;
    for (int side = -1; side <= 1; side += 2) {
        Limb(k.L, k.cx + side * sw * 0.55f, hipY, k.cx + side * sw * 0.6f, k.base - H * 0.04f, sw * 0.3f, sw * 0.32f,
             Lighten(mat, -0.2f));
        k.L.FillPolygon({k.cx + side * sw * 0.6f - sw * 0.4f, k.base - H * 0.06f, k.cx + side * sw * 0.6f + sw * 0.4f,
                         k.base - H * 0.06f, k.cx + side * sw * 0.6f + sw * 0.45f, k.base, k.cx + side * sw * 0.6f - sw * 0.45f,
                         k.base},
                        Lighten(mat, -0.35f), 1);
    }
    // Blocky torso.
    Shape(k.L, {k.cx - sw, shY, k.cx + sw, shY, k.cx + sw * 0.8f, hipY + H * 0.04f, k.cx - sw * 0.8f, hipY + H * 0.04f}, mat);
    Ball(k.L, k.cx, (shY + hipY) / 2, sw * 0.7f, (hipY - shY) * 0.4f, mat, 0.6f);
    // Core gem or gears.
    if (stone) Ball(k.L, k.cx, (shY + hipY) / 2, sw * 0.2f, sw * 0.2f, k.pal.eye);
    else
        for (int i = 0; i < 10; ++i) {
            float a = i * 2 * kPi / 10;
            Limb(k.L, k.cx, (shY + hipY) / 2, k.cx + std::cos(a) * sw * 0.32f, (shY + hipY) / 2 + std::sin(a) * sw * 0.32f,
                 sw * 0.06f, sw * 0.06f, Lighten(k.pal.horn, -0.1f));
        }
    for (int side = -1; side <= 1; side += 2) {  // arms hanging to big fists
        float ax = k.cx + side * sw * 1.15f;
        Ball(k.L, ax, shY + H * 0.03f, sw * 0.38f, sw * 0.32f, Lighten(mat, 0.05f));
        Limb(k.L, ax, shY + H * 0.05f, ax + side * sw * 0.15f, hipY, sw * 0.22f, sw * 0.25f, Lighten(mat, -0.1f));
        Ball(k.L, ax + side * sw * 0.15f, hipY + H * 0.03f, sw * 0.32f, sw * 0.3f, Lighten(mat, -0.05f));
        // Rivets or cracks.
        if (stone) k.L.Line(ax - sw * 0.1f, shY, ax + sw * 0.05f, shY + sw * 0.3f, sw * 0.03f, Lighten(mat, -0.5f), 0.8f);
        else k.L.Ellipse(ax, shY + sw * 0.05f, sw * 0.05f, sw * 0.05f, Lighten(mat, 0.4f), 1);
    }
    // Head with a visor slot or one eye.
    float hh = H * 0.1f, hy = shY - hh * 0.8f;
    Shape(k.L, {k.cx - hh * 0.9f, hy - hh, k.cx + hh * 0.9f, hy - hh, k.cx + hh, hy + hh * 0.7f, k.cx - hh, hy + hh * 0.7f},
          Lighten(mat, 0.05f));
    if (k.rng.Unit() < 0.5) {
        k.L.FillPolygon({k.cx - hh * 0.7f, hy - hh * 0.2f, k.cx + hh * 0.7f, hy - hh * 0.2f, k.cx + hh * 0.7f, hy + hh * 0.15f,
                         k.cx - hh * 0.7f, hy + hh * 0.15f},
                        Rgb{0.03f, 0.03f, 0.05f}, 1);
        k.L.FillPolygon({k.cx - hh * 0.6f, hy - hh * 0.08f, k.cx + hh * 0.6f, hy - hh * 0.08f, k.cx + hh * 0.6f, hy + hh * 0.04f,
                         k.cx - hh * 0.6f, hy + hh * 0.04f},
                        k.pal.eye, 1);
    } else {
        Eyes(k.L, k.cx, hy - hh * 0.05f, 0, hh * 0.35f, 1, k.pal.eye, 1);
    }
    if (k.tier >= 2) Horns(k.L, k.cx, hy - hh * 0.8f, hh * 0.6f, hh * 1.3f, hh * 0.18f, k.pal.horn, 1);
}

void DrawFish(Ctx& k) {
    float H = k.H;
    float W = H * float(k.rng.Range(0.4, 0.48)), B = H * float(k.rng.Range(0.2, 0.28));
    float cy = k.base - H * 0.45f;
    Shape(k.L, {k.cx + W * 0.7f, cy, k.cx + W * 1.05f, cy - B * 0.9f, k.cx + W * 0.95f, cy, k.cx + W * 1.05f, cy + B * 0.9f},
          k.pal.accent);  // tail
    Shape(k.L, {k.cx - W * 0.2f, cy - B * 0.8f, k.cx + W * 0.3f, cy - B * 1.6f, k.cx + W * 0.45f, cy - B * 0.7f}, k.pal.accent);
    Ball(k.L, k.cx, cy, W * 0.8f, B, k.pal.body);
    Ball(k.L, k.cx - W * 0.1f, cy + B * 0.35f, W * 0.55f, B * 0.5f, k.pal.belly);
    for (int i = 0; i < 4; ++i)  // scales
        k.L.Line(k.cx - W * 0.1f + i * W * 0.18f, cy - B * 0.7f, k.cx - W * 0.2f + i * W * 0.18f, cy + B * 0.5f, B * 0.05f,
                 Lighten(k.pal.body, -0.3f), 0.6f);
    Shape(k.L, {k.cx, cy + B * 0.2f, k.cx + W * 0.25f, cy + B * 0.6f, k.cx - W * 0.05f, cy + B * 0.7f}, k.pal.accent);
    float ex = k.cx - W * 0.5f, ey = cy - B * 0.2f;
    Eyes(k.L, ex, ey, 0, B * 0.2f, 1, k.pal.eye, 1);
    k.L.Line(k.cx - W * 0.78f, cy + B * 0.25f, k.cx - W * 0.55f, cy + B * 0.3f, B * 0.08f, Rgb{0.1f, 0.03f, 0.05f}, 1);
    for (int i = 0; i < 4 && k.tier >= 1; ++i)  // teeth
        k.L.FillPolygon({k.cx - W * (0.76f - i * 0.05f), cy + B * 0.22f, k.cx - W * (0.73f - i * 0.05f), cy + B * 0.22f,
                         k.cx - W * (0.745f - i * 0.05f), cy + B * 0.38f},
                        Rgb{0.96f, 0.94f, 0.9f}, 1);
}

void DrawSquid(Ctx& k) {
    float H = k.H;
    if (k.rng.Unit() < 0.45) {
        DrawFish(k);
        return;
    }
    float W = H * float(k.rng.Range(0.25, 0.32));
    float by = k.base - H * 0.68f;
    int arms = 6 + 2 * k.rng.Int(2);
    for (int i = 0; i < arms; ++i) {
        float t = (i + 0.5f) / arms * 2 - 1;
        float px = k.cx + t * W * 0.8f, py = by + W * 0.5f;
        float ph = float(k.rng.Range(0, 2 * kPi));
        for (int s = 1; s <= 8; ++s) {
            float q = s / 8.f;
            float nx = k.cx + t * W * (0.8f + 0.6f * q) + std::sin(q * 5 + ph) * W * 0.15f;
            float ny = by + W * 0.5f + q * (k.base - by - W * 0.5f);
            Limb(k.L, px, py, nx, ny, W * 0.11f * (1.1f - q), W * 0.11f * (1.05f - q), Lighten(k.pal.body, -0.1f));
            px = nx;
            py = ny;
        }
    }
    Ball(k.L, k.cx, by, W, W * 0.85f, k.pal.body);
    for (int side = -1; side <= 1; side += 2)  // fins
        Shape(k.L, {k.cx + side * W * 0.7f, by - W * 0.5f, k.cx + side * W * 1.3f, by - W * 1.0f, k.cx + side * W * 0.9f, by},
              k.pal.accent);
    for (int i = 0; i < 5; ++i) {  // spots
        float a = float(k.rng.Range(-2.6, -0.5)), d = float(k.rng.Range(0.3, 0.75));
        k.L.Ellipse(k.cx + std::cos(a) * W * d, by + std::sin(a) * W * d * 0.85f, W * 0.08f, W * 0.08f, k.pal.belly, 0.8f);
    }
    Eyes(k.L, k.cx, by + W * 0.25f, W * 0.9f, W * 0.2f, 2, k.pal.eye, 1);
}

void DrawAngel(Ctx& k) {
    float H = k.H;
    bool statue = k.has(INORGANIC);
    Rgb robe = statue ? Mix(Hsl(35, 0.08f, 0.7f), k.pal.body, 0.5f) : Mix(k.pal.body, Rgb{1, 1, 1}, 0.35f);
    Rgb feathers = statue ? Mix(Lighten(robe, 0.15f), k.pal.accent, 0.35f) : Mix(k.pal.accent, Rgb{1, 1, 1}, 0.55f);
    int pairs = 1 + (k.tier >= 2) + (k.tier >= 4);
    for (int p = pairs - 1; p >= 0; --p)
        for (int side = -1; side <= 1; side += 2)
            Wing(k.L, k.cx + side * H * 0.06f, k.base - H * (0.62f - 0.12f * p), H * (0.45f - 0.08f * p), float(side),
                 Lighten(feathers, -0.08f * p), false, 0.2f - 0.25f * p);
    float sw = H * float(k.rng.Range(0.11, 0.15));
    Shape(k.L, {k.cx - sw * 0.7f, k.base - H * 0.7f, k.cx + sw * 0.7f, k.base - H * 0.7f, k.cx + sw * 1.5f, k.base,
                k.cx - sw * 1.5f, k.base},
          robe);
    k.L.Line(k.cx, k.base - H * 0.66f, k.cx, k.base, sw * 0.12f, statue ? Lighten(robe, -0.3f) : kGold, 0.9f);
    // Arms, one holding a spear, a sword or a lamp.
    int held = k.rng.Int(3);
    for (int side = -1; side <= 1; side += 2)
        Limb(k.L, k.cx + side * sw * 0.6f, k.base - H * 0.64f, k.cx + side * sw * 1.2f, k.base - H * 0.42f, sw * 0.18f,
             sw * 0.14f, Lighten(robe, -0.1f));
    float hx = k.cx + sw * 1.2f, hyy = k.base - H * 0.42f;
    if (held == 0) {
        Limb(k.L, hx, hyy + H * 0.3f, hx, hyy - H * 0.45f, sw * 0.05f, sw * 0.05f, kGold);
        Shape(k.L, {hx - sw * 0.15f, hyy - H * 0.45f, hx + sw * 0.15f, hyy - H * 0.45f, hx, hyy - H * 0.55f}, Rgb{0.85f, 0.87f, 0.92f});
    } else if (held == 1) {
        Limb(k.L, hx, hyy, hx + sw * 0.3f, hyy - H * 0.35f, sw * 0.08f, sw * 0.03f, Rgb{0.85f, 0.87f, 0.92f});
    } else {
        Limb(k.L, hx, hyy, hx, hyy + H * 0.08f, sw * 0.02f, sw * 0.02f, kGold);
        Ball(k.L, hx, hyy + H * 0.12f, sw * 0.22f, sw * 0.26f, k.pal.eye);
    }
    float hr = H * 0.075f, hy = k.base - H * 0.78f;
    Ball(k.L, k.cx, hy, hr, hr * 1.1f, statue ? robe : Hsl(35, 0.3f, 0.8f));
    int face = k.rng.Int(3);
    if (face == 0)
        k.L.FillPolygon({k.cx - hr * 0.8f, hy - hr * 0.1f, k.cx + hr * 0.8f, hy - hr * 0.1f, k.cx + hr * 0.5f, hy + hr * 0.2f,
                         k.cx - hr * 0.5f, hy + hr * 0.2f},
                        kGold, 1);  // a mask over the eyes
    else if (face == 1)
        Eyes(k.L, k.cx, hy, hr * 0.8f, hr * 0.16f, 2, k.pal.eye, 1);
    else {  // hair falling to the shoulders
        Ball(k.L, k.cx, hy - hr * 0.4f, hr * 1.1f, hr * 0.7f, statue ? robe : Hsl(45, 0.6f, 0.65f));
        Eyes(k.L, k.cx, hy + hr * 0.1f, hr * 0.8f, hr * 0.14f, 2, k.pal.eye, 0);
    }
    for (int i = 0; i < 48; ++i) {  // halo
        float a0 = i * 2 * kPi / 48, a1 = (i + 1) * 2 * kPi / 48;
        k.L.Line(k.cx + std::cos(a0) * hr * 1.3f, hy - hr * 1.6f + std::sin(a0) * hr * 0.35f, k.cx + std::cos(a1) * hr * 1.3f,
                 hy - hr * 1.6f + std::sin(a1) * hr * 0.35f, hr * 0.15f, kGold, 1);
    }
}

void DrawMushroom(Ctx& k) {
    float H = k.H;
    float capW = H * float(k.rng.Range(0.36, 0.46)), capH = H * float(k.rng.Range(0.22, 0.3));
    float stalkW = capW * 0.4f;
    Rgb stalk = Mix(Hsl(40, 0.3f, 0.8f), k.pal.belly, 0.3f);
    float capY = k.base - H * 0.62f;
    Shape(k.L, {k.cx - stalkW, k.base, k.cx + stalkW, k.base, k.cx + stalkW * 0.7f, capY, k.cx - stalkW * 0.7f, capY}, stalk);
    for (int side = -1; side <= 1; side += 2)  // stubby arms
        Limb(k.L, k.cx + side * stalkW * 0.8f, k.base - H * 0.32f, k.cx + side * stalkW * 1.8f, k.base - H * 0.2f,
             stalkW * 0.25f, stalkW * 0.18f, stalk);
    std::vector<float> cap;
    for (int i = 0; i <= 40; ++i) {
        float t = float(i) / 40, a = kPi * t;
        cap.push_back(k.cx - std::cos(a) * capW);
        cap.push_back(capY + capH * 0.25f - std::sin(a) * capH * 1.3f);
    }
    Shape(k.L, cap, k.pal.body);
    Ball(k.L, k.cx - capW * 0.2f, capY - capH * 0.5f, capW * 0.6f, capH * 0.6f, k.pal.body, 0.5f);
    for (int i = 0; i < 6; ++i) {  // spots
        float a = float(k.rng.Range(0.25, 0.9)) * kPi, d = float(k.rng.Range(0.35, 0.85));
        k.L.Ellipse(k.cx - std::cos(a) * capW * d, capY - std::sin(a) * capH * 1.1f * d, capW * 0.09f, capW * 0.07f,
                    Lighten(k.pal.belly, 0.4f), 0.95f);
    }
    float ey = k.base - H * 0.42f;
    Eyes(k.L, k.cx, ey, stalkW * 0.9f, stalkW * 0.22f, 2, k.pal.eye, k.tier >= 2 ? 2 : 0);
    k.L.Ellipse(k.cx, ey + stalkW * 0.5f, stalkW * 0.25f, stalkW * 0.12f, Rgb{0.15f, 0.05f, 0.05f}, 1);
}

void DrawFlower(Ctx& k) {
    float H = k.H;
    float hy = k.base - H * 0.62f, hr = H * float(k.rng.Range(0.14, 0.18));
    Rgb stem = Hsl(110, 0.45f, 0.32f);
    for (int side = -1; side <= 1; side += 2) {  // leaves and vines
        Shape(k.L, {k.cx, k.base - H * 0.15f, k.cx + side * H * 0.35f, k.base - H * 0.3f, k.cx + side * H * 0.12f,
                    k.base - H * 0.05f},
              stem);
        Limb(k.L, k.cx, k.base - H * 0.4f, k.cx + side * H * 0.3f, k.base - H * 0.55f, H * 0.02f, H * 0.01f, stem);
    }
    Limb(k.L, k.cx, k.base, k.cx, hy, H * 0.05f, H * 0.04f, stem);
    int petals = 5 + k.rng.Int(4);
    for (int i = 0; i < petals; ++i) {
        float a = i * 2 * kPi / petals;
        Ball(k.L, k.cx + std::cos(a) * hr * 1.25f, hy + std::sin(a) * hr * 1.25f, hr * 0.7f, hr * 0.7f, k.pal.body);
    }
    Ball(k.L, k.cx, hy, hr, hr, k.pal.belly);
    k.L.Ellipse(k.cx, hy + hr * 0.15f, hr * 0.65f, hr * 0.45f, Rgb{0.2f, 0.02f, 0.05f}, 1);  // the maw
    for (int i = 0; i < 6; ++i) {
        float x = k.cx - hr * 0.5f + i * hr * 0.2f;
        k.L.FillPolygon({x - hr * 0.07f, hy - hr * 0.2f, x + hr * 0.07f, hy - hr * 0.2f, x, hy + hr * 0.05f}, Rgb{0.96f, 0.94f, 0.88f}, 1);
    }
    Eyes(k.L, k.cx, hy - hr * 0.55f, hr * 0.7f, hr * 0.14f, 2, k.pal.eye, 2);
}

void DrawCrystal(Ctx& k) {
    float H = k.H;
    int shards = 5 + k.rng.Int(3);
    Rgb glass = Lighten(k.pal.body, 0.15f);
    for (int i = 0; i < shards; ++i) {
        float t = (i + 0.5f) / shards * 2 - 1;
        float x = k.cx + t * H * 0.3f, len = H * (0.85f - std::fabs(t) * 0.45f) * float(k.rng.Range(0.8, 1.0));
        float wdt = H * 0.07f, lean = t * H * 0.12f;
        Shape(k.L, {x - wdt, k.base, x + wdt, k.base, x + wdt * 0.8f + lean, k.base - len * 0.85f, x + lean, k.base - len,
                    x - wdt * 0.8f + lean, k.base - len * 0.85f},
              i % 2 ? glass : Lighten(glass, -0.15f), 0.92f);
        k.L.Line(x + lean * 0.5f - wdt * 0.3f, k.base - len * 0.2f, x + lean * 0.9f - wdt * 0.2f, k.base - len * 0.8f,
                 wdt * 0.25f, Rgb{1, 1, 1}, 0.45f);
    }
    Ball(k.L, k.cx, k.base - H * 0.4f, H * 0.12f, H * 0.12f, k.pal.eye);
    Eyes(k.L, k.cx, k.base - H * 0.4f, 0, H * 0.06f, 1, k.pal.eye, 1);
}

void DrawOrb(Ctx& k) {
    float H = k.H;
    float r = H * float(k.rng.Range(0.25, 0.32)), cy = k.base - H * 0.5f;
    for (int i = 0; i < 6; ++i) {  // trailing tendrils
        float a = kPi * (0.15f + 0.7f * i / 5.f);
        Limb(k.L, k.cx + std::cos(a) * r * 0.8f, cy + std::sin(a) * r * 0.8f, k.cx + std::cos(a) * r * 1.5f,
             cy + std::sin(a) * r * 1.7f, r * 0.12f, r * 0.03f, Lighten(k.pal.body, -0.2f));
    }
    Ball(k.L, k.cx, cy, r, r, k.pal.body);
    Ball(k.L, k.cx, cy, r * 0.62f, r * 0.62f, Rgb{0.95f, 0.93f, 0.9f});
    Ball(k.L, k.cx, cy, r * 0.35f, r * 0.35f, k.pal.eye);
    k.L.Ellipse(k.cx, cy, r * 0.1f, r * 0.28f, Rgb{0.02f, 0.01f, 0.02f}, 1);
    k.L.Ellipse(k.cx - r * 0.2f, cy - r * 0.25f, r * 0.1f, r * 0.1f, Rgb{1, 1, 1}, 0.9f);
    k.L.Line(k.cx - r * 0.75f, cy - r * 0.5f, k.cx + r * 0.75f, cy - r * 0.5f, r * 0.12f, Lighten(k.pal.body, -0.3f), 0.9f);
}

// Ornaments every plan may carry: small wings of a flyer, a halo of a
// divine one, a gem crown of a boss.
void Extras(Ctx& k, Plan plan, float headX, float headY, float headR) {
    if (k.has(DIVINE) && plan != ANGEL)
        for (int i = 0; i < 40; ++i) {
            float a0 = i * 2 * kPi / 40, a1 = (i + 1) * 2 * kPi / 40;
            k.L.Line(headX + std::cos(a0) * headR * 1.2f, headY - headR * 1.5f + std::sin(a0) * headR * 0.3f,
                     headX + std::cos(a1) * headR * 1.2f, headY - headR * 1.5f + std::sin(a1) * headR * 0.3f,
                     std::max(1.5f, headR * 0.12f), kGold, 1);
        }
    if (k.boss) {  // crown
        float y = headY - headR * 1.05f, w = headR * 0.9f;
        std::vector<float> p = {headX - w, y};
        for (int i = 0; i <= 4; ++i) {
            float x = headX - w + i * w / 2;
            p.insert(p.end(), {x, y - headR * (i % 2 ? 0.35f : 0.75f)});
        }
        p.insert(p.end(), {headX + w, y, headX + w, y + headR * 0.25f, headX - w, y + headR * 0.25f});
        Shape(k.L, p, kGold);
        Ball(k.L, headX, y - headR * 0.05f, headR * 0.14f, headR * 0.14f, k.pal.eye);
    }
}

void DrawCreature(Ctx& k, Plan plan) {
    float headX = k.cx, headY, headR;
    switch (plan) {
    case SLIME:
        if (k.has(OTHER) && k.rng.Unit() < 0.5) DrawOrb(k);
        else DrawSlime(k);
        headY = k.base - k.H * 0.72f; headR = k.H * 0.2f; break;
    case BEAST_PLAN:
        if (k.has(FLYER))
            for (int side = -1; side <= 1; side += 2)
                Wing(k.L, k.cx + side * k.H * 0.2f, k.base - k.H * 0.55f, k.H * 0.35f, float(side), k.pal.accent, false, 0.2f);
        DrawBeast(k);
        headY = k.base - k.H * 0.34f - k.H * 0.28f;
        headR = k.H * 0.17f;
        break;
    case BIRD: DrawBird(k); headY = k.base - k.H * 0.68f; headR = k.H * 0.1f; break;
    case BUG: DrawBug(k); headY = k.base - k.H * 0.63f; headR = k.H * 0.09f; break;
    case TREANT: {
        int v = k.rng.Int(3);
        if (v == 0) DrawTreant(k);
        else if (v == 1) DrawMushroom(k);
        else DrawFlower(k);
        headY = k.base - k.H * 0.85f;
        headR = k.H * 0.18f;
        break;
    }
    case WRAITH: DrawWraith(k); headY = k.base - k.H * 0.75f; headR = k.H * 0.2f; break;
    case WYRM: DrawWyrm(k); headY = k.base - k.H * 0.8f; headR = k.H * 0.1f; break;
    case GOLEM:
        if (k.rng.Unit() < 0.35) DrawCrystal(k);
        else DrawGolem(k);
        headY = k.base - k.H * 0.8f; headR = k.H * 0.1f; break;
    case SQUID: DrawSquid(k); headY = k.base - k.H * 0.85f; headR = k.H * 0.2f; break;
    case ANGEL: DrawAngel(k); headY = k.base - k.H * 0.78f; headR = k.H * 0.075f; break;
    case BRUTE: DrawFighter(k, true); headY = k.base - k.H * 0.79f; headR = k.H * 0.1f; break;
    default: DrawFighter(k, false); headY = k.base - k.H * 0.78f; headR = k.H * 0.085f; break;
    }
    Extras(k, plan, headX, headY, headR);
}

}  // namespace
}  // namespace creatures

bool LoadEnemyLooks(const std::filesystem::path& file, std::string& error) {
    auto& looks = creatures::Looks();
    looks.clear();
    if (!std::filesystem::exists(file)) {
        error = "no enemy looks table " + file.string();
        return false;
    }
    std::vector<int> lines;
    for (const std::string& line : ReadDataLines(file, &lines)) {
        std::vector<std::string> col = SplitString(line, '\t');
        std::vector<std::string> aff = col.size() == 5 ? SplitString(col[4], '|') : std::vector<std::string>{};
        if (col.size() != 5 || aff.size() != 9) {
            error = file.string() + ": malformed row: " + line;
            return false;
        }
        creatures::EnemyLook e;
        e.level = std::atoi(col[1].c_str());
        e.boss = col[2] == "1";
        e.races = unsigned(std::strtoul(col[3].c_str(), nullptr, 10));
        for (int k = 0; k < 9; ++k) e.affinity[k] = std::atoi(aff[k].c_str());
        looks[std::atoi(col[0].c_str())] = e;
    }
    return true;
}

void EnemyRecipe(const AssetRow& r, Canvas& c) {
    using namespace creatures;
    int w = c.W(), h = c.H();
    // A roster character's shadow: the character's own bust, darkened.
    if (r.Param("roster") != "") {
        CharacterLook look = LookOf(int(r.Num("roster", 1)));
        float s = std::min(float(w) * 1.2f, float(h));
        figures::DrawBust(c, look, (w - s) / 2, h - s, s, 1, true);
        return;
    }
    int id = int(r.Num("id", 1));
    // A row may draw another figure for its id (seed=N) when two of one
    // folder came out alike.
    Rng rng(uint64_t(id) * 2654435761u + 7u + uint64_t(r.Num("seed", 0)));
    EnemyLook e;
    auto it = Looks().find(id);
    bool known = it != Looks().end();
    if (known) e = it->second;
    if (r.Param("boss") == "1") e.boss = true;
    // A class whose level is drawn when it is built (1 outside a battle) names
    // the level its figure is shaped by.
    if (r.Param("level") != "") e.level = int(r.Num("level", e.level));
    if (!known) e.races = 1u << MONSTER;
    int second = -1;
    int element = ElementOf(e, &second);
    float hue = element >= 0 && element != 7 ? kElementHue[element] : float(r.Num("hue", rng.Range(0, 360)));
    // Each enemy its own shade of its element, so that kin of one floor differ.
    // Consecutive ids (as a rule kin of one family) fall far apart; an
    // enemy of no element ranges over more hues.
    if (element >= 0 && element != 7) hue += float((id * 37) % 64 - 32);
    else hue += float((id * 97) % 180 - 90);
    // A row may turn the hue further (tint=DEGREES) when kin of one folder
    // share an element and came out alike.
    hue += float(r.Num("tint", 0));
    rng.Next();
    Palette pal;
    float sat = element == 6 ? 0.35f : (element == 8 || element == 7 ? 0.15f : 0.55f);
    float light = element == 6 ? 0.26f : 0.42f;
    pal.dark = element == 6;
    sat = Clamp01(sat + float(rng.Range(-0.12, 0.12)));
    pal.body = Hsl(hue, sat, light + float(rng.Range(-0.1, 0.1)));
    pal.belly = Hsl(hue + 25, sat * 0.8f, std::min(0.8f, light + 0.22f));
    float accentHue = second >= 0 && second != 7 ? kElementHue[second] : hue + float(rng.Range(30, 70));
    pal.accent = Hsl(accentHue, 0.55f, 0.5f);
    // A figure not yet come into its colours (colourless=1): the same shape in greys.
    if (r.Param("colourless") == "1") {
        pal.body = Hsl(hue, 0.03f, light + 0.08f);
        pal.belly = Hsl(hue, 0.03f, std::min(0.8f, light + 0.3f));
        pal.accent = Hsl(hue, 0.03f, 0.62f);
    }
    pal.eye = e.boss ? Hsl(hue + 180, 0.95f, 0.6f) : Hsl(element == 6 ? 330 : hue + 160, 0.85f, 0.55f);
    pal.horn = e.boss ? kGold : Hsl(40, 0.25f, 0.8f);
    Plan plan = PlanOf(e.races);
    if (((e.races >> INORGANIC) & 1u) && plan != GOLEM) {  // a thing of stone or metal
        Rgb mat = rng.Unit() < 0.5 ? Hsl(35, 0.1f, 0.55f) : Rgb{0.62f, 0.65f, 0.72f};
        pal.body = Mix(mat, pal.body, 0.55f);
        pal.belly = Lighten(pal.body, 0.15f);
        pal.accent = Mix(mat, pal.accent, 0.5f);
    }
    int tier = e.level < 12 ? 0 : (e.level < 30 ? 1 : (e.level < 60 ? 2 : 3));
    if (e.boss) tier = std::min(4, tier + 1);
    if (e.boss) Aura(c, Hsl(hue + 20, 0.8f, 0.6f), 0.55f);
    Canvas layer(w, h);
    Ctx k{layer, rng, pal, w / 2.f, h * 0.96f, h * 0.92f, tier, e.boss, e.races};
    // The figure may not spill past the sides; lesser kin stand smaller.
    k.H = std::min(k.H, w * 0.95f) * (e.boss ? 1.0f : float(rng.Range(0.8, 1.0)));
    DrawCreature(k, plan);
    // A coat pattern of its own: plain, banded, spotted or two-toned.
    int pattern = int(uint32_t(id) * 2654435761u >> 28) % 4;
    if (pattern > 0)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float* q = layer.At(x, y);
                if (q[3] < 0.95f) continue;
                float u = float(x) / w, v = float(y) / h, t = 0;
                if (pattern == 1) t = 0.5f + 0.5f * std::sin(v * 48);
                else if (pattern == 2) t = Smooth(0.62f, 0.68f, Fbm(u * 9, v * 9, uint32_t(id) + 3, 2));
                else t = Smooth(0.55f, 0.6f, v + 0.08f * std::sin(u * 20));
                Rgb g = Mix(Rgb{q[0], q[1], q[2]}, Lighten(pal.accent, -0.1f), t * 0.45f);
                q[0] = g.r, q[1] = g.g, q[2] = g.b;
            }
    bool ghostly = ((e.races >> GHOST) & 1u) != 0;
    if (tier >= 3 || ghostly) {  // glowing markings over the body
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float* q = layer.At(x, y);
                if (q[3] < 0.9f) continue;
                float n = Fbm(x / (w * 0.06f), y / (w * 0.06f), uint32_t(id), 2);
                float line = Clamp01(1 - std::fabs(n - 0.5f) * 40);
                if (line > 0) {
                    Rgb g = Mix(Rgb{q[0], q[1], q[2]}, pal.eye, line * 0.7f);
                    q[0] = g.r, q[1] = g.g, q[2] = g.b;
                }
            }
    }
    Outline(layer, c, Rgb{0.05f, 0.03f, 0.07f}, std::max(1, int(w / 110)));
}

}  // namespace contentgen

// Figure recipes: the roster characters' busts, derived from the roster
// tables. The enemy creatures are in creatures.cpp.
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
    int headgear, outfit;
    bool glasses;
};
const TitleWord kTitleWords[] = {
    {"魔女", HG_WITCH_HAT, OUT_ROBE, false},   {"戦巫女", HG_HEADBAND, OUT_SHRINE, false},
    {"巫女", HG_ORNAMENT, OUT_SHRINE, false},   {"乙女", HG_RIBBON, OUT_ARMOUR, false},
    {"司祭", HG_CIRCLET, OUT_ROBE, false},     {"祈り手", HG_VEIL, OUT_ROBE, false},
    {"聖歌", HG_CIRCLET, OUT_ROBE, false},    {"死神", HG_HOOD, OUT_CLOAK, false},
    {"死告げ", HG_HOOD, OUT_CLOAK, false},    {"宵闇", HG_HOOD, OUT_CLOAK, false},
    {"重騎士", HG_HELM, OUT_ARMOUR, false},   {"鉄板", HG_HELM, OUT_ARMOUR, false},
    {"盾", -1, OUT_ARMOUR, false},             {"守護", HG_HELM, OUT_ARMOUR, false},
    {"要塞", -1, OUT_ARMOUR, false},           {"機巧", HG_GOGGLES, OUT_ARMOUR, false},
    {"からくり", HG_GOGGLES, OUT_WORK, false}, {"技師", HG_GOGGLES, OUT_WORK, false},
    {"仮面", HG_MASK, OUT_JESTER, false},      {"道化", HG_JESTER, OUT_JESTER, false},
    {"狩人", HG_BANDANA, OUT_LEATHER, false},  {"斥候", HG_BANDANA, OUT_LEATHER, false},
    {"銃士", HG_BRIM_HAT, OUT_COAT, false},    {"指揮官", HG_BRIM_HAT, OUT_COAT, false},
    {"狂戦士", HG_HEADBAND, OUT_BARE, false},  {"闘士", HG_HEADBAND, OUT_BARE, false},
    {"拳士", HG_HEADBAND, OUT_BARE, false},    {"破壊者", -1, OUT_BARE, false},
    {"戦士", -1, OUT_LEATHER, false},          {"槍兵", HG_HELM, OUT_ARMOUR, false},
    {"賢者", -1, OUT_ROBE, true},               {"学徒", -1, OUT_ROBE, true},
    {"書を読む", -1, OUT_ROBE, true},           {"観測者", -1, OUT_COAT, true},
    {"語り部", HG_HOOD, OUT_ROBE, false},       {"探求者", HG_WITCH_HAT, OUT_ROBE, true},
    {"魔導", -1, OUT_ROBE, false},             {"術師", HG_CIRCLET, OUT_ROBE, false},
    {"占い師", HG_VEIL, OUT_ROBE, false},       {"薬師", -1, OUT_WORK, true},
    {"治療師", HG_FLOWER, OUT_ROBE, false},    {"癒し手", HG_FLOWER, OUT_ROBE, false},
    {"舞", HG_ORNAMENT, OUT_DANCER, false},    {"人形遣い", HG_RIBBON, OUT_JESTER, false},
    {"双子", HG_RIBBON, -1, false},             {"剣", -1, OUT_COAT, false},
    {"天秤", HG_ORNAMENT, OUT_COAT, false},     {"纏う", HG_CIRCLET, OUT_COAT, false},
    {"代償", HG_HEADBAND, OUT_BARE, false},    {"模倣", HG_MASK, OUT_COAT, false},
};

// Hair colours: natural ones first, then the brighter ones of the setting.
const Rgb kHairColours[] = {
    Hsl(25, 0.25f, 0.12f), Hsl(25, 0.45f, 0.25f), Hsl(18, 0.55f, 0.36f), Hsl(42, 0.70f, 0.62f),
    Hsl(8, 0.65f, 0.42f),  Hsl(210, 0.10f, 0.72f), Hsl(215, 0.55f, 0.45f), Hsl(150, 0.40f, 0.38f),
    Hsl(330, 0.45f, 0.65f), Hsl(270, 0.35f, 0.40f), Hsl(35, 0.35f, 0.48f), Hsl(0, 0.0f, 0.90f),
};

}  // namespace

// Filled once before the generator's threads start; read-only afterwards.
std::map<int, PersonRow>& People() {
    static std::map<int, PersonRow> people;
    return people;
}

}  // namespace figures

bool LoadPeople(const std::filesystem::path& file, std::string& error) {
    auto& people = figures::People();
    people.clear();
    if (!std::filesystem::exists(file)) {
        error = "no people table " + file.string();
        return false;
    }
    std::vector<std::string> errors;
    // Every row drawn as one roster figure tells the same of it; the first is
    // the figure's own.
    for (const PersonRow& p : ReadPeopleTable(file, errors))
        if (p.roster > 0) people.emplace(p.roster, p);
    if (!errors.empty()) {
        error = errors.front();
        return false;
    }
    return true;
}

bool KnowsPerson(int roster) { return figures::People().count(roster) != 0; }

namespace figures {
namespace {
// Title words: headgear and outfit (-1 where no word gives one).
void GearOfTitle(const std::string& title, CharacterLook& k) {
    k.headgear = -1;
    k.outfit = -1;
    for (const TitleWord& w : kTitleWords) {
        if (title.find(w.word) == std::string::npos) continue;
        if (k.headgear < 0 && w.headgear >= 0) k.headgear = w.headgear;
        if (k.outfit < 0 && w.outfit >= 0) k.outfit = w.outfit;
        k.glasses = k.glasses || w.glasses;
    }
}
bool WearsMetal(int roster) {
    const CharacterIdentity* id = GetCharacterIdentity(roster);
    if (!id) return false;
    CharacterLook k;
    GearOfTitle(id->classTitle, k);
    return k.headgear == HG_HELM || k.outfit == OUT_ARMOUR;
}
// The metals of helmets and armour, dealt out in roster order to those who
// wear them, so that no two of them are clad alike: steel, bronze, blackened
// iron, white enamel, blued steel, gilt.
const Rgb kMetals[] = {Rgb{0.62f, 0.64f, 0.7f},  Hsl(30, 0.45f, 0.45f), Rgb{0.24f, 0.25f, 0.29f},
                       Rgb{0.88f, 0.87f, 0.84f}, Hsl(215, 0.4f, 0.45f), Hsl(45, 0.6f, 0.55f)};
// The colour with its hue turned by deg degrees about the grey axis, its
// lightness kept.
Rgb TurnHue(Rgb c, float deg) {
    const float a = deg * kPi / 180, cs = std::cos(a), sn = std::sin(a), k = (1 - cs) / 3, r = std::sqrt(1 / 3.f) * sn;
    auto ch = [&](float x, float y, float z) { return Clampf(x * (cs + k) + y * (k - r) + z * (k + r), 0, 1); };
    return {ch(c.r, c.g, c.b), ch(c.g, c.b, c.r), ch(c.b, c.r, c.g)};
}
// The colour the round of hair colours gives a roster member: the round
// goes through the list so that every colour is worn by a few, each dozen
// of the roster starting it at another colour (so that those twelve apart
// do not share one).
int RoundHairIndex(int roster) {
    const int dozen = std::clamp((roster - 1) / 12, 0, 4);
    return (roster * 7 + dozen * 5) % int(std::size(kHairColours));
}
// The roster members drawn as busts.
constexpr int kRosterFigures = 56;
// Hair the story names: the party first knows roster 24 by his red hair.
struct NamedHair {
    int roster;
    Rgb hair;
};
const NamedHair kNamedHair[] = {{24, Hsl(356, 0.75f, 0.36f)}};
const Rgb* StoryHair(int roster) {
    for (const NamedHair& n : kNamedHair)
        if (n.roster == roster) return &n.hair;
    return nullptr;
}
}  // namespace
}  // namespace figures

namespace figures {
namespace {
// The look of a roster member wearing hair colour hairIndexGiven of the
// list (-1: the one the round gives the member).
CharacterLook LookWithHair(int roster, int hairIndexGiven) {
    CharacterLook k;
    const CharacterIdentity* id = GetCharacterIdentity(roster);
    const BaseParameterRow* b = GetBaseParameterRow(roster);
    const ResistanceRow* res = GetResistanceRow(roster);
    Rng rng(uint64_t(std::max(1, roster)) * 0x9E3779B1u + 17u);
    std::string title = id ? id->classTitle : "", picture = id ? id->pictureName : "";
    GearOfTitle(title, k);
    if (WearsMetal(roster)) {
        int before = 0;
        for (int r = 1; r < roster; ++r) before += WearsMetal(r);
        k.metal = kMetals[before % int(std::size(kMetals))];
        // and their helmets come in three shapes by roster number (plain,
        // plumed, horned), so that those who share a metal (six apart in
        // that order) need not share a shape.
        k.plume = roster % 3 == 1;
        k.hornedHelm = roster % 3 == 2;
    }
    // Sex and age: what the story says of the person (the people table).
    int age = 1;
    auto person = People().find(roster);
    if (person != People().end()) {
        k.female = person->second.sex == 'f';
        age = person->second.age;
    }
    if (b) {
        float bulk = (b->hp - 90) / 110.f * 0.45f + (b->def - 50) / 90.f * 0.3f + (b->atk - 40) / 140.f * 0.35f -
                     (b->eva - 10) / 60.f * 0.25f;
        k.bulk = Clampf(bulk, 0, 1);
        k.fierce = Clampf(0.5f + (b->atk - b->mnd) / 150.f, 0, 1);
        k.cheer = Clampf(0.5f + (b->spd - 90) / 90.f - (k.fierce - 0.5f) * 0.6f + float(rng.Range(-0.25, 0.25)), 0, 1);
    }
    k.age = age;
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
    // (the last dozen of the roster takes the women's styles one step on,
    // so that they are not drawn as the first dozen's women, alike in much
    // else)
    const int lateShift = roster > 48 ? 1 : 0;
    k.hairStyle = k.female ? kFemaleHair[(rng.Int(6) + lateShift) % 6] : kMaleHair[rng.Int(6)];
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
    // Hair colours: the round's or the one dealt (see DealtHairIndex).
    rng.Next();
    const int dozen = std::clamp((roster - 1) / 12, 0, 4);
    int hairIndex = hairIndexGiven >= 0 ? hairIndexGiven : RoundHairIndex(roster);
    if (hairIndex == 11 && k.age < 2) hairIndex = 3;  // white hair is for the old
    k.hair = kHairColours[hairIndex];
    // Each dozen also wears its colours in its own shade (lighter, darker,
    // turned warmer or cooler; the browns and the blond, the first four,
    // turned a little only, so that they stay natural).
    static const float kShadeHue[5] = {0, 20, -20, 40, 70}, kShadeLight[5] = {0, 0.1f, -0.08f, -0.14f, 0.14f};
    k.hair = Lighten(TurnHue(k.hair, kShadeHue[dozen] * (hairIndex < 4 ? 0.25f : 1.0f)), kShadeLight[dozen]);
    // The old go grey, keeping a tinge of their colour.
    if (k.age == 2) k.hair = Mix(k.hair, Rgb{0.86f, 0.86f, 0.88f}, 0.3f);
    if (const Rgb* named = StoryHair(roster)) k.hair = *named;
    k.eye = Hsl(float(rng.Range(0, 360)), 0.65f, 0.42f);
    const float clothLight = float(rng.Range(-0.12, 0.05));
    k.cloth = ElementColour(k.element, clothLight);
    if (k.element == 7) k.cloth = Hsl(float(rng.Range(0, 360)), 0.35f, 0.35f);
    k.trim = rng.Unit() < 0.55 ? kGold : Lighten(ElementColour(k.element), 0.45f);
    k.accent = Hsl(kElementTones[k.element].hue + 180, 0.5f, 0.55f);
    // Clothes of one element vary a little in hue (seven steps over the
    // roster), so that two members who share it are still told apart where
    // the chest lies in shadow.
    const float clothHue = float((roster * 3) % 7 - 3) * 10;
    if (k.element != 7) k.cloth = ElementColour(k.element, clothLight, clothHue);
    return k;
}

}  // namespace
}  // namespace figures

void TakeLook(CharacterLook& k, int look) {
    using namespace figures;
    if (look == 2) {  // possessed by the sword: hair gone white, eyes red, clothes of dried blood
        k.hair = Rgb{0.9f, 0.9f, 0.93f};
        k.eye = Hsl(355, 0.95f, 0.5f);
        k.cloth = Hsl(350, 0.55f, 0.22f);
        k.trim = Hsl(0, 0.0f, 0.08f);
        k.headgear = HG_CIRCLET;
        k.fierce = 0.9f, k.cheer = 0.1f;
    } else if (look == 3) {  // the adversary's second form: black-violet hair, a veil, gold on deep violet
        k.hair = Hsl(275, 0.45f, 0.16f);
        k.eye = Hsl(48, 0.95f, 0.55f);
        k.cloth = Hsl(275, 0.5f, 0.3f);
        k.trim = kGold;
        k.headgear = HG_ORNAMENT;
        k.outfit = OUT_ROBE;
        k.hairStyle = 2;
        k.fierce = 0.8f, k.cheer = 0.2f;
    }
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

// Two tails of hair, one at each side: each runs from behind the side hair
// (v from hy - 0.06) past the jaw, where its tie holds it, and out over the
// shoulder to a point at the chest. Its middle line and half width are in
// units of the head's half width; from the root to the neck (t < 0.5) its
// outer edge stays inside the head's width. It is drawn in the hair's own
// colour, lit along its outer side and darker toward its inner edge and tip
// as the hair on the head is.
void DrawTwinTails(const Bust& b, const CharacterLook& k, float hx, float hy, float headW, int detail) {
    Canvas& c = b.c;
    const float v0 = hy - 0.06f, v1 = hy + 0.5f;
    auto middle = [](float t) { return 0.8f + 0.45f * Smooth(0.5f, 0.8f, t) - 0.1f * Smooth(0.8f, 1.0f, t); };
    auto half = [](float t) { return (0.2f + 0.06f * std::sin(kPi * t)) * (1 - Smooth(0.6f, 1.0f, t)) + 0.01f; };
    const Rgb hairDark = Lighten(k.hair, -0.3f), hairLight = Lighten(k.hair, 0.3f);
    for (int side = -1; side <= 1; side += 2) {
        constexpr int kSteps = 40;
        std::vector<float> outer, inner;
        for (int i = 0; i <= kSteps; ++i) {
            const float t = float(i) / kSteps, v = v0 + (v1 - v0) * t;
            outer.insert(outer.end(), {b.X(hx + side * headW * (middle(t) + half(t))), b.Y(v)});
            inner.insert(inner.begin(), {b.X(hx + side * headW * (middle(t) - half(t))), b.Y(v)});
        }
        outer.insert(outer.end(), inner.begin(), inner.end());
        Canvas tail(c.W(), c.H());
        tail.FillPolygon(outer, k.hair, 1);
        for (int y = 0; y < c.H(); ++y)
            for (int x = 0; x < c.W(); ++x) {
                float* q = tail.At(x, y);
                if (q[3] <= 0) continue;
                const float u = ((x + 0.5f - b.ox) / b.s - hx) * side / headW, v = (y + 0.5f - b.oy) / b.s;
                const float t = Clamp01((v - v0) / (v1 - v0));
                const float across = (u - middle(t)) / half(t);  // -1 inner edge .. 1 outer edge
                Rgb hc = Mix(k.hair, hairLight, 0.3f * std::exp(-std::pow((across - 0.25f) / 0.4f, 2.0f)));
                if (detail >= 1) hc = Mix(hc, hairLight, Clampf(0.1f * std::sin(across * 9 + t * 4), 0, 1));
                hc = Mix(hc, hairDark, Clampf(0.45f * Smooth(0.2f, 1.0f, -across) + 0.2f * Smooth(0.7f, 1.0f, t), 0, 1));
                q[0] = hc.r, q[1] = hc.g, q[2] = hc.b;
            }
        c.Over(tail);
        // The tie where the tail leaves the side hair.
        const float tieT = 0.38f, tieV = v0 + (v1 - v0) * tieT;
        c.Ellipse(b.X(hx + side * headW * middle(tieT)), b.Y(tieV), b.P(headW * (half(tieT) + 0.04f)), b.P(0.018f), k.trim,
                  1);
    }
}

}  // namespace

void DrawBust(Canvas& c, const CharacterLook& look, float ox, float oy, float s, int detail, bool shadow) {
    Bust b{c, ox, oy, s};
    CharacterLook k = look;
    Rgb eyeGlow = Rgb{1.0f, 0.35f, 0.9f};
    if (shadow) {  // a dark violet copy of the character, eyes burning
        Rgb v{0.20f, 0.10f, 0.30f};
        // The person's own colours still show through the violet, so that
        // the shadows of two people differ as the people do.
        auto dark = [&](Rgb x) { return Lighten(Mix(x, v, 0.5f), -0.12f); };
        k.skin = Mix(dark(k.skin), Rgb{0.32f, 0.22f, 0.42f}, 0.4f);
        k.hair = Lighten(Mix(k.hair, v, 0.3f), -0.05f);  // the hair tells the person most
        k.cloth = dark(k.cloth);
        k.trim = dark(k.trim);
        k.accent = dark(k.accent);
        k.metal = dark(k.metal);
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
        else {  // ponytail or tied hair hanging behind one side, inside the head's width
            c.Ellipse(b.X(hx + headW * 0.78f), b.Y(hy + 0.10f), b.P(0.05f), b.P(0.16f), hairDark, 1);
            c.Ellipse(b.X(hx + headW * 0.85f), b.Y(hy - 0.08f), b.P(0.03f), b.P(0.03f), k.trim, 1);
        }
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
    Rgb clothCol = k.outfit == OUT_ARMOUR ? Mix(k.metal, k.cloth, 0.25f) : k.cloth;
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
        Rgb half = Lighten(k.trim, -0.1f);  // motley: the trim's colour against the dark half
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
    // ---- twin tails: tied low at the sides of the head, they come out of
    // the side hair below the jaw and hang over the shoulders, inside the
    // head's width down to the neck (where a neighbour's face stands beside
    // the figure in a scene) and inside the shoulders below it.
    if (!hooded && hs == 1) DrawTwinTails(b, k, hx, hy, headW, detail);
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
        if (k.tears && !shadow)  // tears running from the eyes' outer corners
            c.Line(cx + side * er * 0.5f, cy + er * 0.7f, cx + side * er * 1.0f, b.Y(ey + 0.12f), std::max(1.5f, er * 0.5f),
                   Hsl(200, 0.85f, 0.8f), 0.95f);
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
            // (spikes on the crown and the upper sides only: beside the brows and eyes they
            // would stand out past the head's width, over a neighbour's face in a scene)
            float spike = hs == 7 && ca < -0.15f ? 0.035f * std::max(0.0f, std::sin(t * 2 * kPi * 7)) : 0;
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
        Rgb metal = k.metal;
        c.FillPolygon(Curve(b, 40, [&](float t, float& u, float& v) {
                          float a = (t - 0.5f) * kPi;  // upper half only
                          u = hx + headW * 1.18f * std::sin(a);
                          v = hy - 0.03f - headH * 1.08f * std::cos(a);
                      }),
                      metal, 1);
        c.Line(b.X(hx - headW * 1.15f), b.Y(hy - 0.035f), b.X(hx + headW * 1.15f), b.Y(hy - 0.035f), b.P(0.02f),
               Lighten(metal, -0.3f), 1);
        c.Line(b.X(hx), b.Y(top - 0.02f), b.X(hx), b.Y(hy - 0.04f), b.P(0.015f), k.trim, 1);
        if (k.plume)  // a crest sweeping back over the helmet
            c.FillPolygon({b.X(hx - 0.02f), b.Y(top - 0.01f), b.X(hx + 0.16f), b.Y(top - 0.07f), b.X(hx + 0.2f), b.Y(top + 0.06f),
                           b.X(hx + 0.03f), b.Y(top + 0.03f)},
                          Mix(k.trim, Hsl(355, 0.7f, 0.45f), 0.6f), 1);
        if (k.hornedHelm)  // horns curving up from the helmet's sides
            for (int side = -1; side <= 1; side += 2)
                c.FillPolygon({b.X(hx + side * headW * 0.9f), b.Y(hy - 0.1f), b.X(hx + side * headW * 1.05f), b.Y(hy - 0.03f),
                               b.X(hx + side * headW * 1.75f), b.Y(top - 0.08f)},
                              Rgb{0.93f, 0.9f, 0.8f}, 1);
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
        // its knot's ends fly up and back, above the faces' height
        c.FillPolygon({b.X(hx + headW * 1.0f), b.Y(hy - 0.13f), b.X(hx + headW * 1.65f), b.Y(hy - 0.2f),
                       b.X(hx + headW * 1.45f), b.Y(hy - 0.1f)},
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
        c.Line(b.X(hx + headW * 1.0f), b.Y(top + 0.075f), b.X(hx + headW * 1.55f), b.Y(top + 0.02f), b.P(0.014f),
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
// A portrait of the look at the row's size and placing.
void DrawPortrait(const AssetRow& r, const CharacterLook& look, Canvas& c, int detail) {
    const bool shadow = r.Param("shadow") == "1";
    int w = c.W(), h = c.H();
    if (detail == 0) {
        // Tiny row portrait: the face band, eyes near the middle line.
        float s = h * 2.6f;
        const float ox = (w - s) / 2, oy = h * 0.5f - 0.39f * s;
        figures::DrawBust(c, look, ox, oy, s, 0, shadow);
        ShadeForText(c, ox, oy, s);
        // The row it stands on has a border of kTinyInset pixels at the top
        // and the bottom: the face band ends inside it.
        ClearRows(c, 0, kTinyInset);
        ClearRows(c, h - kTinyInset, h);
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
    // The figure stands on its anchor line: the canvas's lower edge (the
    // small portrait's chest) or the bust's foot; lift=N raises that line (a
    // page that writes across the face's height).
    const float foot = crop ? kSmallCropBottom : 1.0f;
    float anchor = float(h) - float(r.Num("lift", 0));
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
    float ox = fx + (fw - s) / 2, oy = anchor - s * foot;
    // A small portrait stands on the lower line of a card whose top lies two
    // rows below the picture's upper edge: the figure sinks a row, and the
    // rows above the card stay clear.
    if (crop) oy += kSmallSink;
    figures::DrawBust(c, look, ox, oy, s, detail, shadow);
    ShadeForText(c, ox, oy, s);
    if (crop) ClearRows(c, 0, std::max(kSmallClear, int(top) + int(kSmallSink)));
}
}  // namespace

void PortraitRecipe(const AssetRow& r, Canvas& c, int detail) {
    CharacterLook look = LookOf(int(r.Num("roster", 1)));
    TakeLook(look, int(r.Num("look", 1)));
    if (r.Param("tears") == "1") look.tears = true, look.cheer = 0, look.fierce = 0.2f;  // the same face in tears
    DrawPortrait(r, look, c, detail);
}

namespace {
// How far apart two pictures of one size look where they are drawn: each
// laid over the rows' plate and averaged into cells of 4 pixels, the mean
// distance of their colours (CIE L*a*b*, a plain step about 2.3) over the
// cells either covers.
float CellsApart(const Canvas& a, const Canvas& b) {
    constexpr int kCell = 4;
    const Rgb plate{0.11f, 0.125f, 0.25f};
    auto lab = [](Rgb c, float* out) {
        auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        const float r = lin(c.r), g = lin(c.g), bl = lin(c.b);
        const float x = (0.4124f * r + 0.3576f * g + 0.1805f * bl) / 0.9505f, y = 0.2126f * r + 0.7152f * g + 0.0722f * bl,
                    z = (0.0193f * r + 0.1192f * g + 0.9505f * bl) / 1.089f;
        auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
        out[0] = 116 * f(y) - 16, out[1] = 500 * (f(x) - f(y)), out[2] = 200 * (f(y) - f(z));
    };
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
            float la[3], lb[3];
            lab(ca * (1.0f / n), la), lab(cb * (1.0f / n), lb);
            sum += std::sqrt((la[0] - lb[0]) * (la[0] - lb[0]) + (la[1] - lb[1]) * (la[1] - lb[1]) + (la[2] - lb[2]) * (la[2] - lb[2]));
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
// hair).
constexpr float kTinyApart = 10.5f, kSmallApart = 14.0f;
int DealtHairIndex(int roster) {
    static const std::vector<int> dealt = [] {
        std::vector<int> out(figures::kRosterFigures + 1, -1);
        std::vector<std::pair<Canvas, Canvas>> earlier;  // tiny, small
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
                std::pair<Canvas, Canvas> faces = facesOf(figures::LookWithHair(r, index));
                float nearest = 1e9f;  // in steps of the bounds
                for (const auto& o : earlier)
                    nearest = std::min({nearest, CellsApart(faces.first, o.first) / kTinyApart,
                                        CellsApart(faces.second, o.second) / kSmallApart});
                if (step == 0) roundApart = nearest;
                if (nearest > best) best = nearest, out[size_t(r)] = index, chosen = std::move(faces);
                if (nearest >= 1) break;
            }
            if (best < 1 && best < roundApart * 1.1f) {  // no colour does much better than the round's
                out[size_t(r)] = first, best = roundApart;
                chosen = facesOf(figures::LookWithHair(r, first));
            }
            earlier.push_back(std::move(chosen));
        }
        return out;
    }();
    return roster >= 1 && roster <= figures::kRosterFigures ? dealt[size_t(roster)] : -1;
}
}  // namespace

CharacterLook LookOf(int roster) { return figures::LookWithHair(roster, DealtHairIndex(roster)); }

}  // namespace contentgen

// The roster characters' busts: what the looks (figure_looks.cpp), the
// bust (figure_bust.cpp), its clothes and headgear (figure_dress.cpp) and
// the portraits (figures.cpp) share.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "figures.h"

namespace contentgen {
namespace figures {

constexpr float kPi = 3.14159265f;
const Rgb kGold{0xe8 / 255.f, 0xc7 / 255.f, 0x7a / 255.f};
const Rgb kInk{0.06f, 0.05f, 0.10f};

inline float Clampf(float v, float a, float b) { return v < a ? a : (v > b ? b : v); }

// Hue of each element (fire, cold, wind, nature, mystic, spirit, dark,
// physical, void) with its saturation and lightness.
struct ElementTone {
    float hue, sat, light;
};
const ElementTone kElementTones[9] = {
    {8, 0.75f, 0.45f},   {200, 0.65f, 0.55f}, {150, 0.55f, 0.45f}, {95, 0.55f, 0.38f}, {275, 0.55f, 0.45f},
    {46, 0.75f, 0.55f},  {285, 0.35f, 0.22f}, {30, 0.12f, 0.50f},  {220, 0.10f, 0.30f},
};
inline Rgb ElementColour(int e, float dl = 0, float dh = 0) {
    const ElementTone& t = kElementTones[std::clamp(e, 0, 8)];
    return Hsl(t.hue + dh, t.sat, Clampf(t.light + dl, 0.05f, 0.92f));
}

enum Headgear { HG_NONE, HG_WITCH_HAT, HG_ORNAMENT, HG_CIRCLET, HG_VEIL, HG_HOOD, HG_HELM, HG_GOGGLES, HG_MASK,
                HG_JESTER, HG_BANDANA, HG_BRIM_HAT, HG_HEADBAND, HG_FLOWER, HG_RIBBON, HG_HOOD_DOWN };
enum Outfit { OUT_TUNIC, OUT_ROBE, OUT_SHRINE, OUT_CLOAK, OUT_ARMOUR, OUT_WORK, OUT_JESTER, OUT_LEATHER, OUT_COAT,
              OUT_BARE, OUT_DANCER };

// Hair colours: natural ones first, then the brighter ones of the setting.
const Rgb kHairColours[] = {
    Hsl(25, 0.25f, 0.12f), Hsl(25, 0.45f, 0.25f), Hsl(18, 0.55f, 0.36f), Hsl(42, 0.70f, 0.62f),
    Hsl(8, 0.65f, 0.42f),  Hsl(210, 0.10f, 0.72f), Hsl(215, 0.55f, 0.45f), Hsl(150, 0.40f, 0.38f),
    Hsl(330, 0.45f, 0.65f), Hsl(270, 0.35f, 0.40f), Hsl(35, 0.35f, 0.48f), Hsl(0, 0.0f, 0.90f),
    Hsl(180, 0.45f, 0.36f), Hsl(25, 0.75f, 0.50f), Hsl(265, 0.40f, 0.70f), Hsl(340, 0.50f, 0.30f),
};
constexpr int kHairColourCount = int(std::size(kHairColours));
// The silver and the white of the list, which not every age wears.
constexpr int kSilverHair = 5, kWhiteHair = 11;
// Each colour but the greys is also worn a tone darker: hair colour i +
// kHairColourCount of a member is colour i in that tone.
constexpr float kHairTones[] = {0, -0.3f};
constexpr int kHairChoices = kHairColourCount * int(std::size(kHairTones));
// Whether a member of the age (0 young, 1 adult, 2 old) wears a hair
// choice: white is for the old, silver for the grown (on the young it reads
// as white), and a grey darkened is the grey of age.
inline bool HairChoiceWorn(int choice, int age) {
    const int colour = choice % kHairColourCount;
    const Rgb& c = kHairColours[colour];
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    const bool grey = hi - lo <= 0.15f * (1 - std::fabs(hi + lo - 1));
    return (colour != kWhiteHair || age == 2) && (colour != kSilverHair || age > 0) &&
           (choice < kHairColourCount || !grey);
}

// The roster members drawn as busts.
constexpr int kRosterFigures = 56;

// figure_looks.cpp
// The people table's rows by roster number: filled once before the
// generator's threads start; read-only afterwards.
std::map<int, PersonRow>& People();
// The colour the round of hair colours gives a roster member (see
// figure_looks.cpp), the hair the story names for one (null for most), and
// the look of a member wearing hair colour hairIndexGiven of the list (-1:
// the one the round gives the member).
int RoundHairIndex(int roster);
const Rgb* StoryHair(int roster);
CharacterLook LookWithHair(int roster, int hairIndexGiven);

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

// Where the head lies in figure units: its middle (hx, hy), half width and
// height, and the eyes' middles ex either side of hx at ey, of radius er
// (in pixels).
// A hat's crown stands on kCrownFoot below the head's top and rises
// kBrimCrownRise (a brimmed hat) or kWitchConeRise (a witch's cone) above it.
constexpr float kCrownFoot = 0.04f, kBrimCrownRise = 0.12f, kWitchConeRise = 0.29f;

// The headgear keeps below the ceiling (a v; see CrownRise).
struct Head {
    float hx, hy, headW, headH, ex, ey, er;
    float ceiling = -1e9f;
    // How far right of hx the hair and headgear reach at most (see DrawBust);
    // Edged() tells whether that bounds them.
    float edge = 1e9f;
    bool Edged() const { return edge < 1e8f; }
    bool besideOthers = false;  // a large portrait, which the scenes stand side by side (see KeepToFace)
};

// figure_bust.cpp
// A story scene stands its speakers' large portraits side by side, 142 or
// 160 pixels apart, each over the next: there a bust's side lies over its
// neighbour's nearer eye from some 0.11 of the bust's side above its own
// eyes' line to 0.085 below it (the eyes of a heavier figure, drawn larger
// on the same canvas, lie higher). Over those rows the hair, hood and
// headgear keep inside the face with its ears (SideReach, from the head's
// middle); KeepToFace pulls a point of an outline in to it there, letting
// it out smoothly above and below (hair falls straight beside the face and
// spreads again at the jaw). Only the large portraits stand side by side:
// the smaller busts (and the enemies drawn as a person's shadow) keep their
// outlines.
constexpr float kNeighbourAbove = 0.11f, kNeighbourBelow = 0.085f;
float SideReach(const Head& h);
void KeepToFace(const Head& h, float& u, float v);
// The head's place and size for a look, the eyes' radius for a bust of side
// s, and an eye's half height (above its middle) for a radius.
Head HeadOf(const CharacterLook& k, float s);
float EyeHalfHeight(const CharacterLook& k, float r);
// An eye's half width (its box's) against its radius.
constexpr float kEyeHalfWidth = 1.35f;
// The mouth: its middle's height, half width and how far its ends rise
// above its middle (a frown's below), in figure units.
struct Mouth {
    float y, halfWidth, curve;
};
Mouth MouthOf(const CharacterLook& k, const Head& h);
void FaceCurve(const CharacterLook& k, float t, float cx, float cy, float rx, float ry, float& u, float& v);

// figure_dress.cpp: the body in its clothes (drawn under the neck and head),
// and the headgear and glasses (over the hair).
void DrawClothes(const Bust& b, const CharacterLook& k, float hx, float sw, float shoulderY, int detail, bool shadow);
void DrawHeadgear(const Bust& b, const CharacterLook& k, const Head& h, int detail, bool shadow, Rgb eyeGlow);

}  // namespace figures
}  // namespace contentgen

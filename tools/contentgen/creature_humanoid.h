// The humanoid kit: a body composed from what a name's words say of it,
// so that two people of different names stand as different bodies. Each
// word of the kit's table fixes one trait (the first word that fixes a
// trait wins): the build, the covering, the head, the arms it counts, its
// wings and tail, its stance, what it holds and what rises behind it.
// creature_humanoid_words.cpp holds the words and picks the traits,
// creature_humanoid.cpp draws the body and creature_humanoid_parts.cpp
// the heads, the held things and what stands behind.
#pragma once

#include <string>

#include "creatures.h"

namespace contentgen {
namespace creatures {

enum HumanoidBuild { BUILD_PLAIN, BUILD_GIANT, BUILD_SLENDER, BUILD_HUNCHED, BUILD_CHILD, BUILD_COUNT };
// Bare skin (a loincloth), a robe to the feet, plate, lacquered lamellar
// armour, rags, a fur mantle, chains about bare skin, bare bones, a long
// coat with a high collar, a jointed doll's limbs.
enum HumanoidCover { COVER_SKIN, COVER_ROBE, COVER_PLATE, COVER_LACQUER, COVER_RAGS, COVER_FUR, COVER_CHAINS, COVER_BONES,
                     COVER_COAT, COVER_DOLL, COVER_COUNT };
// An oni's horned face, a bare face (a beard for a sage), a closed helm, a
// horned helm, a crested war helm, a pointed hood, an oni mask, a skull, a
// crowned face, none, two horned faces, a tengu's long-nosed face under its
// little cap, a vampire's pale face, a pointed wide-brimmed hat.
enum HumanoidHead { HEAD_HORNED, HEAD_BARE, HEAD_HELM, HEAD_HORNED_HELM, HEAD_CREST_HELM, HEAD_HOOD, HEAD_MASK, HEAD_SKULL,
                    HEAD_CROWN, HEAD_NONE, HEAD_TWO, HEAD_TENGU, HEAD_VAMPIRE, HEAD_HAT, HEAD_COUNT };
// Standing, striding, on one knee, floating (no feet on the ground),
// seated (cross-legged for one of many arms), reared back with both arms
// raised.
enum HumanoidStance { STANCE_STAND, STANCE_STRIDE, STANCE_KNEEL, STANCE_FLOAT, STANCE_SEATED, STANCE_REAR, STANCE_COUNT };
// (HOLD_CHAINED: the arms spread wide, chained to the ground.)
enum HumanoidHeld { HOLD_NONE, HOLD_CLUB, HOLD_SWORD, HOLD_TWO_SWORDS, HOLD_SPEAR, HOLD_STAFF, HOLD_SHIELD, HOLD_SCALES,
                    HOLD_AXE, HOLD_FISTS, HOLD_LUTE, HOLD_BOOK, HOLD_FAN, HOLD_STRINGS, HOLD_ORBS, HOLD_MIRROR, HOLD_LANTERN,
                    HOLD_FLAME, HOLD_BELL, HOLD_CHAINED, HOLD_COUNT };
// What rises behind it: a cape, an aureole of flames, a ring of drums, a
// wind bag arched over its head, a ring of light, a throne, a full moon
// over its shoulder; or the pool it stands in to the shins (before it).
enum HumanoidBack { BACK_NONE, BACK_CAPE, BACK_FLAMES, BACK_DRUMS, BACK_WIND_BAG, BACK_HALO, BACK_THRONE, BACK_POOL, BACK_MOON,
                    BACK_COUNT };

struct Humanoid {
    int build = BUILD_PLAIN;
    int cover = COVER_SKIN;
    int head = HEAD_HORNED;
    int arms = 2;     // 2, 4, 6 or 1000 (a fan of arms behind it)
    int wings = 0;    // 0 none, 1 a bat's, 2 feathered
    bool tail = false;
    int stance = STANCE_STAND;
    int held = HOLD_CLUB;
    int back = BACK_NONE;
    bool operator==(const Humanoid&) const = default;
};

// Whether a seated body sits cross-legged on the ground (one of many arms
// on a lotus, one reading, playing or at prayer in a robe) rather than on a seat.
inline bool CrossLegged(const Humanoid& h) {
    return h.stance == STANCE_SEATED &&
           (h.arms >= 6 || h.held == HOLD_BOOK || h.held == HOLD_LUTE || (h.held == HOLD_NONE && h.cover == COVER_ROBE));
}

// Whether the body is a shrine maiden's: a bare face, a robe, a paper wand.
inline bool ShrineMaiden(const Humanoid& h) { return h.head == HEAD_BARE && h.held == HOLD_BELL && h.cover == COVER_ROBE; }

// Whether the body is a blade dancer's: slender, in a dancer's dress, reared
// back on her toes, a blade in each hand.
inline bool BladeDancer(const Humanoid& h) {
    return h.build == BUILD_SLENDER && h.cover == COVER_ROBE && h.stance == STANCE_REAR && h.held == HOLD_TWO_SWORDS;
}

// The body a name's words give (creature_humanoid_words.cpp); the names the
// kit draws are routed to it by the people's words (PersonOfName, HUMANOID).
Humanoid HumanoidOfName(const std::string& name);

// Draws the body into k's layer standing on k.base, setting its head's
// centre and radius for the ornaments.
void DrawHumanoid(Ctx& k, const Humanoid& h, float& hx, float& hy, float& hr);

// creature_humanoid_parts.cpp: the head at (x, y) of radius r; what the
// hands hold (the right hand at (rx, ry), the left at (lx, ly), of a
// figure sw wide at the shoulders); what rises behind the shoulders at
// (x, y).
void HumanoidHead(Ctx& k, const Humanoid& h, float x, float y, float r, Rgb skin);
void HumanoidHeld(Ctx& k, const Humanoid& h, float rx, float ry, float lx, float ly, float sw);
void HumanoidBackdrop(Ctx& k, const Humanoid& h, float x, float y, float sw, float hr);

}  // namespace creatures
}  // namespace contentgen

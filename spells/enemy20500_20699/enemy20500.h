// The enemy skills 20500-20606: the kits of the deep shadows of roster
// characters 40-56, of the four corridor guardians 4150-4180, of the last
// bosses 9451, 9454 and 9490, and the phase actions and counters the battle
// queues by itself for those bosses and for the shadow of roster character
// 11. Every class is built from its row of numbers (spell_table.cpp); its
// animation and its effect at the hit live in the file of its group.
#pragma once

#include "spells/spell.h"
#include "spells/spell_kit.h"

class CUnit;

namespace enemy20500 {
using namespace spell_kit;

// The states without an enumerator that the skills write, by number.
constexpr int kStateGuardAtk = 18;     // damage from a positive ATK coefficient is not taken
constexpr int kStateGuardMag = 19;     // the same for MAG
constexpr int kStateDamageBoost = 22;  // the boost of the unit's next actions, in percent
constexpr int kStateInvulnerable = 49;
constexpr int kStateElementMark = 50;  // 50 + the element index: the element the unit is weak to
constexpr int kStateReading = 59;      // the reading of roster character 54's shadow
constexpr int kStateMarked = 73;       // the mark of guardian 4160
constexpr int kStateRepeat = 81;       // repeated actions left

// A unit's lasting modifier of all statistics lowered by `by`, never below
// -99 (nothing without a unit).
void CutLastingAll(CUnit* u, int by);

// The white-out of a phase change over a body's own timing, falling by
// `fall` a frame from frame 60.
int WhiteOutBody(CSpell& s, int f, const BodyTiming& t, const BodyAssets& a, int fall);

// The display name of guardian 4150 inside the paths of its pictures
// (img4/Enemy/99_11_<name>.png, and <name>2.png while it shields itself).
extern const char* const kHolyBeastName;
// The path of guardian 4150's picture: plain, or its shielded form.
void HolyBeastPicturePath(bool shielded, char* out, int size);

// The picture name of boss 9451 (img4/Enemy/28_<name>.png) and the colour
// words of its fire and cold forms, written before ".png".
extern const char* const kLastBossName;
extern const char* const kLastBossFireWord;
extern const char* const kLastBossColdWord;
// The path of boss 9451's picture: form 0 its first, 1 fire (red), 2 cold (blue).
void LastBossPicturePath(int form, char* out, int size);

// Assets several groups of the set give their bodies: the rising columns
// and rings, the glints of wind and of nature, the silencing veil, the stance.
extern const BodyAssets kRisingRings;
extern const BodyAssets kWindGlints;
extern const BodyAssets kNatureGlints;
extern const BodyAssets kSilenceVeil;
extern const BodyAssets kStance;  // the rising stance of the lasting raises

// Closes a frame playing every sound slot of the body on frame 1, in slot order.
int CloseFramePlayingAll(CSpell& s, int f);

// A white-out over the screen: up by 5 a frame over frames 0-59, and down
// again from frame 60 by `fall` a frame until it is gone.
void WhiteOut(int f, int fall);

// The roster numbers whose abyss shadows guardian 4180 summons into slot
// 12, 14, 15 and 16 (by index 0-3).
struct SummonSet {
    int slot;
    int count;
    int numbers[16];
};
extern const SummonSet kSummonSets[4];
}  // namespace enemy20500

// Builds a skill of the set into a freshly constructed spell.
void BuildEnemy20500Spell(CSpell& spell, int id, int level, CBattle* battle);

#define E20500_CLASS(ID) SPELL_KIT_CLASS(ID, BuildEnemy20500Spell)
// clang-format off
// the shadows of roster characters 40-46
E20500_CLASS(20500) E20500_CLASS(20501) E20500_CLASS(20502) E20500_CLASS(20503) E20500_CLASS(20504)
E20500_CLASS(20505) E20500_CLASS(20506) E20500_CLASS(20507) E20500_CLASS(20508) E20500_CLASS(20509)
E20500_CLASS(20510) E20500_CLASS(20512) E20500_CLASS(20513) E20500_CLASS(20514) E20500_CLASS(20515)
E20500_CLASS(20516) E20500_CLASS(20517) E20500_CLASS(20518) E20500_CLASS(20519) E20500_CLASS(20520)
E20500_CLASS(20521) E20500_CLASS(20522) E20500_CLASS(20602) E20500_CLASS(20603)
// the shadows of roster characters 47-56
E20500_CLASS(20523) E20500_CLASS(20524) E20500_CLASS(20525) E20500_CLASS(20526) E20500_CLASS(20527)
E20500_CLASS(20528) E20500_CLASS(20529) E20500_CLASS(20530) E20500_CLASS(20531) E20500_CLASS(20532)
E20500_CLASS(20533) E20500_CLASS(20534) E20500_CLASS(20535) E20500_CLASS(20536) E20500_CLASS(20537)
E20500_CLASS(20538) E20500_CLASS(20539) E20500_CLASS(20540) E20500_CLASS(20541) E20500_CLASS(20542)
E20500_CLASS(20543) E20500_CLASS(20544) E20500_CLASS(20545) E20500_CLASS(20546) E20500_CLASS(20547)
E20500_CLASS(20548) E20500_CLASS(20549) E20500_CLASS(20604)
// the corridor guardians
E20500_CLASS(20550) E20500_CLASS(20551) E20500_CLASS(20552) E20500_CLASS(20553) E20500_CLASS(20554)
E20500_CLASS(20555) E20500_CLASS(20556) E20500_CLASS(20557) E20500_CLASS(20558) E20500_CLASS(20559)
E20500_CLASS(20560) E20500_CLASS(20561) E20500_CLASS(20562) E20500_CLASS(20563) E20500_CLASS(20564)
E20500_CLASS(20565) E20500_CLASS(20566) E20500_CLASS(20567) E20500_CLASS(20568) E20500_CLASS(20569)
E20500_CLASS(20570) E20500_CLASS(20571) E20500_CLASS(20572) E20500_CLASS(20573) E20500_CLASS(20574)
E20500_CLASS(20575) E20500_CLASS(20576) E20500_CLASS(20577) E20500_CLASS(20578) E20500_CLASS(20579)
E20500_CLASS(20580) E20500_CLASS(20581)
// the last bosses and the counters
E20500_CLASS(20582) E20500_CLASS(20583) E20500_CLASS(20584) E20500_CLASS(20585) E20500_CLASS(20586)
E20500_CLASS(20587) E20500_CLASS(20588) E20500_CLASS(20589) E20500_CLASS(20590) E20500_CLASS(20591)
E20500_CLASS(20592) E20500_CLASS(20593) E20500_CLASS(20594) E20500_CLASS(20595) E20500_CLASS(20596)
E20500_CLASS(20597) E20500_CLASS(20599) E20500_CLASS(20600) E20500_CLASS(20601) E20500_CLASS(20605)
E20500_CLASS(20606)
// clang-format on
#undef E20500_CLASS

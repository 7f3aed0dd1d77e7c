// The battle action object: every action, from the plain attack to a boss's
// special move, is a class derived from CSpell that fills these fields in its
// constructor and draws itself frame by frame in Animate.
//
// Classes derived from CSpell add no data members: the battle deletes the
// current action through its CSpell pointer, and the base destructor (which
// releases the action's pictures and sounds and its work area) is the only
// clean-up that runs.
#pragma once

#include <cstdint>

class CSystem;
class CBattle;
class CUnit;
namespace spell_kit {
struct BodyAssets;
}

constexpr int SPELL_STATUS_COUNT = 200;
constexpr int SPELL_SCRATCH_COUNT = 100000;
constexpr int SPELL_HANDLE_COUNT = 128;
constexpr int SPELL_NAME_SIZE = 128;

// Result of CSpell::Animate.
enum AnimResult : int {
    ANIM_RUNNING = 0,
    ANIM_HIT = 1,
    ANIM_DONE = 2,
};

// One status entry of an action, indexed by StateId.
struct StatusSlot {
    int32_t amount;
    int32_t aux;
    int32_t chance;
};

// The animation work area of an action: 100000 words, all zero when the
// action is built. The words are allocated (already zeroed) on first use, so
// the command menu, which builds many actions in one frame only to read their
// costs, never pays for a work area it does not animate. Indexes outside the
// area read and write one spare word instead of foreign memory.
class SpellScratch {
public:
    SpellScratch() = default;
    ~SpellScratch();
    SpellScratch(const SpellScratch&) = delete;
    SpellScratch& operator=(const SpellScratch&) = delete;

    int32_t& operator[](long index) {
        if (index < 0 || index >= SPELL_SCRATCH_COUNT) return spare_;
        if (words_ == nullptr) Allocate();
        return words_[index];
    }
    // The whole area as one array of SPELL_SCRATCH_COUNT words (allocated if
    // it was not yet), for bodies that walk their records with a pointer.
    int32_t* Words() {
        if (words_ == nullptr) Allocate();
        return words_;
    }
    bool IsAllocated() const { return words_ != nullptr; }
    static constexpr int Size() { return SPELL_SCRATCH_COUNT; }

private:
    void Allocate();
    int32_t* words_ = nullptr;
    int32_t spare_ = 0;
};

class CSpell {
public:
    CSystem* system;
    CBattle* battle;
    char name[SPELL_NAME_SIZE];
    int32_t id;
    int32_t level;
    int32_t cost;
    int32_t targetKind;
    int32_t elementFlags[9];
    int32_t damageCoefficients[4];  // percent of ATK, MAG, DEF, MND
    int32_t defenceShares[2];       // percent of the target's DEF, MND
    int32_t powerPercent;
    int32_t hitBonus;
    int32_t spreadMax;
    int32_t spreadMin;
    int32_t gaugeAfterAction;
    StatusSlot statusSlots[SPELL_STATUS_COUNT];
    SpellScratch animScratch;
    int32_t imageHandles[SPELL_HANDLE_COUNT];
    int32_t soundHandles[SPELL_HANDLE_COUNT];
    int32_t animLength;
    int32_t hitFrame;

    CSpell();
    // Not virtual: no spell class adds data. Releases the action's pictures
    // and sounds, so an action cut short (an escape, a reset of the battle)
    // leaves nothing loaded behind.
    ~CSpell();
    CSpell(const CSpell&) = delete;
    CSpell& operator=(const CSpell&) = delete;

    // Draws frame `frame` of the action and reports how far it has got
    // (an AnimResult).
    virtual int Animate(int frame);
    // Runs once when the action lands, before the HP changes are applied.
    virtual void OnHit();

    // Deletes every non-zero picture and sound handle and clears it; a
    // second call finds only zeros and does nothing.
    void ReleaseAssets();

    // Screen position of the battle's target slot, and of any battle slot.
    int TargetX();
    int TargetY();
    static int UnitX(int slot);
    static int UnitY(int slot);

    // The changes the caster's passive skills, equipment and moods make to a
    // newly built action.
    void ApplyCasterPassives();

    // The black full-screen box that opens every animation body: its alpha
    // climbs to `peak` over frames 0-9, holds, and falls back over the last
    // ten frames of `length` (the action's animLength when omitted).
    void DarkenScreen(int frame, int peak, int length = -1);

    // The caster: the unit in the battle's actor slot, or nullptr.
    CUnit* Caster();

    // ---- animation bodies shared by several classes
    // The strike of the attack family: a shrinking glow (picture 1), then a
    // burst (picture 0) with 30 sparks (picture 2), a flash and a shake.
    int Anim_10000(int frame, const char* picture0, const char* picture1, const char* picture2,
                   const char* sound);
    // The follow-ups: the darkening alone.
    int Anim_10020(int frame);
    // Concentrate: a gathering glow at the target and two white flashes.
    int Anim_10060(int frame, const char* picture, const char* sound);

    // ---- bodies of the character spells that classes of several sets run,
    // each with its member's pictures and sounds (spells/chara500_549, spells/chara600_649)
    int Anim_00503(int frame, const spell_kit::BodyAssets& assets);  // circles and orbiters on the target's row
    int Anim_00505(int frame, const spell_kit::BodyAssets& assets);  // the falling meteors
    int Anim_00507(int frame, const spell_kit::BodyAssets& assets);  // the swelling core, rays and shards
    int Anim_00508(int frame, const spell_kit::BodyAssets& assets);  // rising columns and four rings
    int Anim_00535(int frame, const spell_kit::BodyAssets& assets);  // twin rings, emitters and flames
    int Anim_00536(int frame, const spell_kit::BodyAssets& assets);  // comets bursting and the blast
    int Anim_00598(int frame, const spell_kit::BodyAssets& assets);  // two drifts of glints
    int Anim_00627(int frame, const spell_kit::BodyAssets& assets);  // column, glow, sparks, shackles
    int Anim_00633(int frame, const spell_kit::BodyAssets& assets);  // rising sparkles
    int Anim_00611(int frame, const spell_kit::BodyAssets& assets);  // pieces gathering and bursting (spells/chara600_649)
    int Anim_00612(int frame, const spell_kit::BodyAssets& assets);  // spikes falling along the row (spells/chara600_649)
    int Anim_00613(int frame, const spell_kit::BodyAssets& assets);  // three burning wheels (spells/chara600_649)
    int Anim_00631(int frame, const spell_kit::BodyAssets& assets);  // the crushing blow's glow and stars (spells/chara600_649)
    int Anim_00645(int frame, const spell_kit::BodyAssets& assets);  // the spreading waves (spells/chara600_649)
    int Anim_00646(int frame);  // the ripples of petals, with their own pictures (spells/chara600_649)
    int Anim_00653(int frame, const spell_kit::BodyAssets& assets);  // the mist
    int Anim_00552(int frame, const spell_kit::BodyAssets& assets);  // the shrinking core, pillars and sparks (spells/chara550_599)
    int Anim_00556(int frame, const spell_kit::BodyAssets& assets);  // orbs, trails and widening streaks (spells/chara550_599)
    int Anim_00557(int frame, const spell_kit::BodyAssets& assets);  // rising streaks and four rings (spells/chara550_599)
    int Anim_00562(int frame, const spell_kit::BodyAssets& assets);  // rising rockets and their bursts (spells/chara550_599)
    int Anim_00570(int frame, const spell_kit::BodyAssets& assets);  // discs, swirl and rising motes (spells/chara550_599)
    int Anim_00572(int frame, const spell_kit::BodyAssets& assets);  // twin spirals of sparks (spells/chara550_599)
    int Anim_00582(int frame, const spell_kit::BodyAssets& assets);  // spiralling orbs, streaks and shards (spells/chara550_599)
    int Anim_00588(int frame, const spell_kit::BodyAssets& assets);  // pillars, flares and four rings (spells/chara550_599)
    int Anim_00590(int frame, const spell_kit::BodyAssets& assets);  // the diving streak (spells/chara550_599)

    // ---- bodies of the character spells 650-698 that classes of several sets
    // run, each with its member's pictures and sounds (spells/chara650_699)
    int Anim_00650(int frame, const spell_kit::BodyAssets& assets);  // the star gate
    int Anim_00651(int frame, const spell_kit::BodyAssets& assets);  // six comets and their trails
    int Anim_00652(int frame, const spell_kit::BodyAssets& assets);  // the dark blow and its shards
    int Anim_00657(int frame, const spell_kit::BodyAssets& assets);  // wind pillars and climbing glints
    int Anim_00660(int frame, const spell_kit::BodyAssets& assets);  // bolts from the sky and three glows
    int Anim_00662(int frame, const spell_kit::BodyAssets& assets);  // motes, bubbles and four rings
    int Anim_00667(int frame, const spell_kit::BodyAssets& assets);  // two sweeping clouds and falling sparks
    int Anim_00668(int frame, const spell_kit::BodyAssets& assets);  // a rising aura with rings
    int Anim_00673(int frame, const spell_kit::BodyAssets& assets);  // the seal, orbiting lights and pillars (red)
    int Anim_00674(int frame, const spell_kit::BodyAssets& assets);  // the same seal in blue
    int Anim_00675(int frame, const spell_kit::BodyAssets& assets);  // three spears striking in turn
    int Anim_00684(int frame, const spell_kit::BodyAssets& assets);  // a picture growing at the caster
    int Anim_00697(int frame, const spell_kit::BodyAssets& assets);  // the blade through a halo
    // (spells/chara700_899)
    int Anim_00705(int frame, const spell_kit::BodyAssets& assets);  // the swirl closing in above the target
    int Anim_00707(int frame, const spell_kit::BodyAssets& assets);  // the waves through the centre, and the swirl
    int Anim_00723(int frame, const spell_kit::BodyAssets& assets);  // the pillar over the target and its rising motes
    int Anim_00724(int frame, const spell_kit::BodyAssets& assets);  // ten orbiters spiralling out from the target
    int Anim_00730(int frame, const spell_kit::BodyAssets& assets);  // the dial turning ever slower under rising particles
    int Anim_00731(int frame, const spell_kit::BodyAssets& assets);  // rising bubbles and wide waves
    int Anim_00738(int frame, const spell_kit::BodyAssets& assets);  // the glows and rings at the allies' row, rising sparkles
    int Anim_00755(int frame, const spell_kit::BodyAssets& assets);  // the pillar of light with its ring, flakes and closing motes
    // the gathering, the still rings and the burst at the target; `slots`
    // names the image slots of its seven pictures (nullptr: slots 0-6)
    int Anim_00765(int frame, const spell_kit::BodyAssets& assets, const int* slots = nullptr);
    int Anim_00766(int frame, const spell_kit::BodyAssets& assets);  // the ice disc, its rising drift and a blue tint
    int Anim_00767(int frame, const spell_kit::BodyAssets& assets);  // the two flame discs, their drift and a red tint
    int Anim_00768(int frame, const spell_kit::BodyAssets& assets);  // the crystal disc low on the field, its drift and a violet tint

    // ---- bodies of the subclass skills that several classes run, each with
    // its member's pictures and sounds (spells/subclass)
    int Anim_01310(int frame, const spell_kit::BodyAssets& assets);  // the piercing thrust
    int Anim_01320(int frame, const spell_kit::BodyAssets& assets);  // the flashing cut across the screen
    int Anim_01330(int frame, const spell_kit::BodyAssets& assets);  // the beam sweeping the target row
    int Anim_01350(int frame, const spell_kit::BodyAssets& assets);  // the settling sigil, its light once
    int Anim_01351(int frame, const spell_kit::BodyAssets& assets);  // the settling sigil, its light twice
    int Anim_01360(int frame, const spell_kit::BodyAssets& assets);  // the curse across the target row
    int Anim_01371(int frame, const spell_kit::BodyAssets& assets);  // incense smoke, glow over veil
    int Anim_01372(int frame, const spell_kit::BodyAssets& assets);  // incense smoke, veil under glow
    int Anim_01373(int frame, const spell_kit::BodyAssets& assets);  // incense smoke, the thicker veil
    int Anim_01380(int frame, const spell_kit::BodyAssets& assets);  // the darkening alone
    int Anim_01480(int frame, const spell_kit::BodyAssets& assets);  // the falling assassin's blade
    int Anim_01486(int frame, const spell_kit::BodyAssets& assets);  // the storm of mana
    int Anim_01495(int frame, const spell_kit::BodyAssets& assets);  // the long slash onto the target
    int Anim_01497(int frame, const spell_kit::BodyAssets& assets);  // swelling rings and streaks

    // ---- bodies of the enemy skills 20000-20099 that several classes run,
    // each with its member's pictures and sounds (spells/enemy20000_20099)
    int Anim_20001(int frame, const spell_kit::BodyAssets& assets);  // photosynthesis motes and glow
    int Anim_20004(int frame, const spell_kit::BodyAssets& assets);  // the bolt, assets on frame 1
    int Anim_20005(int frame, const spell_kit::BodyAssets& assets);  // the storm
    int Anim_20007(int frame, const spell_kit::BodyAssets& assets);  // the summons flash
    int Anim_20014(int frame, const spell_kit::BodyAssets& assets);  // the bolt, assets on frame 0
    int Anim_20026(int frame, const spell_kit::BodyAssets& assets);  // the roar
    int Anim_20034(int frame, const spell_kit::BodyAssets& assets);  // the detonation
    int Anim_20035(int frame, const spell_kit::BodyAssets& assets);  // dissolving drops
    int Anim_20037(int frame, const spell_kit::BodyAssets& assets);  // readying the sword
    int Anim_20038(int frame, const spell_kit::BodyAssets& assets);  // regaining the stance
    int Anim_20040(int frame, const spell_kit::BodyAssets& assets);  // the poison strike
    int Anim_20047(int frame, const spell_kit::BodyAssets& assets);  // the swallowing glow and its motes
    int Anim_20043(int frame, const spell_kit::BodyAssets& assets);  // rumbling streaks
    int Anim_20048(int frame, const spell_kit::BodyAssets& assets);  // the acid rain
    int Anim_20050(int frame, const spell_kit::BodyAssets& assets);  // the octangle attack
    int Anim_20062(int frame, const spell_kit::BodyAssets& assets);  // the mana burst
    int Anim_20063(int frame, const spell_kit::BodyAssets& assets);  // the curses
    int Anim_20072(int frame, const spell_kit::BodyAssets& assets);  // the spores
    int Anim_20077(int frame, const spell_kit::BodyAssets& assets);  // the scent on the target line
    int Anim_20079(int frame, const spell_kit::BodyAssets& assets);  // the glitter
    int Anim_20087(int frame, const spell_kit::BodyAssets& assets);  // the white-out
    int Anim_20090(int frame, const spell_kit::BodyAssets& assets);  // the rock burst
    int Anim_20091(int frame, const spell_kit::BodyAssets& assets);  // the drain
    int Anim_20097(int frame, const spell_kit::BodyAssets& assets);  // the crimson claws

    // ---- bodies of the enemy skills 20100-20149 that later classes run too
    // (spells/enemy20100_20149)
    int Anim_20105(int frame, const spell_kit::BodyAssets& assets);  // the dreadful wave
    int Anim_20108(int frame, const spell_kit::BodyAssets& assets);  // the mana annihilation
    int Anim_20110(int frame, const spell_kit::BodyAssets& assets);  // breaking into spirit particles
    int Anim_20111(int frame, const spell_kit::BodyAssets& assets);  // the spirit barrage
    int Anim_20116(int frame, const spell_kit::BodyAssets& assets);  // the curse-thing
    int Anim_20112(int frame, const spell_kit::BodyAssets& assets);  // the calamity that eats the world
    int Anim_20121(int frame, const spell_kit::BodyAssets& assets);  // the secret sword
    int Anim_20122(int frame, const spell_kit::BodyAssets& assets);  // the falling stars
    int Anim_20127(int frame, const spell_kit::BodyAssets& assets);  // the scarlet blade
    int Anim_20130(int frame, const spell_kit::BodyAssets& assets);  // the guarding light
    int Anim_20132(int frame, const spell_kit::BodyAssets& assets);  // the torrent
    int Anim_20136(int frame, const spell_kit::BodyAssets& assets);  // the darkening of the blood drinking
    int Anim_20139(int frame, const spell_kit::BodyAssets& assets);  // the blue shining light
    int Anim_20141(int frame, const spell_kit::BodyAssets& assets);  // the demon palm's bursts
    int Anim_20149(int frame, const spell_kit::BodyAssets& assets);  // the blade's burst and rays

    // ---- bodies of the enemy skills 20150-20199 that several classes run
    // (spells/enemy20150_20199)
    int Anim_20151(int frame, const spell_kit::BodyAssets& assets);  // the eye peering from the abyss
    int Anim_20152(int frame, const spell_kit::BodyAssets& assets);  // the great calamity
    int Anim_20156(int frame, const spell_kit::BodyAssets& assets);  // the space compression
    int Anim_20161(int frame, const spell_kit::BodyAssets& assets);  // the peel-off's motes and pillars
    int Anim_20181(int frame, const spell_kit::BodyAssets& assets);  // the great whirlwind
    int Anim_20183(int frame, const spell_kit::BodyAssets& assets);  // the jet-black beam

    // ---- bodies of the enemy skills 20200-20299 that several classes run
    // (spells/enemy20200_20299)
    int Anim_20205(int frame, const spell_kit::BodyAssets& assets);  // the halo of a new form
    int Anim_20213(int frame, const spell_kit::BodyAssets& assets);  // the halo with two drifts of sparks
    int Anim_20214(int frame, const spell_kit::BodyAssets& assets);  // the twin halos of the last form
    int Anim_20244(int frame, const spell_kit::BodyAssets& assets);  // the hellfire's rings, flames and embers
    int Anim_20296(int frame);  // the long silent announcement: the darkening alone
    int Anim_20284(int frame);  // the guardian's announcement glow, hit at frame 80
    int Anim_20298(int frame, const spell_kit::BodyAssets& assets);  // the long announcement with a glow
    int Anim_20281(int frame, const spell_kit::BodyAssets& assets);  // the dark strike's blades, ring, shards and sparks
    int Anim_20282(int frame);  // the plunder's disc, glow, motes and rising sparks
    int Anim_20283(int frame);  // the erosion's sphere, rings, sparks and embers
    int Anim_20292(int frame);  // the three pillars of fire

    // ---- bodies of the enemy skills 20300-20399 that classes of several sets
    // run (spells/enemy20300_20399)
    int Anim_20306(int frame, const spell_kit::BodyAssets& assets);  // rising streaks and four flat rings
    int Anim_20314(int frame, const spell_kit::BodyAssets& assets);  // the falling bolt, base ring and bursts
    int Anim_20317(int frame, const spell_kit::BodyAssets& assets);  // streaks and the seeds that burst
    int Anim_20318(int frame, const spell_kit::BodyAssets& assets);  // the black sun, pillars and rising sparks
    int Anim_20323(int frame, const spell_kit::BodyAssets& assets);  // two waves of pillars and the rising orbs
    int Anim_20327(int frame, const spell_kit::BodyAssets& assets);  // the converging ring and the glows
    int Anim_20337(int frame, const spell_kit::BodyAssets& assets);  // the calming sparks rising from the target
    int Anim_20338(int frame, const spell_kit::BodyAssets& assets);  // the white-out of a colour, hit at 90
    int Anim_20341(int frame, const spell_kit::BodyAssets& assets);  // wind sweeping in from the left
    int Anim_20342(int frame, const spell_kit::BodyAssets& assets);  // the gathering charge and its blast
    int Anim_20359(int frame, const spell_kit::BodyAssets& assets);  // the white-out of a form, hit at 60
    int Anim_20370(int frame, const spell_kit::BodyAssets& assets);  // upright streaks, rings and a shake
    int Anim_20371(int frame, const spell_kit::BodyAssets& assets);  // dark sparks and rising columns

    // ---- bodies of the enemy skills 20400-20499 that several classes run
    // (spells/enemy20400_20499)
    int Anim_20424(int frame, const spell_kit::BodyAssets& assets);  // the falling streaks, seals and floor rings of a curse
    int Anim_20446(int frame, const spell_kit::BodyAssets& assets);  // rising streaks and four rings, the long timing
    int Anim_20470(int frame);  // the stance's glow at the caster and its two flashes
    int Anim_20478(int frame, const spell_kit::BodyAssets& assets);  // the orb, halo, waves, rings and streaks at (400, 210)

    // ---- bodies of the enemy skills 20500-20606 that several classes run
    // (spells/enemy20500_20699)
    int Anim_20500(int frame, const spell_kit::BodyAssets& assets);  // the announcement of the coming spell
    int Anim_20528(int frame, const spell_kit::BodyAssets& assets);  // the resolve: the announcement, hit at 70
    int Anim_20534(int frame, const spell_kit::BodyAssets& assets);  // the mask swelling over the glow
    int Anim_20576(int frame);  // the long pause: the darkening alone, hit at 80
    int Anim_20592(int frame);  // the long white-out of a phase change
};

// Deletes an action through its base class. No spell class adds data, so
// the base destructor is the whole clean-up; the warning about the missing
// virtual destructor does not apply to this family.
inline void DeleteSpell(CSpell* spell) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdelete-non-virtual-dtor"
    delete spell;
#pragma GCC diagnostic pop
}

// The picture and sound sets of the attack family's strike.
struct StrikeAssets {
    const char* picture0;
    const char* picture1;
    const char* picture2;
    const char* sound;
};
extern const StrikeAssets STRIKE_PHYSICAL;  // attack, counters, special strike
extern const StrikeAssets STRIKE_MAGIC;     // magic attack, magic counter
extern const char* const CONCENTRATE_PICTURE;
extern const char* const CONCENTRATE_SOUND;

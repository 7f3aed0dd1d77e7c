// The enemy creatures' drawing kit: the body plans, the palette and the
// shaded primitives every plan draws with.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"

namespace contentgen {
namespace creatures {

constexpr float kPi = 3.14159265f;
const Rgb kGold{0xe8 / 255.f, 0xc7 / 255.f, 0x7a / 255.f};
// The near-black of pupils, mouths and seams, and the white of teeth and fangs.
const Rgb kInk{0.06f, 0.03f, 0.05f};
const Rgb kTooth{0.96f, 0.94f, 0.88f};

enum RaceBit { HUMAN, MONSTER, GHOST, TREE, BEAST, FLYER, INSECT, AQUATIC, INORGANIC, ONI, DRAGON, DIVINE, OTHER };
enum Plan { SLIME, BEAST_PLAN, BIRD, BUG, TREANT, WRAITH, WYRM, FIGHTER, GOLEM, SQUID, ANGEL, BRUTE,
            // Figures a name gives (creature_kinds.cpp and the plans above
            // drawn without their random choice).
            MOUSE, WOLF, TURTLE, CRAB, WITCH, HERB, FLOWER, MUSHROOM, TRUNK, EYE, FISH, OCTOPUS, SNAKE, HEAD,
            SPIDER, MOTH, CRYSTAL, SPROUT, KALEIDOSCOPE, MASK, CHEST, BELL, MIRROR, FOWL, FROG, LIZARD, CLAM,
            // Things and figures of creature_things.cpp and creature_lords.cpp.
            LANTERN, SWORD, STAFF, SHIELD, RING, WINDMILL, ALTAR, ARK, KITE, BLOCK, STATUE, ARCHER, HEADLESS,
            STUMP, MACHINE, WISP, ONI_GOD, BOOK, TWINS, TWO_HEADED, OVERLORD, PRINCESS, MANY_ARMS, CASTER, VINE,
            // The trees and roots of creature_trees.cpp.
            TREE_MAN, SAPLING, SAPLING_KEEPER, GREAT_TREE, STAR_TREE, WEEPING_TREE, STONE_TREE, ROOT_DEMON, ROOT_LUMP,
            LEAF_SENTRY, ONI_ROCK, ONI_TREE_CHILD, TWO_LEAF_TREE, THREE_LEAF_TREE, OLD_MAPLE, GHOST_TREE,
            TREE_SPIRIT, ROTTEN_LOG_ONI, TREE_ONI_KING, BLESSED_TREE, BOUGH_SAGE,
            // The restless dead, the holy spirits and a monk (creature_spirits.cpp).
            GRUDGE, DEAD, HOLY, MIST, MONK,
            // Figures of creature_forms.cpp, and the kin of the wolf and the moth.
            SCORPION, COCOON, BUBBLES, SEED, WINGED_SEED, WATER_WEED, CONCH, JESTER, ROBOT, DRONE, WING, GUARDIAN,
            FOX, HOUND, WEASEL, BEE, DRAGONFLY, CAT, LEOPARD, BEETLE, CENTIPEDE, OWL, SHIELD_ONI,
            // Ice, glass and the deep of creature_glass.cpp.
            ICICLE, FLOAT_CRYSTAL, CRYSTAL_PIECE, SACRED_MIRROR, FIN_GOD, PULSING_CRYSTAL, LONE_SHADOW,
            // The shades and ghosts of creature_shades.cpp, each the body its name gives.
            FROST_SHADOW, WHITE_SHADOW, HOLLOW_SHADOW, WAILER, TIME_KEEPER, TREETOP_GHOST, SWOLLEN_GRUDGE,
            HOLLOW_EYED, SHADOW_EATER, BINDING_QUEEN, CHAPEL_GHOST, FALLEN_SOLDIER, GRAVE_GHOST, BELFRY_PHANTOM,
            // Kin kept apart by their names (creature_kin.cpp).
            HEAVEN_DEMON, GLUTTON, CLOCK_IDOL, SUN_STATUE, MOON_STATUE, FIGURINE, CANOPY_STATUE, MIRROR_STATUE, EARTH_DRAGON, SEA_DRAGON,
            THRONE_DRAGON, EAGLE, SWALLOW, FAN_BIRD, PHOENIX, FLEEING_DISC, MIRAGE_BEAST, THUNDER_BEAST, IVY_BEAST,
            HYMN_BEAST, NAUTILUS, GHOST_VINE, SPIRIT_LAMENT, SPIRIT_DARK, SPIRIT_WANDER, SPIRIT_FLAME,
            // The oni of shadows and of the dark (creature_dark_oni.cpp), a fairy (creature_fairy.cpp).
            SHADOW_ONI, DARK_ONI, FAIRY,
            // Dragons and serpents kept apart by their names, each of its own build and posture (creature_dragons.cpp).
            REARING_DRAGON, LYING_DRAGON, FANG_DRAGON, WIND_DRAGON, LEY_DRAGON, FIRE_DRAGON, RING_DRAGON, WALKING_DRAGON,
            GATE_DRAGON, SWAMP_DRAGON, YOUNG_DRAGON, SKY_DRAGON, WYVERN, RUINED_DRAGON, PILLAR_SERPENT,
            WATER_SNAKE, CLOUD_SERPENT, COBRA, ICICLE_SNAKE, PEAK_KING, WORLD_ASPECT,
            // The beasts and wolves of creature_wild.cpp, each in the posture its name gives.
            WILD_KING, WILD_KING_RISEN, WILD_ATTENDANT, WILD_GOLDEN_MANE, WILD_IVY, WILD_BOAR, WILD_FROST, WILD_FLAME_LION,
            WILD_DAWN_LION, WILD_DIAMOND_ONI, WILD_FANG_STALKER, WILD_FANG_BARING, WILD_MARSH, WILD_TWO_HEADS, WILD_GEARS,
            WILD_STARS, WILD_BONES, WOLF_FROST, WOLF_SKY, WOLF_RIVER, WOLF_WISP, WOLF_SHADOW, WILD_STAR_EATER,
            // The fish, turtles, crabs, crocodile, lizard and frog each of its own body (creature_deep.cpp).
            DRAGON_FISH, MACHINE_FISH, ICE_FISH, FLYING_FISH, CRYSTAL_FISH, FISH_KING, STEEL_TURTLE, ROCK_TURTLE, CROCODILE,
            REARING_LIZARD, LEAPING_FROG, HERMIT_CRAB, CRYSTAL_CRAB, OBSIDIAN_CRAB, JELLYFISH, SCALLOP,
            // The statues and idols of creature_statues.cpp, each in the pose its name gives.
            MOSS_STATUE, CRIMSON_IDOL, IRON_ONI_IDOL, LIGHT_STATUE, BALANCE_STATUE, INNER_ONI_GOD, GOLDEN_GUARDIAN,
            EARTH_COLOSSUS, NINE_CUBE, WANDERING_IRON, HEAVEN_BELL, ICE_CHUNK,
            DRAGON_STATUE, STATUE_WING, ROCK_ONI,
            // Eyes, lights and masks of creature_small.cpp, each the body its name gives.
            SWELLING_SEED, LUCKY_CHARM, INFINITE_EYE, GUARD_LAMP, STARDUST, JESTER_MASK, HOLLOW_MASK, PLATINUM_ABERRATION,
            EYE_MOTH, GLOW_MOTH, GHOST_MOTH, STALK_EYE, CUT_JEWEL, ONI_FIRE, SNOW_FIRE, CRIMSON_ABERRATION,
            BLUE_BLACK_ABERRATION, PAPER_LANTERN, FLUFF_BIRD, JUDGMENT_GOD, VOID_ANGEL, IRON_BIRD,
            STAR_READER, DAWN_BIRD, OMEN_BIRD,
            // Things, beasts and bodies that were one figure under several names, each the body its name gives
            // and drawn in its family's file (drawn before a person the name may name).
            CORRIDOR_LEGS, CORRIDOR_TOTEM, CORRIDOR_HEAD, DAWN_SHADOW, RED_TUSKS, FOREST_STAG, TREE_MOTHER, POISON_BUG_MAN,
            NUMB_BUG_MAN, DEEP_GRUDGE, FIRE_FLOWER, MIST_FLOWER, MUSHROOM_TROOP, ROOT_EATER, DREAM_MUSHROOM, REBUILT_DOLL,
            STONE_HOUND, SICKLE_WEASEL, SMASHING_ARMS, ABYSS_DRAGON, IRON_RAMPART, RUST_BEETLE, WOOD_SHIELD, ONI_STUMP,
            HONEY_ANT, BURL_TRUNK, PRAYER_TOWER, DEMON_STONE, FROZEN_GHOST, HORN_TREE, NECTAR_GRUB, MYCELIUM, CRYSTAL_GATE,
            STAG_BEETLE, MOON_OWL, WRITHING_CHAOS, ICE_PRISON_ONI, GALE_WEASEL,
            PLAN_COUNT };

// What a creature carries when its name says so (an umbrella, a nut).
enum Held { HELD_NONE, HELD_UMBRELLA, HELD_NUT };
// The five elements of the great serpent's heads (a head's crest).
enum Crest { CREST_NONE = -1, CREST_WOOD, CREST_FIRE, CREST_EARTH, CREST_METAL, CREST_WATER };

struct Palette {
    Rgb body, belly, accent, eye, horn;
    bool dark = false;
};

// Sphere-shaded ellipse, lit from the upper left.
void Ball(Canvas& L, float cx, float cy, float rx, float ry, Rgb col, float a = 1);
// Tapered, cylinder-shaded limb from (x0, y0) radius r0 to (x1, y1) radius r1.
void Limb(Canvas& L, float x0, float y0, float x1, float y1, float r0, float r1, Rgb col, float a = 1);
// A chain of limbs through the points (x, y, radius, x, y, radius ...).
void Chain(Canvas& L, const std::vector<float>& p, Rgb col);
// A chain of oval links from (x0, y0) to (x1, y1), sagging by sag, each link
// turned across the one before (creature_spirits.cpp).
void Chain(Canvas& L, float x0, float y0, float x1, float y1, float sag, float link, Rgb col);
// Flat polygon with a vertical light-to-dark gradient.
void Shape(Canvas& L, const std::vector<float>& p, Rgb col, float a = 1);
void Eyes(Canvas& L, float cx, float cy, float gap, float r, int count, Rgb glow, int style);
// While one lives, each eye Eyes draws on its canvas is noted (its box,
// x0 y0 x1 y1 in the canvas's pixels), and each eye, eye hole and mouth a
// drawer paints itself and notes (NoteFeature); one at a time on a thread,
// the latest (a drawer's own sheet) standing for the one before until it
// ends.
struct EyesNoted {
    EyesNoted(const Canvas& on);
    ~EyesNoted();
    EyesNoted(const EyesNoted&) = delete;
    EyesNoted& operator=(const EyesNoted&) = delete;
    const Canvas& on;
    std::vector<std::vector<float>> boxes;
    Canvas bare{0, 0};  // the figure as NoteEyeSpots found it, before its ornaments
    EyesNoted* was;
};
// Notes an eye, an eye hole or a mouth a drawer paints on L itself: the box
// about (cx, cy), rx to each side and ry up and down.
void NoteFeature(const Canvas& L, float cx, float cy, float rx, float ry);
// Where nothing is noted yet of the figure drawn on L, notes the spots of
// the eyes' colour eye it shows (SpotsOf): called before its ornaments (a
// crown's gem of that colour) are drawn.
void NoteEyeSpots(const Canvas& L, Rgb eye);
// The 4-connected pieces of the set cells (1) of a grid w wide and h high,
// each its cells and its box; the grid is left with them all marked 2.
struct Piece {
    std::vector<int> cells;
    int x0, y0, x1, y1;
};
std::vector<Piece> PiecesOf(std::vector<char>& grid, int w, int h);
// The spots of the sheet drawn (no wider or taller than a third of its
// width: a great eye whole, not a body or a pool of light of that colour)
// that the sheet probed (the same figure drawn again, its eyes in another
// colour) shows changed, of which no noted box (x0 y0 x1 y1) holds half:
// the eyes, eye holes and mouths painted in the eyes' colour and not
// noted, wherever on the figure they lie.
std::vector<std::vector<float>> UnnotedSpots(const Canvas& drawn, const Canvas& probed, const std::vector<std::vector<float>>& noted);
// While one lives, what is drawn on layer (a canvas of the noted one's size
// that the drawer lays over it unmoved) is noted as drawn there.
struct LayerNoted {
    explicit LayerNoted(const Canvas& layer);
    ~LayerNoted();
    LayerNoted(const LayerNoted&) = delete;
    LayerNoted& operator=(const LayerNoted&) = delete;
    const Canvas* was;
};
void Horns(Canvas& L, float cx, float cy, float gap, float len, float r, Rgb col, int style);
// A dragon's head facing the viewer, centred on (hx, hy), of a dragon H
// tall: its horns (horn times H long, of Horns' style), skull, snout,
// nostrils, fangs and two glowing eyes (creature_plans.cpp).
void WyrmHead(Canvas& L, const Palette& pal, float hx, float hy, float H, float horn, int hornStyle);
// Draws the layer L over out with a dark rim of rad pixels around it, so the
// figure reads on any ground.
void Outline(const Canvas& L, Canvas& out, Rgb edge, int rad);
// Feathered or membrane wing on one side, from the shoulder (x, y).
void Wing(Canvas& L, float x, float y, float span, float side, Rgb col, bool membrane, float lift);
// A leg (or an arm) in two segments of width w from the hip (x, y) through
// the knee (kx, ky) to the foot (fx, fy) (creature_beasts.cpp).
void Leg2(Canvas& L, float x, float y, float kx, float ky, float fx, float fy, float w, Rgb col);
// A vane of a wing or a petal from (x, y) to its tip (tx, ty), of that
// width at its widest (creature_insects.cpp).
void Vane(Canvas& L, float x, float y, float tx, float ty, float width, Rgb col, float a);
// A flat box from (x0, y0) to (x1, y1), its top lit (creature_things.cpp).
void Slab(Canvas& L, float x0, float y0, float x1, float y1, Rgb col);
// A golden balance held up in a hand at (hx, hy) by a grip of that radius:
// its beam over the hand, a pan hanging from each end (of a figure H tall).
void HeldBalance(Canvas& L, float hx, float hy, float H, float grip);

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
    int crest = CREST_NONE;  // a head's element
    int held = HELD_NONE;    // what the name says it carries
    uint64_t marks = 0;      // what else the name says of it (Mark)
    int element = -1;        // the element it is of (0 fire .. 4 mystic), -1 none
    uint32_t trait = 0;      // the figure's own traits, from its name (TraitOfName)
    int person = 0;          // the kind of person or giant the name says it is (Person)
    bool plainCoat = false;  // set by a figure whose name gives its colour whole (a shadow): no coat pattern over it
    std::string name;        // the display name it is drawn for (the humanoid kit reads its words)
    Canvas* keep = nullptr;  // where OwnTone notes what keeps its own tone (the size of L), none when null
    float* head = nullptr;   // where the head's centre and radius (x, y, r) are noted as the ornaments take them, none when null
    bool marked(int bit) const { return (marks >> bit) & 1u; }
    bool has(int bit) const { return (races >> bit) & 1u; }
    // The light of what glows and is no eye (a gem, an orb, a flame, a
    // spark, a marking), apart from the eyes' colour.
    Rgb light() const { return Lighten(pal.accent, 0.3f); }
    // A stone set in the figure (a crystal's glowing core, its eye in it),
    // of the hue across from its body's, apart from the eyes' colour.
    Rgb stone() const;
};

// Draws what keeps its own tone under the coat's pattern and the glowing
// markings laid over the body afterwards (a face, a skull, eyes, bare
// skin): notes on k.keep (when there is one) each pixel the drawing
// changes, as it leaves it (with only, each it leaves of that colour).
void OwnTone(Ctx& k, const std::function<void()>& draw, const Rgb* only = nullptr);
// Which pixels of the finished sheet still show what OwnTone drew there
// (none drawn over afterwards): keep's alpha becomes 1 there, 0 elsewhere.
void KeptOwnTone(const Canvas& sheet, Canvas& keep);

// The figure an enemy's name says it is (a mouse, a turtle, a crab, a head
// ...), PLAN_COUNT when the name says nothing of its shape; crest is set to
// a head's element. Words that name a person or a role (a hunter, a
// sentry) leave the shape to the enemy's races.
Plan PlanOfName(const std::string& name, int* crest);
// What the name says the creature carries (Held).
int HeldOfName(const std::string& name);
// The colour a name gives the whole figure, whatever its plan draws it in:
// dark (of the dark, the netherworld, black), crimson (of blood, scarlet,
// crimson flames), the pale blue of ice and frost, the hues of a rainbow,
// gold, white (and silver), red, purple, copper, rust, the grey of stone
// and of iron, the grey-blue of steel, clear crystal (pale, its facets
// catching cyan and lilac), amber (a deep orange-gold), blue (a form's
// blue), green (jade and emerald), a blue-black (deep blue, nearly black),
// and no colour at all (a colourless form); fire, red to orange (flames,
// hellfire, crimson flames). A word that names the colour of a part (red eyes, red fangs, iron
// fists) gives none.
enum NameColour {
    COLOUR_NONE,
    COLOUR_DARK,
    COLOUR_CRIMSON,
    COLOUR_ICE,
    COLOUR_RAINBOW,
    COLOUR_GOLD,
    COLOUR_WHITE,
    COLOUR_RED,
    COLOUR_PURPLE,
    COLOUR_COPPER,
    COLOUR_RUST,
    COLOUR_STONE,
    COLOUR_IRON,
    COLOUR_COLOURLESS,
    COLOUR_STEEL,
    COLOUR_CRYSTAL,
    COLOUR_AMBER,
    COLOUR_BLUE,
    COLOUR_GREEN,
    COLOUR_BLUE_BLACK,
    COLOUR_FIRE,
};
int ColourOfName(const std::string& name);
// The words ColourOfName reads, in its order (the first a name holds says
// its colour; COLOUR_NONE for a word that holds a colour's character and
// says none, or names a part's colour).
struct ColourWord {
    const char* word;
    int colour;
};
const std::vector<ColourWord>& ColourWords();
// The colour a name gives the figure's eyes (red eyes: COLOUR_RED),
// COLOUR_NONE when it says none.
int EyeColourOfName(const std::string& name);
// What else a name says of the figure: wings (soaring, winged), an oni's
// horns, stars, the stuff it is made of or its colour (ice also for a blue
// one), the heavens or the abyss it is met in, the thunder or wind it rules,
// the scales, the axe or the blade it holds, a yaksha's kind, a thousand
// (arms), two heads, moss on it, fists it fights with, a bard's lute, a
// deep blue, withered (a tree without leaves), the five elements, the
// right one of a pair, a box shut (a little treasure box, no mimic),
// the core of a crystal (its cut stone), a chick or a fluff (little wings,
// round), a valkyrie's winged helm, a puppet's strings, bones (ribs bare, no
// cape), vines (twining up a caster), fleeing (legs running),
// a cube (of the lumps, the one ruled square), four arms (no more), a
// beast's mane, a vampire's cape; and what a beast, bird, insect, fish or
// dragon is beyond its plan (devouring, a deer, a king or queen, an ant, a
// swarm, a whale, beastly, a machine, a feather, a butterfly, fangs).
enum Mark { MARK_WINGS, MARK_ONI, MARK_STARS, MARK_GOLD, MARK_SILVER, MARK_IRON, MARK_STONE, MARK_ICE, MARK_CRIMSON,
            MARK_SOOT, MARK_HEAVEN, MARK_ABYSS, MARK_THUNDER, MARK_WIND, MARK_SCALES, MARK_AXE, MARK_BLADE, MARK_YAKSHA,
            MARK_MANY, MARK_TWO_HEADS, MARK_MOSS, MARK_FISTS, MARK_LUTE, MARK_BLUE, MARK_WITHERED, MARK_FIVE, MARK_RIGHT, MARK_CLOSED, MARK_CORE, MARK_CHICK, MARK_HELM, MARK_STRINGS, MARK_BONES, MARK_VINES, MARK_FLEE, MARK_CUBE, MARK_FOUR_ARMS, MARK_MANE, MARK_CAPE,
            // Beasts, birds, insects, fish and dragons: a maw that devours, a deer's antlers, a king (of beasts or
            // dragons), a queen (of bees or ants), an ant, a swarm, a whale, a beast (a whale that is one), a
            // machine (a bird or fish of metal), a feather, a butterfly (no moth), fangs (of a slime), down (a
            // bird all fluff).
            MARK_MAW, MARK_DEER, MARK_KING, MARK_QUEEN, MARK_ANT, MARK_SWARM, MARK_WHALE, MARK_BEASTLY, MARK_MACHINE,
            MARK_FEATHER, MARK_BUTTERFLY, MARK_FANGS, MARK_DOWN, MARK_COUNT };
// Marks of the dead and the spirits: chains, mistletoe growing on it, the
// roots it haunts.
enum SpiritMark { MARK_CHAINS = MARK_COUNT, MARK_MISTLETOE, MARK_ROOTS, MARK_SPIRIT_END };
static_assert(MARK_SPIRIT_END <= 64, "a name's marks are the bits of one uint64_t");
uint64_t MarksOfName(const std::string& name);
// A number a name fixes, from which kin of one figure take their own build,
// facing, pose and parts (bits 0-2 the build and facing, the rest each
// figure's own).
uint32_t TraitOfName(const std::string& name);
// The display name an enemy picture is made for: the file name without its
// folder prefix ("img1/Enemy/01_木の実ネズミ.png" gives "木の実ネズミ").
std::string EnemyNameOf(const std::string& path);

// The people, oni, giants and machines in human shape a name tells apart
// (creature_people.cpp, the oni in creature_oni.cpp, the made men in
// creature_constructs.cpp): a bare-chested barbarian, a hooded
// executioner, a sword saint in a long coat, a gatekeeper behind its gate
// of a shield, a mud doll, a half demon of one feathered and one bat wing,
// a giant god of ruin, a man of stacked rocks, a clockwork soldier, a
// soldier of black glass, the fire sentry and the frozen warden, the steel
// oni's chief and his hands, an oni general, a cursing oni, a cave's guard
// oni, an evil god's messenger, an apostle, a spring's spirit, a shrine
// maiden, a colossus of molten iron, a giant of the mire, an oni god risen
// from the root depths, the iron oni's guardian god, a demon of four
// aspects, a fallen holy knight, the twin riders (a swordsman, a
// shield-bearer) on their horses; and the people of the humanoid kit
// (HUMANOID, creature_humanoid.h), whose bodies their names' words compose.
enum Person { PERSON_NONE, BARBARIAN, EXECUTIONER, SWORD_SAINT, GATEKEEPER, MUD_DOLL, HALF_DEMON, COLOSSUS,
              ROCK_MAN, CLOCK_SOLDIER, OBSIDIAN, FIRE_SENTRY, ICE_WARDEN, ONI_CHIEF, ONI_HAND, ONI_GENERAL,
              CURSER, CAVE_GUARD, MESSENGER, APOSTLE, SPRING, SHRINE_MAIDEN, MOLTEN_COLOSSUS, MIRE_GIANT,
              ROOT_ONI_GOD, IRON_GUARDIAN_GOD, FOUR_ASPECTS, FALLEN_KNIGHT, TWIN_RIDER, TWIN_SHIELD,
              // The figures of creature_giants.cpp (DrawGiant).
              WAR_MACHINE, QUARTZ_GIANT, END_RIDER, IRON_DOLL,
              // People kept apart from their kin of one look (creature_kin_people.cpp, DrawKinPerson).
              ONI_SOLDIER, ARMOURED_ONI, SOARING_ARCHER, UNDERWORLD_APOSTLE, FALLEN_EMPRESS, BLOOD_HAG,
              SMOKE_WITCH,
              // The people whose bodies the humanoid kit composes from their names' words (creature_humanoid.cpp).
              HUMANOID,
              PERSON_COUNT };
// The person a name says an enemy is (the words of creature_names.cpp,
// first match wins), PERSON_NONE when it names none.
int PersonOfName(const std::string& name);
// Draws the person k.person names, setting its head's centre and radius for
// the ornaments.
void DrawPerson(Ctx& k, float& hx, float& hy, float& hr);
// An ancient war machine on its wheels, a giant soldier of quartz, the rider
// of the end times on his pale horse, a demon god's guardian stone, a doll in
// iron armour (creature_giants.cpp); k.person is one of WAR_MACHINE .. IRON_DOLL.
void DrawGiant(Ctx& k, float& hx, float& hy, float& hr);

// An iron oni foot soldier, an oni in full armour, an archer soaring, the
// underworld king's apostle, a fallen realm's empress on her broken throne, an oni woman of blood, a witch of
// purple smoke (creature_kin_people.cpp); k.person is one of ONI_SOLDIER ..
// SMOKE_WITCH.
void DrawKinPerson(Ctx& k, float& hx, float& hy, float& hr);

// The weapon a name puts in a fighter's hand: 0 a sword, 2 an axe, 4 bare
// fists, 5 a lute, -1 none named (DrawFighterWith's own roll).
int NamedWeapon(const Ctx& k);

// How far across a figure is squeezed when fitted into its picture by the
// build its name's trait gives: 1 broad, 0.82 lean, 0.67 slender.
float BuildOfTrait(uint32_t trait);
// Which way the fitting turns a figure by its name's trait: 1 as drawn, -1
// turned about (so that across the figure as it is seen, its right is the
// sheet's left).
float TurnOfTrait(uint32_t trait);
// The margin an enemy picture of w x h keeps free of its figure at its top
// and sides (its dark rim included).
int EnemyMargin(int w, int h);
// Copies the figure drawn on sheet, standing at (sx, sy), into out standing
// at (ox, oy), shrunk just enough to stay margin pixels inside out's top
// edge and, with sides, its side edges.
// xs stretches the figure across (below 1 leaner), turned about when negative.
// With keep (of the sheet's size), kept (of out's) takes how much of each
// pixel of out keeps its own tone (KeptOwnTone), fitted the same way.
// With scale, *scale takes how far it was shrunk.
void FitFigure(const Canvas& sheet, float sx, float sy, Canvas& out, float ox, float oy, int margin, bool sides = true,
               float xs = 1, const Canvas* keep = nullptr, Canvas* kept = nullptr, float* scale = nullptr);

// Draws the plan's creature and the ornaments every plan may carry.
void DrawCreature(Ctx& k, Plan plan);

// The figures of creature_kinds.cpp; each returns the head's centre and
// radius for the ornaments.
void DrawMouse(Ctx& k, float& hx, float& hy, float& hr);
// A wolf, or its kin: a fox (kind 1), a hound of three heads (2), a weasel (3),
// a sitting cat (4), a crouching leopard (5).
void DrawWolf(Ctx& k, float& hx, float& hy, float& hr, int kind = 0);
void DrawTurtle(Ctx& k, float& hx, float& hy, float& hr);
void DrawCrab(Ctx& k, float& hy, float& hr);
void DrawWitch(Ctx& k, float& hy, float& hr);
void DrawHerb(Ctx& k, float& hy, float& hr);
void DrawSprout(Ctx& k, float& hy, float& hr);
void DrawMask(Ctx& k, float& hy, float& hr);
void DrawChest(Ctx& k, float& hy, float& hr);
void DrawBell(Ctx& k, float& hy, float& hr);
void DrawMirror(Ctx& k, float& hy, float& hr);
void DrawFrog(Ctx& k, float& hy, float& hr);
void DrawLizard(Ctx& k, float& hx, float& hy, float& hr);
void DrawClam(Ctx& k, float& hy, float& hr);
void DrawSnake(Ctx& k, float& hx, float& hy, float& hr);
// The guardian of crystal: shards in every hue around one eye, centred at
// (cx, cy) of radius R; the hues are drawn toward tint by tintMix.
void DrawKaleidoscope(Canvas& L, float cx, float cy, float R, Rng& rng, Rgb tint, float tintMix);
// A serpent's head on its neck rising from below the figure's base.
void DrawHead(Ctx& k, float& hx, float& hy, float& hr);
// The head itself, facing the viewer, centred at (hx, hy) of radius r.
void SerpentHead(Ctx& k, float hx, float hy, float r, bool jawOpen);

// The things of creature_things.cpp (a lantern, a sword, a ring ...) and
// the figures a name fixes further (an archer, a headless swordsman, an
// old stump, a tangle of vines; and in creature_lords.cpp a statue, an oni
// god, twins, a spirit or brute of two heads, a demon overlord, a princess,
// a brute of many arms, a caster with a staff); plan is one of LANTERN ..
// VINE.
void DrawThing(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// The trees and roots of creature_trees.cpp (a tree-man priest, a sapling,
// a great tree, a demon of roots ...); plan is one of TREE_MAN .. BOUGH_SAGE.
void DrawTree(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// The old trees of creature_old_trees.cpp (the mother of the oni trees, an
// old oni stump, a burl, a tree of horns); plan is one of TREE_MOTHER,
// ONI_STUMP, BURL_TRUNK or HORN_TREE.
void DrawOldTree(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// The figures of creature_forms.cpp; plan is one of SCORPION .. GUARDIAN.
void DrawForm(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// The guardians' winged crystal centred at (cx, cy), of radius R, wrapped in
// its element (0 flames, 1 frost mist, 2 a whirlwind, 3 leaves, 4 stars);
// the scene pictures draw the same being.
void DrawGuardianCrystal(Canvas& L, float cx, float cy, float R, int element, Rng& rng);
// A standing figure: weapon 0 sword, 1 staff, 2 axe, 3 bow, 4 great fists,
// 5 a lute, -1 its own roll; headless leaves the head off (creature_fighters.cpp).
void DrawFighterWith(Ctx& k, bool brute, int weapon, bool headless);
// The figures of creature_spirits.cpp; plan is one of GRUDGE .. MONK.
void DrawSpirit(Ctx& k, Plan plan, float& hy, float& hr);
// The figures of ice and glass, a sacred mirror, a finned god and a lonely
// shadow (creature_glass.cpp).
void DrawGlass(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// The shades and ghosts of creature_shades.cpp; plan is one of FROST_SHADOW ..
// BELFRY_PHANTOM.
void DrawShade(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// The figures of creature_kin.cpp that keep kin of one look apart (a
// heavenly demon on its cloud, a glutton's maw, a clockwork idol, an earth
// dragon, a swallow ...); plan is one of HEAVEN_DEMON .. SPIRIT_FLAME.
void DrawKin(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// The oni of shadows risen out of its pool of shadow and the oni of the
// dark over its column of darkness (creature_dark_oni.cpp); plan is
// SHADOW_ONI or DARK_ONI.
void DrawDarkOniOf(Ctx& k, Plan plan, float& hy, float& hr);
// A fairy floating on its wings over its own light (creature_fairy.cpp).
void DrawFairy(Ctx& k, float& hy, float& hr);
// The dragons and serpents of creature_dragons.cpp (a dragon rearing, one
// lying, one biting its tail, a wyvern diving, a serpent round a pillar
// ...); plan is one of REARING_DRAGON .. WORLD_ASPECT.
void DrawDragon(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// The beasts and wolves of creature_wild.cpp, seen from the side in the
// posture their names give (a king lying on its dais, a boar, a wolf
// howling ...); plan is one of WILD_KING .. WILD_STAR_EATER.
void DrawWild(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// The fish and things of the sea and of shell of creature_deep.cpp (a
// whiskered dragon-fish, a machine fish, a fish-man king, a boulder-backed
// turtle, a hermit crab, a jellyfish ...); plan is one of DRAGON_FISH .. SCALLOP.
void DrawDeep(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// The statues and idols of creature_statues.cpp (a moss-grown statue, a
// crimson god of many arms, an iron oni idol ...); plan is one of
// MOSS_STATUE .. ROCK_ONI.
void DrawStatueOf(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// The guardian of crystal (DrawKaleidoscope) held up over its cluster of
// crystal spires, as an enemy stands (creature_statues.cpp).
void DrawKaleidoscopeOnCluster(Ctx& k, float& hy, float& hr);
// A swelling seed, a lucky charm of seven eyes, an eye of infinity, a
// guarding stand of candles, a spirit of stardust, a jester's mask, a hollow
// mask broken in two, a platinum aberration, the moths (DrawMoth), an eye on
// its stalk, a rolling cut jewel, an oni's flame and a snow oni-fire, the
// crimson and the blue-black aberrations, a wandering paper lantern, a fluff
// of a bird, the machine god of judgment, an angel of the void, a bird of
// iron feathers, the machine god that reads the stars, the divine bird of
// dawn and the bird of ill omen (creature_small.cpp); plan is one of
// SWELLING_SEED .. OMEN_BIRD.
void DrawSmall(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// The moths of a thousand eyes, of phosphorescent light and of ghosts, and
// the butterfly (creature_moths.cpp); plan is EYE_MOTH, GLOW_MOTH,
// GHOST_MOTH or, for the butterfly, MOTH.
void DrawMoth(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// The beasts a name gives whole (creature_beasts.cpp): the forest's old god
// (a stag whose antlers are a tree), the owl of the moon's shadow on its
// branch, the weasels of sickles and of the gale; plan is one of FOREST_STAG,
// MOON_OWL, SICKLE_WEASEL, GALE_WEASEL.
void DrawBeastOf(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// The insects a name gives whole (creature_insects.cpp): the bug-men of
// poison and of numbing wings, a grub gnawing a root, a stag beetle, a
// beetle of rusted iron, a honeypot ant, a great bug of nectar; plan is one
// of POISON_BUG_MAN, NUMB_BUG_MAN, ROOT_EATER, STAG_BEETLE, RUST_BEETLE,
// HONEY_ANT, NECTAR_GRUB.
void DrawInsectOf(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// The flowers and mushrooms of creature_plants.cpp; plan is one of
// FIRE_FLOWER, MIST_FLOWER, MUSHROOM_TROOP, DREAM_MUSHROOM, MYCELIUM.
void DrawPlant(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// The monsters and the oni ghost a name gives whole (creature_oni.cpp): a
// squat monster of red tusks, a monster of great arms raised to smash, the
// oni ghost of the ice prison; plan is one of RED_TUSKS, SMASHING_ARMS,
// ICE_PRISON_ONI.
void DrawOniOf(Ctx& k, Plan plan, float& hx, float& hy, float& hr);
// The rebuilt clockwork doll on its spider legs (creature_constructs.cpp).
void DrawRebuiltDoll(Ctx& k, float& hx, float& hy, float& hr);

}  // namespace creatures
}  // namespace contentgen

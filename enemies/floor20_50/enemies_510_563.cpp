// Floor enemies 510-563, the enemies of basement floors 50-45 (floor 48 with
// a second set of pictures): their statistics sets, their fixed data and
// their action scripts.
#include <iterator>

#include "enemies/floor20_50/upper_floor_set.h"

using namespace upper_floors;

namespace ids_510_563 {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {510, UpTo(1), 162, 366220, 35800, 34700, 25800, 34700, 442, 10, 100, 6400, 1560},
    {511, UpTo(1), 168, 258000, 10000, 25688, 20000, 12888, 818, 0, 100, 6111, 1666},
    {512, UpTo(1), 179, 296800, 10000, 30999, 69900, 98999, 698, 20, 112, 9299, 2222},
    {513, UpTo(1), 206, 728800, 14800, 24000, 41800, 24000, 740, 0, 100, 23777, 5999},
    {514, UpTo(1), 218, 899999, 77000, 35400, 77000, 35400, 400, 0, 150, 34966, 8888},
    {514, Is(2), 408, 2599999, 180000, 659400, 180000, 659400, 1322, 0, 150, 256665, 49330},
    {515, UpTo(1), 218, 65536, 2400, 48000, 24000, 48000, 1580, 120, 100, 59999, 19999},
    {520, UpTo(1), 172, 278770, 50000, 12000, 35000, 54000, 600, 32, 90, 6788, 1777},
    {521, UpTo(1), 175, 98777, 90000, 144000, 25140, 64000, 999, 0, 100, 7275, 2000},
    {522, UpTo(1), 177, 592770, 16666, 1666, 126666, 56666, 166, 2, 105, 8011, 2499},
    {523, UpTo(1), 220, 648800, 50000, 20000, 36000, 96000, 688, 32, 120, 31666, 6655},
    {530, UpTo(1), 178, 25600, 3333, 160000, 66666, 240000, 399, 0, 150, 10155, 2799},
    {531, UpTo(1), 181, 442800, 30880, 16000, 12800, 32000, 888, 20, 68, 9566, 2266},
    {532, UpTo(1), 229, 1788600, 80000, 6400, 1000, 6400, 238, 0, 66, 46333, 8777},
    {532, Is(2), 410, 7877600, 250000, 8800, 1500, 8800, 660, 0, 66, 249880, 39880},
    {535, UpTo(1), 184, 495440, 37200, 12200, 5600, 12200, 566, 4, 128, 13444, 3177},
    {536, UpTo(1), 190, 195600, 7200, 12000, 31220, 138800, 1280, 24, 132, 14999, 2955},
    {537, UpTo(1), 186, 312522, 25600, 12000, 25600, 12000, 1799, 8, 256, 12440, 3444},
    {538, UpTo(1), 239, 995800, 40000, 48000, 12000, 12000, 1120, 10, 90, 41999, 9199},
    {539, UpTo(1), 240, 777777, 400000, 77777, 400000, 77777, 777, 0, 100, 77777, 7777},
    {540, UpTo(1), 197, 132200, 15400, 132200, 60000, 132200, 400, 0, 150, 17044, 4344},
    {541, UpTo(1), 201, 480666, 50000, 40000, 1500, 58000, 799, 4, 128, 18520, 3950},
    {550, UpTo(1), 206, 192000, 10000, 16000, 42000, 72000, 1460, 88, 256, 20990, 3500},
    {550, From(2), 220, 256000, 12000, 24000, 58000, 144000, 1440, 88, 256, 24990, 4400},
    {551, UpTo(1), 210, 408844, 40000, 58800, 40000, 28800, 1180, 16, 108, 23367, 5112},
    {551, Is(2), 240, 484488, 52000, 96000, 52000, 36000, 1320, 16, 108, 31867, 8566},
    {552, UpTo(1), 216, 729220, 70000, 100, 15600, 32000, 500, 12, 120, 25555, 7155},
    {553, UpTo(1), 212, 355750, 20000, 44000, 32000, 44000, 3200, 10, 100, 20959, 7729},
    {553, Is(2), 242, 505750, 36600, 72000, 54000, 72000, 4800, 10, 100, 32999, 9028},
    {554, UpTo(1), 230, 547500, 68000, 24000, 20000, 70000, 699, 0, 100, 27177, 5844},
    {555, UpTo(1), 244, 1227880, 57200, 58800, 57200, 28800, 880, 0, 120, 68266, 14866},
    {555, Is(2), 284, 1844880, 78000, 100000, 78000, 39800, 1200, 0, 120, 98426, 27426},
    {556, UpTo(1), 218, 1547760, 108000, 128, 128, 128, 478, 4, 128, 98880, 23999},
    {556, From(2), 412, 3447760, 162440, 128, 128, 128, 2000, 4, 128, 239399, 33999},
    {560, UpTo(1), 233, 496640, 3600, 80000, 49880, 1280, 2880, 0, 88, 30222, 6522},
    {561, UpTo(1), 238, 599800, 64000, 40000, 68700, 40000, 964, 0, 100, 33111, 7028},
    {562, UpTo(1), 270, 1688000, 60000, 56000, 60000, 56000, 844, 0, 100, 120998, 27666},
    {562, Is(2), 400, 3368000, 144000, 217700, 144000, 217700, 1600, 0, 100, 207996, 42088},
    {563, UpTo(1), 230, 900118, 36000, 112000, 69400, 58000, 664, 6, 112, 33660, 6777},
};

// id, name, picture archive and prefix, shadow, races,
//  affinities (fire ... void), ailment and debuff resistances, drops (item, rate)[, picture file]
const EnemyTraits kTraits[] = {
    {510, "闇窟の番鬼", 3, 50, 40, Races(RACE_ONI, RACE_OTHER),
     Affinities(125, 125, 70, 125, 100, 70, 200, 100, 100),
     Resistances(AilmentResistances(0, 50, 50, 0, 0, 50, 50), DebuffResistances(50, 0, 50, 0, 50, 0, 0)),
     {{347, 240}, {321, 480}, {580, 640}, {530, 480}}},
    {511, "地の底の怨霊", 3, 50, 40, Races(RACE_GHOST),
     Affinities(50, 100, 100, 100, 100, 50, 500, 200, 100),
     Resistances(AilmentResistances(100, 100, 100, 33, 100, 0, 200), DebuffResistances(66, 66, 66, 66, 66, 66, 66)),
     {{367, 250}, {337, 500}, {593, 350}, {560, 500}}},
    {512, "虚ろ目の魔", 3, 50, 40, Races(RACE_MONSTER, RACE_GHOST),
     Affinities(500, 100, 60, 100, 200, 60, 200, 60, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 100, 100, 100), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{330, 300}, {378, 180}, {584, 480}, {593, 480}}},
    {513, "冥府の巫女霊", 3, 50, 80, Races(RACE_GHOST, RACE_DIVINE),
     Affinities(50, 100, 100, 100, 100, 50, 500, 200, 100),
     Resistances(AilmentResistances(100, 100, 100, 0, 100, 0, 200), DebuffResistances(66, 66, 66, 66, 66, 66, 66)),
     {{370, 240}, {343, 200}, {585, 200}, {594, 400}}},
    {514, "黒鉄の鬼像", 3, 50, 80, Races(RACE_INORGANIC, RACE_ONI),
     Affinities(50, 100, 200, 200, 200, 66, 100, 66, 100),
     Resistances(AilmentResistances(100, 100, 0, 50, 0, 0, 128), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{374, 300}, {382, 100}, {585, 400}, {583, 480}}},
    {515, "逃げ足の茸", 3, 50, 40, Races(RACE_MONSTER, RACE_TREE),
     Affinities(50, 100, 100, 200, 100, 100, 200, 100, 100),
     Resistances(AilmentResistances(0, 80, 0, 80, 0, 0, 40), DebuffResistances(80, 80, 80, 80, 80, 80, 80)),
     {{591, 320}, {545, 1000}}},
    {520, "根に憑く亡者", 3, 49, 40, Races(RACE_HUMAN, RACE_GHOST, RACE_TREE),
     Affinities(60, 80, 100, 400, 150, 80, 200, 100, 100),
     Resistances(AilmentResistances(100, 50, 0, 33, 0, 0, 60), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{372, 200}, {338, 200}, {562, 500}, {558, 500}}},
    {521, "腐れ根の魔", 3, 49, 40, Races(RACE_MONSTER, RACE_TREE),
     Affinities(66, 100, 100, 330, 150, 100, 150, 66, 100),
     Resistances(AilmentResistances(0, 40, 0, 100, 100, 0, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{322, 220}, {368, 220}, {561, 800}, {588, 360}}},
    {522, "夜翼の小鬼", 3, 49, 40, Races(RACE_MONSTER, RACE_FLYER, RACE_ONI),
     Affinities(100, 100, 60, 100, 500, 60, 1000, 80, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 100, 100, 120), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{334, 200}, {584, 400}, {519, 600}}},
    {523, "枯木の魔霊", 3, 49, 40, Races(RACE_MONSTER, RACE_GHOST, RACE_TREE),
     Affinities(60, 80, 100, 400, 150, 80, 200, 100, 100),
     Resistances(AilmentResistances(0, 60, 0, 60, 0, 50, 75), DebuffResistances(40, 40, 40, 40, 40, 40, 40)),
     {{365, 100}, {522, 750}}},
    {530, "黒曜の塊", 3, 48, 40, Races(RACE_INORGANIC),
     Affinities(1000, 150, 50, 100, 1000, 80, 100, 50, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 100, 80, 66), DebuffResistances(100, 0, 100, 0, 100, 0, 0)),
     {{361, 180}, {587, 550}}},
    {531, "地下牢の獄卒", 3, 48, 40, Races(RACE_HUMAN, RACE_ONI),
     Affinities(200, 200, 60, 100, 150, 80, 150, 60, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 33), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{375, 120}, {326, 240}, {583, 360}, {552, 660}}},
    {532, "膨れた怨念", 3, 48, 80, Races(RACE_GHOST),
     Affinities(80, 120, 50, 100, 150, 50, 500, 250, 100),
     Resistances(AilmentResistances(0, 100, 0, 100, 200, 0, 154), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{44, 320}, {323, 320}, {585, 320}, {594, 160}}},
    {535, "白き菌糸", 3, 48, 40, Races(RACE_TREE),
     Affinities(60, 100, 100, 500, 150, 150, 150, 60, 100),
     Resistances(AilmentResistances(128, 128, 0, 64, 64, 0, 88), DebuffResistances(64, 0, 0, 0, 0, 0, 0)),
     {{331, 240}, {588, 400}, {546, 740}}, nullptr, NO_VARIANT, true},
    {536, "影喰らい", 3, 48, 40, Races(RACE_MONSTER, RACE_GHOST),
     Affinities(100, 150, 50, 100, 500, 50, 250, 50, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 50, 200, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{369, 240}, {584, 320}, {556, 540}, {557, 720}}, nullptr, NO_VARIANT, true},
    {537, "洞の聖燕", 3, 48, 40, Races(RACE_FLYER, RACE_DIVINE),
     Affinities(100, 100, 50, 100, 200, 50, 500, 50, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 500), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {{345, 300}, {373, 200}, {593, 500}, {578, 500}}, nullptr, NO_VARIANT, true},
    {538, "根張りの鬼岩", 3, 48, 80, Races(RACE_TREE, RACE_INORGANIC, RACE_ONI),
     Affinities(70, 100, 60, 200, 100, 100, 150, 70, 100),
     Resistances(AilmentResistances(70, 70, 0, 70, 0, 0, 45), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{381, 160}, {328, 160}, {594, 350}, {585, 550}}, nullptr, NO_VARIANT, true},
    {539, "七つ目の幸運", 3, 48, 40, Races(RACE_OTHER),
     Affinities(100, 100, 100, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(33, 33, 33, 33, 33, 33, 77), DebuffResistances(33, 33, 33, 33, 33, 33, 33)),
     {{579, 777}}, nullptr, NO_VARIANT, true},
    {540, "煤けた風車", 3, 47, 40, Races(RACE_FLYER, RACE_INORGANIC),
     Affinities(1000, 100, 50, 100, 100, 25, 1000, 25, 100),
     Resistances(AilmentResistances(0, 0, 0, 40, 100, 100, 100), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{348, 240}, {587, 320}, {572, 600}, {527, 600}}},
    {541, "鬼の古株", 3, 47, 40, Races(RACE_TREE, RACE_ONI),
     Affinities(66, 100, 100, 200, 100, 66, 150, 66, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{376, 240}, {593, 400}, {554, 540}}},
    {550, "燐光の蛾", 3, 46, 40, Races(RACE_FLYER, RACE_INSECT),
     Affinities(66, 200, 66, 150, 100, 100, 100, 66, 100),
     Resistances(AilmentResistances(200, 200, 0, 0, 0, 0, 66), DebuffResistances(0, 0, 0, 0, 66, 0, 0)),
     {{16, 140}, {568, 540}, {512, 540}}},
    {551, "紫水晶の霊", 3, 46, 40, Races(RACE_GHOST, RACE_DIVINE),
     Affinities(200, 200, 100, 66, 100, 50, 100, 200, 100),
     Resistances(AilmentResistances(100, 33, 100, 100, 100, 0, 200), DebuffResistances(25, 25, 25, 25, 25, 25, 25)),
     {{346, 100}, {339, 200}, {593, 400}, {542, 600}}},
    {552, "地底湖の機魚", 3, 46, 70, Races(RACE_FLYER, RACE_AQUATIC, RACE_INORGANIC),
     Affinities(300, 150, 100, 50, 100, 80, 200, 100, 100),
     Resistances(AilmentResistances(0, 66, 0, 100, 0, 0, 100), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{20, 160}, {589, 540}, {534, 400}}},
    {553, "脈打つ魔晶", 3, 46, 40, Races(RACE_FLYER, RACE_INORGANIC),
     Affinities(200, 200, 100, 66, 100, 100, 100, 66, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 500, 0, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{371, 180}, {583, 400}, {521, 480}}},
    {554, "血吸いの蔦", 3, 46, 120, Races(RACE_TREE),
     Affinities(100, 300, 100, 150, 100, 50, 300, 75, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 0), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {{363, 160}, {594, 220}}},
    {555, "冥き聖霊", 3, 46, 80, Races(RACE_GHOST, RACE_DIVINE),
     Affinities(100, 200, 100, 50, 100, 50, 500, 200, 100),
     Resistances(AilmentResistances(100, 50, 100, 100, 100, 0, 200), DebuffResistances(33, 33, 33, 33, 33, 33, 33)),
     {{391, 200}, {349, 200}, {585, 1000}, {565, 100}}},
    {556, "鉄拳の怪", 3, 46, 40, Races(RACE_OTHER),
     Affinities(100, 250, 100, 60, 100, 60, 500, 60, 100),
     Resistances(AilmentResistances(0, 20, 20, 200, 40, 20, 200), DebuffResistances(20, 20, 20, 20, 20, 20, 20)),
     {{395, 160}, {585, 700}, {586, 320}, {529, 960}}},
    {560, "紅の飛び凧", 3, 45, 50, Races(RACE_FLYER, RACE_OTHER),
     Affinities(150, 400, 100, 100, 50, 66, 100, 200, 100),
     Resistances(AilmentResistances(50, 0, 0, 33, 100, 0, 0), DebuffResistances(50, 50, 50, 50, 50, 50, 50)),
     {{336, 180}, {593, 420}, {516, 640}}},
    {561, "赤牙の魔物", 3, 45, 40, Races(RACE_MONSTER),
     Affinities(100, 175, 66, 100, 80, 50, 500, 100, 100),
     Resistances(AilmentResistances(100, 33, 0, 0, 100, 0, 66), DebuffResistances(0, 0, 0, 0, 75, 0, 0)),
     {{382, 160}, {587, 380}, {574, 560}}},
    {562, "双頭の魔霊", 3, 45, 40, Races(RACE_MONSTER, RACE_GHOST),
     Affinities(100, 175, 70, 100, 85, 70, 500, 100, 100),
     Resistances(AilmentResistances(100, 66, 0, 0, 100, 0, 88), DebuffResistances(0, 0, 0, 0, 25, 0, 0)),
     {{389, 200}, {586, 360}, {538, 880}}},
    {563, "溶岩の根塊", 3, 45, 150, Races(RACE_TREE, RACE_INORGANIC),
     Affinities(200, 200, 70, 100, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 0), DebuffResistances(80, 80, 80, 80, 80, 80, 80)),
     {{392, 100}, {594, 280}, {531, 600}}},
};

// id, kind, the actions by the draw r (highest r, action, target[, level]); for the kinds
// that follow the turn, the actions of those turns and then those of the other turns
constexpr ScriptRow kScripts[] = {
    {510, SCRIPT_COUNTS_TURNS, {{49, 10000, PICK_FIRST_BIASED}, {99, 20171, PICK_FIRST_BIASED, 4}}},
    {511, SCRIPT_COUNTS_TURNS, {{49, 20064, PICK_FIRST_BIASED}, {99, 20066, PICK_FIRST_BIASED}}},
    {512, SCRIPT_ODD_TURNS, {{99, 20074, PICK_EVEN}}, {{99, 20023, PICK_FIRST_BIASED}}},
    {514, SCRIPT_COUNTS_TURNS, {{69, 20046, PICK_FIRST_BIASED}, {99, 20102, PICK_EVEN}}},
    {520, SCRIPT_COUNTS_TURNS,
     {{39, 20078, PICK_FIRST_BIASED},
      {54, 20016, PICK_EVEN},
      {69, 20017, PICK_FIRST_BIASED},
      {84, 20022, PICK_EVEN},
      {99, 20023, PICK_FIRST_BIASED}}},
    {521, SCRIPT_ODD_TURNS, {{49, 20071, AT_SELF}, {99, 20077, PICK_FIRST_BIASED}},
     {{32, 20048, PICK_FIRST_BIASED}, {66, 20001, AT_SELF}, {99, 20091, PICK_EVEN}}},
    {522, SCRIPT_COUNTS_TURNS,
     {{23, 20152, PICK_FIRST_BIASED}, {61, 20132, PICK_FIRST_BIASED}, {99, 20133, PICK_FIRST_BIASED}}},
    {523, SCRIPT_COUNTS_TURNS,
     {{32, 20085, PICK_FIRST_BIASED}, {66, 20061, PICK_FIRST_BIASED}, {99, 20022, PICK_EVEN, 10}}},
    {530, SCRIPT_COUNTS_TURNS, {{99, 20092, PICK_EVEN}}},
    {531, SCRIPT_COUNTS_TURNS, {{39, 20149, PICK_FIRST}, {99, 20148, PICK_FIRST_BIASED}}},
    {532, SCRIPT_COUNTS_TURNS, {{99, 20131, PICK_FIRST_BIASED}}},
    {535, SCRIPT_COUNTS_TURNS,
     {{19, 20000, PICK_FIRST_BIASED, 70}, {39, 20047, PICK_FIRST_BIASED, 20}, {99, 20049, PICK_FIRST_BIASED, 20}}},
    {536, SCRIPT_COUNTS_TURNS, {{99, 20062, PICK_EVEN}}},
    {537, SCRIPT_COUNTS_TURNS, {{99, 20107, PICK_FIRST_BIASED, 15}}},
    {538, SCRIPT_FIRST_TURN, {{99, 20174, PICK_FIRST}}, {{65, 20039, PICK_FIRST_BIASED}, {99, 20174, PICK_FIRST_BIASED}}},
    {540, SCRIPT_COUNTS_TURNS,
     {{29, 20022, PICK_EVEN}, {69, 20175, PICK_FIRST_BIASED, 7}, {99, 20065, PICK_FIRST_BIASED, 7}}},
    {541, SCRIPT_COUNTS_TURNS, {{32, 20171, PICK_EVEN}, {49, 20174, PICK_EVEN}, {99, 20083, PICK_FIRST_BIASED}}},
    {550, SCRIPT_COUNTS_TURNS,
     {{19, 20091, PICK_FIRST_BIASED}, {79, 20074, PICK_FIRST_BIASED, 20}, {99, 20075, PICK_FIRST_BIASED}}},
    {551, SCRIPT_COUNTS_TURNS,
     {{24, 20063, PICK_FIRST_BIASED},
      {49, 20064, PICK_FIRST_BIASED},
      {74, 20065, PICK_FIRST_BIASED},
      {99, 20066, PICK_FIRST_BIASED}}},
    {552, SCRIPT_COUNTS_TURNS, {{79, 20101, PICK_FIRST_BIASED}, {99, 20094, AT_SELF}}},
    {554, SCRIPT_COUNTS_TURNS,
     {{34, 10000, PICK_FIRST_BIASED},
      {69, 20076, PICK_FIRST_BIASED},
      {84, 20078, PICK_FIRST_BIASED},
      {99, 20176, PICK_FIRST_BIASED}}},
    {556, SCRIPT_ODD_TURNS, {{99, 20045, AT_SELF, 33}},
     {{32, 10000, PICK_FIRST_BIASED}, {65, 20177, PICK_FIRST_BIASED}, {99, 20027, PICK_FIRST_BIASED}}},
    {560, SCRIPT_COUNTS_TURNS, {{32, 20012, PICK_FIRST_BIASED}, {99, 20013, PICK_FIRST_BIASED}}},
    {561, SCRIPT_COUNTS_TURNS, {{39, 20151, PICK_EVEN}, {99, 20100, PICK_FIRST_BIASED}}},
    {563, SCRIPT_COUNTS_TURNS, {{49, 20008, PICK_FIRST_BIASED}, {99, 20105, PICK_FIRST_BIASED}}},
};

}  // namespace
}  // namespace ids_510_563

// Enemies 513, 515, 539, 553, 555 and 562 have no row in kScripts; their choice of action is
// written here as member specializations instead. Such a specialization has to stand in a
// namespace that encloses the template, which is why ids_510_563 is closed above and reopened
// below. It also has to come before the first use that would instantiate the general ChooseAction
// for the same id, so these definitions must stay ahead of kClasses, which names
// NewUpperFloorEnemy for each of them.
template <>
void CUpperFloorEnemy<513>::ChooseAction() {
    // The two rows equal those of 511 in kScripts, but they are a separate copy, so a change to
    // 511 does not carry over to 513. The first number of a row is the highest draw it covers: 49
    // takes 20064 and 50 takes 20066. Keep the bounds rising and the last one at 99, as in the
    // tables above.
    GatherOrDraw(*this, {{49, 20064, PICK_FIRST_BIASED}, {99, 20066, PICK_FIRST_BIASED}});
}

// Enemy 515 tries to escape before it considers an attack, and a turn spent escaping takes no
// other action. This check in front of the draw is what sets it apart from a plain row list in
// kScripts.
template <>
void CUpperFloorEnemy<515>::ChooseAction() {
    // BeginTurn comes first because its result carries the draw r that the rows below are matched
    // against. The draw is therefore already fixed when the escape is decided, and the attack
    // choice uses that same value.
    const Turn t = BeginTurn(*this);
    // A true result means the turn is used up, so the method must return here; going on would add
    // an attack to the escape. The bound 33 is the same on every turn, unlike that of 539, which
    // grows.
    if (EscapesBelow(*this, 33)) return;
    // Reached only when the enemy stays. A draw of 49 or less gives 20017, and one from 50 to 99
    // gives 20013.
    ActByDraw(*this, t.r, {{49, 20017, PICK_FIRST_BIASED}, {99, 20013, PICK_FIRST_BIASED}});
}

// Enemy 539 does not attack by a draw: on each turn it either escapes or uses one fixed action on
// itself. The escape bound rises with the turn number, so the turn count from BeginTurn is needed
// before the check.
template <>
void CUpperFloorEnemy<539>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // The bound is 33 on turn 1, 66 on turn 2, 99 on turn 3 and 132 on turn 4, so it has passed
    // 100 by the fourth turn. Changing the factor moves that point: with 25 the bound would be
    // exactly 100 on turn 4.
    if (EscapesBelow(*this, t.turn * 33)) return;
    // The fallback for a turn without an escape. It has no rows and ignores t.r, so the action is
    // the same on each turn the enemy stays.
    Act(*this, 20079, AT_SELF);
}

// Enemy 553 works through cycles that last one, two or three turns, depending on a number drawn
// when a cycle starts. Since each call handles a single turn, the position is kept in aiMemory
// between calls: slot 1 holds the step, slot 2 the drawn cycle and slot 50 the MAG saved on turn
// 1. Another write to one of these slots would break the sequence. The longer cycles spend their
// early turns on 10060 and end with a stronger MAG behind the closing action.
template <>
void CUpperFloorEnemy<553>::ChooseAction() {
    const Turn t = BeginTurn(*this);
    // This is a reference, so each assignment to step below is stored in aiMemory[1] and seen on
    // the next turn. A plain copy would lose the progress, and the enemy would draw a new cycle on
    // every call. Step 0 means that no cycle is running; 10, 11 and 12 are the first, second and
    // third turn of one. The slot has to be 0 before the first turn for a cycle to be drawn then.
    int64_t& step = aiMemory[1];
    // The save must happen before the branches below, because they overwrite stats[STAT_MAG]. It
    // is done on turn 1 alone: on a later turn the stat may already hold a multiplied value, which
    // would then become the new base. As nothing else here fills slot 50, the method has to run on
    // turn 1 for the later products to be right.
    if (t.turn == 1) aiMemory[50] = stats[STAT_MAG];
    // A new cycle is drawn only after the last one has set step back to 0. While step is 10 or
    // more the stored cycle stays, so a charge that has begun is carried through to its closing
    // action.
    if (step == 0) {
        aiMemory[2] = RandomInt(2);
        // Moving off 0 in the same call lets the first turn of the cycle act at once, with no turn
        // lost to the draw.
        step = 10;
    }
    // Read after the draw above, so that a cycle chosen in this call is also the one acted on in
    // this call. If the set of drawn values is ever widened, each new value needs its own branch
    // below, because a value without one takes no action and leaves step at 10.
    const int64_t cycle = aiMemory[2];
    // The charge multiplies the saved MAG, never the current one.
    const int64_t saved = aiMemory[50];
    // The one-turn cycle: act, then return step to 0 so that the next turn draws again. The same
    // cycle may come up several times in a row.
    if (cycle == 0) {
        // The closing turns of the other cycles leave MAG multiplied, as they do not undo it
        // themselves. This assignment brings it back to the base, and it has to precede Act so
        // that the action is taken with the plain value.
        stats[STAT_MAG] = saved;
        Act(*this, 20093, PICK_FIRST_BIASED);
        step = 0;
    } else if (cycle == 1) {
        // MAG is set on both turns of this cycle and before Act. With a saved MAG of 32000 it is
        // 96000 on each of them. Multiplying the current value instead would give 96000 and then
        // 288000. Any other change made to MAG between turns is also replaced here.
        stats[STAT_MAG] = saved * 3;
        // Step 10 is the preparing turn: 10060 on itself, then step 11 to mark that the attack is
        // due on the next call.
        if (step == 10) {
            Act(*this, 10060, AT_SELF);
            step = 11;
        } else if (step == 11) {
            // The second turn delivers the attack, and step 0 then ends the cycle. MAG stays at
            // three times the base until the next call, whose branch sets it again from the saved
            // value.
            Act(*this, 20133, PICK_FIRST_BIASED);
            step = 0;
        }
    } else if (cycle == 2) {
        // The same scheme over three turns with a factor of 5: a saved MAG of 32000 gives 160000
        // on all three. Compounding over the turns would give 125 times the base by the last one.
        stats[STAT_MAG] = saved * 5;
        // Two preparing turns share this branch. Step goes from 10 to 11 on the first and from 11
        // to 12 on the second, so the increment decides how long the charge lasts, and the test
        // for 12 below must match it.
        if (step == 10 || step == 11) {
            Act(*this, 10060, AT_SELF);
            step += 1;
        } else if (step == 12) {
            // The third turn releases the charge with 20134, this time with a level of 20 given in
            // the call. Step 0 then lets the following turn draw a new cycle.
            Act(*this, 20134, PICK_FIRST_BIASED, 20);
            step = 0;
        }
    }
}

// Enemy 555 uses the same four actions and bounds as the row of 551 in kScripts, but passes them
// to GatherOrDraw as 513 does. The two lists are independent and have to be edited separately.
template <>
void CUpperFloorEnemy<555>::ChooseAction() {
    // The bounds 24, 49, 74 and 99 cut the draws into four equal bands of 25: 0 to 24 gives 20063,
    // 25 to 49 gives 20064, 50 to 74 gives 20065 and 75 to 99 gives 20066. A fifth row would mean
    // moving the bounds, not just appending after 99.
    GatherOrDraw(*this,
                 {{24, 20063, PICK_FIRST_BIASED},
                  {49, 20064, PICK_FIRST_BIASED},
                  {74, 20065, PICK_FIRST_BIASED},
                  {99, 20066, PICK_FIRST_BIASED}});
}

// Enemy 562 shares its two actions and their targets with 561, yet needs its own method because
// its rows go through DrawThenAttack rather than a kScripts entry.
template <>
void CUpperFloorEnemy<562>::ChooseAction() {
    // The split is even here, while 561 changes over after 39. A draw of 45 therefore gives 20151
    // for 562 but 20100 for 561.
    DrawThenAttack(*this, {{49, 20151, PICK_EVEN}, {99, 20100, PICK_FIRST_BIASED}});
}

namespace ids_510_563 {
namespace {

// Pairs each id with the function that makes its enemy. The id appears twice in an entry, and the
// compiler does not check that both agree: a mismatch would build and give one enemy the behaviour
// of another. There is one entry per id, not per variant, so the two statistics rows of 553 share
// a single class. Naming a function here can instantiate its class, so the table must stay below
// the specializations above. A new enemy needs an entry here as well as its rows in kStats and
// kTraits.
constexpr EnemyClass kClasses[] = {
    {510, NewUpperFloorEnemy<510>}, {511, NewUpperFloorEnemy<511>}, {512, NewUpperFloorEnemy<512>},
    {513, NewUpperFloorEnemy<513>}, {514, NewUpperFloorEnemy<514>}, {515, NewUpperFloorEnemy<515>},
    {520, NewUpperFloorEnemy<520>}, {521, NewUpperFloorEnemy<521>}, {522, NewUpperFloorEnemy<522>},
    {523, NewUpperFloorEnemy<523>}, {530, NewUpperFloorEnemy<530>}, {531, NewUpperFloorEnemy<531>},
    {532, NewUpperFloorEnemy<532>}, {535, NewUpperFloorEnemy<535>}, {536, NewUpperFloorEnemy<536>},
    {537, NewUpperFloorEnemy<537>}, {538, NewUpperFloorEnemy<538>}, {539, NewUpperFloorEnemy<539>},
    {540, NewUpperFloorEnemy<540>}, {541, NewUpperFloorEnemy<541>}, {550, NewUpperFloorEnemy<550>},
    {551, NewUpperFloorEnemy<551>}, {552, NewUpperFloorEnemy<552>}, {553, NewUpperFloorEnemy<553>},
    {554, NewUpperFloorEnemy<554>}, {555, NewUpperFloorEnemy<555>}, {556, NewUpperFloorEnemy<556>},
    {560, NewUpperFloorEnemy<560>}, {561, NewUpperFloorEnemy<561>}, {562, NewUpperFloorEnemy<562>},
    {563, NewUpperFloorEnemy<563>},
};

}  // namespace
}  // namespace ids_510_563

// The one way out of this file for its tables, which sit in an unnamed namespace and cannot be
// named from elsewhere. The result is a reference to a single object that lives until the program
// ends, so callers may keep it and must not free it. kTraits is const rather than constexpr, so
// its rows may be filled in during program start; code that runs in the static initialization of
// another file should not rely on reading them.
const EnemyFamily& upper_floors::Enemies510To563() {
    using namespace ids_510_563;
    // Built on the first call and reused afterwards. The object holds pointers to the tables, not
    // copies, each followed by its row count, and the order of the pairs has to match the fields
    // of EnemyFamily. std::size takes the count from the array itself, so an added row is included
    // without further edits: at present 39 statistics rows, 31 traits, 25 scripts and 31 classes.
    // The script count is lower by the six enemies with their own ChooseAction, and the statistics
    // count is higher by the eight with a second variant row.
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       kScripts, (int)std::size(kScripts), kClasses, (int)std::size(kClasses)};
    return family;
}

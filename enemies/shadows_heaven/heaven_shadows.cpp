// The heaven shadows of the roster characters (ids 2201-2256) and the
// family's companions (2270, 2271, showing the pictures of the abyss
// companions): their statistics, fixed data and action scripts. None of
// them drops an item.
#include <iterator>

#include "enemies/shadows_abyss/abyss_names.h"
#include "enemies/shadows_abyss/abyss_scripts.h"
#include "enemies/shadows_heaven/heaven_names.h"
#include "enemies/shadows_heaven/heaven_set.h"

using namespace heaven;

namespace heaven_shadow_rows {
namespace {

// id, variants, level, max HP, ATK, DEF, MAG, MND, SPD, EVA, ACC, EXP, money
constexpr EnemyStats kStats[] = {
    {2201, From(1), 1312, 204844000, 2700000, 2188000, 2700000, 4366000, 26600, 8, 132, 8388000, 144000},
    {2202, From(1), 1308, 164524700, 1172200, 1183600, 3996200, 4438600, 33870, 40, 120, 5650000, 1622000},
    {2203, From(1), 1224, 161233000, 1750000, 1650000, 1750000, 1650000, 25000, 8, 100, 2925000, 2725000},
    {2204, From(1), 1290, 254454000, 1736600, 2926600, 2747700, 2446600, 28800, 12, 116, 5766700, 957300},
    {2205, From(1), 1280, 167414400, 2296445, 8501660, 612385, 3731220, 25958, 24, 200, 4657500, 865000},
    {2206, From(1), 1300, 233634400, 4342200, 4262200, 658800, 658800, 30300, 20, 125, 5604400, 1143800},
    {2207, From(1), 1264, 147896000, 3234800, 2487200, 1094800, 1612200, 31648, 20, 100, 3979600, 865400},
    {2208, From(1), 1248, 157799000, 1867900, 1975700, 3105500, 3547300, 22758, 40, 100, 4212844, 695880},
    {2209, From(1), 1299, 101339999, 2659999, 6299999, 2659999, 2899999, 33399, 36, 100, 4565999, 569999},
    {2210, From(1), 1230, 158612112, 1121168, 1744768, 3120000, 4187440, 31488, 8, 100, 3617270, 921700},
    {2211, From(1), 1320, 469985398, 3798466, 208000, 3255880, 208000, 18966, 8, 100, 4976800, 1698800},
    {2212, From(1), 1224, 121585880, 2560000, 1640000, 1280000, 1080000, 55675, 50, 100, 4086600, 507000},
    {2213, From(1), 1260, 157299440, 2769900, 1464620, 1533000, 1647620, 25200, 20, 100, 3094800, 2149200},
    {2214, From(1), 1256, 156274000, 2751880, 1455340, 1523362, 1637260, 25000, 18, 100, 3075280, 2125660},
    {2215, From(1), 1228, 344387967, 2348962, 2782577, 2348962, 2782577, 25776, 20, 120, 4083168, 1020792},
    {2216, From(1), 1340, 138227000, 1342000, 1138333, 5815350, 6624777, 17322, 2, 100, 6270420, 1944320},
    {2217, From(1), 1348, 140659980, 3582660, 3142498, 3582660, 3142498, 17978, 16, 100, 7870280, 983788},
    {2218, From(1), 1336, 111880544, 2890380, 1646336, 2445700, 1646336, 63584, 164, 164, 5851377, 1704435},
    {2219, From(1), 1252, 143598000, 3320377, 2078782, 2490277, 2078782, 31055, 32, 112, 3794224, 1054658},
    {2220, From(1), 1330, 298733220, 3745930, 3161232, 3139970, 3008000, 19692, 25, 100, 6704400, 1616154},
    {2221, From(1), 1272, 175057165, 1612725, 1679188, 3225455, 2238988, 37654, 24, 150, 5826600, 1073200},
    {2222, From(1), 1260, 208038500, 1087976, 1647697, 3362836, 4302320, 26732, 4, 100, 5158120, 1289400},
    {2223, From(1), 1290, 200000000, 3317166, 2446534, 3213505, 4125522, 36247, 48, 120, 5518952, 1615000},
    {2224, From(1), 1356, 300564000, 2003999, 3391840, 4466055, 4239800, 29200, 12, 110, 7764756, 1866528},
    {2225, From(1), 1333, 391929800, 3762810, 2048700, 3762810, 2048700, 21980, 10, 100, 6253300, 2766800},
    {2226, From(1), 1320, 337199800, 5426378, 6428788, 651165, 1808096, 20694, 10, 96, 8480000, 1061200},
    {2227, From(1), 1284, 340885815, 2464839, 3992247, 1643226, 3754613, 29384, 20, 132, 5356600, 1125200},
    {2228, From(1), 1300, 159067880, 1763290, 2728137, 4368750, 3994772, 30980, 80, 110, 4003380, 2001690},
    {2229, From(1), 1310, 143366000, 855145, 791487, 4008492, 6331897, 14438, 0, 100, 7247535, 1672535},
    {2230, From(1), 1372, 339362148, 2344531, 3743509, 4513222, 4231792, 29791, 16, 100, 7644112, 2866167},
    {2231, From(1), 1318, 269660000, 1081996, 2503652, 3786989, 3605260, 31800, 24, 132, 6529960, 1436670},
    {2232, From(1), 1306, 262233200, 1328035, 2950000, 3506013, 4620000, 32922, 8, 100, 4848800, 1916200},
    {2233, From(1), 1298, 302779499, 1679170, 2768329, 3410815, 3982509, 28772, 24, 108, 7389220, 957880},
    {2234, From(1), 1354, 343749938, 5823048, 2060820, 3139879, 8454650, 39449, 32, 94, 6203444, 3101722},
    {2235, From(1), 1390, 369397000, 4572000, 4232000, 4572000, 4232000, 36300, 9, 116, 8106200, 2092900},
    {2236, From(1), 1366, 421627700, 5374514, 6050357, 1162057, 3899119, 38330, 20, 112, 9596880, 1389000},
    {2237, From(1), 1310, 295955000, 3474000, 3215416, 3474000, 3116480, 33973, 30, 120, 4645880, 2199000},
    {2238, From(1), 1372, 375560778, 2872050, 4448800, 4395990, 4448800, 10240, 4, 98, 8660000, 2265548},
    {2239, From(1), 1364, 199000000, 4750500, 1715900, 4750500, 1715900, 37730, 28, 100, 8183880, 2055970},
    {2240, From(1), 1358, 221540000, 3732674, 10630755, 2067327, 10630755, 27366, 1, 100, 7438200, 2172200},
    {2241, From(1), 1380, 408770000, 5929700, 1756300, 5336700, 878100, 35316, 20, 88, 12887700, 966548},
    {2242, From(1), 1367, 427738870, 1862000, 2369822, 3462172, 5924522, 23106, 2, 100, 7587577, 2467966},
    {2243, From(1), 1350, 358373000, 4823977, 3361977, 4171399, 2836655, 20736, 4, 100, 10363777, 1233377},
    {2244, From(1), 1398, 360995770, 1977654, 4477990, 4837646, 5886600, 31163, 12, 188, 9627997, 2208620},
    {2245, From(1), 1374, 374385800, 4114800, 3808800, 4114800, 3808800, 32678, 14, 140, 6387820, 1596955},
    {2246, From(1), 1378, 277866990, 5794400, 2626600, 5794400, 4886600, 46000, 8, 100, 7710000, 2892200},
    {2247, From(1), 1200, 197384000, 1256220, 2492200, 1974220, 1494400, 30334, 40, 100, 3269900, 804240},
    {2248, From(1), 1275, 240959900, 607660, 2062000, 3139330, 3722000, 33000, 18, 132, 5284400, 880248},
    {2249, From(1), 1338, 337837755, 3676526, 5056988, 3456526, 4225577, 31443, 5, 100, 5815577, 2907785},
    {2250, From(1), 1366, 474337000, 3195660, 1613448, 4996880, 1075668, 33224, 16, 100, 8334144, 1894144},
    {2251, From(1), 1328, 177748000, 6041440, 3812550, 2746120, 1926250, 40000, 10, 125, 4774200, 2487200},
    {2252, From(1), 1399, 588059999, 4661744, 4484355, 4661744, 4484355, 37014, 6, 103, 10065577, 2516600},
    {2253, From(1), 1340, 304515500, 4109888, 4036977, 4109888, 4036977, 30422, 18, 120, 7655744, 1678990},
    {2254, From(1), 1296, 269977000, 4315880, 3994477, 3269555, 2057755, 32217, 15, 105, 6593000, 1762000},
    {2255, From(1), 1350, 166568800, 3093000, 1812000, 4086000, 3388000, 27498, 250, 250, 7942000, 1982000},
    {2256, From(1), 1299, 242190000, 2277000, 1337777, 2732000, 2447777, 26000, 2, 250, 2922699, 3654699},
    {2270, From(1), 1280, 44906550, 3985500, 1133557, 522320, 566778, 14600, 5, 100, 0, 0},
    {2271, From(1), 1280, 15658195, 2347477, 10388000, 2347477, 10388000, 19880, 0, 100, 0, 0},
};

// id, name, picture archive, group (unused), shadow, races,
//  affinities (fire/cold/wind/nature/mystic/spirit/dark/physical/void),
//  resistances (ailments: poison/paralysis/heavy/shock/terror/silence/death;
//  debuffs: ATK/DEF/MAG/MND/SPD/ACC/EVA), no drops, picture name, prefix
const EnemyTraits kTraits[] = {
    {2201, names::kHeaven01, 3, 0, 88, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(110, 110, 110, 110, 66, 500, 250, 110, 100),
     Resistances(AilmentResistances(25, 105, 50, 90, 50, 75, 500), DebuffResistances(90, 90, 90, 90, 90, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C01"},
    {2202, names::kHeaven02, 3, 0, 40, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(88, 80, 88, 88, 400, 150, 150, 100, 100),
     Resistances(AilmentResistances(10, 75, 90, 75, 10, 50, 500), DebuffResistances(88, 88, 60, 88, 88, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C02"},
    {2203, names::kHeaven03, 3, 0, 80, Races(RACE_HUMAN, RACE_MONSTER, RACE_DIVINE),
     Affinities(150, 150, 80, 80, 80, 80, 150, 150, 100),
     Resistances(AilmentResistances(10, 66, 40, 100, 50, 60, 500), DebuffResistances(60, 30, 60, 30, 60, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C03"},
    {2204, names::kHeaven04, 3, 0, 80, Races(RACE_HUMAN, RACE_MONSTER, RACE_DIVINE),
     Affinities(132, 132, 132, 132, 132, 132, 70, 132, 100),
     Resistances(AilmentResistances(50, 85, 30, 85, 40, 40, 500), DebuffResistances(36, 36, 36, 36, 66, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C04"},
    {2205, names::kHeaven05, 3, 0, 80, Races(RACE_MONSTER, RACE_BEAST, RACE_DIVINE),
     Affinities(100, 66, 164, 164, 66, 100, 100, 300, 100),
     Resistances(AilmentResistances(30, 80, 30, 90, 20, 20, 500), DebuffResistances(80, 80, 80, 80, 80, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C05"},
    {2206, names::kHeaven06, 3, 0, 80, Races(RACE_HUMAN, RACE_MONSTER, RACE_GHOST, RACE_DIVINE),
     Affinities(66, 200, 100, 100, 66, 200, 200, 166, 100),
     Resistances(AilmentResistances(40, 120, 0, 80, 0, 0, 500), DebuffResistances(30, 30, 30, 30, 30, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C06"},
    {2207, names::kHeaven07, 3, 0, 80, Races(RACE_HUMAN, RACE_MONSTER, RACE_DIVINE),
     Affinities(66, 250, 100, 100, 250, 66, 300, 66, 100),
     Resistances(AilmentResistances(40, 120, 40, 120, 0, 40, 500), DebuffResistances(77, 77, 77, 77, 77, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C07"},
    {2208, names::kHeaven08, 3, 0, 80, Races(RACE_HUMAN, RACE_MONSTER, RACE_DIVINE),
     Affinities(90, 144, 144, 90, 200, 60, 300, 90, 100),
     Resistances(AilmentResistances(20, 88, 20, 88, 20, 120, 500), DebuffResistances(66, 66, 22, 66, 66, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C08"},
    {2209, names::kHeaven09, 3, 0, 66, Races(RACE_HUMAN, RACE_MONSTER, RACE_FLYER, RACE_DIVINE),
     Affinities(33, 999, 144, 100, 144, 144, 80, 80, 100),
     Resistances(AilmentResistances(49, 99, 99, 69, 0, 199, 99), DebuffResistances(69, 0, 69, 0, 99, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C09"},
    {2210, names::kHeaven10, 3, 0, 66, Races(RACE_TREE, RACE_DIVINE),
     Affinities(50, 75, 175, 350, 100, 140, 90, 100, 100),
     Resistances(AilmentResistances(144, 144, 64, 96, 0, 0, 200), DebuffResistances(60, 60, 60, 30, 60, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C10"},
    {2211, names::kHeaven11, 3, 0, 66, Races(RACE_GHOST, RACE_DIVINE),
     Affinities(80, 200, 33, 33, 50, 300, 400, 100, 100),
     Resistances(AilmentResistances(40, 80, 0, 100, 160, 12, 1000), DebuffResistances(12, 12, 80, 12, 12, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C11"},
    {2212, names::kHeaven12, 3, 0, 66, Races(RACE_MONSTER, RACE_BEAST, RACE_DIVINE),
     Affinities(100, 20, 150, 200, 100, 100, 100, 100, 100),
     Resistances(AilmentResistances(50, 90, 200, 25, 0, 0, 500), DebuffResistances(100, 100, 100, 100, 100, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C12"},
    {2213, names::kHeaven13, 3, 0, 66, Races(RACE_MONSTER, RACE_AQUATIC, RACE_DIVINE),
     Affinities(80, 324, 132, 188, 100, 60, 60, 100, 100),
     Resistances(AilmentResistances(24, 64, 100, 96, 24, 24, 112), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C13"},
    {2214, names::kHeaven14, 3, 0, 66, Races(RACE_MONSTER, RACE_AQUATIC, RACE_DIVINE),
     Affinities(88, 88, 88, 88, 200, 50, 300, 144, 100),
     Resistances(AilmentResistances(200, 100, 75, 125, 200, 50, 500), DebuffResistances(128, 128, 128, 0, 128, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C14"},
    {2215, names::kHeaven15, 3, 0, 66, Races(RACE_MONSTER, RACE_INSECT, RACE_DIVINE),
     Affinities(80, 80, 150, 300, 150, 100, 100, 60, 100),
     Resistances(AilmentResistances(1000, 1000, 1000, 1000, 1000, 1000, 500), DebuffResistances(1000, 1000, 1000, 1000, 1000, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C15"},
    {2216, names::kHeaven16, 3, 0, 66, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(150, 150, 150, 150, 200, 200, 200, 50, 100),
     Resistances(AilmentResistances(20, 60, 100, 100, 80, 80, 500), DebuffResistances(100, 100, 100, 100, 0, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C16"},
    {2217, names::kHeaven17, 3, 0, 66, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(500, 25, 100, 100, 125, 125, 50, 100, 100),
     Resistances(AilmentResistances(36, 76, 24, 76, 12, 12, 500), DebuffResistances(100, 0, 100, 0, 100, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C17"},
    {2218, names::kHeaven18, 3, 0, 66, Races(RACE_MONSTER, RACE_FLYER, RACE_DIVINE),
     Affinities(100, 100, 500, 140, 66, 75, 100, 100, 100),
     Resistances(AilmentResistances(66, 40, 40, 40, 66, 66, 500), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C18"},
    {2219, names::kHeaven19, 3, 0, 66, Races(RACE_MONSTER, RACE_FLYER, RACE_DIVINE),
     Affinities(88, 88, 240, 200, 50, 160, 80, 88, 100),
     Resistances(AilmentResistances(72, 90, 90, 72, 0, 200, 500), DebuffResistances(0, 66, 0, 66, 50, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C19"},
    {2220, names::kHeaven20, 3, 0, 80, Races(RACE_ONI, RACE_DIVINE),
     Affinities(200, 200, 200, 200, 50, 50, 50, 125, 100),
     Resistances(AilmentResistances(70, 70, 35, 70, 150, 0, 500), DebuffResistances(50, 0, 50, 0, 25, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C20"},
    {2221, names::kHeaven21, 3, 0, 66, Races(RACE_MONSTER, RACE_BEAST, RACE_DIVINE),
     Affinities(100, 66, 180, 100, 180, 240, 66, 140, 100),
     Resistances(AilmentResistances(48, 72, 128, 72, 24, 48, 500), DebuffResistances(32, 32, 32, 32, 32, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C21"},
    {2222, names::kHeaven22, 3, 0, 66, Races(RACE_MONSTER, RACE_DIVINE),
     Affinities(90, 90, 90, 150, 300, 70, 300, 90, 100),
     Resistances(AilmentResistances(32, 88, 0, 88, 0, 0, 1000), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {}, nullptr, NO_VARIANT, false, "0C22"},
    {2223, names::kHeaven23, 3, 0, 66, Races(RACE_MONSTER, RACE_BEAST, RACE_DIVINE),
     Affinities(300, 50, 150, 70, 100, 150, 200, 90, 100),
     Resistances(AilmentResistances(44, 128, 22, 66, 66, 22, 1000), DebuffResistances(44, 44, 44, 44, 44, 44, 44)),
     {}, nullptr, NO_VARIANT, false, "0C23"},
    {2224, names::kHeaven24, 3, 0, 66, Races(RACE_MONSTER, RACE_FLYER, RACE_DIVINE),
     Affinities(300, 100, 150, 70, 300, 75, 100, 100, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 1000), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C24"},
    {2225, names::kHeaven25, 3, 0, 66, Races(RACE_HUMAN, RACE_MONSTER, RACE_DIVINE),
     Affinities(170, 170, 90, 90, 200, 200, 70, 70, 100),
     Resistances(AilmentResistances(24, 32, 48, 120, 64, 64, 1000), DebuffResistances(60, 60, 60, 60, 60, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C25"},
    {2226, names::kHeaven26, 3, 0, 80, Races(RACE_ONI, RACE_DIVINE),
     Affinities(200, 80, 200, 50, 200, 80, 80, 300, 100),
     Resistances(AilmentResistances(70, 88, 0, 100, 200, 0, 1000), DebuffResistances(20, 20, 20, 20, 20, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C26"},
    {2227, names::kHeaven27, 3, 0, 110, Races(RACE_MONSTER, RACE_DIVINE),
     Affinities(88, 88, 200, 172, 40, 200, 88, 88, 100),
     Resistances(AilmentResistances(88, 88, 100, 44, 32, 88, 128), DebuffResistances(0, 0, 0, 0, 0, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C27"},
    {2228, names::kHeaven28, 3, 0, 66, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(150, 150, 150, 150, 150, 150, 250, 66, 100),
     Resistances(AilmentResistances(90, 90, 30, 40, 90, 30, 1000), DebuffResistances(30, 30, 30, 30, 30, 10, 100)),
     {}, nullptr, NO_VARIANT, false, "0C28"},
    {2229, names::kHeaven29, 3, 0, 66, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(100, 100, 100, 100, 100, 90, 90, 80, 100),
     Resistances(AilmentResistances(0, 50, 0, 200, 0, 100, 1000), DebuffResistances(200, 200, 200, 200, 200, 200, 200)),
     {}, nullptr, NO_VARIANT, false, "0C29"},
    {2230, names::kHeaven30, 3, 0, 66, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(180, 180, 180, 180, 100, 60, 240, 60, 100),
     Resistances(AilmentResistances(200, 90, 0, 75, 200, 90, 1000), DebuffResistances(60, 60, 60, 60, 60, 60, 60)),
     {}, nullptr, NO_VARIANT, false, "0C30"},
    {2231, names::kHeaven31, 3, 0, 100, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(200, 150, 85, 85, 500, 70, 200, 100, 100),
     Resistances(AilmentResistances(36, 72, 72, 72, 48, 128, 1000), DebuffResistances(40, 40, 80, 40, 40, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C31"},
    {2232, names::kHeaven32, 3, 0, 80, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(100, 85, 300, 150, 85, 400, 60, 100, 100),
     Resistances(AilmentResistances(75, 75, 75, 75, 75, 75, 1000), DebuffResistances(75, 75, 75, 75, 75, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C32"},
    {2233, names::kHeaven33, 3, 0, 70, Races(RACE_HUMAN, RACE_MONSTER, RACE_FLYER, RACE_AQUATIC, RACE_DIVINE),
     Affinities(85, 300, 500, 70, 70, 85, 100, 300, 100),
     Resistances(AilmentResistances(48, 200, 48, 96, 24, 24, 1000), DebuffResistances(128, 48, 128, 48, 128, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C33"},
    {2234, names::kHeaven34, 3, 0, 66, Races(RACE_ONI, RACE_DIVINE),
     Affinities(70, 500, 70, 500, 70, 500, 500, 70, 100),
     Resistances(AilmentResistances(0, 120, 120, 120, 120, 120, 1000), DebuffResistances(0, 0, 0, 0, 0, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C34"},
    {2235, names::kHeaven35, 3, 0, 66, Races(RACE_MONSTER, RACE_BEAST, RACE_DIVINE),
     Affinities(200, 33, 200, 200, 80, 300, 80, 100, 100),
     Resistances(AilmentResistances(88, 88, 88, 44, 88, 888, 1000), DebuffResistances(22, 22, 22, 22, 22, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C35"},
    {2236, names::kHeaven36, 3, 0, 70, Races(RACE_MONSTER, RACE_DIVINE, RACE_OTHER),
     Affinities(66, 150, 200, 200, 90, 40, 300, 150, 100),
     Resistances(AilmentResistances(24, 48, 0, 96, 144, 96, 1000), DebuffResistances(32, 32, 32, 32, 32, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C36"},
    {2237, names::kHeaven37, 3, 0, 70, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(100, 100, 128, 128, 128, 128, 128, 100, 50),
     Resistances(AilmentResistances(40, 72, 80, 100, 100, 80, 1000), DebuffResistances(90, 90, 90, 90, 150, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C37"},
    {2238, names::kHeaven38, 3, 0, 66, Races(RACE_GHOST, RACE_DIVINE),
     Affinities(90, 90, 300, 66, 132, 164, 90, 132, 100),
     Resistances(AilmentResistances(40, 75, 40, 75, 60, 60, 1000), DebuffResistances(20, 20, 20, 20, 20, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C38"},
    {2239, names::kHeaven39, 3, 0, 66, Races(RACE_AQUATIC, RACE_DIVINE),
     Affinities(250, 250, 80, 500, 80, 90, 200, 90, 100),
     Resistances(AilmentResistances(90, 90, 90, 90, 50, 50, 132), DebuffResistances(85, 85, 85, 85, 85, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C39"},
    {2240, names::kHeaven40, 3, 0, 80, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(100, 100, 250, 100, 66, 250, 66, 250, 100),
     Resistances(AilmentResistances(80, 100, 80, 100, 80, 80, 1000), DebuffResistances(200, 40, 80, 40, 80, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C40"},
    {2241, names::kHeaven41, 3, 0, 66, Races(RACE_MONSTER, RACE_DIVINE, RACE_OTHER),
     Affinities(500, 30, 70, 70, 300, 80, 300, 100, 100),
     Resistances(AilmentResistances(100, 100, 72, 100, 200, 0, 1000), DebuffResistances(33, 33, 33, 33, 33, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C41"},
    {2242, names::kHeaven42, 3, 0, 66, Races(RACE_GHOST, RACE_DIVINE),
     Affinities(100, 250, 70, 100, 60, 500, 250, 150, 100),
     Resistances(AilmentResistances(75, 100, 37, 70, 100, 100, 1000), DebuffResistances(120, 40, 120, 40, 120, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C42"},
    {2243, names::kHeaven43, 3, 0, 66, Races(RACE_MONSTER, RACE_TREE, RACE_DIVINE),
     Affinities(66, 200, 150, 500, 250, 150, 250, 150, 100),
     Resistances(AilmentResistances(0, 96, 0, 96, 96, 50, 1000), DebuffResistances(120, 120, 120, 120, 120, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C43"},
    {2244, names::kHeaven44, 3, 0, 66, Races(RACE_MONSTER, RACE_DIVINE),
     Affinities(90, 150, 150, 150, 50, 300, 200, 75, 300),
     Resistances(AilmentResistances(72, 100, 80, 80, 36, 0, 1000), DebuffResistances(50, 50, 50, 50, 50, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C44"},
    {2245, names::kHeaven45, 3, 0, 66, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(84, 84, 84, 84, 156, 156, 156, 156, 100),
     Resistances(AilmentResistances(90, 90, 90, 90, 90, 90, 1000), DebuffResistances(50, 50, 50, 50, 50, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C45"},
    {2246, names::kHeaven46, 3, 0, 66, Races(RACE_DIVINE),
     Affinities(100, 200, 100, 150, 80, 300, 250, 60, 150),
     Resistances(AilmentResistances(90, 90, 90, 90, 90, 100, 1000), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C46"},
    {2247, names::kHeaven47, 3, 0, 66, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(164, 164, 164, 164, 80, 80, 80, 80, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 120), DebuffResistances(64, 64, 64, 64, 64, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C47"},
    {2248, names::kHeaven48, 3, 0, 66, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(88, 88, 88, 88, 188, 188, 188, 188, 300),
     Resistances(AilmentResistances(48, 96, 96, 72, 24, 24, 1000), DebuffResistances(128, 128, 128, 128, 0, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C48"},
    {2249, names::kHeaven49, 3, 0, 66, Races(RACE_BEAST, RACE_DIVINE),
     Affinities(200, 90, 90, 75, 90, 300, 200, 300, 100),
     Resistances(AilmentResistances(144, 48, 0, 64, 72, 120, 1000), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C49"},
    {2250, names::kHeaven50, 3, 0, 66, Races(RACE_BEAST, RACE_DIVINE),
     Affinities(500, 500, 500, 500, 500, 500, 500, 500, 50),
     Resistances(AilmentResistances(150, 150, 30, 75, 75, 150, 1000), DebuffResistances(56, 56, 72, 56, 56, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C50"},
    {2251, names::kHeaven51, 3, 0, 80, Races(RACE_HUMAN, RACE_INORGANIC, RACE_DIVINE),
     Affinities(200, 100, 200, 100, 125, 100, 100, 60, 100),
     Resistances(AilmentResistances(96, 40, 160, 80, 24, 48, 1000), DebuffResistances(32, 32, 32, 32, 32, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C51"},
    {2252, names::kHeaven52, 3, 0, 100, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(150, 150, 150, 150, 75, 500, 500, 75, 100),
     Resistances(AilmentResistances(120, 120, 30, 60, 120, 30, 1000), DebuffResistances(160, 160, 160, 160, 160, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C52"},
    {2253, names::kHeaven53, 4, 0, 66, Races(RACE_MONSTER, RACE_INORGANIC, RACE_DIVINE),
     Affinities(70, 140, 140, 140, 100, 200, 300, 70, 100),
     Resistances(AilmentResistances(48, 48, 56, 200, 200, 96, 140), DebuffResistances(200, 200, 200, 200, 200, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C53"},
    {2254, names::kHeaven54, 3, 0, 66, Races(RACE_MONSTER, RACE_FLYER, RACE_DIVINE),
     Affinities(100, 100, 300, 200, 90, 70, 100, 250, 100),
     Resistances(AilmentResistances(33, 99, 132, 66, 99, 33, 128), DebuffResistances(99, 33, 99, 33, 99, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C54"},
    {2255, names::kHeaven55, 3, 0, 66, Races(RACE_HUMAN, RACE_MONSTER, RACE_DIVINE),
     Affinities(100, 60, 150, 60, 250, 250, 250, 100, 200),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 100, 1000), DebuffResistances(100, 100, 100, 100, 100, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C55"},
    {2256, names::kHeaven56, 3, 0, 66, Races(RACE_HUMAN, RACE_DIVINE),
     Affinities(120, 60, 200, 200, 400, 400, 400, 80, 200),
     Resistances(AilmentResistances(0, 60, 100, 100, 100, 0, 1000), DebuffResistances(150, 150, 150, 150, 150, 100, 100)),
     {}, nullptr, NO_VARIANT, false, "0C56"},
    {2270, names::kHeavenWolf, 4, 0, 66, Races(RACE_BEAST, RACE_DIVINE),
     Affinities(20, 100, 100, 100, 200, 20, 100, 200, 100),
     Resistances(AilmentResistances(100, 100, 100, 100, 100, 0, 50), DebuffResistances(0, 0, 0, 0, 0, 0, 0)),
     {}, abyss::names::kWolfPicture, NO_VARIANT, false, "0C20"},
    {2271, names::kHeavenDragon, 4, 0, 66, Races(RACE_DRAGON, RACE_DIVINE),
     Affinities(100, 200, 200, 200, 20, 100, 20, 100, 100),
     Resistances(AilmentResistances(0, 0, 0, 0, 0, 0, 200), DebuffResistances(100, 100, 100, 100, 100, 100, 0)),
     {}, abyss::names::kDragon, NO_VARIANT, false, "0C20"},
};


// The roll of the first character's heaven shadow.
constexpr int FB = PICK_FIRST_BIASED;
constexpr Choice kFirstBands[] = {{24, 500, FB}, {49, 501, FB}, {64, 502, AT_SELF}, {74, 20036, FB}, {84, 20020, FB, 11},
                                  {99, 20103, FB}};

}  // namespace
}  // namespace heaven_shadow_rows

// The heaven shadows act as the abyss shadows of the same characters do
// (the first one with a roll of its own, the beast hunter's calling its
// companions at level 2, the 49th character's casting its own spell at
// level 5), and the heaven companions as the abyss companions.
template <>
void CHeavenEnemy<2201>::ChooseAction() {
    abyss::ShadowScript01(*this, {heaven_shadow_rows::kFirstBands, 6});
}
template <>
void CHeavenEnemy<2202>::ChooseAction() {
    abyss::ShadowScript02(*this);
}
template <>
void CHeavenEnemy<2203>::ChooseAction() {
    abyss::ShadowScript03(*this);
}
template <>
void CHeavenEnemy<2204>::ChooseAction() {
    abyss::ShadowScript04(*this);
}
template <>
void CHeavenEnemy<2205>::ChooseAction() {
    abyss::ShadowScript05(*this);
}
template <>
void CHeavenEnemy<2206>::ChooseAction() {
    abyss::ShadowScript06(*this);
}
template <>
void CHeavenEnemy<2207>::ChooseAction() {
    abyss::ShadowScript07(*this);
}
template <>
void CHeavenEnemy<2208>::ChooseAction() {
    abyss::ShadowScript08(*this);
}
template <>
void CHeavenEnemy<2209>::ChooseAction() {
    abyss::ShadowScript09(*this);
}
template <>
void CHeavenEnemy<2210>::ChooseAction() {
    abyss::ShadowScript10(*this);
}
template <>
void CHeavenEnemy<2211>::ChooseAction() {
    abyss::ShadowScript11(*this);
}
template <>
void CHeavenEnemy<2212>::ChooseAction() {
    abyss::ShadowScript12(*this);
}
template <>
void CHeavenEnemy<2213>::ChooseAction() {
    abyss::ShadowScript13(*this);
}
template <>
void CHeavenEnemy<2214>::ChooseAction() {
    abyss::ShadowScript14(*this);
}
template <>
void CHeavenEnemy<2215>::ChooseAction() {
    abyss::ShadowScript15(*this);
}
template <>
void CHeavenEnemy<2216>::ChooseAction() {
    abyss::ShadowScript16(*this);
}
template <>
void CHeavenEnemy<2217>::ChooseAction() {
    abyss::ShadowScript17(*this);
}
template <>
void CHeavenEnemy<2218>::ChooseAction() {
    abyss::ShadowScript18(*this);
}
template <>
void CHeavenEnemy<2219>::ChooseAction() {
    abyss::ShadowScript19(*this);
}
template <>
void CHeavenEnemy<2220>::ChooseAction() {
    abyss::ShadowScript20(*this, 2);
}
template <>
void CHeavenEnemy<2221>::ChooseAction() {
    abyss::ShadowScript21(*this);
}
template <>
void CHeavenEnemy<2222>::ChooseAction() {
    abyss::ShadowScript22(*this);
}
template <>
void CHeavenEnemy<2223>::ChooseAction() {
    abyss::ShadowScript23(*this);
}
template <>
void CHeavenEnemy<2224>::ChooseAction() {
    abyss::ShadowScript24(*this);
}
template <>
void CHeavenEnemy<2225>::ChooseAction() {
    abyss::ShadowScript25(*this);
}
template <>
void CHeavenEnemy<2226>::ChooseAction() {
    abyss::ShadowScript26(*this);
}
template <>
void CHeavenEnemy<2227>::ChooseAction() {
    abyss::ShadowScript27(*this);
}
template <>
void CHeavenEnemy<2228>::ChooseAction() {
    abyss::ShadowScript28(*this);
}
template <>
void CHeavenEnemy<2229>::ChooseAction() {
    abyss::ShadowScript29(*this);
}
template <>
void CHeavenEnemy<2230>::ChooseAction() {
    abyss::ShadowScript30(*this);
}
template <>
void CHeavenEnemy<2231>::ChooseAction() {
    abyss::ShadowScript31(*this);
}
template <>
void CHeavenEnemy<2232>::ChooseAction() {
    abyss::ShadowScript32(*this);
}
template <>
void CHeavenEnemy<2233>::ChooseAction() {
    abyss::ShadowScript33(*this);
}
template <>
void CHeavenEnemy<2234>::ChooseAction() {
    abyss::ShadowScript34(*this);
}
template <>
void CHeavenEnemy<2235>::ChooseAction() {
    abyss::ShadowScript35(*this);
}
template <>
void CHeavenEnemy<2236>::ChooseAction() {
    abyss::ShadowScript36(*this);
}
template <>
void CHeavenEnemy<2237>::ChooseAction() {
    abyss::ShadowScript37(*this);
}
template <>
void CHeavenEnemy<2238>::ChooseAction() {
    abyss::ShadowScript38(*this);
}
template <>
void CHeavenEnemy<2239>::ChooseAction() {
    abyss::ShadowScript39(*this);
}
template <>
void CHeavenEnemy<2240>::ChooseAction() {
    abyss::ShadowScript40(*this);
}
template <>
void CHeavenEnemy<2241>::ChooseAction() {
    abyss::ShadowScript41(*this);
}
template <>
void CHeavenEnemy<2242>::ChooseAction() {
    abyss::ShadowScript42(*this);
}
template <>
void CHeavenEnemy<2243>::ChooseAction() {
    abyss::ShadowScript43(*this);
}
template <>
void CHeavenEnemy<2244>::ChooseAction() {
    abyss::ShadowScript44(*this);
}
template <>
void CHeavenEnemy<2245>::ChooseAction() {
    abyss::ShadowScript45(*this);
}
template <>
void CHeavenEnemy<2246>::ChooseAction() {
    abyss::ShadowScript46(*this);
}
template <>
void CHeavenEnemy<2247>::ChooseAction() {
    abyss::ShadowScript47(*this);
}
template <>
void CHeavenEnemy<2248>::ChooseAction() {
    abyss::ShadowScript48(*this);
}
template <>
void CHeavenEnemy<2249>::ChooseAction() {
    abyss::ShadowScript49(*this, 5);
}
template <>
void CHeavenEnemy<2250>::ChooseAction() {
    abyss::ShadowScript50(*this);
}
template <>
void CHeavenEnemy<2251>::ChooseAction() {
    abyss::ShadowScript51(*this);
}
template <>
void CHeavenEnemy<2252>::ChooseAction() {
    abyss::ShadowScript52(*this);
}
template <>
void CHeavenEnemy<2253>::ChooseAction() {
    abyss::ShadowScript53(*this);
}
template <>
void CHeavenEnemy<2254>::ChooseAction() {
    abyss::ShadowScript54(*this);
}
template <>
void CHeavenEnemy<2255>::ChooseAction() {
    abyss::ShadowScript55(*this);
}
template <>
void CHeavenEnemy<2256>::ChooseAction() {
    abyss::ShadowScript56(*this);
}
template <>
void CHeavenEnemy<2270>::ChooseAction() {
    abyss::CompanionWolfScript(*this);
}
template <>
void CHeavenEnemy<2271>::ChooseAction() {
    abyss::CompanionDragonScript(*this);
}

namespace heaven_shadow_rows {
namespace {

constexpr EnemyClass kClasses[] = {
    {2201, NewHeavenEnemy<2201>}, {2202, NewHeavenEnemy<2202>}, {2203, NewHeavenEnemy<2203>},
    {2204, NewHeavenEnemy<2204>}, {2205, NewHeavenEnemy<2205>}, {2206, NewHeavenEnemy<2206>},
    {2207, NewHeavenEnemy<2207>}, {2208, NewHeavenEnemy<2208>}, {2209, NewHeavenEnemy<2209>},
    {2210, NewHeavenEnemy<2210>}, {2211, NewHeavenEnemy<2211>}, {2212, NewHeavenEnemy<2212>},
    {2213, NewHeavenEnemy<2213>}, {2214, NewHeavenEnemy<2214>}, {2215, NewHeavenEnemy<2215>},
    {2216, NewHeavenEnemy<2216>}, {2217, NewHeavenEnemy<2217>}, {2218, NewHeavenEnemy<2218>},
    {2219, NewHeavenEnemy<2219>}, {2220, NewHeavenEnemy<2220>}, {2221, NewHeavenEnemy<2221>},
    {2222, NewHeavenEnemy<2222>}, {2223, NewHeavenEnemy<2223>}, {2224, NewHeavenEnemy<2224>},
    {2225, NewHeavenEnemy<2225>}, {2226, NewHeavenEnemy<2226>}, {2227, NewHeavenEnemy<2227>},
    {2228, NewHeavenEnemy<2228>}, {2229, NewHeavenEnemy<2229>}, {2230, NewHeavenEnemy<2230>},
    {2231, NewHeavenEnemy<2231>}, {2232, NewHeavenEnemy<2232>}, {2233, NewHeavenEnemy<2233>},
    {2234, NewHeavenEnemy<2234>}, {2235, NewHeavenEnemy<2235>}, {2236, NewHeavenEnemy<2236>},
    {2237, NewHeavenEnemy<2237>}, {2238, NewHeavenEnemy<2238>}, {2239, NewHeavenEnemy<2239>},
    {2240, NewHeavenEnemy<2240>}, {2241, NewHeavenEnemy<2241>}, {2242, NewHeavenEnemy<2242>},
    {2243, NewHeavenEnemy<2243>}, {2244, NewHeavenEnemy<2244>}, {2245, NewHeavenEnemy<2245>},
    {2246, NewHeavenEnemy<2246>}, {2247, NewHeavenEnemy<2247>}, {2248, NewHeavenEnemy<2248>},
    {2249, NewHeavenEnemy<2249>}, {2250, NewHeavenEnemy<2250>}, {2251, NewHeavenEnemy<2251>},
    {2252, NewHeavenEnemy<2252>}, {2253, NewHeavenEnemy<2253>}, {2254, NewHeavenEnemy<2254>},
    {2255, NewHeavenEnemy<2255>}, {2256, NewHeavenEnemy<2256>}, {2270, NewHeavenEnemy<2270>},
    {2271, NewHeavenEnemy<2271>},
};

}  // namespace
}  // namespace heaven_shadow_rows

const EnemyFamily& heaven::HeavenShadows() {
    using namespace heaven_shadow_rows;
    static const EnemyFamily family = {kStats,   (int)std::size(kStats),   kTraits,  (int)std::size(kTraits),
                                       nullptr,  0,                        kClasses, (int)std::size(kClasses),
                                       1};
    return family;
}

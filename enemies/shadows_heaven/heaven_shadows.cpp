// The heaven shadows of the roster characters (ids 2201-2256) and the
// family's companions (2270, 2271, showing the pictures of the abyss
// companions): their statistics, fixed data and action scripts. None of
// them drops an item.
#include <iterator>
#include <vector>

#include "enemies/shadows_abyss/abyss_names.h"
#include "enemies/shadows_abyss/abyss_scripts.h"
#include "enemies/shadows_abyss/abyss_set.h"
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

// The heaven shadows wear the profiles of the abyss shadows of the same
// characters (ids 100 below): picture archive and prefix, affinities and
// resistances come from those rows. Each row here gives what is its own: id,
// name, shadow, races, and the picture file where it is not the name (the
// companions show the abyss companions' pictures).
struct HeavenRow {
    // Joins this row to the rows of kStats and kClasses with the same id. It also leads to the
    // abyss profile, found at id minus 100: 2201 takes its profile from 2101, and 2271 from 2171.
    int id;
    // Points at a constant of heaven_names.h, which lives as long as the program, so the pointer
    // can be copied into the traits and nobody has to free it.
    const char* name;
    // Replaces the abyss row's value in Traits(). The rows use values from 40 (id 2202) to 110 (id
    // 2227).
    int shadow;
    // The complete set of races folded into one value by Races(). It replaces the races of the
    // abyss row and is not merged with them, so a race that the abyss shadow also has must be
    // listed again here. Every row includes RACE_DIVINE; 2246 has that one alone.
    uint32_t races;
    // nullptr means that the name doubles as the picture file name. It does not mean that the
    // abyss row's picture name is kept, since Traits() copies the nullptr over it.
    const char* pictureName;
};
// One row for each of the 58 enemies: 56 shadows and two companions. The order here becomes the
// order of the vector that Traits() builds, but the abyss profile is looked up by id and not by
// position. Plain names:: finds heaven::names through the using-directive above, so the two abyss
// pictures at the end need their full abyss::names:: prefix.
const HeavenRow kOwn[] = {
    {2201, names::kHeaven01, 88, Races(RACE_HUMAN, RACE_DIVINE), nullptr},
    {2202, names::kHeaven02, 40, Races(RACE_HUMAN, RACE_DIVINE), nullptr},
    {2203, names::kHeaven03, 80, Races(RACE_HUMAN, RACE_MONSTER, RACE_DIVINE), nullptr},
    {2204, names::kHeaven04, 80, Races(RACE_HUMAN, RACE_MONSTER, RACE_DIVINE), nullptr},
    {2205, names::kHeaven05, 80, Races(RACE_MONSTER, RACE_BEAST, RACE_DIVINE), nullptr},
    {2206, names::kHeaven06, 80, Races(RACE_HUMAN, RACE_MONSTER, RACE_GHOST, RACE_DIVINE), nullptr},
    {2207, names::kHeaven07, 80, Races(RACE_HUMAN, RACE_MONSTER, RACE_DIVINE), nullptr},
    {2208, names::kHeaven08, 80, Races(RACE_HUMAN, RACE_MONSTER, RACE_DIVINE), nullptr},
    {2209, names::kHeaven09, 66, Races(RACE_HUMAN, RACE_MONSTER, RACE_FLYER, RACE_DIVINE), nullptr},
    {2210, names::kHeaven10, 66, Races(RACE_TREE, RACE_DIVINE), nullptr},
    {2211, names::kHeaven11, 66, Races(RACE_GHOST, RACE_DIVINE), nullptr},
    {2212, names::kHeaven12, 66, Races(RACE_MONSTER, RACE_BEAST, RACE_DIVINE), nullptr},
    {2213, names::kHeaven13, 66, Races(RACE_MONSTER, RACE_AQUATIC, RACE_DIVINE), nullptr},
    {2214, names::kHeaven14, 66, Races(RACE_MONSTER, RACE_AQUATIC, RACE_DIVINE), nullptr},
    {2215, names::kHeaven15, 66, Races(RACE_MONSTER, RACE_INSECT, RACE_DIVINE), nullptr},
    {2216, names::kHeaven16, 66, Races(RACE_HUMAN, RACE_DIVINE), nullptr},
    {2217, names::kHeaven17, 66, Races(RACE_HUMAN, RACE_DIVINE), nullptr},
    {2218, names::kHeaven18, 66, Races(RACE_MONSTER, RACE_FLYER, RACE_DIVINE), nullptr},
    {2219, names::kHeaven19, 66, Races(RACE_MONSTER, RACE_FLYER, RACE_DIVINE), nullptr},
    {2220, names::kHeaven20, 80, Races(RACE_ONI, RACE_DIVINE), nullptr},
    {2221, names::kHeaven21, 66, Races(RACE_MONSTER, RACE_BEAST, RACE_DIVINE), nullptr},
    {2222, names::kHeaven22, 66, Races(RACE_MONSTER, RACE_DIVINE), nullptr},
    {2223, names::kHeaven23, 66, Races(RACE_MONSTER, RACE_BEAST, RACE_DIVINE), nullptr},
    {2224, names::kHeaven24, 66, Races(RACE_MONSTER, RACE_FLYER, RACE_DIVINE), nullptr},
    {2225, names::kHeaven25, 66, Races(RACE_HUMAN, RACE_MONSTER, RACE_DIVINE), nullptr},
    {2226, names::kHeaven26, 80, Races(RACE_ONI, RACE_DIVINE), nullptr},
    {2227, names::kHeaven27, 110, Races(RACE_MONSTER, RACE_DIVINE), nullptr},
    {2228, names::kHeaven28, 66, Races(RACE_HUMAN, RACE_DIVINE), nullptr},
    {2229, names::kHeaven29, 66, Races(RACE_HUMAN, RACE_DIVINE), nullptr},
    {2230, names::kHeaven30, 66, Races(RACE_HUMAN, RACE_DIVINE), nullptr},
    {2231, names::kHeaven31, 100, Races(RACE_HUMAN, RACE_DIVINE), nullptr},
    {2232, names::kHeaven32, 80, Races(RACE_HUMAN, RACE_DIVINE), nullptr},
    {2233, names::kHeaven33, 70, Races(RACE_HUMAN, RACE_MONSTER, RACE_FLYER, RACE_AQUATIC, RACE_DIVINE), nullptr},
    {2234, names::kHeaven34, 66, Races(RACE_ONI, RACE_DIVINE), nullptr},
    {2235, names::kHeaven35, 66, Races(RACE_MONSTER, RACE_BEAST, RACE_DIVINE), nullptr},
    {2236, names::kHeaven36, 70, Races(RACE_MONSTER, RACE_DIVINE, RACE_OTHER), nullptr},
    {2237, names::kHeaven37, 70, Races(RACE_HUMAN, RACE_DIVINE), nullptr},
    {2238, names::kHeaven38, 66, Races(RACE_GHOST, RACE_DIVINE), nullptr},
    {2239, names::kHeaven39, 66, Races(RACE_AQUATIC, RACE_DIVINE), nullptr},
    {2240, names::kHeaven40, 80, Races(RACE_HUMAN, RACE_DIVINE), nullptr},
    {2241, names::kHeaven41, 66, Races(RACE_MONSTER, RACE_DIVINE, RACE_OTHER), nullptr},
    {2242, names::kHeaven42, 66, Races(RACE_GHOST, RACE_DIVINE), nullptr},
    {2243, names::kHeaven43, 66, Races(RACE_MONSTER, RACE_TREE, RACE_DIVINE), nullptr},
    {2244, names::kHeaven44, 66, Races(RACE_MONSTER, RACE_DIVINE), nullptr},
    {2245, names::kHeaven45, 66, Races(RACE_HUMAN, RACE_DIVINE), nullptr},
    {2246, names::kHeaven46, 66, Races(RACE_DIVINE), nullptr},
    {2247, names::kHeaven47, 66, Races(RACE_HUMAN, RACE_DIVINE), nullptr},
    {2248, names::kHeaven48, 66, Races(RACE_HUMAN, RACE_DIVINE), nullptr},
    {2249, names::kHeaven49, 66, Races(RACE_BEAST, RACE_DIVINE), nullptr},
    {2250, names::kHeaven50, 66, Races(RACE_BEAST, RACE_DIVINE), nullptr},
    {2251, names::kHeaven51, 80, Races(RACE_HUMAN, RACE_INORGANIC, RACE_DIVINE), nullptr},
    {2252, names::kHeaven52, 100, Races(RACE_HUMAN, RACE_DIVINE), nullptr},
    {2253, names::kHeaven53, 66, Races(RACE_MONSTER, RACE_INORGANIC, RACE_DIVINE), nullptr},
    {2254, names::kHeaven54, 66, Races(RACE_MONSTER, RACE_FLYER, RACE_DIVINE), nullptr},
    {2255, names::kHeaven55, 66, Races(RACE_HUMAN, RACE_MONSTER, RACE_DIVINE), nullptr},
    {2256, names::kHeaven56, 66, Races(RACE_HUMAN, RACE_DIVINE), nullptr},
    {2270, names::kHeavenWolf, 66, Races(RACE_BEAST, RACE_DIVINE), abyss::names::kWolfPicture},
    {2271, names::kHeavenDragon, 66, Races(RACE_DRAGON, RACE_DIVINE), abyss::names::kDragon},
};

// Builds the full trait rows on the first call and returns the same vector on every later one. The
// family keeps a pointer into this vector, so it must stay a static that is not changed once
// built: a later push_back could move the rows and leave that pointer dangling.
const std::vector<EnemyTraits>& Traits() {
    static const std::vector<EnemyTraits> traits = [] {
        std::vector<EnemyTraits> out;
        for (const HeavenRow& own : kOwn) {
            // Takes a copy of the abyss row, so the assignments below change the heaven row and
            // leave the abyss set as it was. Whatever is not assigned below is inherited, which
            // means that a change to an abyss profile's affinities or resistances shows up here
            // too. The result of the lookup is dereferenced at once, so each id in kOwn needs an
            // abyss row exactly 100 below it; a new heaven enemy therefore starts with its abyss
            // counterpart.
            EnemyTraits t = *abyss::AbyssSet::Rows().FindTraits(own.id - 100);
            // The copy still carries the abyss id at this point. Without this line the row for
            // 2201 would be filed under 2101.
            t.id = own.id;
            t.name = own.name;
            t.shadow = own.shadow;
            t.races = own.races;
            // Assigned even when it is nullptr, so that a picture name in the abyss row cannot
            // survive next to the new name. For 2270 and 2271 it is set to the abyss picture,
            // because their own names are not picture files.
            t.pictureName = own.pictureName;
            // The vector may move its rows while it grows, so no pointer into it is taken before
            // the loop has finished.
            out.push_back(t);
        }
        return out;
    }();
    return traits;
}


// The roll of the first character's heaven shadow.
constexpr int FB = PICK_FIRST_BIASED;
// The first numbers climb to 99 like the inclusive tops of bands on a roll of 0 to 99. Read that
// way, the six choices have shares of 25, 25, 15, 10, 10 and 15 in a hundred; a roll of 24 still
// falls in the first band and 25 in the second. The tops must keep rising and end at 99 for the
// bands to cover the whole roll, so widening one band narrows its neighbour. Action 502 is aimed
// at the user itself, and 20020 is the one choice with a fourth value.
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
    // The 6 is the number of entries in kFirstBands, written by hand and not computed. A band
    // added to or taken from that table needs this count changed with it, or the script would be
    // told the wrong length.
    abyss::ShadowScript01(*this, {heaven_shadow_rows::kFirstBands, 6});
}
// Each of these specializes a member of the kit's template for the heaven tag and one id, so an
// abyss enemy, built with another tag, is not affected. They stand at global scope because a
// specialization has to be in a namespace that encloses its template, which heaven_shadow_rows
// does not. They also have to come before kClasses: naming NewHeavenEnemy there instantiates the
// classes, and C++ requires a specialization to be declared before the first use that would
// instantiate it.
template <>
void CHeavenEnemy<2202>::ChooseAction() {
    // The script number is the id minus 2200, here 2202 to 02, and the same rule holds up to 2256.
    // The pairing is kept by hand. Since the script is shared with the abyss set, an edit made
    // inside it changes both shadows; a difference meant for the heaven shadow alone has to be
    // passed as an argument, as 2201, 2220 and 2249 do.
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
    // The 2 is the level handed to the shared script for the companions. It is an argument, so the
    // heaven shadow's level can be changed here without touching the script.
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
    // The number rule holds here as well: 2231 minus 2200 gives script 31, just as its name is
    // kHeaven31 and its profile comes from 2131.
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
    // The 5 is the level of the spell that the shared script casts, chosen at the call for the
    // heaven shadow.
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
// From here on the number rule no longer applies. Ids 2257 to 2269 have no row in any table of
// this family, and the companions' scripts are chosen by name.
template <>
void CHeavenEnemy<2270>::ChooseAction() {
    // This script belongs with the row for 2270, which has the name kHeavenWolf and the picture
    // kWolfPicture. Swapping it with the one below would leave each companion with the other's
    // behaviour under its own name and picture.
    abyss::CompanionWolfScript(*this);
}
template <>
void CHeavenEnemy<2271>::ChooseAction() {
    abyss::CompanionDragonScript(*this);
}

namespace heaven_shadow_rows {
namespace {

// Maps an id to the function that creates its enemy. Each entry states the id twice, once for the
// lookup and once as the template argument, and the two must agree: {2203, NewHeavenEnemy<2204>}
// would compile, yet a request for 2203 would build the class of 2204. An id that has statistics
// and traits but no entry here has no class, so the factory gives nullptr for it.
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

// The heaven:: prefix makes this the function declared in heaven_set.h. The using-directive alone
// would not do that: an unprefixed definition would create a separate global function, and the
// declared one would have no body.
const EnemyFamily& heaven::HeavenShadows() {
    using namespace heaven_shadow_rows;
    // Hands over the tables as pairs of pointer and row count. The counts come from the tables
    // themselves, so a new row needs no number changed here. Traits() is called twice but returns
    // the same vector, so pointer and count match. The nullptr and 0 stand for a table with no
    // rows. All this runs on the first call, which HeavenSet::Rows() makes when it builds its
    // family list, and the call to Traits() in turn reaches into the abyss set.
    static const EnemyFamily family = {kStats,  (int)std::size(kStats), Traits().data(), (int)Traits().size(),
                                       nullptr, 0,                      kClasses,        (int)std::size(kClasses),
                                       1};
    // HeavenSet::Rows() stores the address of this object in its own static list, so the family
    // has to be static as well and must outlive the call.
    return family;
}

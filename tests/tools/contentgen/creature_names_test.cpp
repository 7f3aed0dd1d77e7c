// The figure an enemy's name gives its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/content/manifest_rows.h"
#include "tools/contentgen/creature_humanoid.h"
#include "tools/contentgen/creatures.h"
#include "tools/contentgen/manifest.h"

namespace {

using namespace contentgen::creatures;

// The generator reads its names as UTF-8, as they stand in the manifest.
std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// An enemy picture of the manifest: the name it is drawn for, and the name
// of its enemy (the name its forms share: 五行の覇王 of 五行の覇王樹, its
// nature form; 終焉の魔王 of 終焉の魔王青).
struct EnemyPicture {
    std::string path, name, enemy;
};

std::vector<EnemyPicture> EnemyPictures() {
    const auto rows = content_test::ManifestRows();
    std::vector<EnemyPicture> pictures;
    std::map<std::string, std::vector<size_t>> byId;
    for (const contentgen::AssetRow& r : rows) {
        if (r.style != "enemy" || !r.Param("roster").empty()) continue;  // (a roster character's shadow is its bust)
        const std::string name = r.Param("name", EnemyNameOf(r.path));
        byId[r.Param("id")].push_back(pictures.size());
        pictures.push_back({r.path, name, name});
    }
    for (const auto& [id, of] : byId) {
        std::string shortest = pictures[of[0]].name;
        for (size_t i : of)
            if (pictures[i].name.size() < shortest.size()) shortest = pictures[i].name;
        bool shared = true;
        for (size_t i : of) shared = shared && pictures[i].name.rfind(shortest, 0) == 0;
        if (shared)
            for (size_t i : of) pictures[i].enemy = shortest;
    }
    return pictures;
}

TEST(CreatureNames, ANameThatSaysWhatTheEnemyIsGivesThatFigure) {
    struct Case {
        const char8_t* name;
        Plan plan;
        int crest;
    };
    const Case cases[] = {
        {u8"木の実ネズミ", MOUSE, CREST_NONE},   // a mouse of the nut tree, no tree
        {u8"傘差し鬼鼠", MOUSE, CREST_NONE},
        {u8"岩亀", ROCK_TURTLE, CREST_NONE},          {u8"苔甲羅の樹亀", TURTLE, CREST_NONE},
        {u8"大殻蟹", HERMIT_CRAB, CREST_NONE},   {u8"水晶蟹", CRYSTAL_CRAB, CREST_NONE},
        {u8"亡霊狼", WOLF, CREST_NONE},          {u8"冥府の番犬", HOUND, CREST_NONE},
        {u8"水辺の魔女", WITCH, CREST_NONE},     {u8"蜜壺", HONEY_ANT, CREST_NONE},
        {u8"トゲ草", HERB, CREST_NONE},          {u8"歩き苗", SPROUT, CREST_NONE},
        {u8"千眼の蛾", EYE_MOTH, CREST_NONE},    // a moth of a thousand eyes, no eye
        {u8"洞の目玉", STALK_EYE, CREST_NONE},   {u8"銀鱗の竜魚", DRAGON_FISH, CREST_NONE},
        {u8"虚空の大蛸", OCTOPUS, CREST_NONE},   {u8"漆黒の大蛇", COBRA, CREST_NONE},
        {u8"木の首1", HEAD, CREST_WOOD},         {u8"炎の首2", HEAD, CREST_FIRE},
        {u8"土の首1", HEAD, CREST_EARTH},        {u8"金の首2", HEAD, CREST_METAL},
        {u8"水の首1", HEAD, CREST_WATER},
        {u8"奈落の大蛙", LEAPING_FROG, CREST_NONE}, {u8"廻廊の大蜥蜴", REARING_LIZARD, CREST_NONE},
        {u8"殻貝", SCALLOP, CREST_NONE},          {u8"深淵の殻", CONCH, CREST_NONE},
        {u8"綿毛鳥", FOWL, CREST_NONE},          {u8"砂の獅子", BEAST_PLAN, CREST_NONE},  {u8"宝物の小箱", CHEST, CREST_NONE},
        {u8"道化の仮面", JESTER_MASK, CREST_NONE}, {u8"呪いの鏡", MIRROR, CREST_NONE},
        {u8"鏡の騎士", FIGHTER, CREST_NONE},     {u8"鐘楼の幽影", BELFRY_PHANTOM, CREST_NONE},
        {u8"万華の魔晶", KALEIDOSCOPE, CREST_NONE},   {u8"浮遊水晶", FLOAT_CRYSTAL, CREST_NONE},
        {u8"水晶の守護者", CRYSTAL, CREST_NONE},  {u8"魔晶陰片", CRYSTAL_PIECE, CREST_NONE},
        {u8"脈打つ魔晶", PULSING_CRYSTAL, CREST_NONE}, {u8"氷柱の精", ICICLE, CREST_NONE},
        {u8"神鏡の主2", SACRED_MIRROR, CREST_NONE}, {u8"光の石像", LIGHT_STATUE, CREST_NONE},
        {u8"天泉の鰭神", FIN_GOD, CREST_NONE},    {u8"ひとりぼっちの影", LONE_SHADOW, CREST_NONE},
        // Shades and ghosts each of its own body; the shadows and ghosts
        // beside them keep theirs (a ghost's vines, a cat treading on
        // shadows, an owl of the moon's shadow, an oni's ghost of the ice
        // prison).
        {u8"凍てる影", FROST_SHADOW, CREST_NONE},   {u8"凍てつく亡霊", FROZEN_GHOST, CREST_NONE},
        {u8"白影", WHITE_SHADOW, CREST_NONE},       {u8"虚ろな影", HOLLOW_SHADOW, CREST_NONE},
        {u8"嘆きの霊", WAILER, CREST_NONE},         {u8"時の番人", TIME_KEEPER, CREST_NONE},
        {u8"膨れた怨念", SWOLLEN_GRUDGE, CREST_NONE}, {u8"虚ろ目の魔", HOLLOW_EYED, CREST_NONE},
        {u8"影喰らい", SHADOW_EATER, CREST_NONE},   {u8"呪縛の女王", BINDING_QUEEN, CREST_NONE},
        {u8"聖堂の亡霊", CHAPEL_GHOST, CREST_NONE}, {u8"亡国の兵", FALLEN_SOLDIER, CREST_NONE},
        {u8"影踏みの猫", CAT, CREST_NONE},          {u8"月影の梟", MOON_OWL, CREST_NONE},
        {u8"氷獄の鬼霊", ICE_PRISON_ONI, CREST_NONE},
        // Things and figures a name fixes: lanterns, the trio's arms, the
        // objects of the upper floors, statues, an archer, a headless
        // swordsman (no head), an oni's old stump (no tree).
        {u8"守護の灯", GUARD_LAMP, CREST_NONE},  {u8"灯篭の鬼", LANTERN, CREST_NONE},
        {u8"三星の剣", SWORD, CREST_NONE},       {u8"三星の杖無色", STAFF, CREST_NONE},
        {u8"古木の盾", WOOD_SHIELD, CREST_NONE},      {u8"祈りの塔", PRAYER_TOWER, CREST_NONE},
        {u8"翼ある円環", RING, CREST_NONE},      {u8"廻る鉄輪", RING, CREST_NONE},
        {u8"煤けた風車", WINDMILL, CREST_NONE},  {u8"浮遊する祭壇", ALTAR, CREST_NONE},
        {u8"天翔る方舟", ARK, CREST_NONE},       {u8"紅の飛び凧", KITE, CREST_NONE},
        {u8"氷塊", ICE_CHUNK, CREST_NONE},           {u8"黄金の守像", GOLDEN_GUARDIAN, CREST_NONE},
        {u8"晶鱗の竜像", DRAGON_STATUE, CREST_NONE}, {u8"大地の巨像", EARTH_COLOSSUS, CREST_NONE},
        {u8"天翔ける弓手", ARCHER, CREST_NONE},  {u8"首無しの剣士", HEADLESS, CREST_NONE},
        {u8"鬼の古株", ONI_STUMP, CREST_NONE},       {u8"時を刻む機神", MACHINE, CREST_NONE},
        {u8"機神の守護者", GOLEM, CREST_NONE},   {u8"鬼火", ONI_FIRE, CREST_NONE},
        {u8"雷天の鬼神", ONI_GOD, CREST_NONE},   {u8"最奥の鬼神像", INNER_ONI_GOD, CREST_NONE},
        {u8"白磁の天使", ANGEL, CREST_NONE},     {u8"氷柱の蛇", ICICLE_SNAKE, CREST_NONE},
        {u8"古書の魔物", BOOK, CREST_NONE},
        // Twins, two heads, the overlord (no oni god), princesses, many
        // arms, casters (no flower of the forest, no tree of the vines),
        // warriors, ghosts (no bird of the grave), a general of the tide (no
        // fish), a lump, a thousand faces (no eye).
        {u8"冥界の双子", TWINS, CREST_NONE},     {u8"双頭の魔霊", TWO_HEADED, CREST_NONE},
        {u8"双頭の凶鬼", TWO_HEADED, CREST_NONE}, {u8"終焉の魔王", OVERLORD, CREST_NONE},
        {u8"夜叉姫", PRINCESS, CREST_NONE},      {u8"刃の舞姫", PRINCESS, CREST_NONE},
        {u8"血潮の鬼女", WITCH, CREST_NONE},  {u8"亡国の女帝", PRINCESS, CREST_NONE},
        {u8"千手の阿修羅", MANY_ARMS, CREST_NONE}, {u8"四つ腕の魔人", MANY_ARMS, CREST_NONE},
        {u8"森の呪術師", CASTER, CREST_NONE},    {u8"蔓の術師", CASTER, CREST_NONE},
        {u8"四元の魔導師", CASTER, CREST_NONE},  {u8"樹海の賢者", CASTER, CREST_NONE},
        {u8"亡者武者", FIGHTER, CREST_NONE},     {u8"奈落の処刑人", FIGHTER, CREST_NONE},
        {u8"墓標の亡霊", GRAVE_GHOST, CREST_NONE},    {u8"亡霊樹", GHOST_TREE, CREST_NONE},
        {u8"赤潮の鬼将", BRUTE, CREST_NONE},     {u8"黒曜の塊", BLOCK, CREST_NONE},
        {u8"水草塊", WATER_WEED, CREST_NONE},          {u8"千面の鬼", MASK, CREST_NONE},
        {u8"虚ろな円盤", RING, CREST_NONE},    {u8"混沌の巨人", BRUTE, CREST_NONE},
        {u8"赤錆の巨鬼", BRUTE, CREST_NONE},
        {u8"苔むした岩人", GOLEM, CREST_NONE},   {u8"鎖の亡者", DEAD, CREST_NONE},
        // Vines (no mushroom of the ghost's vines), oni of black wings (no
        // bird), of the sea (no fish) and of strong arms, a winged berserker
        // (no bat), iron fists, a bard (no fighter of any weapon but his
        // lute), a beast of two heads.
        {u8"暁の蔓", VINE, CREST_NONE},
        {u8"血吸いの蔦", VINE, CREST_NONE},      {u8"黒翼の鬼", BRUTE, CREST_NONE},
        {u8"あおきうみおに", BRUTE, CREST_NONE}, {u8"剛腕の魔物", SMASHING_ARMS, CREST_NONE},
        {u8"翼ある狂戦士", BRUTE, CREST_NONE},   {u8"鉄拳の怪", BRUTE, CREST_NONE},
        {u8"天空の吟遊詩人", FIGHTER, CREST_NONE}, {u8"双頭獣", BEAST_PLAN, CREST_NONE},
        // Words of a person the name holds leave the figure to the enemy's
        // races.
        {u8"毒羽の蟲人", POISON_BUG_MAN, CREST_NONE}, {u8"火炎の番兵", PLAN_COUNT, CREST_NONE},
        // A hunter holds a bow, whatever it is made of.
        {u8"樹皮の狩人", ARCHER, CREST_NONE},
        // Kin of the wolf and the moth are their own figures; a scorpion has
        // its pincers and tail, a seed is no herb, a priest no axeman, a
        // tree-man no man; cocoons, bubbles, jesters, valkyries, shrine
        // maidens, puppeteers and the five guardians' crystals are named.
        {u8"霜狐", FOX, CREST_NONE},              {u8"野の鼬", WEASEL, CREST_NONE},
        {u8"葉切り蜂", BEE, CREST_NONE},          {u8"七色の羽虫", DRAGONFLY, CREST_NONE},
        {u8"砂塵の蠍", SCORPION, CREST_NONE},     {u8"舞い種", WINGED_SEED, CREST_NONE},
        {u8"古き種子", SEED, CREST_NONE},         {u8"黄泉の祈祷師", CASTER, CREST_NONE},
        {u8"樹人の祈祷師", TREE_MAN, CREST_NONE},    {u8"鋼の繭", COCOON, CREST_NONE},
        {u8"血溜まりの泡", BUBBLES, CREST_NONE},  {u8"幻影の道化", JESTER, CREST_NONE},
        {u8"暁の戦乙女", ANGEL, CREST_NONE},      {u8"冥府の巫女霊", PRINCESS, CREST_NONE},
        {u8"呪いの人形師", CASTER, CREST_NONE},   {u8"紅蓮の飛晶", GUARDIAN, CREST_NONE},
        {u8"五行の覇王樹", FIGHTER, CREST_NONE},  {u8"赤銅の浮遊機", DRONE, CREST_NONE},  // the overlord's nature form, no cactus
        {u8"天輪の機兵", ROBOT, CREST_NONE},      {u8"天秤の魔神", ONI_GOD, CREST_NONE},
        {u8"白の聖霊", HOLY, CREST_NONE},         {u8"虚空の守護者", RING, CREST_NONE},
        {u8"影踏みの猫", CAT, CREST_NONE},        {u8"風切りの豹", LEOPARD, CREST_NONE},
        {u8"錆鉄の甲虫", RUST_BEETLE, CREST_NONE},     {u8"石殻虫", BEETLE, CREST_NONE},
        {u8"深淵の百足", CENTIPEDE, CREST_NONE},  {u8"月影の梟", MOON_OWL, CREST_NONE},
        {u8"鉄壁鬼", SHIELD_ONI, CREST_NONE},     {u8"夜翼の小鬼", BRUTE, CREST_NONE},  // an imp, no bird
        {u8"深紅の吸血鬼", FIGHTER, CREST_NONE},  {u8"終末の騎兵", FIGHTER, CREST_NONE},  // a rider, no bug
        {u8"花蜜の大蟲", NECTAR_GRUB, CREST_NONE},
        // Trees and roots each their own figure: a sapling and its keeper,
        // a cursed tree, a tree of stone, of falling stars, a great tree,
        // demon trees of two and three leaves, a burl, an old maple, tree
        // spirits, an oni of rotten wood and the trees' oni king; roots
        // rotten and in a lump, an oni's rock of roots,
        // a sentry of the canopy (no person left to its races), a sage of
        // the treetops (no caster), an oni tree's child (its mother stays a
        // tree). A root in a name that says another thing (a snake, an oni
        // god) leaves it that thing; the withered tree and the forest's old
        // god stay trees.
        {u8"金の若木", SAPLING, CREST_NONE},          {u8"若木の番人", SAPLING_KEEPER, CREST_NONE},
        {u8"呪われ樹", WEEPING_TREE, CREST_NONE},     {u8"石化樹", STONE_TREE, CREST_NONE},
        {u8"星降る樹", STAR_TREE, CREST_NONE},        {u8"魔界の巨樹", GREAT_TREE, CREST_NONE},
        {u8"双葉の魔樹", TWO_LEAF_TREE, CREST_NONE},  {u8"三葉の魔樹", THREE_LEAF_TREE, CREST_NONE},
        {u8"千年樹の瘤", BURL_TRUNK, CREST_NONE},           {u8"紅葉の老樹", OLD_MAPLE, CREST_NONE},
        {u8"光の木霊", TREE_SPIRIT, CREST_NONE},      {u8"枯れ木霊", TREE_SPIRIT, CREST_NONE},
        {u8"朽木鬼", ROTTEN_LOG_ONI, CREST_NONE},     {u8"樹鬼王", TREE_ONI_KING, CREST_NONE},
        {u8"祝福の古樹", BLESSED_TREE, CREST_NONE},   {u8"腐れ根の魔", ROOT_DEMON, CREST_NONE},
        {u8"溶岩の根塊", ROOT_LUMP, CREST_NONE},
        {u8"根張りの鬼岩", ONI_ROCK, CREST_NONE},     {u8"樹冠の番兵", LEAF_SENTRY, CREST_NONE},
        {u8"梢の賢者", BOUGH_SAGE, CREST_NONE},       {u8"鬼樹の子", ONI_TREE_CHILD, CREST_NONE},
        {u8"鬼樹の母", TREE_MOTHER, CREST_NONE},            {u8"根水蛇", WATER_SNAKE, CREST_NONE},
        {u8"根底の鬼神", ONI_GOD, CREST_NONE},        {u8"枯れ樹の怨霊", TRUNK, CREST_NONE},
        {u8"森の古神", FOREST_STAG, CREST_NONE},       {u8"角樹", HORN_TREE, CREST_NONE},
        // The dead walk (a dead warrior is a warrior), vengeful ghosts rise
        // (a withered tree's ghost is the tree), holy spirits are of light,
        // and a monk is no fighter.
        {u8"宿り木の亡者", DEAD, CREST_NONE},     {u8"根に憑く亡者", DEAD, CREST_NONE},
        {u8"地の底の怨霊", DEEP_GRUDGE, CREST_NONE},   {u8"怨霊", GRUDGE, CREST_NONE},
        {u8"枯れ樹の怨霊", TRUNK, CREST_NONE},    {u8"聖霊", HOLY, CREST_NONE},
        {u8"冥府の聖霊", HOLY, CREST_NONE},      {u8"梢の亡霊", TREETOP_GHOST, CREST_NONE},
        {u8"沈黙の修道士", MONK, CREST_NONE},     {u8"凍れる騎士", FIGHTER, CREST_NONE},
        {u8"黒い霧", MIST, CREST_NONE},           {u8"毒霧の花", MIST_FLOWER, CREST_NONE},
        // Kin of one look kept apart by their whole names, before the words
        // of the plans they hold (a statue god, vines, a disc, a holy
        // spirit); their near names keep the plans above (a shell of the
        // abyss, the dawn's vines, a winged ring, the last demon king, a
        // golden guardian statue).
        {u8"天魔の覇者", HEAVEN_DEMON, CREST_NONE},  {u8"大食らい", GLUTTON, CREST_NONE},
        {u8"機巧の神像1", CLOCK_IDOL, CREST_NONE},   {u8"月光の守護像", MOON_STATUE, CREST_NONE},
        {u8"陽光の守護像", SUN_STATUE, CREST_NONE},   {u8"石の守護像", STATUE, CREST_NONE},
        {u8"黄金の小像", FIGURINE, CREST_NONE},      {u8"天蓋の石像", CANOPY_STATUE, CREST_NONE},
        {u8"鏡面の聖像", MIRROR_STATUE, CREST_NONE}, {u8"古鱗の地竜", EARTH_DRAGON, CREST_NONE},
        {u8"深淵の海竜", SEA_DRAGON, CREST_NONE},    {u8"天座の魔竜", THRONE_DRAGON, CREST_NONE},
        {u8"天空の聖竜", SKY_DRAGON, CREST_NONE},          {u8"雷雲の鷲", EAGLE, CREST_NONE},
        {u8"洞の聖燕", SWALLOW, CREST_NONE},         {u8"虹色の怪鳥", FAN_BIRD, CREST_NONE},
        {u8"極光の鳳", PHOENIX, CREST_NONE},         {u8"逃げ去る円盤", FLEEING_DISC, CREST_NONE},
        {u8"蜃気楼の獣", MIRAGE_BEAST, CREST_NONE},  {u8"雷光の神獣", THUNDER_BEAST, CREST_NONE},
        {u8"大蔦獣", IVY_BEAST, CREST_NONE},         {u8"聖歌の幻獣", HYMN_BEAST, CREST_NONE},
        {u8"深海の殻", NAUTILUS, CREST_NONE},        {u8"亡霊の蔓", GHOST_VINE, CREST_NONE},
        {u8"嘆きの聖霊3", SPIRIT_LAMENT, CREST_NONE}, {u8"冥き聖霊", SPIRIT_DARK, CREST_NONE},
        {u8"紅蓮の聖霊3", SPIRIT_FLAME, CREST_NONE}, {u8"さまよう聖霊", SPIRIT_WANDER, CREST_NONE},
        {u8"99_10_回廊の主・参", PLAN_COUNT, CREST_NONE},
        // Dragons and serpents kept apart by their whole names; their near
        // names keep the plans of their words (the other spirit dragons and
        // the dragon king, a dragon fish, a shadow dragon, a dragon god, a
        // spirit of the icicle, a plain black serpent).
        {u8"99_琥珀の竜", REARING_DRAGON, CREST_NONE}, {u8"黄昏の古竜", LYING_DRAGON, CREST_NONE},
        {u8"氷牙の霊竜", FANG_DRAGON, CREST_NONE},    {u8"碧風の霊竜", WIND_DRAGON, CREST_NONE},
        {u8"地脈の霊竜", LEY_DRAGON, CREST_NONE},     {u8"炎獄の霊竜", FIRE_DRAGON, CREST_NONE},
        {u8"永劫の魔竜", RING_DRAGON, CREST_NONE},    {u8"紅玉の竜", WALKING_DRAGON, CREST_NONE},
        {u8"奈落の門竜", GATE_DRAGON, CREST_NONE},    {u8"泥沼の竜", SWAMP_DRAGON, CREST_NONE},
        {u8"若竜", YOUNG_DRAGON, CREST_NONE},         {u8"灰燼の飛竜", WYVERN, CREST_NONE},
        {u8"崩れし竜", RUINED_DRAGON, CREST_NONE},    {u8"石柱の大蛇", PILLAR_SERPENT, CREST_NONE},
        {u8"雲間の大海蛇", CLOUD_SERPENT, CREST_NONE}, {u8"霞刃の霊竜", WYRM, CREST_NONE},
        {u8"霊峰の竜王", PEAK_KING, CREST_NONE},      {u8"深淵の水竜", WYRM, CREST_NONE},
        {u8"界竜三相2", WORLD_ASPECT, CREST_NONE},    {u8"炎の首1", HEAD, CREST_FIRE},
        {u8"淵の影竜", ABYSS_DRAGON, CREST_NONE},            {u8"終焉の龍神", SNAKE, CREST_NONE},
        {u8"黒い大蛇", SNAKE, CREST_NONE},            {u8"泥沼の巨人", GOLEM, CREST_NONE},
        // The beasts and wolves in the postures their whole names give; the
        // king's second form is not its first, and the near names (a king of
        // the abyss, a beast that devours and no more, a winged wolf, a deer
        // of thunder's antlers) keep their own figures.
        {u8"11_聖獣の王2", WILD_KING_RISEN, CREST_NONE}, {u8"11_聖獣の王", WILD_KING, CREST_NONE},
        {u8"11_聖獣の従者", WILD_ATTENDANT, CREST_NONE}, {u8"金鬣の聖獣", WILD_GOLDEN_MANE, CREST_NONE},
        {u8"蔦獣", WILD_IVY, CREST_NONE},               {u8"森の大猪", WILD_BOAR, CREST_NONE},
        {u8"氷の魔獣", WILD_FROST, CREST_NONE},         {u8"炎の獅子", WILD_FLAME_LION, CREST_NONE},
        {u8"黎明の獅子", WILD_DAWN_LION, CREST_NONE},   {u8"金剛の鬼獣", WILD_DIAMOND_ONI, CREST_NONE},
        {u8"キバ鬼獣", WILD_FANG_STALKER, CREST_NONE},  {u8"牙剥く鬼獣", WILD_FANG_BARING, CREST_NONE},
        {u8"沼獣", WILD_MARSH, CREST_NONE},             {u8"獄の双頭獣", WILD_TWO_HEADS, CREST_NONE},
        {u8"歯車の獣", WILD_GEARS, CREST_NONE},         {u8"星の獣", WILD_STARS, CREST_NONE},
        {u8"骸の獣", WILD_BONES, CREST_NONE},           {u8"氷結の魔狼", WOLF_FROST, CREST_NONE},
        {u8"白銀の天狼", WOLF_SKY, CREST_NONE},         {u8"川狼", WOLF_RIVER, CREST_NONE},
        {u8"迷い火の狼", WOLF_WISP, CREST_NONE},        {u8"影狼", WOLF_SHADOW, CREST_NONE},
        {u8"09_深淵の王", PLAN_COUNT, CREST_NONE},      {u8"星喰いの魔獣", WILD_STAR_EATER, CREST_NONE},
        {u8"喰らう獣", BEAST_PLAN, CREST_NONE},
        {u8"翼狼", WOLF, CREST_NONE},                   {u8"雷角の神鹿", BEAST_PLAN, CREST_NONE},
        // A priest is a caster and an oni an oni, whatever grows on them
        // (moss); the oni of the dark and of shadows their own figures; an
        // oni of rock its stacked boulders; the
        // oni's word gives way to the beast, bug, mouse and tree of an oni and
        // to the spirit of one.
        {u8"暗黒の司祭", CASTER, CREST_NONE},     {u8"苔鬼", BRUTE, CREST_NONE},
        {u8"闇鬼", DARK_ONI, CREST_NONE},         {u8"影鬼", SHADOW_ONI, CREST_NONE},
        {u8"岩鬼", ROCK_ONI, CREST_NONE},         {u8"鉄甲の鬼", BRUTE, CREST_NONE},
        {u8"奈落の蟲鬼", BUG, CREST_NONE},        {u8"鬼獣", BEAST_PLAN, CREST_NONE},
        {u8"黒き鬼狼", WOLF, CREST_NONE},         {u8"氷獄の鬼霊", ICE_PRISON_ONI, CREST_NONE},
        {u8"燐火の妖精", FAIRY, CREST_NONE},  // a fairy, whatever wings its races give it
        // Fish and things of shell each of the body its name gives; their
        // plain kin keep the plain fish, turtle, crab, frog and lizard.
        {u8"地底湖の機魚", MACHINE_FISH, CREST_NONE}, {u8"氷海魚", ICE_FISH, CREST_NONE},
        {u8"雲海の飛魚", FLYING_FISH, CREST_NONE},  {u8"水晶魚", CRYSTAL_FISH, CREST_NONE},
        {u8"沼の魚人王", FISH_KING, CREST_NONE},    {u8"鋼殻の亀", STEEL_TURTLE, CREST_NONE},
        {u8"鎧鰐", CROCODILE, CREST_NONE},          {u8"黒曜の大蟹", OBSIDIAN_CRAB, CREST_NONE},
        {u8"鋼の大蟹", CRAB, CREST_NONE},           {u8"魚", FISH, CREST_NONE},
        {u8"蛙", FROG, CREST_NONE},                 {u8"鰐", LIZARD, CREST_NONE},
        {u8"亀", TURTLE, CREST_NONE},               {u8"水底の海月", JELLYFISH, CREST_NONE},
        {u8"貝", CLAM, CREST_NONE},
        // Statues and idols each in its own pose; the statues, colossi and
        // idols of other names keep theirs (a bare oni god's statue, the
        // wings of a god's statue, a stone of moss, a molten colossus).
        {u8"03_苔むした石像", MOSS_STATUE, CREST_NONE}, {u8"緋色の神像", CRIMSON_IDOL, CREST_NONE},
        {u8"黒鉄の鬼像", IRON_ONI_IDOL, CREST_NONE},    {u8"天秤の像", BALANCE_STATUE, CREST_NONE},
        {u8"鬼神像", STATUE, CREST_NONE},               {u8"神像の右翼", STATUE_WING, CREST_NONE},
        {u8"苔むした岩人", GOLEM, CREST_NONE},          {u8"巨像", GOLEM, CREST_NONE},
        {u8"天蓋の石像", CANOPY_STATUE, CREST_NONE},    {u8"神像", STATUE, CREST_NONE},
        // The ninefold cube and the wandering iron; other lumps stay lumps.
        {u8"九重の立方体", NINE_CUBE, CREST_NONE},      {u8"27+_彷徨う鉄塊", WANDERING_IRON, CREST_NONE},
        {u8"鉄塊", BLOCK, CREST_NONE},                  {u8"彷徨う鬼武者", FIGHTER, CREST_NONE},
        // The bell of heaven; other bells, and the oni's lantern, stay theirs.
        {u8"19_天の鐘", HEAVEN_BELL, CREST_NONE},       {u8"灯篭の鬼", LANTERN, CREST_NONE},
        {u8"鐘", BELL, CREST_NONE},                     {u8"竜像", PLAN_COUNT, CREST_NONE},
        {u8"00_神像の左翼", STATUE_WING, CREST_NONE},   {u8"30_天穹の右翼", WING, CREST_NONE},
        // Eyes, lights and masks each of its own body; their near names keep
        // theirs (a rainbow moth a moth, a jewel's eye an eye, an oni's mask a
        // mask, a shadow of an aberration its races'; an oni-fire's lantern
        // is the fire; a fluff bird, the other machine gods and the
        // porcelain angel above keep theirs).
        {u8"膨らむ種子", SWELLING_SEED, CREST_NONE}, {u8"七つ目の幸運", LUCKY_CHARM, CREST_NONE},
        {u8"無限の魔眼", INFINITE_EYE, CREST_NONE},  {u8"星屑の精", STARDUST, CREST_NONE},
        {u8"虚ろな仮面", HOLLOW_MASK, CREST_NONE},   {u8"白金の異形", PLATINUM_ABERRATION, CREST_NONE},
        {u8"燐光の蛾", GLOW_MOTH, CREST_NONE},       {u8"幽蛾", GHOST_MOTH, CREST_NONE},
        {u8"転がる宝玉", CUT_JEWEL, CREST_NONE},     {u8"雪鬼火", SNOW_FIRE, CREST_NONE},
        {u8"迷い灯", PAPER_LANTERN, CREST_NONE},     {u8"極彩の大蛾", MOTH, CREST_NONE},
        {u8"宝玉の瞳", EYE, CREST_NONE},             {u8"鬼火の行灯", ONI_FIRE, CREST_NONE},
        {u8"深紅の異形", CRIMSON_ABERRATION, CREST_NONE}, {u8"蒼黒の異形", BLUE_BLACK_ABERRATION, CREST_NONE},
        {u8"大綿毛鳥", FLUFF_BIRD, CREST_NONE},      {u8"断罪の機神", JUDGMENT_GOD, CREST_NONE},
        {u8"虚無の天使", VOID_ANGEL, CREST_NONE},    {u8"異形の影", PLAN_COUNT, CREST_NONE},
        {u8"鉄羽鳥", IRON_BIRD, CREST_NONE},         {u8"氷晶鳥", FOWL, CREST_NONE},
        {u8"星を読む機神", STAR_READER, CREST_NONE}, {u8"暁光の神鳥", DAWN_BIRD, CREST_NONE},
        {u8"暁の凶鳥", OMEN_BIRD, CREST_NONE},       {u8"雲上の天狗", PLAN_COUNT, CREST_NONE},
        {u8"呪いの魔眼", EYE, CREST_NONE},           {u8"鬼の仮面", MASK, CREST_NONE},
        // Things, beasts and bodies that were one figure under several names, by their whole names, before
        // the person or the word they hold; their kin keep the figures of their words.
        {u8"10_回廊の主・弐", CORRIDOR_LEGS, CREST_NONE}, {u8"10_回廊の主・肆", CORRIDOR_TOTEM, CREST_NONE},
        {u8"10_回廊の主・伍", CORRIDOR_HEAD, CREST_NONE}, {u8"10_回廊の主・壱", PLAN_COUNT, CREST_NONE},
        {u8"暁の巨影", DAWN_SHADOW, CREST_NONE},          {u8"赤牙の魔物", RED_TUSKS, CREST_NONE},
        {u8"痺れ羽の蟲人", NUMB_BUG_MAN, CREST_NONE},     {u8"業火の花", FIRE_FLOWER, CREST_NONE},
        {u8"逃げ足の茸", MUSHROOM_TROOP, CREST_NONE},     {u8"逃げ茸", MUSHROOM, CREST_NONE},
        {u8"根喰い", ROOT_EATER, CREST_NONE},             {u8"夢見る茸", DREAM_MUSHROOM, CREST_NONE},
        {u8"改造からくり人形", REBUILT_DOLL, CREST_NONE}, {u8"からくり人形", ROBOT, CREST_NONE},
        {u8"石の番犬", STONE_HOUND, CREST_NONE},          {u8"風切り鼬", SICKLE_WEASEL, CREST_NONE},
        {u8"疾風の鼬", GALE_WEASEL, CREST_NONE},
        {u8"黒鉄の城壁", IRON_RAMPART, CREST_NONE},       {u8"魔神の護石", DEMON_STONE, CREST_NONE},
        {u8"白き菌糸", MYCELIUM, CREST_NONE},             {u8"水晶の城壁", CRYSTAL_GATE, CREST_NONE},
        {u8"大顎虫", STAG_BEETLE, CREST_NONE},            {u8"うごめく混沌", WRITHING_CHAOS, CREST_NONE},
    };
    for (const Case& c : cases) {
        int crest = -7;
        EXPECT_EQ(c.plan, PlanOfName(U8(c.name), &crest)) << U8(c.name);
        EXPECT_EQ(c.crest, crest) << U8(c.name);
    }
}

TEST(CreatureNames, ANameThatSaysWhatTheEnemyCarriesGivesItThat) {
    EXPECT_EQ(HELD_UMBRELLA, HeldOfName(U8(u8"傘差し鬼鼠")));
    EXPECT_EQ(HELD_NUT, HeldOfName(U8(u8"木の実ネズミ")));
    EXPECT_EQ(HELD_NONE, HeldOfName(U8(u8"川狼")));
}

TEST(CreatureNames, ANameThatSaysWhichPersonTheEnemyIsGivesThatPerson) {
    struct Case {
        const char8_t* name;
        int person;
    };
    const Case cases[] = {
        {u8"戦斧の蛮人", BARBARIAN},        {u8"奈落の処刑人", EXECUTIONER},
        {u8"血染めの剣聖", SWORD_SAINT},     {u8"11_回廊の門番", GATEKEEPER},    {u8"泥人形", MUD_DOLL},
        {u8"黄金の機械兵", CLOCK_SOLDIER},   {u8"黒曜の兵", OBSIDIAN},           {u8"鋼鬼の左腕", ONI_HAND},
        {u8"剛腕の鬼将", ONI_GENERAL},       {u8"呪詛の鬼", CURSER},
        {u8"四元の巫女・真影", SHRINE_MAIDEN}, {u8"泉の精", SPRING},
        {u8"根底の鬼神", ROOT_ONI_GOD},      {u8"11_鉄鬼の守護神", IRON_GUARDIAN_GOD},
        {u8"四相の魔神0", FOUR_ASPECTS},     {u8"双騎の盾士", TWIN_SHIELD},      {u8"終末の騎兵", END_RIDER},
        {u8"鉄鎧の人形", IRON_DOLL},         {u8"五行の覇王炎", HUMANOID},
        // People kept apart from their kin of one look: the two apostles
        // (before the apostle's word), an oni soldier and one in armour, a
        // soaring archer (no archer of the heavenly wings), the fallen
        // realm's empress (no yaksha princess), an oni woman of blood and a
        // witch of purple smoke (no other witch).
        {u8"鉄鬼兵", ONI_SOLDIER},           {u8"甲冑鬼", ARMOURED_ONI},         {u8"天翔ける弓手", SOARING_ARCHER},
        {u8"冥王の使徒", UNDERWORLD_APOSTLE}, {u8"亡国の女帝", FALLEN_EMPRESS},   {u8"血潮の鬼女", BLOOD_HAG},
        {u8"紫煙の魔女", SMOKE_WITCH},       {u8"天翼の射手", PERSON_NONE},      {u8"夜叉姫", PERSON_NONE},
        {u8"森の魔女", PERSON_NONE},
        // Names near those words that name no person: the plans draw them
        // (a machine soldier of the heavenly wheel, a stone soldier, the oni
        // god's statue of the innermost hall).
        {u8"天輪の機兵", PERSON_NONE},       {u8"石像兵", PERSON_NONE},          {u8"最奥の鬼神像", PERSON_NONE},
        {u8"黄泉の使徒", APOSTLE},
        // The people the humanoid kit composes, before the words of the
        // general, the oni general, the shrine maiden and the apostle they hold.
        {u8"魔界の将軍", HUMANOID},          {u8"亡霊の鬼将", HUMANOID},         {u8"冥府の巫女霊", HUMANOID},
        {u8"天秤の使徒", HUMANOID},          {u8"剛腕の鬼", HUMANOID},           {u8"亡者武者", HUMANOID},
    };
    for (const Case& c : cases) EXPECT_EQ(c.person, PersonOfName(U8(c.name))) << U8(c.name);
}

// The people of the humanoid kit: each is drawn by it, and no two of them
// get one body; the words of a name give what they say.
TEST(CreatureNames, EachPersonOfTheHumanoidKitHasABodyOfItsOwn) {
    const char8_t* const names[] = {
        u8"四つ腕の魔人", u8"千手の阿修羅", u8"黒翼の鬼", u8"氷獄の鬼神", u8"混沌の巨人", u8"蒼炎の魔人", u8"天翔ける鬼神",
        u8"百鬼の統領", u8"月下の狂戦士", u8"剛腕の鬼", u8"鉄拳の怪", u8"鉄甲の鬼", u8"業火の鬼神", u8"風天の鬼神",
        u8"雷天の鬼神", u8"嵐の魔人", u8"あおきうみおに", u8"双頭の凶鬼", u8"赤錆の巨鬼", u8"護法の鬼", u8"深淵の鬼剣士",
        u8"双刀の剣鬼", u8"天秤の魔神", u8"翼ある狂戦士", u8"夜翼の小鬼", u8"鉄鬼将", u8"亡霊の鬼将", u8"氷鬼将",
        u8"赤潮の鬼将", u8"鬼鎧の重騎士", u8"鏡の騎士", u8"骨の騎士", u8"凍れる騎士", u8"首無しの剣士", u8"亡者武者",
        u8"彷徨う鬼武者", u8"鬼面の鎧武者", u8"天守の将", u8"地下牢の獄卒", u8"深紅の吸血鬼", u8"魔石の繰り人形",
        u8"呪いの人形師", u8"死霊術師", u8"黄泉の祈祷師", u8"森の呪術師", u8"蔓の術師", u8"四元の魔導師", u8"混沌の賢者",
        u8"暗黒の司祭", u8"黒鉄の審問官", u8"天空の吟遊詩人", u8"雲上の天狗", u8"天秤の使徒", u8"深淵の王", u8"刃の舞姫",
        u8"魔界の将軍", u8"暁の戦乙女", u8"苔鬼", u8"冥府の巫女霊", u8"夜明けの衛兵", u8"水辺の魔女", u8"聖鎧の小兵",
        u8"沈黙の修道士", u8"五行の覇王",
    };
    for (size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(HUMANOID, PersonOfName(U8(names[i]))) << U8(names[i]);
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(HumanoidOfName(U8(names[i])) == HumanoidOfName(U8(names[j]))) << U8(names[i]) << " / " << U8(names[j]);
    }
    const Humanoid asura = HumanoidOfName(U8(u8"千手の阿修羅")), four = HumanoidOfName(U8(u8"四つ腕の魔人"));
    EXPECT_EQ(1000, asura.arms);
    EXPECT_EQ(4, four.arms);
    EXPECT_EQ(2, HumanoidOfName(U8(u8"剛腕の鬼")).arms);
    EXPECT_EQ(HEAD_TWO, HumanoidOfName(U8(u8"双頭の凶鬼")).head);
    EXPECT_EQ(HEAD_NONE, HumanoidOfName(U8(u8"首無しの剣士")).head);
    const Humanoid tengu = HumanoidOfName(U8(u8"雲上の天狗")), vampire = HumanoidOfName(U8(u8"深紅の吸血鬼"));
    EXPECT_EQ(HEAD_TENGU, tengu.head);
    EXPECT_EQ(COVER_ROBE, tengu.cover);
    EXPECT_EQ(2, tengu.wings);
    EXPECT_EQ(HEAD_VAMPIRE, vampire.head);
    EXPECT_EQ(BACK_CAPE, vampire.back);
    EXPECT_EQ(HOLD_SCALES, HumanoidOfName(U8(u8"天秤の使徒")).held);
    EXPECT_EQ(BUILD_CHILD, HumanoidOfName(U8(u8"夜翼の小鬼")).build);
    EXPECT_EQ(1, HumanoidOfName(U8(u8"夜翼の小鬼")).wings);
    EXPECT_EQ(BUILD_GIANT, HumanoidOfName(U8(u8"赤錆の巨鬼")).build);
    EXPECT_EQ(COVER_BONES, HumanoidOfName(U8(u8"骨の騎士")).cover);
    EXPECT_EQ(HEAD_SKULL, HumanoidOfName(U8(u8"骨の騎士")).head);
    // A name with none of the kit's words is a plain oni with its club.
    EXPECT_TRUE(HumanoidOfName("") == Humanoid{});
}

TEST(CreatureNames, ANameThatSaysMoreOfTheFigureMarksIt) {
    struct Case {
        const char8_t* name;
        uint64_t marks;
    };
    const Case cases[] = {
        {u8"天翔ける弓手", 1u << MARK_WINGS},
        {u8"鬼の古株", 1u << MARK_ONI},
        {u8"三星の盾無色", 1u << MARK_STARS},
        {u8"黄金の小像", 1u << MARK_GOLD},
        {u8"月光の守護像", 1u << MARK_SILVER},
        {u8"黒鉄の鬼像", 1u << MARK_IRON | 1u << MARK_ONI | 1u << MARK_SOOT},
        {u8"白の聖霊", 1u << MARK_SILVER},
        {u8"凍てつく亡霊", 1u << MARK_ICE},
        {u8"霜蜘蛛", 1u << MARK_ICE},
        {u8"金鬣の聖獣", 1u << MARK_GOLD | uint64_t{1} << MARK_MANE},
        {u8"夜叉姫", 1u << MARK_YAKSHA},
        {u8"千手の阿修羅", 1u << MARK_MANY},
        {u8"奈落の処刑人", 1u << MARK_AXE},
        {u8"亡者武者", 1u << MARK_BLADE},
        {u8"刃の舞姫", 1u << MARK_BLADE},
        {u8"炎の獅子", 1u << MARK_CRIMSON},
        {u8"蒼炎の魔人", 1u << MARK_CRIMSON | 1u << MARK_ICE},  // blue flames: the ice's colour wins
        {u8"血潮の鬼女", 1u << MARK_CRIMSON | 1u << MARK_ONI},
        {u8"紅の飛び凧", 1u << MARK_CRIMSON | 1u << MARK_WINGS},
        {u8"煤けた風車", 1u << MARK_SOOT},
        {u8"カドの影・天", 1u << MARK_HEAVEN},
        {u8"カドの影・淵", 1u << MARK_ABYSS},
        {u8"雷天の鬼神", 1u << MARK_THUNDER | 1u << MARK_ONI},
        {u8"風天の鬼神", 1u << MARK_WIND | 1u << MARK_ONI},
        {u8"天秤の使徒", 1u << MARK_SCALES},
        {u8"戦斧の蛮人", 1u << MARK_AXE},
        {u8"双刀の剣鬼", 1u << MARK_BLADE | 1u << MARK_ONI},
        {u8"獄の双頭獣", 1u << MARK_TWO_HEADS},
        {u8"苔むした岩人", 1u << MARK_STONE | 1u << MARK_MOSS},  // rock: never the golem's crystal
        {u8"黒翼の鬼", 1u << MARK_WINGS | 1u << MARK_ONI | 1u << MARK_SOOT},
        {u8"翼ある狂戦士", 1u << MARK_WINGS | 1u << MARK_AXE},
        {u8"あおきうみおに", 1u << MARK_BLUE},
        {u8"鉄拳の怪", 1u << MARK_IRON | 1u << MARK_FISTS},
        {u8"剛腕の魔物", 1u << MARK_FISTS},
        {u8"天空の吟遊詩人", 1u << MARK_LUTE},
        {u8"宝物の小箱", 1u << MARK_CLOSED},  // shut: no mimic's open lid
        {u8"魔晶核心", 1u << MARK_CORE},
        {u8"不死鳥の雛", 1u << MARK_CHICK},
        {u8"暁の戦乙女", 1u << MARK_HELM},
        {u8"鉄腕の繰り人形", 1u << MARK_IRON | uint64_t{1} << MARK_STRINGS},
        {u8"骨の騎士", uint64_t{1} << MARK_BONES},
        {u8"蔓の術師", uint64_t{1} << MARK_VINES},
        {u8"逃げ茸", uint64_t{1} << MARK_FLEE},
        {u8"九重の立方体", uint64_t{1} << MARK_CUBE},
        {u8"四つ腕の魔人", uint64_t{1} << MARK_FOUR_ARMS},
        {u8"深紅の吸血鬼", 1u << MARK_CRIMSON | 1u << MARK_ONI | uint64_t{1} << MARK_CAPE},
        // What a beast, bird, insect, fish or dragon is beyond its plan.
        {u8"星喰いの魔獣", uint64_t{1} << MARK_MAW},
        {u8"雷角の神鹿", 1u << MARK_THUNDER | uint64_t{1} << MARK_DEER},
        {u8"霊峰の竜王", uint64_t{1} << MARK_KING},
        {u8"魔蜂の女王", uint64_t{1} << MARK_QUEEN | uint64_t{1} << MARK_KING},
        {u8"群れ羽蟻", uint64_t{1} << MARK_SWARM | uint64_t{1} << MARK_ANT},
        {u8"銀河の鯨", uint64_t{1} << MARK_WHALE},
        {u8"空泳ぐ鯨獣", uint64_t{1} << MARK_WHALE | uint64_t{1} << MARK_BEASTLY},
        {u8"銀翼の機鳥", 1u << MARK_WINGS | uint64_t{1} << MARK_MACHINE},
        {u8"氷の羽", 1u << MARK_ICE | uint64_t{1} << MARK_FEATHER},
        {u8"硝子の蝶", uint64_t{1} << MARK_BUTTERFLY},
        {u8"赤牙の魔物", uint64_t{1} << MARK_FANGS},
        {u8"鎖の亡者", uint64_t{1} << MARK_CHAINS},
        {u8"地の底の怨霊", uint64_t{1} << MARK_CHAINS},  // bound in the deep
        {u8"宿り木の亡者", uint64_t{1} << MARK_MISTLETOE},
        {u8"根に憑く亡者", uint64_t{1} << MARK_ROOTS},
        {u8"呪縛の女王", uint64_t{1} << MARK_CHAINS | uint64_t{1} << MARK_QUEEN | uint64_t{1} << MARK_KING},
        {u8"怨霊", 0},
        {u8"カド・アルカナムの影", 0},
        {u8"川狼", 0},
        // The oni of moss and of rock (a golem with an oni's horns).
        {u8"苔鬼", 1u << MARK_ONI | 1u << MARK_MOSS},
        {u8"岩鬼", 1u << MARK_ONI | 1u << MARK_STONE},
    };
    for (const Case& c : cases) EXPECT_EQ(c.marks, MarksOfName(U8(c.name))) << U8(c.name);
}

TEST(CreatureNames, ANameThatSaysAColourGivesTheFigureThatColour) {
    struct Case {
        const char8_t* name;
        int colour;
    };
    const Case cases[] = {
        {u8"冥き聖霊", COLOUR_DARK},        {u8"暗黒の司祭", COLOUR_DARK},      {u8"闇鬼", COLOUR_DARK},
        {u8"影鬼", COLOUR_DARK},            {u8"黒曜の兵", COLOUR_DARK},        {u8"蒼黒の異形", COLOUR_BLUE_BLACK},
        {u8"紅蓮の聖霊3", COLOUR_FIRE},     {u8"深紅の吸血鬼", COLOUR_CRIMSON}, {u8"血潮の鬼女", COLOUR_CRIMSON},
        {u8"氷晶鳥", COLOUR_ICE},           {u8"霜狐", COLOUR_ICE},             {u8"雪鬼火", COLOUR_ICE},
        {u8"虹色の怪鳥", COLOUR_RAINBOW},   {u8"七色の羽虫", COLOUR_RAINBOW},   {u8"極彩の大蛾", COLOUR_RAINBOW},
        {u8"黄金の小像", COLOUR_GOLD},      {u8"金の若木", COLOUR_GOLD},        {u8"白の聖霊", COLOUR_WHITE},
        {u8"白金の異形", COLOUR_WHITE},     {u8"月光の守護像", COLOUR_WHITE},   // platinum and moonlight
        {u8"赤潮の鬼将", COLOUR_RED},       {u8"紫水晶の霊", COLOUR_PURPLE},    {u8"赤銅の浮遊機", COLOUR_COPPER},
        {u8"赤錆の巨鬼", COLOUR_RUST},      {u8"錆鉄の甲虫", COLOUR_RUST},      {u8"石の番犬", COLOUR_STONE},
        {u8"鉄甲の鬼", COLOUR_IRON},        {u8"黒鉄の城壁", COLOUR_DARK},      {u8"三星の杖無色", COLOUR_COLOURLESS},
        {u8"鋼の大蟹", COLOUR_STEEL},       {u8"鋼の繭", COLOUR_STEEL},         {u8"鋼鬼の頭領", COLOUR_STEEL},
        {u8"水晶の城壁", COLOUR_CRYSTAL},   {u8"99_琥珀の竜", COLOUR_AMBER},    {u8"終焉の魔王青", COLOUR_BLUE},
        {u8"万華の魔晶赤", COLOUR_RED},     {u8"碧風の霊竜", COLOUR_GREEN},     {u8"翠樹の飛晶", COLOUR_GREEN},
        {u8"銀鱗の竜魚", COLOUR_WHITE},     {u8"灰燼の飛竜", COLOUR_STONE},     // silver scales, ashes
        // A shadow is dark, a crow black whatever its eyes; a white shadow
        // white, a freezing one icy.
        {u8"虚ろな影", COLOUR_DARK},        {u8"影狼", COLOUR_DARK},            {u8"増殖する影", COLOUR_DARK},
        {u8"影喰らい", COLOUR_DARK},        {u8"赤目の鴉魔", COLOUR_DARK},      {u8"白影", COLOUR_WHITE},
        {u8"凍てる影", COLOUR_ICE},
        // A puppet of iron arms is of iron, the head of metal of gold.
        {u8"鉄腕の繰り人形", COLOUR_IRON},  {u8"金の首1", COLOUR_GOLD},
        // A part's colour is not the body's; molten iron glows, a magic
        // stone is a gem, quartz clear, a mossy statue green.
        {u8"鋼殻の亀", COLOUR_NONE},        {u8"赤牙の魔物", COLOUR_NONE},      {u8"鉄拳の怪", COLOUR_NONE},
        {u8"鋼翼の守護機", COLOUR_NONE},
        {u8"溶鉄の巨像", COLOUR_NONE},      {u8"魔石の繰り人形", COLOUR_NONE},
        {u8"石英の巨兵", COLOUR_NONE},      {u8"苔むした石像", COLOUR_NONE},    {u8"銀翼の機鳥", COLOUR_NONE},
        {u8"蒼炎の魔人", COLOUR_NONE},
        // Fire is a colour, hellfire too; a will-o'-the-wisp keeps its own.
        {u8"火炎の番兵", COLOUR_FIRE},      {u8"炎獄の霊竜", COLOUR_FIRE},      {u8"業火の鬼神", COLOUR_FIRE},
        {u8"迷い火の狼", COLOUR_FIRE},      {u8"鬼火", COLOUR_NONE},            {u8"燐火の妖精", COLOUR_NONE},
        // Names near those words that say no colour: a blank, moonlight, an
        // illusion, a game of treading on shadows, a phantom, a great figure
        // against the dawn, a true likeness, the galaxy, the underworld,
        // dusk, diamond.
        {u8"空白", COLOUR_NONE},            {u8"月影の梟", COLOUR_NONE},
        {u8"幻影の道化", COLOUR_NONE},      {u8"影踏みの猫", COLOUR_NONE},      {u8"鐘楼の幽影", COLOUR_NONE},
        {u8"暁の巨影", COLOUR_NONE},        {u8"四元の巫女・真影", COLOUR_NONE}, {u8"銀河の鯨", COLOUR_NONE},
        {u8"黄泉の祈祷師", COLOUR_NONE},    {u8"黄昏の古竜", COLOUR_NONE},      {u8"金剛の鬼獣", COLOUR_NONE},
        {u8"川狼", COLOUR_NONE},
    };
    for (const Case& c : cases) EXPECT_EQ(c.colour, ColourOfName(U8(c.name))) << U8(c.name);
    // Red eyes are the eyes' colour alone.
    EXPECT_EQ(COLOUR_RED, EyeColourOfName(U8(u8"赤目の鴉魔")));
    EXPECT_EQ(COLOUR_NONE, EyeColourOfName(U8(u8"赤潮の鬼将")));
}

TEST(CreatureNames, TheWeaponANameNamesIsTheOneInTheFightersHand) {
    struct Case {
        const char8_t* name;
        int weapon;
    };
    const Case cases[] = {
        {u8"亡者武者", 0}, {u8"戦斧の蛮人", 2}, {u8"鉄拳の怪", 4}, {u8"剛腕の魔物", 4},
        {u8"天空の吟遊詩人", 5}, {u8"川狼", -1},
    };
    contentgen::Canvas layer(4, 4);
    contentgen::Rng rng(1);
    for (const Case& c : cases) {
        const Ctx k{layer, rng, Palette{}, 2, 4, 4, 0, false, 0, CREST_NONE, HELD_NONE, MarksOfName(U8(c.name))};
        EXPECT_EQ(c.weapon, NamedWeapon(k)) << U8(c.name);
    }
}

TEST(CreatureNames, ThePictureFileGivesTheDisplayName) {
    EXPECT_EQ(U8(u8"木の実ネズミ"), EnemyNameOf(U8(u8"img1/Enemy/01_木の実ネズミ.png")));
    EXPECT_EQ(U8(u8"彷徨う鉄塊"), EnemyNameOf(U8(u8"img4/Enemy/27+_彷徨う鉄塊.png")));
    EXPECT_EQ("Dragon", EnemyNameOf("img3/Chara/Dragon.png"));
}

// What an enemy's name says it is, it is drawn as. A name's kind is said by
// the last of these words in it (the head of the compound: a dragon-fish is
// a fish, a tree's sentry a sentry), the longest where two end together;
// the words marked with no figures head names whose kind is no creature's
// (a shield, a head, a lump, the dead), so that a creature word before
// them says nothing of the figure. An enemy's forms are judged by the name
// they share. Where the name says a person, the figure is a person (one
// the people's words route to its figure, or a plan of a man).
TEST(CreatureNames, EveryEnemyIsDrawnAsTheKindOfCreatureItsNameSays) {
    const std::vector<Plan> birds = {BIRD,    FOWL,       OWL,       EAGLE,     SWALLOW,   FAN_BIRD,
                                     PHOENIX, FLUFF_BIRD, IRON_BIRD, DAWN_BIRD, OMEN_BIRD, MOON_OWL};
    const std::vector<Plan> beasts = {BEAST_PLAN, MIRAGE_BEAST, THUNDER_BEAST, IVY_BEAST, HYMN_BEAST, FOREST_STAG,
                                      WILD_KING, WILD_KING_RISEN, WILD_ATTENDANT, WILD_GOLDEN_MANE, WILD_IVY, WILD_BOAR,
                                      WILD_FROST, WILD_FLAME_LION, WILD_DAWN_LION, WILD_DIAMOND_ONI, WILD_FANG_STALKER,
                                      WILD_FANG_BARING, WILD_MARSH, WILD_TWO_HEADS, WILD_GEARS, WILD_STARS, WILD_BONES,
                                      WILD_STAR_EATER};
    const std::vector<Plan> dragons = {WYRM, REARING_DRAGON, LYING_DRAGON, FANG_DRAGON, WIND_DRAGON, LEY_DRAGON,
                                       FIRE_DRAGON, RING_DRAGON, WALKING_DRAGON, GATE_DRAGON, SWAMP_DRAGON, YOUNG_DRAGON,
                                       SKY_DRAGON, WYVERN, RUINED_DRAGON, PEAK_KING, WORLD_ASPECT, EARTH_DRAGON,
                                       SEA_DRAGON, THRONE_DRAGON, ABYSS_DRAGON};
    const std::vector<Plan> serpents = {SNAKE, PILLAR_SERPENT, WATER_SNAKE, CLOUD_SERPENT, COBRA, ICICLE_SNAKE};
    std::vector<Plan> dragonGods = dragons;  // a dragon god is a dragon or a long serpent of a dragon
    dragonGods.insert(dragonGods.end(), serpents.begin(), serpents.end());
    const std::vector<Plan> fish = {FISH, DRAGON_FISH, MACHINE_FISH, ICE_FISH, FLYING_FISH, CRYSTAL_FISH};
    const std::vector<Plan> moths = {MOTH, EYE_MOTH, GLOW_MOTH, GHOST_MOTH};
    const std::vector<Plan> bugs = {BUG,      BEETLE, DRAGONFLY, RUST_BEETLE, STAG_BEETLE,    NECTAR_GRUB,  ROOT_EATER, CENTIPEDE,
                                    BEE,      SPIDER, SCORPION,  HONEY_ANT,   POISON_BUG_MAN, NUMB_BUG_MAN, MOTH,       EYE_MOTH,
                                    GLOW_MOTH, GHOST_MOTH};
    const std::vector<Plan> trees = {TREANT, TRUNK, TREE_MAN, SAPLING, SAPLING_KEEPER, GREAT_TREE, STAR_TREE,
                                     WEEPING_TREE, STONE_TREE, TWO_LEAF_TREE, THREE_LEAF_TREE, OLD_MAPLE, GHOST_TREE,
                                     TREE_SPIRIT, BLESSED_TREE, BOUGH_SAGE, TREE_MOTHER, BURL_TRUNK, HORN_TREE,
                                     TREE_ONI_KING, ROTTEN_LOG_ONI, ONI_TREE_CHILD, STUMP, ONI_STUMP};
    const std::vector<Plan> seeds = {SEED, WINGED_SEED, SWELLING_SEED};
    const std::vector<Plan> person = {}, noCreature = {PLAN_COUNT};
    const std::vector<Plan> menPlans = {FIGHTER, BRUTE, CASTER, PRINCESS, WITCH, ARCHER, HEADLESS, MONK, ANGEL, MANY_ARMS, BOUGH_SAGE, TREE_MAN};
    struct KindWord {
        const char8_t* word;
        const std::vector<Plan>& figures;
    };
    const std::vector<Plan> weasels = {WEASEL, SICKLE_WEASEL, GALE_WEASEL}, wolves = {WOLF,      WOLF_FROST, WOLF_SKY,
                                                                                      WOLF_RIVER, WOLF_WISP,  WOLF_SHADOW};
    const std::vector<Plan> dogs = {HOUND, STONE_HOUND}, fox = {FOX}, cat = {CAT}, leopard = {LEOPARD}, mouse = {MOUSE};
    const std::vector<Plan> turtles = {TURTLE, STEEL_TURTLE, ROCK_TURTLE}, crabs = {CRAB, HERMIT_CRAB, CRYSTAL_CRAB, OBSIDIAN_CRAB};
    const std::vector<Plan> frogs = {FROG, LEAPING_FROG}, lizards = {LIZARD, REARING_LIZARD}, crocodiles = {LIZARD, CROCODILE};
    const std::vector<Plan> octopus = {OCTOPUS}, jellyfish = {JELLYFISH}, shells = {CLAM, SCALLOP}, fishMan = {FISH_KING};
    const std::vector<Plan> bee = {BEE}, spider = {SPIDER}, scorpion = {SCORPION}, centipede = {CENTIPEDE};
    const std::vector<Plan> flowers = {FLOWER, FIRE_FLOWER, MIST_FLOWER}, mushrooms = {MUSHROOM, MUSHROOM_TROOP, DREAM_MUSHROOM};
    const std::vector<Plan> herb = {HERB}, sprout = {SPROUT}, vines = {VINE, GHOST_VINE}, overlord = {OVERLORD};
    const KindWord kinds[] = {
        {u8"鳥", birds},       {u8"鷲", birds},         {u8"梟", birds},       {u8"鴉", birds},     {u8"鳳", birds},
        {u8"燕", birds},       {u8"雛", birds},         {u8"鼬", weasels},     {u8"狼", wolves},    {u8"犬", dogs},
        {u8"狐", fox},         {u8"猫", cat},           {u8"豹", leopard},     {u8"鼠", mouse},     {u8"ネズミ", mouse},
        {u8"獅子", beasts},    {u8"猪", beasts},        {u8"鹿", beasts},      {u8"獣", beasts},    {u8"竜", dragons},
        {u8"龍", dragons},     {u8"竜王", dragons},     {u8"龍神", dragonGods}, {u8"蛇", serpents}, {u8"魚", fish},
        {u8"鯨", fish},        {u8"鯨獣", fish},        {u8"魚人", fishMan},   {u8"亀", turtles},   {u8"蟹", crabs},
        {u8"蛙", frogs},       {u8"蜥蜴", lizards},     {u8"鰐", crocodiles},  {u8"蛸", octopus},   {u8"海月", jellyfish},
        {u8"貝", shells},      {u8"蛾", moths},         {u8"蝶", moths},       {u8"蜂", bee},       {u8"蟻", bugs},
        {u8"蜘蛛", spider},    {u8"蠍", scorpion},      {u8"百足", centipede}, {u8"甲虫", bugs},    {u8"虫", bugs},
        {u8"蟲", bugs},        {u8"花", flowers},       {u8"茸", mushrooms},   {u8"草", herb},      {u8"苗", sprout},
        {u8"種", seeds},       {u8"種子", seeds},       {u8"蔓", vines},       {u8"蔦", vines},     {u8"樹", trees},
        {u8"木", trees},       {u8"株", trees},         {u8"魔王", overlord},
        // People.
        {u8"覇王", person},    {u8"騎士", person},      {u8"剣士", person},    {u8"剣聖", person},  {u8"武者", person},
        {u8"魔女", person},    {u8"巫女", person},      {u8"術師", person},    {u8"祈祷師", person}, {u8"司祭", person},
        {u8"修道士", person},  {u8"狩人", person},      {u8"射手", person},    {u8"弓手", person},  {u8"蛮人", person},
        {u8"処刑人", person},  {u8"詩人", person},      {u8"賢者", person},
        // Heads of names that are no creature's.
        {u8"亡者", noCreature}, {u8"飛晶", noCreature}, {u8"首", noCreature},  {u8"塊", noCreature}, {u8"盾", noCreature},
        {u8"番兵", noCreature}, {u8"番人", noCreature}, {u8"像", noCreature},
    };
    const auto contains = [](const std::vector<Plan>& v, Plan p) { return std::find(v.begin(), v.end(), p) != v.end(); };
    std::map<std::string, int> checked;
    for (const EnemyPicture& e : EnemyPictures()) {
        const KindWord* head = nullptr;
        size_t headEnd = 0;
        for (const KindWord& k : kinds) {
            const std::string word = U8(k.word);
            const size_t at = e.enemy.rfind(word);
            if (at == std::string::npos) continue;
            const size_t end = at + word.size();
            if (!head || end > headEnd || (end == headEnd && word.size() > U8(head->word).size())) head = &k, headEnd = end;
        }
        if (!head || head->figures == noCreature) continue;
        int crest;
        const Plan plan = PlanOfName(e.name, &crest);
        const int who = PersonOfName(e.name);
        if (&head->figures == &person)
            EXPECT_TRUE(who != PERSON_NONE || contains(menPlans, plan)) << e.path << " is no person: figure " << plan;
        else
            EXPECT_TRUE(contains(head->figures, plan)) << e.path << " is drawn as figure " << plan << ", not as its word "
                                                       << U8(head->word) << " says";
        ++checked[U8(head->word)];
    }
    // The kinds of many names are all seen.
    for (const char8_t* word : {u8"鳥", u8"竜", u8"獣", u8"狼", u8"鼬", u8"覇王", u8"魔王", u8"樹"})
        EXPECT_GT(checked[U8(word)], 0) << U8(word);
    int all = 0;
    for (const auto& [word, n] : checked) all += n;
    EXPECT_GE(all, 180);
}

// Every word of an enemy's name that holds a colour's character is one the
// colour table reads (giving the figure that colour, or none where the word
// says no colour of the body: 黄泉, the underworld; 鉄拳, iron fists): no
// name's colour word goes unread.
TEST(CreatureNames, EveryColourWordOfAnEnemysNameIsRead) {
    const char8_t* const colourCharacters[] = {u8"黒", u8"白", u8"赤", u8"青", u8"蒼", u8"碧", u8"翠", u8"緑", u8"黄", u8"金",
                                               u8"銀", u8"紅", u8"朱", u8"緋", u8"紫", u8"桃", u8"灰", u8"茶", u8"藍", u8"虹",
                                               u8"煤", u8"銅", u8"錆", u8"鋼", u8"鉄", u8"氷", u8"凍", u8"霜", u8"雪", u8"血",
                                               u8"石", u8"漆", u8"闇", u8"冥", u8"暗", u8"彩", u8"色", u8"琥珀",
                                               u8"炎", u8"火", u8"焔"};
    int read = 0;
    for (const EnemyPicture& e : EnemyPictures()) {
        for (const char8_t* c : colourCharacters) {
            const std::string character = U8(c);
            for (size_t at = e.name.find(character); at != std::string::npos; at = e.name.find(character, at + 1)) {
                bool covered = false;
                for (const ColourWord& w : ColourWords())
                    for (size_t from = e.name.find(w.word); from != std::string::npos && !covered;
                         from = e.name.find(w.word, from + 1))
                        covered = from <= at && at + character.size() <= from + std::string(w.word).size();
                EXPECT_TRUE(covered) << e.path << ": its " << character << " is read by no colour word";
                read += covered;
            }
        }
    }
    EXPECT_GT(read, 100);
}

}  // namespace

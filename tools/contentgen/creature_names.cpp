// What an enemy's name says it is: the words of the display names that fix
// a figure (a mouse, a turtle, a crab, a wolf, a witch, a head ...)
// and the person it is (a general, an executioner, a shrine maiden ...).
#include <string>
#include <utility>
#include <vector>

#include "creatures.h"

namespace contentgen {
namespace creatures {

namespace {

// Words of an enemy's name that say what it is (first match wins, so the
// words of a person or a role, and the longer words, come before the words
// they hold: a headless swordsman is no head, a moth of a thousand eyes no
// eye, a mouse of the nut tree no tree). PLAN_COUNT leaves the shape to the
// enemy's races.
struct NameWord {
    const char* word;
    Plan plan;
};
const NameWord kNameWords[] = {
    // Shades and ghosts, each the body its name gives: a freezing shadow
    // stretched along the ground, a white
    // shadow (a pale double of a man), a hollow shadow, a wailing spirit, the
    // keeper of time, a ghost of the treetops, a swollen grudge, a demon of
    // hollow eyes, a shadow eater, the queen of binding, a cathedral's ghost,
    // a fallen realm's soldier, a grave's ghost, a belfry's phantom.
    {"凍てる影", FROST_SHADOW}, {"白影", WHITE_SHADOW}, {"虚ろな影", HOLLOW_SHADOW},
    {"嘆きの霊", WAILER}, {"時の番人", TIME_KEEPER}, {"梢の亡霊", TREETOP_GHOST}, {"膨れた怨念", SWOLLEN_GRUDGE},
    {"虚ろ目の魔", HOLLOW_EYED}, {"影喰らい", SHADOW_EATER}, {"呪縛の女王", BINDING_QUEEN}, {"聖堂の亡霊", CHAPEL_GHOST},
    {"亡国の兵", FALLEN_SOLDIER}, {"墓標の亡霊", GRAVE_GHOST}, {"鐘楼の幽影", BELFRY_PHANTOM},
    // Kin of one look kept apart, first of all since their names hold the
    // words of the plans they were drawn by (a statue god, vines, a disc, a
    // holy spirit): the heavenly demons' overlord on its cloud, a glutton, a
    // clockwork idol, the guardian statues of the sun and the moon, a golden
    // figurine, a statue under its canopy and one of mirror stone, an earth
    // dragon, a sea dragon, a dragon on its throne, an eagle of
    // thunderclouds and a swallow, a monstrous bird with its fan of a tail
    // and a phoenix of the aurora, a fleeing disc, beasts of mirage,
    // thunder, ivy and hymns, a nautilus of the deep sea, a ghostly vine,
    // holy spirits lamenting, dark, wandering and of crimson flame.
    {"天魔の覇者", HEAVEN_DEMON}, {"大食らい", GLUTTON}, {"機巧の神像", CLOCK_IDOL}, {"陽光の守護像", SUN_STATUE},
    {"月光の守護像", MOON_STATUE}, {"黄金の小像", FIGURINE}, {"天蓋の石像", CANOPY_STATUE}, {"鏡面の聖像", MIRROR_STATUE},
    {"古鱗の地竜", EARTH_DRAGON}, {"海竜", SEA_DRAGON}, {"天座の魔竜", THRONE_DRAGON}, {"雷雲の鷲", EAGLE}, {"燕", SWALLOW},
    {"虹色の怪鳥", FAN_BIRD}, {"極光の鳳", PHOENIX}, {"逃げ去る円盤", FLEEING_DISC}, {"蜃気楼の獣", MIRAGE_BEAST},
    {"雷光の神獣", THUNDER_BEAST}, {"大蔦獣", IVY_BEAST}, {"聖歌の幻獣", HYMN_BEAST}, {"深海の殻", NAUTILUS},
    {"亡霊の蔓", GHOST_VINE}, {"嘆きの聖霊", SPIRIT_LAMENT},
    {"冥き聖霊", SPIRIT_DARK}, {"さまよう聖霊", SPIRIT_WANDER}, {"紅蓮の聖霊", SPIRIT_FLAME},
    // Dragons and serpents of one look kept apart, each its own posture: an
    // amber dragon rearing, the dusk's old dragon lying, the spirit dragons
    // of ice fangs (an upright S), of the blue wind (streaming level), of the
    // earth's veins (out of its mound) and of the inferno (breathing fire up),
    // the eternal dragon biting its tail, a ruby dragon walking, the dragon
    // of the abyss's gate, a swamp's dragon sunk in mud, a young dragon, the
    // sky's holy dragon flying, a wyvern diving, a crumbled dragon; serpents round a stone pillar, reared among
    // roots, arching through clouds, hooded, hanging from icicles; the
    // dragon king round its peak, the world dragon's aspects (no heads).
    {"琥珀の竜", REARING_DRAGON}, {"黄昏の古竜", LYING_DRAGON}, {"氷牙の霊竜", FANG_DRAGON}, {"碧風の霊竜", WIND_DRAGON},
    {"地脈の霊竜", LEY_DRAGON}, {"炎獄の霊竜", FIRE_DRAGON}, {"永劫の魔竜", RING_DRAGON}, {"紅玉の竜", WALKING_DRAGON},
    {"奈落の門竜", GATE_DRAGON}, {"泥沼の竜", SWAMP_DRAGON}, {"若竜", YOUNG_DRAGON}, {"天空の聖竜", SKY_DRAGON},
    {"飛竜", WYVERN}, {"崩れし竜", RUINED_DRAGON}, {"石柱の大蛇", PILLAR_SERPENT},
    {"根水蛇", WATER_SNAKE}, {"雲間の大海蛇", CLOUD_SERPENT}, {"漆黒の大蛇", COBRA}, {"氷柱の蛇", ICICLE_SNAKE},
    {"霊峰の竜王", PEAK_KING}, {"界竜三相", WORLD_ASPECT},
    // Statues and idols, each in the pose its name gives: a moss-grown
    // statue, a crimson god of many arms, an oni idol of black iron, a
    // statue of light, the statue of the balance, the oni god's statue of
    // the innermost hall, a golden guardian, the colossus of the earth; the
    // ninefold cube, a wandering lump of iron, a guardian lamp of stone,
    // the bell of heaven, a block of ice; a dragon statue of crystal scales;
    // the stone wings of a statue god (no wing of the firmament); an oni of
    // rock.
    {"苔むした石像", MOSS_STATUE}, {"緋色の神像", CRIMSON_IDOL}, {"黒鉄の鬼像", IRON_ONI_IDOL}, {"光の石像", LIGHT_STATUE},
    {"天秤の像", BALANCE_STATUE}, {"最奥の鬼神像", INNER_ONI_GOD}, {"黄金の守像", GOLDEN_GUARDIAN}, {"大地の巨像", EARTH_COLOSSUS},
    {"九重の立方体", NINE_CUBE}, {"彷徨う鉄塊", WANDERING_IRON}, {"天の鐘", HEAVEN_BELL},
    {"氷塊", ICE_CHUNK}, {"晶鱗の竜像", DRAGON_STATUE}, {"神像の左翼", STATUE_WING}, {"神像の右翼", STATUE_WING},
    {"岩鬼", ROCK_ONI},
    // Ice and glass: the spirit of an icicle, a floating crystal, the yin
    // and the yang pieces of a demon crystal, a demon crystal that beats, a sacred
    // mirror (its lord too); the finned god of a spring; a lonely shadow.
    {"氷柱の精", ICICLE}, {"浮遊水晶", FLOAT_CRYSTAL}, {"魔晶陰片", CRYSTAL_PIECE}, {"魔晶陽片", CRYSTAL_PIECE},
    {"神鏡", SACRED_MIRROR}, {"鰭神", FIN_GOD}, {"ひとりぼっちの影", LONE_SHADOW},
    {"脈打つ魔晶", PULSING_CRYSTAL},
    // The beasts and wolves, each in its posture (creature_wild.cpp): the
    // king of holy beasts risen (its second form) and lying on its dais, its
    // attendant kneeling, the golden-maned beast, a beast of ivy, the
    // forest's great boar, a beast of ice, lions of flame and of the dawn,
    // oni beasts of diamond, of fangs and baring them, a marsh beast, the
    // prison's two-headed beast, beasts of gears, stars and bones; wolves
    // of frost, of the silver sky, of the river, of the wisps, of shadow; a
    // beast that devours the stars.
    {"聖獣の王2", WILD_KING_RISEN}, {"聖獣の王", WILD_KING}, {"聖獣の従者", WILD_ATTENDANT}, {"金鬣の聖獣", WILD_GOLDEN_MANE},
    {"蔦獣", WILD_IVY}, {"森の大猪", WILD_BOAR}, {"氷の魔獣", WILD_FROST}, {"炎の獅子", WILD_FLAME_LION},
    {"黎明の獅子", WILD_DAWN_LION}, {"金剛の鬼獣", WILD_DIAMOND_ONI}, {"キバ鬼獣", WILD_FANG_STALKER},
    {"牙剥く鬼獣", WILD_FANG_BARING}, {"沼獣", WILD_MARSH}, {"獄の双頭獣", WILD_TWO_HEADS}, {"歯車の獣", WILD_GEARS},
    {"星の獣", WILD_STARS}, {"骸の獣", WILD_BONES}, {"氷結の魔狼", WOLF_FROST}, {"白銀の天狼", WOLF_SKY}, {"川狼", WOLF_RIVER},
    {"迷い火の狼", WOLF_WISP}, {"影狼", WOLF_SHADOW}, {"星喰いの魔獣", WILD_STAR_EATER},
    // Trees and roots: a tree-man (a man of wood, though a priest), the
    // keeper of the saplings and a sapling, a great tree, a tree of falling
    // stars, a cursed tree, a tree of stone, rotten roots (a demon of them),
    // a lump of roots, a sentry of the canopy, a rock of roots (an oni's
    // boulder), an oni tree's child, a sage of the treetops, demon trees of two and of three leaves, an old
    // maple, a ghost of a tree, tree spirits, an oni of rotten
    // wood, the oni king of the trees, a blessed old tree.
    {"樹人", TREE_MAN}, {"若木の番人", SAPLING_KEEPER}, {"若木", SAPLING}, {"巨樹", GREAT_TREE}, {"星降る樹", STAR_TREE},
    {"呪われ樹", WEEPING_TREE}, {"石化樹", STONE_TREE}, {"腐れ根", ROOT_DEMON}, {"根塊", ROOT_LUMP},
    {"樹冠の番兵", LEAF_SENTRY}, {"根張りの鬼岩", ONI_ROCK}, {"鬼樹の子", ONI_TREE_CHILD}, {"梢の賢者", BOUGH_SAGE},
    {"双葉の魔樹", TWO_LEAF_TREE}, {"三葉の魔樹", THREE_LEAF_TREE}, {"紅葉の老樹", OLD_MAPLE}, {"亡霊樹", GHOST_TREE},
    {"木霊", TREE_SPIRIT}, {"朽木鬼", ROTTEN_LOG_ONI}, {"樹鬼王", TREE_ONI_KING}, {"祝福の古樹", BLESSED_TREE},
    // The dead and the vengeful ghosts (a withered tree's ghost a tree),
    // holy spirits, a black mist, a monk.
    {"樹の怨霊", TRUNK}, {"怨霊", GRUDGE}, {"亡者武者", FIGHTER}, {"亡者", DEAD}, {"聖霊", HOLY}, {"黒い霧", MIST}, {"修道", MONK},
    // Twins, two heads, princesses, many arms, casters, a warrior, an executioner, a
    // giant, an oni general (no fish of the tide), ghosts and the dead (no
    // bird of the grave, no spider of chains), a disc, machines that float
    // or guard, a lump, a thousand faces, a giant oni, a man of rock (no
    // spider).
    // The guardians' winged crystals, the overlord of the five elements in
    // each of its forms (a man, its nature form no cactus), a valkyrie, a
    // shrine maiden, a puppeteer and a priest
    // (casters, before the doll they work), a jester's mask (a mask) and a
    // jester, the guardian of the void (a ring around nothing).
    {"飛晶", GUARDIAN}, {"五行の覇王", FIGHTER}, {"戦乙女", ANGEL}, {"巫女", PRINCESS},
    {"人形師", CASTER}, {"祈祷師", CASTER}, {"道化の仮面", JESTER_MASK}, {"道化", JESTER}, {"虚空の守護者", RING},
    // The wings of a statue god and of the firmament (one great wing each),
    // the last demon king (no dragon), a machine god's statue, a dragon
    // god (a serpent), a giant of the mire
    // (a lump of mud), an oni's guardian god, a clockwork doll (a machine).
    {"の左翼", WING}, {"の右翼", WING}, {"魔王", OVERLORD}, {"神像", STATUE}, {"龍神", SNAKE},
    {"泥沼の巨人", GOLEM}, {"守護神", ONI_GOD}, {"からくり", ROBOT},
    // An oni behind an iron wall (a great shield), a jailer (a man with his
    // weapon), an oni chief (of four arms), the
    // guardian of the abyss (a great squid), the spirit of a spring (a
    // maiden), an inquisitor (a caster).
    {"鉄壁", SHIELD_ONI}, {"吸血鬼", FIGHTER}, {"獄卒", FIGHTER}, {"頭領", MANY_ARMS}, {"深淵の守護者", OCTOPUS},
    {"泉の精", PRINCESS}, {"審問官", CASTER},
    {"双子", TWINS}, {"双頭の魔霊", TWO_HEADED}, {"双頭の凶鬼", TWO_HEADED},
    {"夜叉姫", PRINCESS}, {"舞姫", PRINCESS}, {"女帝", PRINCESS}, {"千手", MANY_ARMS},
    {"四つ腕", MANY_ARMS}, {"術師", CASTER}, {"魔導師", CASTER}, {"賢者", CASTER}, {"武者", FIGHTER},
    {"処刑人", FIGHTER}, {"巨人", BRUTE}, {"鬼将", BRUTE}, {"の亡霊", WRAITH}, {"円盤", RING},
    {"守護機", MACHINE}, {"の塊", BLOCK}, {"千面", MASK}, {"巨鬼", BRUTE},
    {"岩人", GOLEM},
    // Vines (no ghost of the vines), oni of black wings, of the sea and of
    // strong arms, berserkers, iron fists, a bard.
    {"の蔓", VINE}, {"の蔦", VINE}, {"翼の鬼", BRUTE}, {"小鬼", BRUTE}, {"うみおに", BRUTE}, {"剛腕", BRUTE}, {"狂戦士", BRUTE},
    {"鉄拳", BRUTE}, {"詩人", FIGHTER},
    // A headless swordsman with his sword, an archer.
    {"首無し", HEADLESS}, {"弓手", ARCHER}, {"射手", ARCHER},
    // Eyes, lights and masks, each the body its name gives (before the
    // lanterns, since a guarding light is a stand of candles): a
    // swelling seed, a lucky charm of seven eyes, an eye of infinity, a
    // hollow mask, a platinum aberration, moths of a thousand eyes, of
    // phosphorescent light and of ghosts, an eye of the caves, a rolling
    // jewel, a snow oni-fire and an oni-fire (before the wisps), the crimson
    // and the blue-black aberrations, a wandering light (a paper lantern), a
    // great fluff of a bird, the machine god of judgment, an angel of the
    // void (before the angels), a bird of iron feathers, the machine god
    // that reads the stars (before the machine gods), the divine bird of
    // dawn and the bird of ill omen.
    {"膨らむ種子", SWELLING_SEED}, {"七つ目の幸運", LUCKY_CHARM}, {"無限の魔眼", INFINITE_EYE}, {"守護の灯", GUARD_LAMP},
    {"虚ろな仮面", HOLLOW_MASK}, {"白金の異形", PLATINUM_ABERRATION}, {"千眼の蛾", EYE_MOTH}, {"燐光の蛾", GLOW_MOTH},
    {"幽蛾", GHOST_MOTH}, {"洞の目玉", STALK_EYE}, {"転がる宝玉", CUT_JEWEL}, {"雪鬼火", SNOW_FIRE}, {"鬼火", ONI_FIRE},
    {"深紅の異形", CRIMSON_ABERRATION}, {"蒼黒の異形", BLUE_BLACK_ABERRATION}, {"迷い灯", PAPER_LANTERN}, {"大綿毛鳥", FLUFF_BIRD},
    {"断罪の機神", JUDGMENT_GOD}, {"虚無の天使", VOID_ANGEL}, {"鉄羽鳥", IRON_BIRD},
    {"星を読む機神", STAR_READER}, {"暁光の神鳥", DAWN_BIRD}, {"暁の凶鳥", OMEN_BIRD},
    // Lanterns, the three stars' arms and the things of the upper floors.
    {"灯", LANTERN}, {"三星の剣", SWORD}, {"剣魂", SWORD}, {"三星の杖", STAFF}, {"三星の盾", SHIELD},
    {"円環", RING}, {"鉄輪", RING}, {"風車", WINDMILL}, {"祭壇", ALTAR}, {"方舟", ARK}, {"凧", KITE},
    {"鉄塊", BLOCK}, {"立方体", BLOCK}, {"切株", STUMP},
    // Oni gods and their statues, soldiers, the spirit of stardust, swordsmen.
    {"鬼神像", STATUE}, {"鬼神", ONI_GOD}, {"小兵", FIGHTER},
    {"星屑の精", STARDUST}, {"剣鬼", BRUTE}, {"鬼剣士", BRUTE}, {"剣士", FIGHTER}, {"剣聖", FIGHTER},
    {"天使", ANGEL}, {"巨神", GOLEM}, {"巨兵", GOLEM}, {"蛮人", BRUTE}, {"魔人", ONI_GOD},
    {"魔神", ONI_GOD}, {"底なしの混沌", SLIME}, {"使徒", ANGEL}, {"覇者", ONI_GOD}, {"古書", BOOK},
    // Clockwork gods: a machine of gears and plates, no angel (the machine
    // god's guardian is a golem that stands before it).
    {"機神の守護者", GOLEM}, {"機神", MACHINE}, {"浮遊機", DRONE}, {"機兵", ROBOT}, {"機械兵", GOLEM}, {"機巧", MACHINE},
    // A priest (a caster, whatever grows on him); the oni of shadows and of
    // the dark; a fairy no bird (an oni of moss is an oni:
    // the word for an oni stands last, after the beasts, bugs and trees of
    // the oni).
    {"司祭", CASTER}, {"影鬼", SHADOW_ONI}, {"闇鬼", DARK_ONI}, {"妖精", FAIRY},
    // Witches and the oni's women, dolls.
    {"魔女", WITCH}, {"鬼女", WITCH}, {"人形", FIGHTER},
    // Fish and things of the sea and of shell, each the body its name gives:
    // a dragon-fish, a machine fish, a flat fish of the frozen sea, a flying
    // fish, a crystal fish, a fish-man king; a turtle of a steel shell and
    // one of rock; an armoured crocodile, a great lizard reared up, a great
    // frog leaping; a hermit crab in its great shell, a crab of crystal, an
    // obsidian crab; a jellyfish (no octopus), a shellfish standing open.
    {"竜魚", DRAGON_FISH}, {"機魚", MACHINE_FISH}, {"氷海魚", ICE_FISH}, {"飛魚", FLYING_FISH}, {"水晶魚", CRYSTAL_FISH},
    {"魚人王", FISH_KING}, {"鋼殻の亀", STEEL_TURTLE}, {"岩亀", ROCK_TURTLE}, {"鎧鰐", CROCODILE}, {"大蜥蜴", REARING_LIZARD},
    {"大蛙", LEAPING_FROG}, {"大殻蟹", HERMIT_CRAB}, {"水晶蟹", CRYSTAL_CRAB}, {"黒曜の大蟹", OBSIDIAN_CRAB},
    {"海月", JELLYFISH}, {"殻貝", SCALLOP},
    {"ネズミ", MOUSE}, {"鼠", MOUSE},
    {"亀", TURTLE}, {"甲羅", TURTLE},
    {"蟹", CRAB}, {"貝", CLAM}, {"の殻", CONCH}, {"繭", COCOON}, {"泡", BUBBLES},
    {"蛙", FROG}, {"蜥蜴", LIZARD}, {"鰐", LIZARD},
    {"魚", FISH}, {"鯨", FISH}, {"鰭", FISH},
    {"蛸", OCTOPUS},
    {"蜘蛛", SPIDER},
    {"蛾", MOTH}, {"蝶", MOTH}, {"蜂", BEE}, {"羽蟻", MOTH}, {"羽虫", DRAGONFLY},
    {"蠍", SCORPION}, {"甲虫", BEETLE}, {"殻虫", BEETLE}, {"騎兵", FIGHTER}, {"百足", CENTIPEDE}, {"虫", BUG}, {"蟲", BUG},
    {"狼", WOLF}, {"番犬", HOUND}, {"狐", FOX}, {"豹", LEOPARD}, {"猫", CAT}, {"鼬", WEASEL},
    {"蛇", SNAKE},
    {"首", HEAD},
    {"目玉", EYE}, {"魔眼", EYE}, {"宝玉", EYE},
    // Things: a mask, a chest, a bell, a mirror (a mirror's knight is a
    // knight, a belfry's phantom no bell).
    {"騎士", FIGHTER}, {"鐘楼", PLAN_COUNT}, {"竜像", PLAN_COUNT}, {"巨像", GOLEM}, {"石像兵", GOLEM}, {"像", STATUE}, {"仮面", MASK}, {"小箱", CHEST}, {"宝櫃", CHEST}, {"鐘", BELL},
    {"鏡", MIRROR},
    {"鳥", FOWL}, {"鷲", FOWL}, {"梟", OWL}, {"鴉", FOWL}, {"鳳", FOWL},
    // People and things of the forest: a hunter of the bark (an archer), a
    // sentry of the canopy are no trees.
    {"狩人", ARCHER}, {"番兵", PLAN_COUNT}, {"番人", PLAN_COUNT}, {"盾", PLAN_COUNT}, {"飛晶", PLAN_COUNT},
    {"万華", KALEIDOSCOPE}, {"魔晶", CRYSTAL}, {"水晶", CRYSTAL},
    {"竜", WYRM}, {"龍", WYRM},
    {"獅子", BEAST_PLAN}, {"猪", BEAST_PLAN}, {"鹿", BEAST_PLAN}, {"獣", BEAST_PLAN},
    {"茸", MUSHROOM}, {"菌", MUSHROOM},
    {"花", FLOWER}, {"水草", WATER_WEED}, {"草", HERB}, {"舞い種", WINGED_SEED}, {"種", SEED}, {"苗", SPROUT},
    {"樹", TRUNK}, {"木", TRUNK}, {"株", TRUNK},
    // An oni of no other word is an oni.
    {"鬼", BRUTE},
};

// Names of things, beasts and bodies that came out as one figure under
// several names, each drawn as the body its name gives (in its family's
// file), looked up before every other word: the
// corridor's lords of many legs, of three heads and of one great head, the
// giant shadow of dawn, the monster of red tusks, the forest's old god (a
// stag), the oni trees' mother, the bug-men of poison and of numbing wings,
// the grudge of the depths, the flowers of hellfire and of poison mist, the
// swift-footed mushrooms (a troop), the root-eater (a grub), the dreaming
// mushroom, the rebuilt clockwork doll, the stone guardian dog, the
// wind-cutting weasel, the monster of great arms, the shadow dragon of the
// abyss, the rampart of black iron, the rusted iron beetle, the old wooden
// shield, the old oni stump, the honeypot (an ant), the burl of the
// thousand-year tree, the tower of prayer, the demon god's guardian stone,
// the ghost frozen in flight, the horned tree, the great bug of nectar, the
// white mycelium, the rampart of crystal (a gate), the bug of great jaws (a
// stag beetle), the owl of the moon's shadow, the writhing chaos, the oni
// ghost of the ice prison.
const NameWord kApartNames[] = {
    {"回廊の主・弐", CORRIDOR_LEGS}, {"回廊の主・肆", CORRIDOR_TOTEM}, {"回廊の主・伍", CORRIDOR_HEAD}, {"暁の巨影", DAWN_SHADOW},
    {"赤牙の魔物", RED_TUSKS}, {"森の古神", FOREST_STAG}, {"鬼樹の母", TREE_MOTHER}, {"毒羽の蟲人", POISON_BUG_MAN},
    {"痺れ羽の蟲人", NUMB_BUG_MAN}, {"地の底の怨霊", DEEP_GRUDGE}, {"業火の花", FIRE_FLOWER}, {"毒霧の花", MIST_FLOWER},
    {"逃げ足の茸", MUSHROOM_TROOP}, {"根喰い", ROOT_EATER}, {"夢見る茸", DREAM_MUSHROOM}, {"改造からくり人形", REBUILT_DOLL},
    {"石の番犬", STONE_HOUND}, {"風切り鼬", SICKLE_WEASEL}, {"剛腕の魔物", SMASHING_ARMS}, {"淵の影竜", ABYSS_DRAGON},
    {"黒鉄の城壁", IRON_RAMPART}, {"錆鉄の甲虫", RUST_BEETLE}, {"古木の盾", WOOD_SHIELD}, {"鬼の古株", ONI_STUMP},
    {"蜜壺", HONEY_ANT}, {"千年樹の瘤", BURL_TRUNK}, {"祈りの塔", PRAYER_TOWER}, {"魔神の護石", DEMON_STONE},
    {"凍てつく亡霊", FROZEN_GHOST}, {"角樹", HORN_TREE}, {"花蜜の大蟲", NECTAR_GRUB}, {"白き菌糸", MYCELIUM},
    {"水晶の城壁", CRYSTAL_GATE}, {"大顎虫", STAG_BEETLE}, {"月影の梟", MOON_OWL}, {"うごめく混沌", WRITHING_CHAOS},
    {"氷獄の鬼霊", ICE_PRISON_ONI}, {"疾風の鼬", GALE_WEASEL},
};

// Words of a name that say which person it is (first match wins).
struct PersonWord {
    const char* word;
    Person person;
};
const PersonWord kPersonWords[] = {
    // The people whose bodies the humanoid kit composes from their names'
    // words (creature_humanoid.cpp): the oni and demons, the knights and
    // warriors, the casters, a vampire, a tengu, an apostle with the
    // scales, the abyss's king, a dancer of blades, the demon world's general,
    // a valkyrie, an oni of moss, a shrine maiden's ghost, the guard of the
    // dawn, the waterside's witch, a little soldier in holy armour, a silent
    // monk, the overlord of the five elements (a general of the oni of
    // strong arms is none).
    {"剛腕の鬼将", ONI_GENERAL}, {"五行の覇王", HUMANOID},
    {"四つ腕の魔人", HUMANOID}, {"千手の阿修羅", HUMANOID}, {"黒翼の鬼", HUMANOID}, {"氷獄の鬼神", HUMANOID}, {"混沌の巨人", HUMANOID},
    {"蒼炎の魔人", HUMANOID}, {"天翔ける鬼神", HUMANOID}, {"百鬼の統領", HUMANOID}, {"月下の狂戦士", HUMANOID}, {"剛腕の鬼", HUMANOID},
    {"鉄拳の怪", HUMANOID}, {"鉄甲の鬼", HUMANOID}, {"業火の鬼神", HUMANOID}, {"風天の鬼神", HUMANOID}, {"雷天の鬼神", HUMANOID},
    {"嵐の魔人", HUMANOID}, {"あおきうみおに", HUMANOID}, {"双頭の凶鬼", HUMANOID}, {"赤錆の巨鬼", HUMANOID}, {"護法の鬼", HUMANOID},
    {"深淵の鬼剣士", HUMANOID}, {"双刀の剣鬼", HUMANOID}, {"天秤の魔神", HUMANOID}, {"翼ある狂戦士", HUMANOID}, {"夜翼の小鬼", HUMANOID},
    {"鉄鬼将", HUMANOID}, {"亡霊の鬼将", HUMANOID}, {"氷鬼将", HUMANOID}, {"赤潮の鬼将", HUMANOID}, {"鬼鎧の重騎士", HUMANOID},
    {"鏡の騎士", HUMANOID}, {"骨の騎士", HUMANOID}, {"凍れる騎士", HUMANOID}, {"首無しの剣士", HUMANOID}, {"亡者武者", HUMANOID},
    {"彷徨う鬼武者", HUMANOID}, {"鬼面の鎧武者", HUMANOID}, {"天守の将", HUMANOID}, {"地下牢の獄卒", HUMANOID}, {"深紅の吸血鬼", HUMANOID},
    {"魔石の繰り人形", HUMANOID}, {"呪いの人形師", HUMANOID}, {"死霊術師", HUMANOID}, {"黄泉の祈祷師", HUMANOID}, {"森の呪術師", HUMANOID},
    {"蔓の術師", HUMANOID}, {"四元の魔導師", HUMANOID}, {"混沌の賢者", HUMANOID}, {"暗黒の司祭", HUMANOID}, {"黒鉄の審問官", HUMANOID},
    {"天空の吟遊詩人", HUMANOID}, {"雲上の天狗", HUMANOID}, {"天秤の使徒", HUMANOID}, {"深淵の王", HUMANOID},
    {"刃の舞姫", HUMANOID}, {"魔界の将軍", HUMANOID}, {"暁の戦乙女", HUMANOID}, {"苔鬼", HUMANOID}, {"冥府の巫女霊", HUMANOID},
    {"夜明けの衛兵", HUMANOID}, {"水辺の魔女", HUMANOID}, {"聖鎧の小兵", HUMANOID}, {"沈黙の修道士", HUMANOID},
    // People kept apart from their kin of one look, first since the apostles
    // hold the word of the apostle: an iron oni foot soldier, an oni in
    // armour, an archer soaring, the apostles of the balance and of the
    // underworld's king, the empress of a fallen realm, an oni woman of
    // blood, a witch of purple smoke.
    {"鉄鬼兵", ONI_SOLDIER}, {"甲冑鬼", ARMOURED_ONI}, {"天翔ける弓手", SOARING_ARCHER},
    {"冥王の使徒", UNDERWORLD_APOSTLE}, {"亡国の女帝", FALLEN_EMPRESS}, {"血潮の鬼女", BLOOD_HAG}, {"紫煙の魔女", SMOKE_WITCH},
    {"蛮人", BARBARIAN},      {"処刑人", EXECUTIONER},  {"剣聖", SWORD_SAINT},
    {"門番", GATEKEEPER},     {"泥人形", MUD_DOLL},     {"半魔", HALF_DEMON},     {"巨神", COLOSSUS},
    {"岩人", ROCK_MAN},       {"機械兵", CLOCK_SOLDIER}, {"黒曜の兵", OBSIDIAN},   {"火炎の番兵", FIRE_SENTRY},
    {"氷結の番人", ICE_WARDEN}, {"鋼鬼の頭領", ONI_CHIEF}, {"鋼鬼の右腕", ONI_HAND}, {"鋼鬼の左腕", ONI_HAND},
    {"鬼将", ONI_GENERAL},    {"呪詛", CURSER},        {"番鬼", CAVE_GUARD},
    {"神の使い", MESSENGER},  {"使徒", APOSTLE},        {"泉の精", SPRING},       {"巫女", SHRINE_MAIDEN},
    {"溶鉄の巨像", MOLTEN_COLOSSUS}, {"泥沼の巨人", MIRE_GIANT},
    // The oni god of the root depths, the iron oni's guardian god, the demon
    // of four aspects, the fallen holy knight, the twin riders.
    {"根底の鬼神", ROOT_ONI_GOD}, {"鉄鬼の守護神", IRON_GUARDIAN_GOD}, {"四相の魔神", FOUR_ASPECTS},
    {"堕ちた聖騎士", FALLEN_KNIGHT}, {"双騎の剣士", TWIN_RIDER}, {"双騎の盾士", TWIN_SHIELD},
    // An ancient war machine, a giant soldier of quartz, the rider of the end
    // times, a demon god's guardian stone, a doll in iron armour.
    {"古の戦機", WAR_MACHINE}, {"石英の巨兵", QUARTZ_GIANT}, {"終末の騎兵", END_RIDER},
    {"鉄鎧の人形", IRON_DOLL},
};

// The element a head's name gives it.
const std::pair<const char*, int> kCrestWords[] = {
    {"木", CREST_WOOD}, {"炎", CREST_FIRE}, {"土", CREST_EARTH}, {"金", CREST_METAL}, {"水", CREST_WATER}};

}  // namespace

Plan PlanOfName(const std::string& name, int* crest) {
    if (crest) *crest = CREST_NONE;
    for (const NameWord& w : kApartNames)
        if (name.find(w.word) != std::string::npos) return w.plan;
    for (const NameWord& w : kNameWords) {
        if (name.find(w.word) == std::string::npos) continue;
        if (w.plan == HEAD && crest)
            for (const auto& [word, element] : kCrestWords)
                if (name.find(word) != std::string::npos) {
                    *crest = element;
                    break;
                }
        return w.plan;
    }
    return PLAN_COUNT;
}

int PersonOfName(const std::string& name) {
    for (const PersonWord& w : kPersonWords)
        if (name.find(w.word) != std::string::npos) return w.person;
    return PERSON_NONE;
}

uint64_t MarksOfName(const std::string& name) {
    static const std::pair<const char*, int> kMarkWords[] = {
        {"鎖", MARK_CHAINS}, {"地の底", MARK_CHAINS}, {"呪縛", MARK_CHAINS}, {"宿り木", MARK_MISTLETOE}, {"根に憑", MARK_ROOTS},
        {"翔", MARK_WINGS},   {"翼", MARK_WINGS},   {"飛び", MARK_WINGS}, {"鬼", MARK_ONI},     {"三星", MARK_STARS}, {"星を読む", MARK_STARS},
        {"黄金", MARK_GOLD},  {"金の", MARK_GOLD},  {"金鬣", MARK_GOLD},  {"白", MARK_SILVER},   {"黒", MARK_SOOT},
        {"凍", MARK_ICE},     {"霜", MARK_ICE},     {"処刑", MARK_AXE},   {"夜叉", MARK_YAKSHA}, {"千手", MARK_MANY},
        {"武者", MARK_BLADE}, {"刃の", MARK_BLADE}, {"血", MARK_CRIMSON}, {"炎の", MARK_CRIMSON}, {"蒼", MARK_ICE},
        {"陽光", MARK_GOLD},  {"月光", MARK_SILVER},  {"白銀", MARK_SILVER}, {"鉄", MARK_IRON},   {"石", MARK_STONE},
        {"氷", MARK_ICE},     {"紅", MARK_CRIMSON}, {"緋", MARK_CRIMSON}, {"煤", MARK_SOOT},   {"・天", MARK_HEAVEN},
        {"・淵", MARK_ABYSS},  {"雷", MARK_THUNDER},  {"風天", MARK_WIND},   {"嵐", MARK_WIND},
        {"天秤", MARK_SCALES}, {"斧", MARK_AXE},   {"剣", MARK_BLADE},  {"刀", MARK_BLADE},
        {"あおき", MARK_BLUE}, {"青", MARK_BLUE}, {"双頭", MARK_TWO_HEADS}, {"岩人", MARK_STONE}, {"苔む", MARK_MOSS},
        {"拳", MARK_FISTS}, {"剛腕", MARK_FISTS}, {"吟遊", MARK_LUTE}, {"狂戦", MARK_AXE}, {"鋼", MARK_IRON},
        {"枯", MARK_WITHERED}, {"五行", MARK_FIVE}, {"天輪", MARK_HEAVEN}, {"右翼", MARK_RIGHT}, {"小箱", MARK_CLOSED}, {"核心", MARK_CORE}, {"雛", MARK_CHICK}, {"綿毛", MARK_CHICK}, {"綿毛", MARK_DOWN}, {"戦乙女", MARK_HELM}, {"繰り", MARK_STRINGS}, {"骨の", MARK_BONES}, {"蔓の術", MARK_VINES}, {"逃げ", MARK_FLEE}, {"立方体", MARK_CUBE}, {"四つ腕", MARK_FOUR_ARMS}, {"鬣", MARK_MANE}, {"吸血", MARK_CAPE},
        // What a beast, bird, insect, fish or dragon is beyond its plan.
        {"喰", MARK_MAW}, {"鹿", MARK_DEER}, {"王", MARK_KING}, {"女王", MARK_QUEEN}, {"蟻", MARK_ANT}, {"群れ", MARK_SWARM},
        {"鯨", MARK_WHALE}, {"鯨獣", MARK_BEASTLY}, {"機", MARK_MACHINE}, {"の羽", MARK_FEATHER}, {"蝶", MARK_BUTTERFLY}, {"牙", MARK_FANGS},
        // The oni of moss, the oni of rock.
        {"苔鬼", MARK_MOSS}, {"岩鬼", MARK_STONE},
    };
    uint64_t marks = 0;
    for (const auto& [word, mark] : kMarkWords)
        if (name.find(word) != std::string::npos) marks |= uint64_t{1} << mark;
    return marks;
}

uint32_t TraitOfName(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a over the name's bytes
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h ^ (h >> 15);
}

const std::vector<ColourWord>& ColourWords() {
    // First match wins: the longer words and the words that hold another
    // colour's word come first (blue-black is a blue of its own, platinum
    // white, black iron dark, red copper copper).
    static const std::vector<ColourWord> kColourWords = {
        // A colourless form has no colour, whatever else its name says.
        {"無色", COLOUR_COLOURLESS},
        // A blank is no white.
        {"空白", COLOUR_NONE},
        // A crow is black, whatever colour its eyes are.
        {"鴉", COLOUR_DARK},
        // The colour of a part is not the body's (red eyes, red fangs, iron
        // fists, a steel shell, steel and silver wings, blue flames; a
        // puppet of iron arms is an iron puppet), molten iron glows, a magic stone is a gem, quartz is
        // clear and a mossy statue green with its moss.
        {"赤目", COLOUR_NONE}, {"鋼殻", COLOUR_NONE}, {"鋼翼", COLOUR_NONE}, {"銀翼", COLOUR_NONE}, {"赤牙", COLOUR_NONE},
        {"鉄拳", COLOUR_NONE}, {"蒼炎", COLOUR_NONE},
        {"溶鉄", COLOUR_NONE}, {"魔石", COLOUR_NONE}, {"石英", COLOUR_NONE}, {"苔む", COLOUR_NONE},
        // Words that hold a colour's character and say none: the
        // underworld, dusk, diamond, the galaxy.
        {"黄泉", COLOUR_NONE}, {"黄昏", COLOUR_NONE}, {"金剛", COLOUR_NONE}, {"銀河", COLOUR_NONE},
        // A rampart of crystal is of clear crystal, not of its stone.
        {"水晶の城壁", COLOUR_CRYSTAL},
        {"虹色", COLOUR_RAINBOW}, {"虹", COLOUR_RAINBOW}, {"七色", COLOUR_RAINBOW}, {"極彩", COLOUR_RAINBOW},
        {"蒼黒", COLOUR_BLUE_BLACK}, {"漆黒", COLOUR_DARK}, {"暗黒", COLOUR_DARK}, {"闇", COLOUR_DARK}, {"冥", COLOUR_DARK},
        {"影鬼", COLOUR_DARK}, {"黒", COLOUR_DARK}, {"煤", COLOUR_DARK},
        {"白金", COLOUR_WHITE}, {"白銀", COLOUR_WHITE}, {"月光", COLOUR_WHITE}, {"白", COLOUR_WHITE}, {"銀", COLOUR_WHITE},
        {"黄金", COLOUR_GOLD}, {"金鬣", COLOUR_GOLD}, {"金の", COLOUR_GOLD}, {"陽光", COLOUR_GOLD}, {"琥珀", COLOUR_AMBER},
        {"紅蓮", COLOUR_FIRE}, {"深紅", COLOUR_CRIMSON}, {"紅", COLOUR_CRIMSON}, {"緋色", COLOUR_CRIMSON}, {"緋", COLOUR_CRIMSON}, {"血", COLOUR_CRIMSON},
        {"氷", COLOUR_ICE}, {"凍", COLOUR_ICE}, {"霜", COLOUR_ICE}, {"雪", COLOUR_ICE},
        {"赤銅", COLOUR_COPPER}, {"銅", COLOUR_COPPER}, {"赤錆", COLOUR_RUST}, {"錆", COLOUR_RUST},
        {"赤", COLOUR_RED}, {"青", COLOUR_BLUE}, {"碧", COLOUR_GREEN}, {"翠", COLOUR_GREEN}, {"緑", COLOUR_GREEN},
        {"紫", COLOUR_PURPLE}, {"鋼", COLOUR_STEEL}, {"鉄", COLOUR_IRON}, {"石", COLOUR_STONE},
        // Ash is grey as stone.
        {"灰", COLOUR_STONE},
        // Fire is red to orange (hellfire too; crimson flames read above); a will-o'-the-wisp
        // (鬼火, and 燐火, a phosphor's light, its other name) keeps its own
        // pale light, and blue flames are read above.
        {"鬼火", COLOUR_NONE}, {"燐火", COLOUR_NONE},
        {"業火", COLOUR_FIRE}, {"炎", COLOUR_FIRE}, {"火", COLOUR_FIRE}, {"焔", COLOUR_FIRE},
        // A shadow is dark, but moonlight (月影), an illusion (幻影), a true
        // likeness (真影), a game of treading on shadows (影踏み), a phantom
        // (幽影) and a great figure against the dawn (巨影) are none.
        {"月影", COLOUR_NONE}, {"幻影", COLOUR_NONE}, {"真影", COLOUR_NONE}, {"影踏み", COLOUR_NONE},
        {"幽影", COLOUR_NONE}, {"巨影", COLOUR_NONE}, {"影", COLOUR_DARK},
    };
    return kColourWords;
}

int ColourOfName(const std::string& name) {
    for (const ColourWord& w : ColourWords())
        if (name.find(w.word) != std::string::npos) return w.colour;
    return COLOUR_NONE;
}

int EyeColourOfName(const std::string& name) { return name.find("赤目") != std::string::npos ? COLOUR_RED : COLOUR_NONE; }

int HeldOfName(const std::string& name) {
    if (name.find("傘") != std::string::npos) return HELD_UMBRELLA;
    if (name.find("木の実") != std::string::npos) return HELD_NUT;
    return HELD_NONE;
}

int NamedWeapon(const Ctx& k) {
    if (k.marked(MARK_BLADE)) return 0;
    if (k.marked(MARK_AXE)) return 2;
    if (k.marked(MARK_FISTS)) return 4;
    return k.marked(MARK_LUTE) ? 5 : -1;
}

std::string EnemyNameOf(const std::string& path) {
    std::string name = path.substr(path.rfind('/') + 1);
    name = name.substr(0, name.rfind('.'));
    size_t cut = name.find('_');
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

}  // namespace creatures
}  // namespace contentgen

// The humanoid kit's words: what each word of a name fixes of the body
// (creature_humanoid.h).
#include <string>

#include "creature_humanoid.h"

namespace contentgen {
namespace creatures {

namespace {

enum Field { F_BUILD, F_COVER, F_HEAD, F_ARMS, F_WINGS, F_TAIL, F_STANCE, F_HELD, F_BACK, F_COUNT };
struct TraitWord {
    const char* word;
    Field field;
    int value;
};
// Per trait, the first word of the name found here fixes it (the longer
// and the more particular words first); a trait no word fixes keeps the
// default (a plain build, bare skin, an oni's horned head, two arms, no
// wings or tail, standing, a club).
const TraitWord kTraitWords[] = {
    // Build: a giant, slender, hunched, the size of a child.
    {"覇王", F_BUILD, BUILD_GIANT}, {"混沌の巨人", F_BUILD, BUILD_GIANT}, {"人形師", F_BUILD, BUILD_HUNCHED}, {"呪術師", F_BUILD, BUILD_HUNCHED},
    {"剛腕", F_BUILD, BUILD_HUNCHED}, {"亡者", F_BUILD, BUILD_HUNCHED}, {"賢者", F_BUILD, BUILD_HUNCHED}, {"赤潮", F_BUILD, BUILD_GIANT}, {"嵐", F_BUILD, BUILD_GIANT}, {"司祭", F_BUILD, BUILD_GIANT}, {"将軍", F_BUILD, BUILD_GIANT}, {"苔鬼", F_BUILD, BUILD_CHILD},
    {"舞姫", F_BUILD, BUILD_SLENDER}, {"小兵", F_BUILD, BUILD_CHILD},  {"魔女", F_BUILD, BUILD_SLENDER}, {"戦乙女", F_BUILD, BUILD_SLENDER}, {"巫女霊", F_BUILD, BUILD_SLENDER}, {"天秤の魔神", F_BUILD, BUILD_GIANT}, {"巨", F_BUILD, BUILD_GIANT},
    {"統領", F_BUILD, BUILD_GIANT}, {"重騎士", F_BUILD, BUILD_GIANT}, {"獄卒", F_BUILD, BUILD_GIANT},
    {"氷鬼将", F_BUILD, BUILD_GIANT}, {"業火", F_BUILD, BUILD_GIANT}, {"深淵の王", F_BUILD, BUILD_GIANT},
    {"小鬼", F_BUILD, BUILD_CHILD}, {"繰り人形", F_BUILD, BUILD_CHILD}, {"吸血", F_BUILD, BUILD_SLENDER},
    {"剣士", F_BUILD, BUILD_SLENDER}, {"剣鬼", F_BUILD, BUILD_SLENDER}, {"詩人", F_BUILD, BUILD_SLENDER},
    {"蔓の術師", F_BUILD, BUILD_SLENDER}, 
    {"使徒", F_BUILD, BUILD_SLENDER}, {"天狗", F_BUILD, BUILD_SLENDER},
    // Covering: bones, rags, chains, a coat, a doll's joints, fur, plate,
    // lacquered armour, a robe (bare skin else).
    {"覇王", F_COVER, COVER_PLATE}, {"骨", F_COVER, COVER_BONES}, {"亡者武者", F_COVER, COVER_LACQUER}, {"聖鎧", F_COVER, COVER_PLATE}, {"衛兵", F_COVER, COVER_COAT},
    {"修道士", F_COVER, COVER_ROBE}, {"魔女", F_COVER, COVER_ROBE}, {"将軍", F_COVER, COVER_PLATE}, {"戦乙女", F_COVER, COVER_PLATE},
    {"苔鬼", F_COVER, COVER_FUR}, {"舞姫", F_COVER, COVER_ROBE}, {"巫女霊", F_COVER, COVER_ROBE}, {"亡者", F_COVER, COVER_RAGS}, {"亡霊", F_COVER, COVER_RAGS},
    {"うみおに", F_COVER, COVER_RAGS}, {"獄卒", F_COVER, COVER_CHAINS}, {"氷獄", F_COVER, COVER_CHAINS},
    {"吸血", F_COVER, COVER_COAT}, {"審問官", F_COVER, COVER_COAT}, {"詩人", F_COVER, COVER_COAT}, {"人形師", F_COVER, COVER_ROBE},
    {"人形", F_COVER, COVER_DOLL}, {"狂戦士", F_COVER, COVER_FUR}, {"呪術師", F_COVER, COVER_FUR},
    {"混沌の巨人", F_COVER, COVER_FUR}, {"騎士", F_COVER, COVER_PLATE}, {"鉄甲", F_COVER, COVER_PLATE},
    {"鉄鬼", F_COVER, COVER_PLATE}, {"赤錆", F_COVER, COVER_PLATE}, {"首無し", F_COVER, COVER_PLATE},
    {"武者", F_COVER, COVER_LACQUER}, {"将", F_COVER, COVER_LACQUER}, {"統領", F_COVER, COVER_LACQUER},
    {"護法", F_COVER, COVER_LACQUER}, {"鬼剣士", F_COVER, COVER_LACQUER}, {"天狗", F_COVER, COVER_ROBE},
    {"術師", F_COVER, COVER_ROBE}, {"祈祷師", F_COVER, COVER_ROBE}, {"賢者", F_COVER, COVER_ROBE},
    {"司祭", F_COVER, COVER_ROBE}, {"審問官", F_COVER, COVER_ROBE}, {"使徒", F_COVER, COVER_ROBE},
    {"魔導師", F_COVER, COVER_ROBE}, {"天秤", F_COVER, COVER_ROBE}, {"深淵の王", F_COVER, COVER_ROBE},
    // Head: none, two, a skull, a tengu's, a vampire's, a mask, helms, a
    // crown, a hood, a hat, a bare face (an oni's horned face else).
    {"覇王", F_HEAD, HEAD_CROWN}, {"首無し", F_HEAD, HEAD_NONE}, {"小兵", F_HEAD, HEAD_HELM}, {"衛兵", F_HEAD, HEAD_HELM},
    {"修道士", F_HEAD, HEAD_BARE}, {"魔女", F_HEAD, HEAD_HAT}, {"将軍", F_HEAD, HEAD_HORNED_HELM}, {"戦乙女", F_HEAD, HEAD_HELM},
    {"舞姫", F_HEAD, HEAD_BARE}, {"巫女", F_HEAD, HEAD_BARE}, {"双頭", F_HEAD, HEAD_TWO}, {"骨", F_HEAD, HEAD_SKULL}, {"亡者", F_HEAD, HEAD_SKULL},
    {"天狗", F_HEAD, HEAD_TENGU}, {"吸血", F_HEAD, HEAD_VAMPIRE}, {"鬼面", F_HEAD, HEAD_MASK},
    {"鬼武者", F_HEAD, HEAD_MASK}, {"祈祷師", F_HEAD, HEAD_MASK}, {"呪術師", F_HEAD, HEAD_MASK},
    {"天守", F_HEAD, HEAD_CREST_HELM}, {"鬼将", F_HEAD, HEAD_HORNED_HELM}, 
    {"重騎士", F_HEAD, HEAD_HORNED_HELM}, {"鉄鬼", F_HEAD, HEAD_HORNED_HELM}, {"鉄甲", F_HEAD, HEAD_HORNED_HELM}, {"翼ある狂戦士", F_HEAD, HEAD_HELM},
    {"騎士", F_HEAD, HEAD_HELM}, {"狂戦士", F_HEAD, HEAD_BARE}, {"統領", F_HEAD, HEAD_CROWN},
    {"阿修羅", F_HEAD, HEAD_CROWN}, {"天秤の魔神", F_HEAD, HEAD_CROWN}, {"深淵の王", F_HEAD, HEAD_CROWN},
    {"人形師", F_HEAD, HEAD_HOOD}, {"死霊", F_HEAD, HEAD_SKULL}, {"術師", F_HEAD, HEAD_HOOD}, {"司祭", F_HEAD, HEAD_HOOD},
    {"審問官", F_HEAD, HEAD_HAT}, {"司祭", F_HEAD, HEAD_CROWN}, {"魔導師", F_HEAD, HEAD_HAT}, {"詩人", F_HEAD, HEAD_HAT}, {"賢者", F_HEAD, HEAD_BARE},
    {"使徒", F_HEAD, HEAD_BARE}, {"繰り人形", F_HEAD, HEAD_BARE},
    // Arms: a thousand, four, six.
    {"千手", F_ARMS, 1000}, {"四つ腕", F_ARMS, 4}, {"阿修羅", F_ARMS, 6},
    // Wings: feathered, a bat's; a tail.
    {"天狗", F_WINGS, 2}, {"天秤の魔神", F_WINGS, 1}, {"戦乙女", F_WINGS, 2}, {"翼ある", F_WINGS, 2}, {"黒翼", F_WINGS, 1}, {"夜翼", F_WINGS, 1}, {"天翔", F_WINGS, 1},
    {"小鬼", F_TAIL, 1},
    // Stance: on one knee, seated, floating, reared back, striding.
    {"戦乙女", F_STANCE, STANCE_FLOAT}, {"巫女霊", F_STANCE, STANCE_FLOAT}, {"舞姫", F_STANCE, STANCE_REAR},
    {"将軍", F_STANCE, STANCE_STRIDE}, {"祈祷師", F_STANCE, STANCE_KNEEL}, {"修道士", F_STANCE, STANCE_SEATED}, {"凍れる", F_STANCE, STANCE_KNEEL},
    {"阿修羅", F_STANCE, STANCE_SEATED}, {"天守", F_STANCE, STANCE_SEATED},
    {"統領", F_STANCE, STANCE_SEATED}, {"鬼面", F_STANCE, STANCE_KNEEL}, 
    {"詩人", F_STANCE, STANCE_SEATED}, {"深淵の王", F_STANCE, STANCE_SEATED}, {"蒼炎", F_STANCE, STANCE_FLOAT},
    {"天翔", F_STANCE, STANCE_FLOAT}, {"亡霊", F_STANCE, STANCE_FLOAT}, {"天秤の魔神", F_STANCE, STANCE_FLOAT},
    {"繰り人形", F_STANCE, STANCE_FLOAT}, {"魔導師", F_STANCE, STANCE_FLOAT},
    {"嵐", F_STANCE, STANCE_FLOAT},
    {"翼ある", F_STANCE, STANCE_REAR}, {"鉄拳", F_STANCE, STANCE_STRIDE},
    {"月下", F_STANCE, STANCE_REAR}, {"氷鬼将", F_STANCE, STANCE_STRIDE}, {"赤錆", F_STANCE, STANCE_REAR}, {"吸血", F_STANCE, STANCE_REAR}, {"夜翼", F_STANCE, STANCE_REAR}, {"審問官", F_STANCE, STANCE_STRIDE},
    {"黒翼", F_STANCE, STANCE_STRIDE}, {"鉄甲", F_STANCE, STANCE_STRIDE}, {"蔓の術師", F_STANCE, STANCE_STRIDE},
    {"雷天", F_STANCE, STANCE_REAR}, {"双頭", F_STANCE, STANCE_STRIDE},
    {"剣", F_STANCE, STANCE_STRIDE}, {"風天", F_STANCE, STANCE_STRIDE}, {"武者", F_STANCE, STANCE_STRIDE},
    {"首無し", F_STANCE, STANCE_STRIDE}, {"うみおに", F_STANCE, STANCE_STRIDE},
    // Held: the scales, a mirror, two swords, fists, a lute, a fan, a
    // puppet's strings, a book, a lantern, a bell, orbs, a flame, none,
    // an axe, a shield, a spear, a sword, a staff (a club else).
    {"五行", F_HELD, HOLD_ORBS}, {"天秤", F_HELD, HOLD_SCALES}, {"小兵", F_HELD, HOLD_SHIELD}, {"衛兵", F_HELD, HOLD_SPEAR},
    {"修道士", F_HELD, HOLD_NONE}, {"魔女", F_HELD, HOLD_STAFF}, {"刃の舞姫", F_HELD, HOLD_TWO_SWORDS}, {"戦乙女", F_HELD, HOLD_SPEAR},
    {"巫女", F_HELD, HOLD_BELL}, {"将軍", F_HELD, HOLD_SWORD}, {"鏡", F_HELD, HOLD_MIRROR}, {"双刀", F_HELD, HOLD_TWO_SWORDS},
    {"鉄拳", F_HELD, HOLD_FISTS}, {"剛腕", F_HELD, HOLD_FISTS}, {"鉄甲", F_HELD, HOLD_SHIELD}, {"詩人", F_HELD, HOLD_LUTE}, {"天狗", F_HELD, HOLD_FAN},
    {"天守", F_HELD, HOLD_FAN}, {"人形師", F_HELD, HOLD_STRINGS}, {"賢者", F_HELD, HOLD_BOOK},
    {"審問官", F_HELD, HOLD_LANTERN}, {"祈祷師", F_HELD, HOLD_BELL}, {"魔導師", F_HELD, HOLD_ORBS},
    {"蒼炎", F_HELD, HOLD_FLAME}, {"千手", F_HELD, HOLD_NONE}, {"阿修羅", F_HELD, HOLD_NONE}, {"吸血", F_HELD, HOLD_NONE},
    {"繰り人形", F_HELD, HOLD_NONE}, {"氷獄", F_HELD, HOLD_CHAINED}, {"風天", F_HELD, HOLD_NONE}, {"雷天", F_HELD, HOLD_NONE}, {"夜翼", F_HELD, HOLD_NONE},
    {"嵐", F_HELD, HOLD_NONE}, {"狂戦士", F_HELD, HOLD_AXE}, {"赤錆", F_HELD, HOLD_AXE},
    {"氷鬼将", F_HELD, HOLD_AXE}, {"重騎士", F_HELD, HOLD_SHIELD}, {"凍れる", F_HELD, HOLD_SHIELD}, {"骨の騎士", F_HELD, HOLD_SHIELD},
    {"鬼面", F_HELD, HOLD_SPEAR}, {"亡者", F_HELD, HOLD_SPEAR}, {"うみおに", F_HELD, HOLD_SPEAR},
    {"凍れる", F_HELD, HOLD_SPEAR}, {"護法", F_HELD, HOLD_SPEAR}, {"天翔", F_HELD, HOLD_SPEAR},
    {"赤潮", F_HELD, HOLD_SPEAR}, {"亡霊の鬼将", F_HELD, HOLD_SWORD}, {"剣", F_HELD, HOLD_SWORD},
    {"首無し", F_HELD, HOLD_SWORD}, {"武者", F_HELD, HOLD_SWORD}, {"業火", F_HELD, HOLD_SWORD},
    {"四つ腕", F_HELD, HOLD_SWORD}, {"術師", F_HELD, HOLD_STAFF}, {"司祭", F_HELD, HOLD_STAFF},
    {"深淵の王", F_HELD, HOLD_STAFF},
    // Behind: flames, drums, a wind bag, a ring of light, a throne, a cape.
    {"覇王", F_BACK, BACK_CAPE}, {"業火", F_BACK, BACK_FLAMES}, {"雷", F_BACK, BACK_DRUMS}, {"風天", F_BACK, BACK_WIND_BAG},
    {"使徒", F_BACK, BACK_HALO}, {"護法", F_BACK, BACK_HALO}, {"深淵の王", F_BACK, BACK_THRONE},
    {"吸血", F_BACK, BACK_CAPE}, {"将軍", F_BACK, BACK_CAPE}, {"統領", F_BACK, BACK_CAPE},
    {"死霊", F_BACK, BACK_CAPE}, {"水辺", F_BACK, BACK_POOL}, {"月下", F_BACK, BACK_MOON},
};

}  // namespace

Humanoid HumanoidOfName(const std::string& name) {
    Humanoid h;
    bool set[F_COUNT] = {};
    for (const TraitWord& w : kTraitWords) {
        if (set[w.field] || name.find(w.word) == std::string::npos) continue;
        set[w.field] = true;
        switch (w.field) {
        case F_BUILD: h.build = w.value; break;
        case F_COVER: h.cover = w.value; break;
        case F_HEAD: h.head = w.value; break;
        case F_ARMS: h.arms = w.value; break;
        case F_WINGS: h.wings = w.value; break;
        case F_TAIL: h.tail = w.value != 0; break;
        case F_STANCE: h.stance = w.value; break;
        case F_HELD: h.held = w.value; break;
        case F_BACK: h.back = w.value; break;
        default: break;
        }
    }
    return h;
}

}  // namespace creatures
}  // namespace contentgen

// The roster characters' looks: what each one's rows (name, class title,
// base parameters, resistances) and the people table put on the bust.
#include "figure_kit.h"

#include "tables/character.h"
#include "tables/roster_tables.h"

namespace contentgen {

namespace figures {
namespace {

// Words of a class title and what they put on the character (first match
// of each column wins; -1 leaves the column to a later word).
struct TitleWord {
    const char* word;
    int headgear, outfit;
    bool glasses;
};
const TitleWord kTitleWords[] = {
    {"魔女", HG_WITCH_HAT, OUT_ROBE, false},   {"戦巫女", HG_HEADBAND, OUT_SHRINE, false},
    {"巫女", HG_ORNAMENT, OUT_SHRINE, false},   {"乙女", HG_RIBBON, OUT_ARMOUR, false},
    {"司祭", HG_CIRCLET, OUT_ROBE, false},     {"祈り手", HG_VEIL, OUT_ROBE, false},
    {"聖歌", HG_CIRCLET, OUT_ROBE, false},    {"死神", HG_HOOD, OUT_CLOAK, false},
    {"死告げ", HG_HOOD, OUT_CLOAK, false},    {"語り部", HG_HOOD_DOWN, OUT_ROBE, false},
    {"宵闇", HG_HOOD, OUT_CLOAK, false},
    {"重騎士", HG_HELM, OUT_ARMOUR, false},   {"鉄板", HG_HELM, OUT_ARMOUR, false},
    {"盾", -1, OUT_ARMOUR, false},             {"守護", HG_HELM, OUT_ARMOUR, false},
    {"要塞", -1, OUT_ARMOUR, false},           {"機巧", HG_GOGGLES, OUT_ARMOUR, false},
    {"からくり", HG_GOGGLES, OUT_WORK, false}, {"技師", HG_GOGGLES, OUT_WORK, false},
    {"仮面", HG_MASK, OUT_JESTER, false},      {"道化", HG_JESTER, OUT_JESTER, false},
    {"狩人", HG_BANDANA, OUT_LEATHER, false},  {"斥候", HG_BANDANA, OUT_LEATHER, false},
    {"銃士", HG_BRIM_HAT, OUT_COAT, false},    {"指揮官", HG_BRIM_HAT, OUT_COAT, false},
    {"狂戦士", HG_HEADBAND, OUT_BARE, false},  {"闘士", HG_HEADBAND, OUT_BARE, false},
    {"拳士", HG_HEADBAND, OUT_BARE, false},    {"破壊者", -1, OUT_BARE, false},
    {"戦士", -1, OUT_LEATHER, false},          {"槍兵", HG_HELM, OUT_ARMOUR, false},
    {"賢者", -1, OUT_ROBE, true},               {"学徒", -1, OUT_ROBE, true},
    {"書を読む", -1, OUT_ROBE, true},           {"観測者", -1, OUT_COAT, true},
    {"探求者", HG_WITCH_HAT, OUT_ROBE, true},
    {"魔導", -1, OUT_ROBE, false},             {"術師", HG_CIRCLET, OUT_ROBE, false},
    {"占い師", HG_VEIL, OUT_ROBE, false},       {"薬師", -1, OUT_WORK, true},
    {"治療師", HG_FLOWER, OUT_ROBE, false},    {"癒し手", HG_FLOWER, OUT_ROBE, false},
    {"舞", HG_ORNAMENT, OUT_DANCER, false},    {"人形遣い", HG_RIBBON, OUT_JESTER, false},
    {"双子", HG_RIBBON, -1, false},             {"剣", -1, OUT_COAT, false},
    {"天秤", HG_ORNAMENT, OUT_COAT, false},     {"纏う", HG_CIRCLET, OUT_COAT, false},
    {"代償", HG_HEADBAND, OUT_BARE, false},    {"模倣", HG_MASK, OUT_COAT, false},
};

}  // namespace

// Filled once before the generator's threads start; read-only afterwards.
std::map<int, PersonRow>& People() {
    static std::map<int, PersonRow> people;
    return people;
}

}  // namespace figures

bool LoadPeople(const std::filesystem::path& file, std::string& error) {
    auto& people = figures::People();
    people.clear();
    if (!std::filesystem::exists(file)) {
        error = "no people table " + file.string();
        return false;
    }
    std::vector<std::string> errors;
    // Every row drawn as one roster figure tells the same of it; the first is
    // the figure's own.
    for (const PersonRow& p : ReadPeopleTable(file, errors))
        if (p.roster > 0) people.emplace(p.roster, p);
    if (!errors.empty()) {
        error = errors.front();
        return false;
    }
    return true;
}

bool KnowsPerson(int roster) { return figures::People().count(roster) != 0; }

namespace figures {
namespace {
// Title words: headgear and outfit (-1 where no word gives one).
void GearOfTitle(const std::string& title, CharacterLook& k) {
    k.headgear = -1;
    k.outfit = -1;
    for (const TitleWord& w : kTitleWords) {
        if (title.find(w.word) == std::string::npos) continue;
        if (k.headgear < 0 && w.headgear >= 0) k.headgear = w.headgear;
        if (k.outfit < 0 && w.outfit >= 0) k.outfit = w.outfit;
        k.glasses = k.glasses || w.glasses;
    }
}
bool WearsMetal(int roster) {
    const CharacterIdentity* id = GetCharacterIdentity(roster);
    if (!id) return false;
    CharacterLook k;
    GearOfTitle(id->classTitle, k);
    return k.headgear == HG_HELM || k.outfit == OUT_ARMOUR;
}
// The metals of helmets and armour, dealt out in roster order to those who
// wear them, so that no two of them are clad alike: steel, bronze, blackened
// iron, white enamel, blued steel, gilt.
const Rgb kMetals[] = {Rgb{0.62f, 0.64f, 0.7f},  Hsl(30, 0.45f, 0.45f), Rgb{0.24f, 0.25f, 0.29f},
                       Rgb{0.88f, 0.87f, 0.84f}, Hsl(215, 0.4f, 0.45f), Hsl(45, 0.6f, 0.55f)};
// The colour with its hue turned by deg degrees about the grey axis, its
// lightness kept.
Rgb TurnHue(Rgb c, float deg) {
    const float a = deg * kPi / 180, cs = std::cos(a), sn = std::sin(a), k = (1 - cs) / 3, r = std::sqrt(1 / 3.f) * sn;
    auto ch = [&](float x, float y, float z) { return Clampf(x * (cs + k) + y * (k - r) + z * (k + r), 0, 1); };
    return {ch(c.r, c.g, c.b), ch(c.g, c.b, c.r), ch(c.b, c.r, c.g)};
}
}  // namespace
// The colour the round of hair colours gives a roster member: the round
// goes through the list so that every colour is worn by a few, each dozen
// of the roster starting it at another colour (so that those twelve apart
// do not share one).
int RoundHairIndex(int roster) {
    const int dozen = std::clamp((roster - 1) / 12, 0, 4);
    return (roster * 7 + dozen * 5) % kHairColourCount;
}
// Hair the story names: the party first knows roster 24 by his red hair.
struct NamedHair {
    int roster;
    Rgb hair;
};
const NamedHair kNamedHair[] = {{24, Hsl(356, 0.75f, 0.36f)}};
const Rgb* StoryHair(int roster) {
    for (const NamedHair& n : kNamedHair)
        if (n.roster == roster) return &n.hair;
    return nullptr;
}

// The look of a roster member wearing hair colour hairIndexGiven of the
// list (-1: the one the round gives the member).
CharacterLook LookWithHair(int roster, int hairIndexGiven) {
    CharacterLook k;
    const CharacterIdentity* id = GetCharacterIdentity(roster);
    const BaseParameterRow* b = GetBaseParameterRow(roster);
    const ResistanceRow* res = GetResistanceRow(roster);
    Rng rng(uint64_t(std::max(1, roster)) * 0x9E3779B1u + 17u);
    std::string title = id ? id->classTitle : "", picture = id ? id->pictureName : "";
    GearOfTitle(title, k);
    if (WearsMetal(roster)) {
        int before = 0;
        for (int r = 1; r < roster; ++r) before += WearsMetal(r);
        k.metal = kMetals[before % int(std::size(kMetals))];
        // and their helmets come in three shapes by roster number (plain,
        // plumed, horned), so that those who share a metal (six apart in
        // that order) need not share a shape.
        k.plume = roster % 3 == 1;
        k.hornedHelm = roster % 3 == 2;
    }
    // Sex and age: what the story says of the person (the people table).
    int age = 1;
    auto person = People().find(roster);
    if (person != People().end()) {
        k.female = person->second.sex == 'f';
        age = person->second.age;
    }
    if (b) {
        float bulk = (b->hp - 90) / 110.f * 0.45f + (b->def - 50) / 90.f * 0.3f + (b->atk - 40) / 140.f * 0.35f -
                     (b->eva - 10) / 60.f * 0.25f;
        k.bulk = Clampf(bulk, 0, 1);
        k.fierce = Clampf(0.5f + (b->atk - b->mnd) / 150.f, 0, 1);
        k.cheer = Clampf(0.5f + (b->spd - 90) / 90.f - (k.fierce - 0.5f) * 0.6f + float(rng.Range(-0.25, 0.25)), 0, 1);
    }
    k.age = age;
    if (k.female) k.bulk *= 0.6f;
    if (k.headgear < 0) k.headgear = HG_NONE;
    if (k.outfit < 0) k.outfit = k.bulk > 0.55f ? OUT_LEATHER : OUT_TUNIC;
    // The strongest resisted element (fire .. dark) colours the clothes.
    k.element = 7;
    if (res) {
        int best = 0;
        for (int e = 1; e < 7; ++e)
            if (res->values[e] > res->values[best]) best = e;
        if (res->values[best] > 100) k.element = best;
    }
    // Face and hair.
    static const int kFemaleHair[] = {0, 1, 2, 3, 4, 5};
    static const int kMaleHair[] = {6, 7, 8, 9, 6, 8};
    // (the last dozen of the roster takes the women's styles one step on,
    // so that they are not drawn as the first dozen's women, alike in much
    // else)
    const int lateShift = roster > 48 ? 1 : 0;
    k.hairStyle = k.female ? kFemaleHair[(rng.Int(6) + lateShift) % 6] : kMaleHair[rng.Int(6)];
    if (!k.female && k.fierce > 0.7f && rng.Unit() < 0.6) k.hairStyle = 7;
    if (!k.female && k.age == 2) k.hairStyle = rng.Unit() < 0.5 ? 10 : 8;
    k.eyeShape = k.fierce > 0.68f ? 2 : (k.cheer > 0.62f ? 0 : (k.age == 2 ? 3 : 1));
    if (rng.Unit() < 0.25) k.eyeShape = rng.Int(4);
    k.eyeSize = (k.female ? 1.15f : 0.95f) * (k.age == 0 ? 1.1f : (k.age == 2 ? 0.85f : 1.0f)) *
                float(rng.Range(0.9, 1.1));
    k.eyeGap = float(rng.Range(0.88, 1.12));
    k.faceLength = (k.age == 0 ? 0.94f : 1.0f) + (k.female ? 0 : 0.05f) + float(rng.Range(-0.04, 0.06));
    k.jaw = Clampf((k.female ? 0.25f : 0.55f) + k.bulk * 0.45f + float(rng.Range(-0.1, 0.1)), 0, 1);
    k.chin = Clampf((k.female ? 0.7f : 0.4f) - k.bulk * 0.3f + float(rng.Range(-0.1, 0.1)), 0, 1);
    k.beard = !k.female && (k.age == 2 || (k.bulk > 0.6f && rng.Unit() < 0.6) || rng.Unit() < 0.12);
    k.scar = k.fierce > 0.75f && rng.Unit() < 0.5;
    float skinTone = float(rng.Range(0, 1));
    k.skin = Mix(Hsl(28, 0.55f, 0.82f), Hsl(22, 0.45f, 0.52f), skinTone * skinTone);
    // Hair colours: the round's or the one dealt (see DealtHairIndex).
    rng.Next();
    const int dozen = std::clamp((roster - 1) / 12, 0, 4);
    const int given = hairIndexGiven >= 0 ? hairIndexGiven % kHairChoices : RoundHairIndex(roster);
    int hairIndex = given % kHairColourCount;
    if (hairIndex == kWhiteHair && k.age < 2) hairIndex = 3;  // white hair is for the old
    k.hair = kHairColours[hairIndex];
    // Each dozen also wears its colours in its own shade (lighter, darker,
    // turned warmer or cooler; the browns and the blond, the first four,
    // turned a little only, so that they stay natural, and the light brown
    // and the orange by 20 degrees at most: turned further they went green,
    // and so a second man's beard), and in the tone dealt.
    static const float kShadeHue[5] = {0, 20, -20, 40, 70}, kShadeLight[5] = {0, 0.1f, -0.08f, -0.14f, 0.14f};
    const float turn = hairIndex < 4 ? kShadeHue[dozen] * 0.25f
                       : hairIndex == 10 || hairIndex == 13 ? std::clamp(kShadeHue[dozen], -20.0f, 20.0f)
                                                            : kShadeHue[dozen];
    // (silver lightened reads as white, which is for the old)
    const float lighter = hairIndex == kSilverHair ? std::min(0.0f, kShadeLight[dozen]) : kShadeLight[dozen];
    k.hair = Lighten(Lighten(TurnHue(k.hair, turn), lighter), kHairTones[given / kHairColourCount]);
    // The old go grey, keeping a tinge of their colour.
    if (k.age == 2) k.hair = Mix(k.hair, Rgb{0.86f, 0.86f, 0.88f}, 0.3f);
    if (const Rgb* named = StoryHair(roster)) k.hair = *named;
    k.eye = Hsl(float(rng.Range(0, 360)), 0.65f, 0.42f);
    const float clothLight = float(rng.Range(-0.12, 0.05));
    k.cloth = ElementColour(k.element, clothLight);
    if (k.element == 7) k.cloth = Hsl(float(rng.Range(0, 360)), 0.35f, 0.35f);
    k.trim = rng.Unit() < 0.55 ? kGold : Lighten(ElementColour(k.element), 0.45f);
    k.accent = Hsl(kElementTones[k.element].hue + 180, 0.5f, 0.55f);
    // Clothes of one element vary a little in hue (seven steps over the
    // roster), so that two members who share it are still told apart where
    // the chest lies in shadow.
    const float clothHue = float((roster * 3) % 7 - 3) * 10;
    if (k.element != 7) k.cloth = ElementColour(k.element, clothLight, clothHue);
    return k;
}

}  // namespace figures

void TakeLook(CharacterLook& k, int look) {
    using namespace figures;
    if (look == 2) {  // possessed by the sword: hair gone white, eyes red, clothes of dried blood
        // (a cold white, bluer than any skin: a warm one stood 19 from a fair
        // face and read as a bald head)
        k.hair = Rgb{0.84f, 0.88f, 1.0f};
        k.eye = Hsl(355, 0.95f, 0.5f);
        k.cloth = Hsl(350, 0.55f, 0.22f);
        k.trim = Hsl(0, 0.0f, 0.08f);
        k.headgear = HG_CIRCLET;
        k.fierce = 0.9f, k.cheer = 0.1f;
    } else if (look == 3) {  // the adversary's second form: black-violet hair, a veil, gold on deep violet
        k.hair = Hsl(275, 0.45f, 0.16f);
        k.eye = Hsl(48, 0.95f, 0.55f);
        k.cloth = Hsl(275, 0.5f, 0.3f);
        k.trim = kGold;
        k.headgear = HG_ORNAMENT;
        k.outfit = OUT_ROBE;
        k.hairStyle = 2;
        k.fierce = 0.8f, k.cheer = 0.2f;
    }
}

}  // namespace contentgen

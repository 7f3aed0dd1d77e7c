// Display names of the abyss shadows: the shadow of each roster character
// (its short name with the family's suffix) and the two companions the
// shadow of the beast hunter calls. The heaven family's companions show the
// companions' pictures, so their picture names live here once.
#pragma once

namespace abyss::names {

// The two digits in a constant's name are the last two of the shadow's id: the row of 2101 reads
// kAbyss01 and the row of 2129 reads kAbyss29. The rows choose a name by its constant alone, so
// two strings swapped here still compile and simply put the wrong name on both shadows. Being
// inline, each array has one definition however many source files include the header.
inline constexpr const char kAbyss01[] = "アリアの影・淵";
inline constexpr const char kAbyss02[] = "ブレンナの影・淵";
inline constexpr const char kAbyss03[] = "コリンの影・淵";
inline constexpr const char kAbyss04[] = "ダリアの影・淵";
inline constexpr const char kAbyss05[] = "エドリックの影・淵";
inline constexpr const char kAbyss06[] = "フェナの影・淵";
inline constexpr const char kAbyss07[] = "ガロットの影・淵";
inline constexpr const char kAbyss08[] = "ヒルデガルトの影・淵";
inline constexpr const char kAbyss09[] = "イルサノエルの影・淵";
inline constexpr const char kAbyss10[] = "ジェッサの影・淵";
inline constexpr const char kAbyss11[] = "キュレルの影・淵";
inline constexpr const char kAbyss12[] = "ルミハヤテの影・淵";
inline constexpr const char kAbyss13[] = "マレンの影・淵";
inline constexpr const char kAbyss14[] = "ノエルの影・淵";
inline constexpr const char kAbyss15[] = "オリンの影・淵";
inline constexpr const char kAbyss16[] = "ペラの影・淵";
inline constexpr const char kAbyss17[] = "クイルの影・淵";
inline constexpr const char kAbyss18[] = "ロスクの影・淵";
inline constexpr const char kAbyss19[] = "セファの影・淵";
// This is the shadow that calls the companions: ShadowScript20 takes the level for that call, so
// kWolf and kDragon further down belong to the same battle as this name.
inline constexpr const char kAbyss20[] = "トヴィンの影・淵";
inline constexpr const char kAbyss21[] = "ウラセレスの影・淵";
inline constexpr const char kAbyss22[] = "ヴェスナの影・淵";
inline constexpr const char kAbyss23[] = "レンの影・淵";
inline constexpr const char kAbyss24[] = "ゼヴァの影・淵";
inline constexpr const char kAbyss25[] = "ヨリンの影・淵";
inline constexpr const char kAbyss26[] = "ゼラの影・淵";
inline constexpr const char kAbyss27[] = "アルヴォの影・淵";
inline constexpr const char kAbyss28[] = "ベクサの影・淵";
inline constexpr const char kAbyss29[] = "カドの影・淵";
// From here the names belong to the second family, AbyssShadows30To56, with the same numbering:
// kAbyss30 goes with 2130 and kAbyss56 with 2156.
inline constexpr const char kAbyss30[] = "デニの影・淵";
inline constexpr const char kAbyss31[] = "エロアの影・淵";
inline constexpr const char kAbyss32[] = "フィルンの影・淵";
inline constexpr const char kAbyss33[] = "ガヴォの影・淵";
inline constexpr const char kAbyss34[] = "ヘッサの影・淵";
inline constexpr const char kAbyss35[] = "イヴォの影・淵";
inline constexpr const char kAbyss36[] = "ジュナの影・淵";
inline constexpr const char kAbyss37[] = "ケルトの影・淵";
inline constexpr const char kAbyss38[] = "リラの影・淵";
inline constexpr const char kAbyss39[] = "モスクの影・淵";
inline constexpr const char kAbyss40[] = "ニラの影・淵";
inline constexpr const char kAbyss41[] = "オランの影・淵";
inline constexpr const char kAbyss42[] = "ピラの影・淵";
inline constexpr const char kAbyss43[] = "ルドの影・淵";
inline constexpr const char kAbyss44[] = "サンナの影・淵";
inline constexpr const char kAbyss45[] = "ティエルの影・淵";
inline constexpr const char kAbyss46[] = "ウベルの影・淵";
inline constexpr const char kAbyss47[] = "ヴァロの影・淵";
inline constexpr const char kAbyss48[] = "ウィサの影・淵";
inline constexpr const char kAbyss49[] = "イェッサの影・淵";
inline constexpr const char kAbyss50[] = "ゾルンの影・淵";
inline constexpr const char kAbyss51[] = "アムセルの影・淵";
inline constexpr const char kAbyss52[] = "ブリサの影・淵";
inline constexpr const char kAbyss53[] = "キラの影・淵";
inline constexpr const char kAbyss54[] = "ドーヴァの影・淵";
inline constexpr const char kAbyss55[] = "エムリの影・淵";
inline constexpr const char kAbyss56[] = "ファロの影・淵";

// The companions: a wolf (its picture carries a shorter word) and a dragon.
inline constexpr const char kWolf[] = "淵の影狼";
// Equal to kWolf without its leading 淵の. It is a literal of its own, so rewording the name on
// screen leaves the picture's word untouched.
inline constexpr const char kWolfPicture[] = "影狼";
// Both companions carry 淵の in front, while the shadows above end in の影・淵, so no single suffix
// covers the whole set.
inline constexpr const char kDragon[] = "淵の影竜";

}  // namespace abyss::names

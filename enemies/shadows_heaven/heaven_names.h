// Display names of the heaven shadows: the shadow of each roster character
// (its short name with the family's suffix) and the family's two companions.
#pragma once

namespace heaven::names {

// The number in each constant is the shadow's id minus 2200: kHeaven01 belongs to id 2201,
// kHeaven56 to id 2256. The rows of heaven_shadows.cpp pair them by hand, so a renumbered constant
// has to be changed there too. These are arrays with static storage, which lets those rows and the
// traits built from them keep plain pointers to the text without copying or freeing it. A shadow
// whose row gives no picture name uses this text as its picture file name as well, so a changed
// spelling reaches further than the text on screen.
inline constexpr const char kHeaven01[] = "アリアの影・天";
inline constexpr const char kHeaven02[] = "ブレンナの影・天";
inline constexpr const char kHeaven03[] = "コリンの影・天";
inline constexpr const char kHeaven04[] = "ダリアの影・天";
inline constexpr const char kHeaven05[] = "エドリックの影・天";
inline constexpr const char kHeaven06[] = "フェナの影・天";
inline constexpr const char kHeaven07[] = "ガロットの影・天";
inline constexpr const char kHeaven08[] = "ヒルデガルトの影・天";
inline constexpr const char kHeaven09[] = "イルサノエルの影・天";
inline constexpr const char kHeaven10[] = "ジェッサの影・天";
inline constexpr const char kHeaven11[] = "キュレルの影・天";
inline constexpr const char kHeaven12[] = "ルミハヤテの影・天";
inline constexpr const char kHeaven13[] = "マレンの影・天";
inline constexpr const char kHeaven14[] = "ノエルの影・天";
inline constexpr const char kHeaven15[] = "オリンの影・天";
inline constexpr const char kHeaven16[] = "ペラの影・天";
inline constexpr const char kHeaven17[] = "クイルの影・天";
inline constexpr const char kHeaven18[] = "ロスクの影・天";
inline constexpr const char kHeaven19[] = "セファの影・天";
inline constexpr const char kHeaven20[] = "トヴィンの影・天";
inline constexpr const char kHeaven21[] = "ウラセレスの影・天";
inline constexpr const char kHeaven22[] = "ヴェスナの影・天";
inline constexpr const char kHeaven23[] = "レンの影・天";
inline constexpr const char kHeaven24[] = "ゼヴァの影・天";
inline constexpr const char kHeaven25[] = "ヨリンの影・天";
inline constexpr const char kHeaven26[] = "ゼラの影・天";
inline constexpr const char kHeaven27[] = "アルヴォの影・天";
inline constexpr const char kHeaven28[] = "ベクサの影・天";
inline constexpr const char kHeaven29[] = "カドの影・天";
inline constexpr const char kHeaven30[] = "デニの影・天";
inline constexpr const char kHeaven31[] = "エロアの影・天";
inline constexpr const char kHeaven32[] = "フィルンの影・天";
inline constexpr const char kHeaven33[] = "ガヴォの影・天";
inline constexpr const char kHeaven34[] = "ヘッサの影・天";
inline constexpr const char kHeaven35[] = "イヴォの影・天";
inline constexpr const char kHeaven36[] = "ジュナの影・天";
inline constexpr const char kHeaven37[] = "ケルトの影・天";
inline constexpr const char kHeaven38[] = "リラの影・天";
inline constexpr const char kHeaven39[] = "モスクの影・天";
inline constexpr const char kHeaven40[] = "ニラの影・天";
inline constexpr const char kHeaven41[] = "オランの影・天";
inline constexpr const char kHeaven42[] = "ピラの影・天";
inline constexpr const char kHeaven43[] = "ルドの影・天";
inline constexpr const char kHeaven44[] = "サンナの影・天";
inline constexpr const char kHeaven45[] = "ティエルの影・天";
inline constexpr const char kHeaven46[] = "ウベルの影・天";
inline constexpr const char kHeaven47[] = "ヴァロの影・天";
inline constexpr const char kHeaven48[] = "ウィサの影・天";
inline constexpr const char kHeaven49[] = "イェッサの影・天";
inline constexpr const char kHeaven50[] = "ゾルンの影・天";
inline constexpr const char kHeaven51[] = "アムセルの影・天";
inline constexpr const char kHeaven52[] = "ブリサの影・天";
inline constexpr const char kHeaven53[] = "キラの影・天";
inline constexpr const char kHeaven54[] = "ドーヴァの影・天";
inline constexpr const char kHeaven55[] = "エムリの影・天";
inline constexpr const char kHeaven56[] = "ファロの影・天";

// The companions carry no number, because their ids 2270 and 2271 stand apart from the run that
// starts at 2201. Their rows name a picture of the abyss set explicitly, so unlike the names above
// these two are display text and not picture files, and can be reworded without a matching
// picture.
inline constexpr const char kHeavenWolf[] = "天の影狼";
inline constexpr const char kHeavenDragon[] = "天の影竜";

}  // namespace heaven::names

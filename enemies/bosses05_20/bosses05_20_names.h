// Display names of this set that more than one class shows: a unit called
// in shows the picture of an earlier boss, whose file is named after that
// boss's display name, and a few bosses share one name. Each name is
// written once, here. Names of bosses whose re-fights are built with the
// earlier bosses live in enemies/bosses01_06/boss_names.h; roster characters
// fought as bosses carry the character's name.
#pragma once

namespace bosses05_20::names {

inline constexpr char k09070[] = "紅蓮の飛晶";
inline constexpr char k09071[] = "氷霧の飛晶";
inline constexpr char k09072[] = "旋風の飛晶";
inline constexpr char k09073[] = "翠樹の飛晶";
// 09094 and 09123: roster character 40.
inline constexpr char kNira[] = "ニラ";
// 09124, 09202 and 09359 share the name; 09202's picture adds the digit 1.
#define BOSSES5_20_MACHINE_GOD "機巧の神像"
inline constexpr char k09124[] = BOSSES5_20_MACHINE_GOD;
inline constexpr char k09202Picture[] = BOSSES5_20_MACHINE_GOD "1";
#undef BOSSES5_20_MACHINE_GOD

}  // namespace bosses05_20::names

// Display names of the bosses that more than one class shows: a shadow
// re-fight loads the picture of the boss it repeats, whose file is named
// after that boss's display name. Each name is written once, here, and used
// by the boss's own row and by the re-fight's picture.
#pragma once

namespace bosses::names {

inline constexpr char k09001[] = "傘差し鬼鼠";
inline constexpr char k09032[] = "毒羽の蟲人";
inline constexpr char k09040[] = "痺れ羽の蟲人";
inline constexpr char k09050[] = "沼の魚人王";
inline constexpr char k09060[] = "苔甲羅の樹亀";
// Bosses of later floors whose re-fights are already built.
inline constexpr char k09075[] = "鬼樹の母";
inline constexpr char k09140[] = "氷獄の鬼霊";
inline constexpr char k09150[] = "剛腕の鬼将";
inline constexpr char k09160[] = "千面の鬼";
inline constexpr char k09180[] = "鋼鬼の頭領";
inline constexpr char k09181[] = "鋼鬼の右腕";
inline constexpr char k09182[] = "鋼鬼の左腕";
inline constexpr char k09200[] = "雷天の鬼神";
inline constexpr char k09201[] = "風天の鬼神";

}  // namespace bosses::names

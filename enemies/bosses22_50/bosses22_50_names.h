// Display names of this set that other parts of the game show or build
// paths from: the skills that change a boss's form load pictures named
// after it, and one boss shows the picture of an earlier one. Each name is
// written once, here (the skills' own copies are checked against these).
#pragma once

namespace bosses22_50::names {

// 9412: its pictures are the name followed by the digit of its form, 0 first.
#define LATE_BOSSES_FOUR_FORM "四相の魔神"
inline constexpr char k09412[] = LATE_BOSSES_FOUR_FORM;
inline constexpr char k09412Picture[] = LATE_BOSSES_FOUR_FORM "0";
#undef LATE_BOSSES_FOUR_FORM
// 9435: its pictures are the name without the middle dot and a digit.
inline constexpr char k09435[] = "界竜・三相";
inline constexpr char k09435Picture[] = "界竜三相1";
// 9436: its picture is also the game's start-up picture.
inline constexpr char k09436[] = "崩れし竜";
// 9450 and 9451 show one picture, named after 9450; the stance skills of
// both load pictures named after each.
inline constexpr char k09450[] = "万華の魔晶";
inline constexpr char k09451[] = "終焉の魔王";
// The trio of floor 29 (9465-9467): built colourless, their form skills load
// the picture of the name.
#define LATE_BOSSES_TRIO(n, name)                  \
    inline constexpr char k0946##n[] = name;       \
    inline constexpr char k0946##n##Picture[] = name "無色";
LATE_BOSSES_TRIO(5, "三星の剣")
LATE_BOSSES_TRIO(6, "三星の杖")
LATE_BOSSES_TRIO(7, "三星の盾")
#undef LATE_BOSSES_TRIO
// 9470: its form skills load its pictures.
inline constexpr char k09470[] = "五行の覇王";

}  // namespace bosses22_50::names

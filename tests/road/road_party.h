// The strength the road's player is given at the start, through the game's
// own start options: roster 1-4 in the front row at this level, holding these
// items, which the driver puts on through the camp menu's equipment page (per
// member: the main slot, 0 for the new game's, then the three sub slots)
// after learning on the learn page every skill the level's points buy. The
// level is the one the hardest fight on the road's floors asks of this party
// and its play: the floor-28 guardian's rematch on the top floor (the story's
// own last fight, the sword spirit's trial, asks less). ROAD_LEVEL sets
// another.
#pragma once

#include <cstdlib>
#include <utility>
#include <vector>

namespace road {

inline const std::vector<int> kRoster = {1, 2, 3, 4};
inline const int kLevel = std::getenv("ROAD_LEVEL") != nullptr ? std::atoi(std::getenv("ROAD_LEVEL")) : 250000;
inline const std::vector<std::pair<int, int>> kItems = {{4, 4}, {415, 3}, {440, 4}, {438, 2}, {433, 2}, {428, 1}};
inline const std::vector<std::vector<int>> kLoadout = {
    {4, 415, 440, 438}, {4, 440, 433, 428}, {4, 415, 440, 438}, {4, 415, 440, 433}};

// The choice of sides (floor 5's quarrel), and the slot the last arc saves
// in before the floor that asks it, where the answers sweep takes the other
// side.
constexpr int kSidesEvent = 513;
constexpr int kBeforeTheSidesSlot = 4;

}  // namespace road

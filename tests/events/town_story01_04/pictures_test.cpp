// The pictures of the town's and floor 1's scenes beside the speakers: the
// great tree of the opening, the umbrella broken, mended (sliding in past
// the speakers at the shop and on floor 1, where its owner waits for it)
// and held, the dark sphere beyond the trees and the light of floor 1's
// census. No picture covers a speaker's face; the sphere fills the screen
// over the party while it is in view.
#include "tests/support/events/picture_faces.h"

namespace {

constexpr int kRepairedUmbrella = 819;

const picture_faces::PicturesTable kPictures(
    "TownPictures",
    {
        {"img1/Event/EventGraph04.png", {30}},
        {"img1/Event/EventGraph00.png", {40, 120}},
        {"img1/Event/EventGraph01.png", {41, 121}},
        {"img1/Event/EventGraph02.png", {120}},
        {"img1/Event/EventGraph03.png", {123}, {{123, 30}, {123, 40}, {123, 50}, {123, 60}, {123, 70}, {123, 80},
                                                {123, 90}, {123, 100}, {123, 110}}},
        {"img1/Event/EventGraph06.png", {133}},
    },
    {{121, {.items = {{kRepairedUmbrella, 1}}}}});

}  // namespace

// The pictures of floors 5-9 beside the speakers: the puppeteer's doll
// passing the scenes of floor 7 and the three before its boss battle, and
// the five guardians' pictures, laid over the portraits at (20, 130) while a
// third speaker stands on the right. No picture covers a speaker's face.
#include "tests/support/events/picture_faces.h"

namespace {

const picture_faces::PicturesTable kPictures("Floors5To9Pictures", {
    {"img1/Event/EventGraph08.png", {710, 721, 722, 723}},
    {"img1/Event/EventGraph09.png", {516}},
    {"img1/Event/EventGraph10.png", {614}},
    {"img1/Event/EventGraph11.png", {615}},
    {"img1/Event/EventGraph12.png", {716}},
    {"img1/Event/EventGraph13.png", {717}},
});

}  // namespace

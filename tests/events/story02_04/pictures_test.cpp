// The pictures of floors 2-4 beside the speakers: the light of floor 2's
// recruit, the sprout, and the puppeteer's doll walking past the speakers in
// floor 2's puppet scene and before floor 4's boss. No picture covers a
// speaker's face.
#include "tests/support/events/picture_faces.h"

namespace {

const picture_faces::PicturesTable kPictures("Floors2To4Pictures", {
    {"img1/Event/EventGraph06.png", {210}},
    {"img1/Event/EventGraph07.png", {211, 218}},
    {"img1/Event/EventGraph08.png", {217, 412}},
});

}  // namespace

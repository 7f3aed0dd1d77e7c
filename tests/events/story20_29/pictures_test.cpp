// The full-screen pictures of floors 25-28 behind the speakers: the
// serpent's four heads, the water spirit, the dragon's apparition and the
// dragon, the guardian of crystal. No portrait lies over the face of the
// figure the picture shows, nor the picture over a speaker's face, but in
// the step where a picture comes up over the whole scene and fades off it.
#include "tests/support/events/picture_faces.h"

namespace {

const picture_faces::PicturesTable kPictures("Floors20To29Pictures", {
    {"img3/Event/EventGraph23.png", {2510}, {{2510, 200}}},
    {"img3/Event/EventGraph24.png", {2511}, {{2511, 81}}},
    {"img3/Event/EventGraph25.png", {2512}, {{2512, 80}}},
    {"img3/Event/EventGraph26.png", {2513}, {{2513, 70}}},
    {"img3/Event/EventGraph27.png", {2514}, {{2514, 90}}},
    {"img3/Event/EventGraph28.png", {2611}},
    {"img3/Event/EventGraph29.png", {2610}, {{2610, 60}}},
    {"img4/Event/EventGraph30.png", {2821}},
});

}  // namespace

// The full-screen pictures of floors 25-28 behind the speakers: the
// serpent's four heads, the water spirit, the dragon's apparition and the
// dragon, the guardian of crystal. No portrait lies over the face of the
// figure the picture shows, nor the picture over a speaker's face, but in
// the step where a picture comes up over the whole scene and fades off it.
// The heads, the apparition and the dragon still stand behind the speakers
// of their scenes' four slots: those covers are listed until mended.
#include "tests/support/events/picture_faces.h"

namespace {

class Floors20To29PicturesTest : public picture_faces::PictureFacesTest {};

TEST_F(Floors20To29PicturesTest, NoPictureCoversASpeakersFace) {
    ExpectFacesClear({
        {"img3/Event/EventGraph23.png", {2510}, {{2510, 200}}, {{2510, "figure"}}},
        {"img3/Event/EventGraph24.png", {2511}, {{2511, 81}}, {{2511, "figure"}}},
        {"img3/Event/EventGraph25.png", {2512}, {{2512, 80}}, {{2512, "figure"}}},
        {"img3/Event/EventGraph26.png", {2513}, {{2513, 70}}, {{2513, "figure"}}},
        {"img3/Event/EventGraph27.png", {2514}, {{2514, 90}}},
        {"img3/Event/EventGraph28.png", {2611}, {}, {{2611, "figure"}}},
        {"img3/Event/EventGraph29.png", {2610}, {{2610, 60}}, {{2610, "figure"}}},
        {"img4/Event/EventGraph30.png", {2821}},
    });
}

}  // namespace

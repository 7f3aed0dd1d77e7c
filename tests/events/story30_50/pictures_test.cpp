// The guardian of crystal at the top of the tree, beside its speakers: its
// picture covers no speaker's face, nor they its face.
#include "tests/support/events/picture_faces.h"

namespace {

const picture_faces::PicturesTable kPictures("TopPictures", {
    {"img4/Event/EventGraph30.png", {3025}},
});

}  // namespace

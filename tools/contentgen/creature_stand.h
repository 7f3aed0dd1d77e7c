// What the enemy recipes share of standing a picture on its plate: the
// headroom a frame leaves, how a picture fares in the front slots, and the
// move that takes a face into the gap between the back plates.
#pragma once

#include "canvas.h"
#include "figures.h"

namespace contentgen {
namespace creatures {

// The rows an enemy's frame leaves above it for the figure to rise by (a
// creature's feet and tail may reach some rows below its stand; a roster
// character's bust, cut straight across, rises by less).
constexpr int kHeadroom = 24, kBustHeadroom = 12;

// How a picture fares in the front slots: the most of its top quarter's ink
// any one slot shows under the back row (a share), and how many of its
// face's boxes lie under it in some slot.
struct FrontRowFit {
    float hidden = 0;
    int faceUnder = 0;
    // Nothing of the face under them, and little enough of the head.
    bool Clear() const;
    bool operator<(const FrontRowFit& o) const { return faceUnder != o.faceUnder ? faceUnder < o.faceUnder : hidden < o.hidden; }
};
// How the picture as drawn fares, its face there.
FrontRowFit FrontRowOfPicture(const Canvas& picture, const EnemyFace& face);

// How far across the face of a picture w wide must move for its eyes and
// mouth to stand in the gap between the back plates, with a few pixels of
// room: to its near side, or its middle where they span too broad.
float IntoTheGap(const EnemyFace& face, int w);

// A person's face drawn at boxes, where the picture scaled by s about
// (cx, cy) and moved by (dx, dy) puts it: its box, its eyes and its mouth.
EnemyFace FaceOf(const FaceBoxes& boxes, float s, float cx, float cy, float dx, float dy);

}  // namespace creatures
}  // namespace contentgen

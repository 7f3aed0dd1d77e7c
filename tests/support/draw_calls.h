// The picture and box draws a test watches: while a DrawCallRecord lives,
// every draw of a picture or a box is recorded with the blend state in force
// and where it went, in the order the draws come.
//
// The record listens in on the platform's draw operations (the programs
// that use it link with the wrapping options of tests/CMakeLists.txt); its
// definitions live in the one source of each program that includes
// draw_calls_impl.h.
#pragma once

#include <vector>

namespace test_support {

struct DrawCall {
    enum Kind { PICTURE, BOX } kind;
    int handle;          // the picture (0 for a box)
    int blendMode;       // the blend state in force
    int blendParameter;  // (clamped to 0..255 as the platform keeps it)
    int x, y;            // a picture's centre, a box's first corner
    unsigned colour;     // a box's colour
};

class DrawCallRecord {
public:
    DrawCallRecord();
    ~DrawCallRecord();
    DrawCallRecord(const DrawCallRecord&) = delete;
    DrawCallRecord& operator=(const DrawCallRecord&) = delete;

    void Clear() { calls_.clear(); }
    const std::vector<DrawCall>& Calls() const { return calls_; }
    // The draws of one picture handle (0 and -1 included, which draw nothing).
    std::vector<DrawCall> OfPicture(int handle) const;
    std::vector<DrawCall> Boxes() const;
    // Draws of pictures with a loaded handle (above 0).
    int LoadedPictureDraws() const;

    void Add(const DrawCall& call) { calls_.push_back(call); }

private:
    std::vector<DrawCall> calls_;
};

}  // namespace test_support

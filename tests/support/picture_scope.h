// Scene objects load their pictures when they are made and keep them for the
// program's life, as the game makes each of them once. A fixture that makes
// them for every test holds a PictureScope as its first member: when the
// fixture goes, every picture loaded while it lived goes too, so a test
// program does not keep every earlier test's pictures.
#pragma once

#include "platform/platform.h"

namespace test_support {

class PictureScope {
public:
    PictureScope() : first_(NextHandle()) {}
    ~PictureScope() {
        const int end = NextHandle();
        for (int handle = first_; handle < end; ++handle) DeleteImage(handle);
    }
    PictureScope(const PictureScope&) = delete;
    PictureScope& operator=(const PictureScope&) = delete;

private:
    // Handles are handed out in rising order and never reused: the handle a
    // one-pixel picture gets is the next one.
    static int NextHandle() {
        const int handle = MakeOffscreenImage(1, 1, 0);
        DeleteImage(handle);
        return handle;
    }

    int first_;
};

}  // namespace test_support

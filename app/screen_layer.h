// A backdrop that covers the whole screen and stays the same from frame to
// frame, composed once into a picture of its own and copied from then on.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

// True when the picture drawn plainly with its top-left corner at (left,
// top) replaces every pixel of the screen: it is opaque and covers it.
bool PictureCoversScreen(int picture, int left, int top);

class CScreenLayer {
public:
    CScreenLayer() = default;
    // A copy starts empty: the picture belongs to one layer.
    CScreenLayer(const CScreenLayer&) {}
    CScreenLayer& operator=(const CScreenLayer& other);
    ~CScreenLayer();

    // Draws the layer on the screen. `compose` draws it and must replace
    // every pixel of its target whatever the target held (it starts with an
    // opaque box over the whole target, say); `key` stands for everything
    // else it depends on besides the pictures it reads (positions, shake).
    // The copy is used only when it gives the pixels of composing on the
    // screen: the back buffer is the draw target, the draw state is plain
    // (BLEND_NONE, full brightness) and the key, the pictures' contents and
    // the sampling filter are those it was composed with. The draw state
    // is left as `compose` leaves it. While rasterising is off or the draw
    // record runs, `compose` draws on the screen every time, so the record
    // holds its draws and no picture is composed without pixels.
    void Draw(std::initializer_list<int64_t> key, std::initializer_list<int> pictures,
              const std::function<void()>& compose);

    // Forgets the composed picture.
    void Drop();

private:
    struct Stamp {
        std::vector<int64_t> key;
        int interpolation = 0;
        std::vector<int> pictures;
        std::vector<uint64_t> writes;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp Current(std::initializer_list<int64_t> key, std::initializer_list<int> pictures);

    int picture_ = -1;
    uint64_t pictureWrites_ = 0;  // the picture's own count once composed
    Stamp stamp_;
    // The draw state `compose` left.
    int mode_ = 0, param_ = 0, r_ = 255, g_ = 255, b_ = 255, interpolationAfter_ = 1;
};

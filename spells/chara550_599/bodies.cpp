// The animations of the spells 550-597: the timing and the assets of each
// body as data rows. 563 and 587 run the rising columns and four rings of
// 508 with their own sounds, and 565 and 590 name their assets beside their
// bodies; every other body takes its assets from its row here.
#include "spells/chara550_599/chara550.h"

#include <iterator>

#include "spells/chara550_599/bodies.h"

using namespace spell_kit;

namespace chara550 {

namespace {

// clang-format off
const BodyRow kBodies[] = {
    // id  length hit peak load  pictures by slot                                                   sounds
    {550, {70, 30, 160, 1},  {{"img1/Spell/113.png", "img1/Spell/078.png", "img1/Spell/118.png", "img1/Spell/112.png",
                               "img1/Spell/084.png", "img1/Spell/067.png", "img1/Spell/114.png", "img1/Spell/135.png"},
                              {"bgm1/SE/Spell/00550.wav"}}},
    {551, {80, 20, 160, 0},  {{"img1/Spell/136.png", "img1/Spell/012.png", "img1/Spell/137.png", "img1/Spell/138.png"},
                              {"bgm1/SE/Spell/00551.wav"}}},
    {552, {130, 90, 160, 1}, {{"img1/Spell/139.png", "img1/Spell/140.png", "img1/Spell/114.png", "img1/Spell/084.png",
                               "img1/Spell/075.png", "img1/Spell/067.png"},
                              {"bgm1/SE/Spell/00552.wav"}}},
    {553, {100, 45, 160, 1}, {{"img1/Spell/072.png", "img1/Spell/141.png", "img1/Spell/113.png", "img1/Spell/135.png",
                               "img1/Spell/067.png"},
                              {"bgm1/SE/Spell/00553.wav", "bgm1/SE/Spell/00525.wav"}}},
    {555, {80, 46, 160, 0},  {{"img1/Spell/142.png", "img1/Spell/094.png", "img1/Spell/009.png", "img1/Spell/002.png"},
                              {"bgm1/SE/Spell/00555.wav"}}},
    {556, {80, 30, 160, 0},  {{"img1/Spell/016.png", "img1/Spell/133.png", "img1/Spell/010.png"},
                              {"bgm1/SE/Spell/00556.wav"}}},
    {557, {50, 20, 128, 1},  {{"img1/Spell/086.png", "img1/Spell/054.png"}, {"bgm1/SE/Spell/00557.wav"}}},
    {560, {95, 50, 160, 0},  {{"img1/Spell/017.png", "img1/Spell/012.png", "img1/Spell/138.png", "img1/Spell/123.png",
                               "img1/Spell/124.png", "img1/Spell/125.png", "img1/Spell/126.png", "img1/Spell/127.png",
                               "img1/Spell/128.png"},
                              {"bgm1/SE/Spell/00560.wav"}}},
    {561, {120, 68, 160, 1}, {{"img1/Spell/015.png", "img1/Spell/143.png", "img1/Spell/144.png", "img1/Spell/145.png",
                               "img1/Spell/145.png"},
                              {"bgm1/SE/Spell/00561.wav"}}},
    {562, {120, 40, 160, 0}, {{"img2/Spell/364.png", "img1/Spell/253.png", "img1/Spell/207.png", "img1/Spell/232.png"},
                              {"bgm2/SE/Spell/00562.wav"}}},
    {566, {100, 40, 160, 0}, {{"img1/Spell/139.png", "img1/Spell/025.png", "img1/Spell/089.png", "img1/Spell/016.png"},
                              {"bgm1/SE/Spell/00566.wav"}}},
    {567, {90, 50, 160, 0},  {{"img1/Spell/139.png", "img1/Spell/025.png", nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, "img1/Spell/149.png", "img1/Spell/090.png", nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "img1/Spell/148.png",
                               "img1/Spell/061.png"},
                              {"bgm1/SE/Spell/00567.wav"}}},
    {568, {110, 60, 160, 0}, {{"img1/Spell/139.png", "img1/Spell/025.png", "img1/Spell/067.png", "img1/Spell/150.png",
                               "img1/Spell/016.png"},
                              {"bgm1/SE/Spell/00568.wav"}}},
    {570, {100, 50, 160, 0}, {{"img1/Spell/053.png", "img1/Spell/027.png", "img1/Spell/151.png", "img1/Spell/139.png",
                               "img1/Spell/009.png", "img1/Spell/084.png"},
                              {"bgm1/SE/Spell/00570.wav"}}},
    {571, {100, 50, 160, 0}, {{"img1/Spell/053.png", "img1/Spell/027.png", "img1/Spell/151.png", "img1/Spell/139.png",
                               "img1/Spell/009.png", "img1/Spell/084.png"},
                              {"bgm1/SE/Spell/00571.wav"}}},
    {572, {120, 30, 160, 0}, {{"img1/Spell/052.png", "img1/Spell/011.png"}, {"bgm2/SE/Spell/00572.wav"}}},
    {575, {80, 40, 160, 0},  {{"img1/Spell/104.png", "img1/Spell/168.png", "img1/Spell/169.png", "img1/Spell/170.png",
                               "img1/Spell/171.png", "img1/Spell/172.png", "img1/Spell/158.png", "img1/Spell/078.png",
                               "img1/Spell/012.png", "img1/Spell/010.png", "img1/Spell/052.png"},
                              {"bgm1/SE/Spell/00575.wav"}}},
    {576, {100, 76, 160, 0}, {{"img1/Spell/064.png", "img1/Spell/063.png", "img1/Spell/173.png", "img1/Spell/013.png"},
                              {"bgm1/SE/Spell/00576.wav"}}},
    {577, {98, 45, 160, 0},  {{"img1/Spell/011.png", "img1/Spell/014.png", "img1/Spell/174.png", "img1/Spell/175.png",
                               "img1/Spell/015.png", "img1/Spell/146.png"},
                              {"bgm1/SE/Spell/00577.wav"}}},
    {578, {130, 90, 160, 0}, {{"img1/Spell/010.png", "img1/Spell/012.png", "img1/Spell/011.png", "img1/Spell/052.png",
                               "img1/Spell/078.png", "img1/Spell/016.png", "img1/Spell/017.png", "img1/Spell/014.png",
                               "img1/Spell/053.png", "img1/Spell/075.png", "img1/Spell/100.png", "img2/Spell/365.png"},
                              {"bgm2/SE/Spell/00578.wav"}}},
    {580, {90, 45, 160, 0},  {{"img1/Spell/209.png", "img1/Spell/208.png", "img1/Spell/016.png", nullptr, nullptr,
                               nullptr, "img1/Spell/133.png"},
                              {"bgm1/SE/Spell/00580.wav"}}},
    {581, {80, 40, 160, 0},  {{"img1/Spell/242.png", "img1/Spell/017.png", "img1/Spell/016.png", "img1/Spell/228.png"},
                              {"bgm1/SE/Spell/00581.wav"}}},
    {582, {130, 70, 160, 0}, {{"img1/Spell/002.png", "img1/Spell/133.png", "img1/Spell/232.png", "img1/Spell/208.png",
                               "img1/Spell/231.png", "img1/Spell/132.png", "img1/Spell/214.png"},
                              {"bgm1/SE/Spell/00582.wav"}}},
    {585, {80, 25, 160, 0},  {{"img1/Spell/156.png", "img1/Spell/158.png", "img1/Spell/012.png", "img1/Spell/057.png",
                               "img1/Spell/217.png"},
                              {"bgm1/SE/Spell/00585.wav"}}},
    {586, {128, 90, 160, 0}, {{nullptr, nullptr, nullptr, nullptr, "img1/Spell/165.png", "img1/Spell/055.png",
                               "img1/Spell/039.png", "img1/Spell/158.png", "img1/Spell/062.png"},
                              {"bgm1/SE/Spell/00586.wav"}}},
    {588, {70, 24, 160, 0},  {{"img1/Spell/225.png", "img1/Spell/226.png", "img1/Spell/060.png", "img1/Spell/158.png",
                               "img1/Spell/035.png"},
                              {"bgm1/SE/Spell/00588.wav"}}},
    {591, {120, 78, 160, 0}, {{"img1/Spell/075.png", "img1/Spell/155.png", "img1/Spell/053.png"},
                              {"bgm1/SE/Spell/00591.wav"}}},
    {592, {120, 24, 160, 0}, {{"img1/Spell/227.png", "img1/Spell/229.png", nullptr, "img1/Spell/230.png"},
                              {"bgm1/SE/Spell/00592.wav"}}},
    {593, {98, 60, 160, 0},  {{"img1/Spell/210.png", "img1/Spell/211.png", "img1/Spell/212.png", "img1/Spell/213.png",
                               "img1/Spell/102.png", "img1/Spell/110.png", "img1/Spell/146.png"},
                              {"bgm1/SE/Spell/00593.wav"}}},
    {595, {80, 36, 160, 1},  {{"img2/Spell/318.png", "img1/Spell/159.png", "img1/Spell/114.png", "img2/Spell/366.png",
                               "img2/Spell/367.png"},
                              {"bgm2/SE/Spell/00595.wav"}}},
    {596, {120, 40, 160, 1}, {{"img2/Spell/327.png", "img2/Spell/343.png", "img2/Spell/344.png", "img1/Spell/109.png",
                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "img1/Spell/322.png"},
                              {"bgm2/SE/Spell/00596.wav"}}},
    {597, {60, 30, 160, 1},  {{"img1/Spell/030.png", "img1/Spell/302.png", "img1/Spell/303.png", "img1/Spell/012.png"},
                              {"bgm2/SE/Spell/00597.wav"}}},
};
// clang-format on

}  // namespace

// The span looks straight into the constant table, so it costs no copy and stays valid for as long
// as the program runs. The position of a picture in a row is the index a body uses with
// imageHandles, which is why unused slots are held open by nullptr. Body 592 draws slots 0, 1 and
// 3 and has nullptr at 2; body 596 draws its stars from slot 10 behind six empty places. Dropping
// a nullptr would shift the later pictures, and a body would then draw the wrong one. Code that
// walks the rows must expect these null entries.
std::span<const BodyRow> Bodies() { return kBodies; }

// A plain linear search, so the rows need not be sorted for it to work, although they stand in
// ascending order. The pointer leads into the constant table: the caller doesn't own it, must not
// free it, and may keep it. The Animate methods of 591, 592, 593, 595, 596 and 597 call this each
// frame, before OpenFrame, and read timing and assets through the result.
const BodyRow* FindBody(int id) {
    // The loop variable has to be a reference. With a copy, the address returned below would
    // belong to a local that is gone once the function returns.
    for (const BodyRow& b : kBodies) {
        // The first match wins, so an id entered twice would leave the second row unreachable from
        // here, though Bodies would still list both. A new row therefore needs an id that isn't in
        // the table yet.
        if (b.id == id) return &b;
    }
    // This is the normal answer for ids without a row, such as 563, 565, 587 and 590, and not an
    // error. A caller that takes an arbitrary id has to test for it. The bodies that look up their
    // own id dereference the result without a test, so removing or renumbering a row such as 591
    // or 597 means changing its Animate method too.
    return nullptr;
}

}  // namespace chara550

// Composition without pixels, and the record of draw calls.
//
// With rasterising off, every draw call is checked as usual (the handle, the
// parameters, the draw target, the state it leaves) and returns what it
// would have returned, but writes no pixels: draws, text, ClearScreen,
// CopyScreenToImage and FilterImage leave every picture as it is. Pictures
// still load and keep their sizes, text still measures, off-screen images
// keep their handles. Logic tests run this way; a test that looks at pixels
// turns rasterising on before it composes the frames it looks at (a picture
// written while rasterising was off holds what it held before). Rasterising
// is on unless turned off.
//
// The record lists the accepted draw calls while it runs, rasterising or
// not. Frames of the record count from 0 at StartDrawRecord; PresentScreen
// (or NextDrawRecordFrame, for a test that drives a scene by hand) ends one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void SetRasterising(bool on);
bool IsRasterising();
// How often pixels were read (GetImagePixels, SaveScreenPng, SaveImagePng,
// captures) from a picture that misses draws made while rasterising was off;
// each such read also writes a warning. A picture is whole again once
// rasterised calls have replaced all its pixels (ClearScreen, or a copy or
// filter over all of it from whole pictures).
int StalePixelReads();
// True while draws would neither write pixels nor be recorded (rasterising
// off and no record running): a caller may then leave out draws whose only
// effect is on pixels. The draw target is marked as missing draws, as each
// of those draws would have marked it.
bool DrawsUnseen();

enum DrawCallKind {
    DRAW_CALL_IMAGE,       // DrawImage
    DRAW_CALL_MIRRORED,    // DrawImageMirrored
    DRAW_CALL_STRETCHED,   // DrawImageStretched
    DRAW_CALL_ROTATED,     // DrawImageRotated
    DRAW_CALL_WARPED,      // DrawImageWarped
    DRAW_CALL_BOX,         // DrawBox
    DRAW_CALL_LINE,        // DrawLine
    DRAW_CALL_TEXT,        // DrawFormattedText (handle: the font handle)
    DRAW_CALL_CLEAR,       // ClearScreen
    DRAW_CALL_COPY_SCREEN, // CopyScreenToImage (handle: the image copied to)
    DRAW_CALL_FILTER,      // FilterImage (handle: the image written)
};

struct DrawCall {
    int frame = 0;
    DrawCallKind kind = DRAW_CALL_IMAGE;
    int handle = 0;   // the picture drawn; 0 for boxes, lines and clears
    int source = 0;   // FilterImage: the picture read; CopyScreenToImage: the target read
    int target = 0;   // the draw target written (SCREEN_BACK or an image handle)
    int blendMode = 0, blendParam = 0;
    int brightR = 255, brightG = 255, brightB = 255;
    int interpolation = 1;
    int transparent = 0;      // the draw's transparent flag; DrawBox: filled
    // Where the call lands on the target: the rectangle covering the whole
    // picture, box, line or text as placed (x1, y1 inclusive, x2, y2
    // exclusive; not clipped to the target). Empty for a draw of no size.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    unsigned int colour = 0;  // boxes, lines and text
    int filter = 0;           // FilterImage: FILTER_LEVEL, FILTER_GAUSS or FILTER_DOWNSCALE
    std::string text;         // DrawFormattedText: the Shift-JIS text as formatted
};

// Empties the record and records from here on, from frame 0.
void StartDrawRecord();
// Stops recording; the record keeps what it holds.
void StopDrawRecord();
bool IsDrawRecording();
// Empties the record and starts again from frame 0 (recording or not).
void ClearDrawRecord();
// Ends the record's current frame.
void NextDrawRecordFrame();
// The record's current frame.
int DrawRecordFrame();
const std::vector<DrawCall>& DrawRecord();

// A filter over the record; a field left at DRAW_ANY matches everything.
constexpr int DRAW_ANY = -1000000;
struct DrawQuery {
    int handle = DRAW_ANY;
    int frame = DRAW_ANY;
    int kind = DRAW_ANY;
    int blendMode = DRAW_ANY;
    int target = DRAW_ANY;
};
int CountDrawCalls(const DrawQuery& query);
std::vector<DrawCall> FindDrawCalls(const DrawQuery& query);
// Frames of the record in which the picture was drawn, in order, once each.
std::vector<int> FramesDrawing(int handle);

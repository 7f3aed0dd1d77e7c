// Internal links between the window, input, sound and run-state sources of
// the platform's system part (never included by game code nor by the
// compositor).
#pragma once

#include <cstdint>

#include "platform/rooms.h"

union SDL_Event;

namespace plat {

// Sound (sound.cpp). Closes the streams the mixer keeps open for pieces
// loaded again and forgets what it knows of files by their stamps: called
// before the stream table or its stamper changes.
void ForgetKeptStreams();
// Streams (streams.cpp). What to call before the stream table or its
// stamper changes: the mixer sets it when it first starts, so the stream
// layer links without the mixer (the fuzz targets build it alone).
void SetStreamsChangingHook(void (*hook)());

// Run state (runopts.cpp).
void ResetFrameCount();
void CountPresentedFrame();

// Where the 800x600 frame goes in an output of outW x outH: the largest
// rectangle of its aspect, centred, and the whole multiple the frame is first
// enlarged to with nearest-neighbour sampling (at least 1).
struct FrameLayout {
    int x = 0, y = 0, w = 0, h = 0;
    int scale = 1;
};
FrameLayout ComputeFrameLayout(int outW, int outH);

// True when the run has no window (headless option, or no video at all).
bool IsWindowless();
// True between InitLibrary and EndLibrary.
bool LibraryUp();

// Input (input.cpp).
void InputStartup(bool withController);
void InputShutdown();
void InputHandleEvent(const SDL_Event& event);
// The events' side of the input: each poll of the events starts by
// forgetting the presses latched since the last one; a key or pad bit that
// goes down in between reads as held until the next poll, even when it was
// released again before the game read the input.
void InputBeginPoll();
void InputKeyWentDown(int scanCode);
void InputPadWentDown(int padBits);
// Test support: puts a key event into the window's event queue, as the
// keyboard would (the window must be open). False when it was not queued.
bool QueueKeyEvent(int scanCode, bool down);

// Sound (sound.cpp).
void AudioStartup(bool openDevice);
void AudioShutdown();
// Refills the decode buffers of streamed voices, on the game thread.
void AudioPump();
// Once a presented frame: refills the queues the audio device drains. With
// no device nothing drains them between frames, and MixAudioFrames refills
// what it mixes as it mixes.
void AudioFrame();

}  // namespace plat

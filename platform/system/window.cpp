// Start-up, the window and the frame: the back buffer is shown scaled to the
// window keeping its aspect (nearest-neighbour to the largest whole multiple,
// then smooth to the final size), and PresentScreen paces the loop by the
// game's clock, 60 frames a second (pacing.h). A headless run opens no
// window and no audio device; it counts frames, writes the requested
// captures and ends after its last frame.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "platform/rooms.h"
#include "platform/system/pacing.h"
#include "platform/platform.h"
#include "platform/system/files.h"
#include "platform/system/sys_internal.h"

namespace {

constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;

struct WindowState {
    std::string titleUtf8 = "game";
    bool windowedRequested = true;
    bool resizable = true;
    bool initialised = false;
    bool sdlStarted = false;
    bool closed = false;
    bool captureFailed = false;  // a --capture picture could not be written
    bool logEnabled = false;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* frame = nullptr;         // 800x600, the back buffer
    SDL_Texture* intermediate = nullptr;  // whole multiple of the frame
    int intermediateScale = 0;
    bool targetTextures = false;

    bool vsync = false;
    int fastPresents = 0;
    std::chrono::steady_clock::time_point lastPresent{};
};

WindowState& W() {
    static WindowState state;
    return state;
}

void DestroyIntermediate() {
    if (W().intermediate) SDL_DestroyTexture(W().intermediate);
    W().intermediate = nullptr;
    W().intermediateScale = 0;
}

// True when the renderer is OpenGL drawn by a software rasteriser (no
// graphics processor behind it), unless the player chose a render driver.
bool RastersOnProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr || SDL_GetRendererInfo(renderer, &info) != 0 ||
        info.name == nullptr || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kRendererString = 0x1F01;  // GL_RENDERER
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString != nullptr ? getString(kRendererString) : nullptr;
    if (text == nullptr) return false;
    const char* name = reinterpret_cast<const char*>(text);
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SWR"})
        if (std::strstr(name, soft) != nullptr) return true;
    return false;
}

bool CreateWindowAndRenderer() {
    WindowState& w = W();
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (w.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (!w.windowedRequested) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w.window = SDL_CreateWindow(w.titleUtf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                kFrameWidth, kFrameHeight, flags);
    if (!w.window) return false;
    SDL_SetWindowMinimumSize(w.window, kFrameWidth / 4, kFrameHeight / 4);

    // Vsync only paces correctly when the display runs at 60 Hz.
    bool wantVsync = false;
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(w.window);
    if (display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 59 &&
        mode.refresh_rate <= 61)
        wantVsync = true;
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (wantVsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    w.renderer = SDL_CreateRenderer(w.window, -1, rflags);
    if (w.renderer && RastersOnProcessor(w.renderer)) {
        // A graphics library drawing on the processor uploads, draws and
        // copies each frame through its own threads, which take the cores
        // the frame is composed on (about 5 ms of processor time a frame
        // where the plain copy into the window takes about 1 ms).
        SDL_DestroyRenderer(w.renderer);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, 0);
    if (!w.renderer) return false;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w.renderer, &info) == 0) {
        w.vsync = wantVsync && (info.flags & SDL_RENDERER_PRESENTVSYNC);
        w.targetTextures = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    }
    w.frame = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                kFrameWidth, kFrameHeight);
    if (!w.frame) return false;
    SDL_SetTextureBlendMode(w.frame, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(w.frame, SDL_ScaleModeNearest);
    return true;
}

void DestroyWindow() {
    WindowState& w = W();
    DestroyIntermediate();
    if (w.frame) SDL_DestroyTexture(w.frame);
    if (w.renderer) SDL_DestroyRenderer(w.renderer);
    if (w.window) SDL_DestroyWindow(w.window);
    w.frame = nullptr;
    w.renderer = nullptr;
    w.window = nullptr;
}

bool IsFullscreen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

// Switches between the window and the whole screen. Without a window manager
// nobody honours the fullscreen request, yet the library then takes the
// window for screen-sized: so the window itself is first moved over the
// whole display, and on the way back given its old place and size again,
// which X honours with or without a manager.
void SetFullscreen(SDL_Window* window, bool full) {
    static SDL_Rect windowed{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFrameWidth, kFrameHeight};
    if (full == IsFullscreen(window)) return;
    if (full) {
        SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
        SDL_GetWindowSize(window, &windowed.w, &windowed.h);
        SDL_Rect bounds;
        const int display = SDL_GetWindowDisplayIndex(window);
        if (display >= 0 && SDL_GetDisplayBounds(display, &bounds) == 0) {
            SDL_SetWindowPosition(window, bounds.x, bounds.y);
            SDL_SetWindowSize(window, bounds.w, bounds.h);
        }
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, windowed.w, windowed.h);
        SDL_SetWindowPosition(window, windowed.x, windowed.y);
    }
}

void ToggleFullscreen() {
    SDL_Window* window = W().window;
    if (!window) return;
    SetFullscreen(window, !IsFullscreen(window));
}

// Uploads the back buffer and draws it aspect-fitted with sharp scaling.
void ShowFrame() {
    const uint32_t* pixels = plat::FramePixels();
    WindowState& w = W();
    if (!pixels) return;
    SDL_UpdateTexture(w.frame, nullptr, pixels, kFrameWidth * 4);

    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
    if (outW <= 0 || outH <= 0) return;
    plat::FrameLayout layout = plat::ComputeFrameLayout(outW, outH);
    SDL_Rect dest{layout.x, layout.y, layout.w, layout.h};
    int scale = layout.scale;

    // Black bars around a frame that does not fill the window.
    if (dest.x > 0 || dest.y > 0 || dest.w < outW || dest.h < outH) {
        SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
        SDL_RenderClear(w.renderer);
    }

    bool exact = dest.w == kFrameWidth * scale && dest.h == kFrameHeight * scale;
    if (exact || scale == 1 || !w.targetTextures) {
        SDL_SetTextureScaleMode(w.frame, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderCopy(w.renderer, w.frame, nullptr, &dest);
    } else {
        if (w.intermediateScale != scale) {
            DestroyIntermediate();
            w.intermediate = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                               kFrameWidth * scale, kFrameHeight * scale);
            if (w.intermediate) {
                w.intermediateScale = scale;
                SDL_SetTextureBlendMode(w.intermediate, SDL_BLENDMODE_NONE);
                SDL_SetTextureScaleMode(w.intermediate, SDL_ScaleModeLinear);
            }
        }
        if (w.intermediate && SDL_SetRenderTarget(w.renderer, w.intermediate) == 0) {
            SDL_SetTextureScaleMode(w.frame, SDL_ScaleModeNearest);
            SDL_RenderCopy(w.renderer, w.frame, nullptr, nullptr);
            SDL_SetRenderTarget(w.renderer, nullptr);
            SDL_RenderCopy(w.renderer, w.intermediate, nullptr, &dest);
        } else {
            SDL_SetTextureScaleMode(w.frame, SDL_ScaleModeLinear);
            SDL_RenderCopy(w.renderer, w.frame, nullptr, &dest);
        }
    }
    SDL_RenderPresent(w.renderer);
}

// Paces the frame just stepped: waits for its time (a present that waits
// for the display does that for a composed frame) and has the pacer decide
// whether the next is composed.
void PaceFrame(bool composed) {
    using clock = std::chrono::steady_clock;
    WindowState& w = W();
    if (w.vsync && composed) {
        // Trust vsync while presents really wait for the display.
        const auto now = clock::now();
        if (now - w.lastPresent < std::chrono::milliseconds(12))
            ++w.fastPresents;
        else
            w.fastPresents = 0;
        w.lastPresent = now;
        if (w.fastPresents >= 10) w.vsync = false;
    }
    plat::PaceAfterFrame(true, w.vsync);
}

}  // namespace

namespace plat {

bool IsWindowless() { return W().window == nullptr; }

bool CapturesLost() { return W().captureFailed; }

bool LibraryUp() { return W().initialised; }

FrameLayout ComputeFrameLayout(int outW, int outH) {
    FrameLayout l;
    if (outW <= 0 || outH <= 0) return l;
    if (static_cast<int64_t>(outW) * kFrameHeight <= static_cast<int64_t>(outH) * kFrameWidth) {
        l.w = outW;
        l.h = static_cast<int>(static_cast<int64_t>(outW) * kFrameHeight / kFrameWidth);
    } else {
        l.h = outH;
        l.w = static_cast<int>(static_cast<int64_t>(outH) * kFrameWidth / kFrameHeight);
    }
    l.x = (outW - l.w) / 2;
    l.y = (outH - l.h) / 2;
    l.scale = std::max(1, std::min(l.w / kFrameWidth, l.h / kFrameHeight));
    return l;
}

}  // namespace plat

int SetWindowTitle(const char* sjisTitle) {
    W().titleUtf8 = SjisToUtf8(sjisTitle ? sjisTitle : "");
    if (W().window) SDL_SetWindowTitle(W().window, W().titleUtf8.c_str());
    return 0;
}

int ChangeWindowMode(int windowed) {
    W().windowedRequested = windowed != 0;
    if (W().window) SetFullscreen(W().window, windowed == 0);
    return 0;
}

int SetScreenMode(int width, int height, int colourBits, int refreshHz) {
    // The frame is always 800x600 in 32-bit colour at 60 frames per second.
    if (width != kFrameWidth || height != kFrameHeight) return -1;
    return 0;
}

int SetLogOutput(int enabled) {
    W().logEnabled = enabled != 0;
    plat::SetLogEnabled(enabled != 0);
    return 0;
}

int SetWindowResizable(int resizable, int scaleContents) {
    W().resizable = resizable != 0;
    if (W().window) SDL_SetWindowResizable(W().window, resizable ? SDL_TRUE : SDL_FALSE);
    return 0;
}

int InitLibrary() {
    WindowState& w = W();
    if (w.initialised) return 0;
    const RunOptions& options = GetRunOptions();
    plat::ResetFrameCount();
    w.closed = false;
    w.fastPresents = 0;
    plat::ResetPacing();

    plat::MakeBackBuffer();  // the back buffer exists from here on
    ClearScreen();
    if (!options.rasterise) SetRasterising(false);

    if (options.headless) {
        plat::AudioStartup(false);
        plat::InputStartup(false);
        w.initialised = true;
        return 0;
    }

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot start video: %s\n", SDL_GetError());
        return -1;
    }
    w.sdlStarted = true;
    if (!CreateWindowAndRenderer()) {
        std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
        DestroyWindow();
        SDL_Quit();
        w.sdlStarted = false;
        return -1;
    }
    bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    plat::AudioStartup(audio);
    bool pads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    plat::InputStartup(pads);
    w.initialised = true;
    return 0;
}

int EndLibrary() {
    WindowState& w = W();
    if (!w.initialised) return 0;
    // The window goes first: closing the audio device waits for the sound
    // under way to play out, and the player sees none of it.
    DestroyWindow();
    plat::ReportPacing();
    plat::AudioShutdown();
    plat::InputShutdown();
    if (w.sdlStarted) SDL_Quit();
    w.sdlStarted = false;
    w.initialised = false;
    return 0;
}

int ProcessMessages() {
    WindowState& w = W();
    if (w.window) {
        plat::InputBeginPoll();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_QUIT:
                    w.closed = true;
                    break;
                case SDL_WINDOWEVENT:
                    if (event.window.event == SDL_WINDOWEVENT_CLOSE) w.closed = true;
                    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) DestroyIntermediate();
                    break;
                case SDL_KEYDOWN:
                    plat::InputHandleEvent(event);
                    if (!event.key.repeat) {
                        SDL_Scancode sc = event.key.keysym.scancode;
                        bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
                        if (sc == SDL_SCANCODE_F11 ||
                            (alt && (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER)))
                            ToggleFullscreen();
                    }
                    break;
                case SDL_RENDER_TARGETS_RESET:
                case SDL_RENDER_DEVICE_RESET:
                    DestroyIntermediate();
                    break;
                default:
                    plat::InputHandleEvent(event);
                    break;
            }
        }
    }
    if (w.closed) return -1;
    const RunOptions& options = GetRunOptions();
    if (options.frames >= 0 && GetFrameCount() >= options.frames) return -1;
    return 0;
}

int PresentScreen() {
    plat::FinishDraws();
    plat::CountPresentedFrame();
    plat::EndRecordFrame();
    int frame = GetFrameCount();
    for (const CaptureRequest& capture : GetRunOptions().captures) {
        std::string why;
        if (capture.frame == frame && !plat::WriteScreenPng(capture.path.c_str(), why)) {
            std::fprintf(stderr, "%s\n", CannotWriteOutput(RunOutputKind::CAPTURE, capture.path, why, frame).c_str());
            W().captureFailed = true;
        }
    }
    plat::AudioFrame();
    const bool composed = plat::EndFrameComposition();
    WindowState& w = W();
    if (w.window) {
        if (composed) ShowFrame();
        PaceFrame(composed);
    } else {
        plat::PaceAfterFrame(GetRunOptions().fakePaceComposedMs > 0, false);
    }
    return 0;
}

// The game library layer: window, frame composition, text, sound, input,
// numbers and file streams. Game code talks to the machine only through
// this header (and platform/system/files.h, the services under the archive
// layer); SDL and the other system libraries stay inside platform/. This
// header is the one door into the compositor (platform/draw/, see its
// README.md): nothing outside platform/ includes the compositor's headers
// but its own tests and benchmarks.
//
// Conventions every caller relies on:
//  - Image, sound and font handles are positive ints. 0 and -1 draw and play
//    nothing; a failed load returns -1; a deleted handle's value is never
//    handed out again during one run.
//  - SetBlendMode clamps its parameter to 0..255; the blend mode and the draw
//    brightness persist until set again.
//  - Texts handed to the text operations are Shift-JIS (CP932) bytes.
//  - Paths may use '/' or '\\' and any letter case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ---------------------------------------------------------------- start-up
int SetWindowTitle(const char* sjisTitle);
int ChangeWindowMode(int windowed);
int SetScreenMode(int width, int height, int colourBits, int refreshHz);
int SetLogOutput(int enabled);
// Starts the library: window (or headless back buffer), audio, input and the
// file-stream table. Returns 0, or -1 on failure.
int InitLibrary();
int EndLibrary();
// 0 nearest-neighbour, 1 bilinear sampling for scaled and rotated draws.
int SetDrawInterpolation(int mode);
int GetDrawInterpolation();
int SetWindowResizable(int resizable, int scaleContents);
// Pumps window events; 0 while running, -1 once the window has been closed
// (or the headless run has reached its last frame).
int ProcessMessages();

// Options of a run, taken from the command line before InitLibrary.
// A key script read into what each frame holds: for every key (by scan
// code, 0-255) the frames it is held on, as sorted runs that neither overlap
// nor touch, so that whether a key is held on a frame is one search of that
// key's runs, however long the script.
class KeyScript {
public:
    static constexpr int kKeys = 256;
    // Holds key `scan` on frames first..last (first <= last). Settle before
    // asking what is held.
    void Hold(int scan, int first, int last);
    // Sorts each key's runs and joins those that overlap or touch.
    void Settle();
    // Holds, besides its own, whatever `other` holds (both settled).
    void Add(const KeyScript& other);
    bool Held(int scan, int frame) const;
    bool Empty() const;
    // The runs a key is held in after Settle (for tests).
    size_t RunCount(int scan) const;

private:
    struct Run {
        int first, last;
    };
    std::vector<Run> runs_[kKeys];
};
struct CaptureRequest {
    int frame = 0;
    std::string path;
};
struct RunOptions {
    bool headless = false;
    int frames = -1;              // -1: run until the window closes
    bool seedGiven = false;
    uint32_t seed = 0;
    KeyScript keyScript;
    std::vector<CaptureRequest> captures;
    bool rasterise = true;        // false: headless frames are composed without pixels
    // A scene to start in, a ready-made party, the first member's first
    // action and a state file to write at the end; the game reads their
    // forms (empty: not given).
    std::string start;
    std::string party;
    std::string cast;
    std::string stateOut;
    // Event flags and item counts to set at the start of that game.
    std::string flags;
    std::string items;
    // Test support: a headless run paced as a window is, on a clock on which
    // a composed frame takes fakePaceComposedMs and a skipped one
    // fakePaceSkippedMs, without waiting (0: not paced); and a file that
    // gets a line a frame (its number, whether it was composed, a hash of
    // its pixels and of the sound mixed after it).
    int fakePaceComposedMs = 0;
    int fakePaceSkippedMs = 1;
    std::string frameHashes;
    // Test support: a headless run's mix (the 1/60 s of sound a frame)
    // written to this WAV file.
    std::string soundOut;
    // Capture support, with --headless and --start only: every battle the
    // game starts is won as it begins, through the battle's own fall of its
    // enemies and its victory (game state is written as if it had been
    // fought; never for a run that stands for play).
    bool winBattles = false;
};
// One file a run writes, as its option asks for it.
enum class RunOutputKind { FRAME_HASHES, SOUND, STATE, CAPTURE };
struct RunOutput {
    RunOutputKind kind;
    std::string option;  // "--sound-out", "--capture 300"
    std::string path;
    int frame = 0;       // a capture's
};
// Every output the options ask for: the frame hashes, the sound, the state
// file, then the captures.
std::vector<RunOutput> RunOutputs(const RunOptions& options);
// What is said when an output cannot be written, and why: its writer says
// it when a write fails, start-up when it tries the outputs.
// `frame` is a capture's.
std::string CannotWriteOutput(RunOutputKind kind, const std::string& path, const std::string& why, int frame = 0);
// Parses the run options. Returns 0 on success, 1 when --help was asked
// (usage written to `out`), -1 on a bad argument (message written to `out`).
int ParseRunOptions(int argc, char** argv, RunOptions& options, std::string& out);
// Reads a key script (one span per line: first frame, last frame, key names)
// into `script`, which it replaces. Returns false and a message on a
// malformed line, leaving `script` as it was.
bool ParseKeyScript(const std::string& text, KeyScript& script, std::string& error);
void SetRunOptions(const RunOptions& options);
const RunOptions& GetRunOptions();
// Number of frames presented so far in this run (PresentScreen counts them).
int GetFrameCount();

// ------------------------------------------------------------------ screen
constexpr int SCREEN_BACK = -2;  // the back buffer as draw target
int SetDrawTarget(int imageHandle);
// The handle last set as the draw target (SCREEN_BACK for the back buffer).
int GetDrawTarget();
int ClearScreen();
int PresentScreen();
// Pacing: in a window the game steps 60 frames a second of wall time, and a
// frame whose predecessor ended behind its time may be skipped: its logic
// runs and its draws are checked as with rasterising off, the screen keeps
// the last frame composed (headless runs, captures and runs that record
// draws skip none). 1 while the frame being stepped is skipped.
int IsFrameSkipped();
// Asks that the next frame be composed: one whose draws read the screen
// back into a picture that later frames show (a grab of the screen).
void ComposeNextFrame();
int MakeOffscreenImage(int width, int height, int withAlpha);
int CopyScreenToImage(int x1, int y1, int x2, int y2, int imageHandle, int withAlpha);

constexpr int FILTER_LEVEL = 1;      // (min, max, gamma*100, outMin, outMax)
constexpr int FILTER_GAUSS = 2;      // (width, strength*100)
constexpr int FILTER_DOWNSCALE = 3;  // (divisor 2, 4 or 8)
int FilterImage(int srcHandle, int dstHandle, int filter, ...);
// The blur and glow levels of the screen effect in one pass over the back
// buffer, for drawing to the back buffer in the plain state (BLEND_NONE at
// full brightness). It leaves the back buffer and the glow images exactly as
//   FilterImage(SCREEN_BACK, SCREEN_BACK, FILTER_LEVEL, frameLevel...);
//   FilterImage(SCREEN_BACK, capture, FILTER_GAUSS, blurWidth, blurStrength);
//   SetBlendMode(BLEND_ALPHA, blurAmount);
//   DrawImageStretched(0, 0, width, height, capture, 0);  // the whole screen
//   SetBlendMode(BLEND_NONE, 0);
//   FilterImage(SCREEN_BACK, capture, FILTER_LEVEL, glowLevel...);
//   FilterImage(capture, glowImages[k], FILTER_DOWNSCALE, divisors[k]);  // each k
// leave them; the capture image (the screen-sized scratch picture of those
// steps) keeps its pixels. Returns 0, or -1 having done nothing where the
// pass does not apply (another draw state, rasterising off, a draw record
// running, sizes other than the screen's share of the divisor): then the
// caller makes the calls above. On several threads it runs in bands of rows,
// with the pixels of one thread.
struct ScreenBlurGlow {
    int frameLevel[5];  // FILTER_LEVEL arguments for the frame
    int blurWidth, blurStrength;
    int blurAmount;     // the blend parameter of the blurred copy
    int glowLevel[5];   // FILTER_LEVEL arguments for the glow
    int capture;
    int glowImages[3];
    int divisors[3];    // 2, 4 or 8, each at most once
    int glowCount;
};
int BlurAndGlowScreen(const ScreenBlurGlow& pass);
// The whole screen effect: BlurAndGlowScreen, then each glow image blurred
// in place (FILTER_GAUSS blurWidth, blurStrength) and the glow images added
// stretched over the screen (DrawImagesStretchedAdded with amounts), with
// the pixels of those calls. What it works out is kept from one call to the
// next, and only the parts of the screen that differ from the frame of the
// last call, with what the blur and the glow carry from them, are worked out
// again; anything else that has changed (the arguments, the glow images
// written by another call, the draw state) makes it work out the whole
// screen. Returns 0, or -1 having done nothing where BlurAndGlowScreen does
// not apply or where the draw state is not plain and bilinear (then the
// caller makes the calls).
struct ScreenGlowAdd {
    int blurWidth, blurStrength;
    int amounts[3];
};
int ScreenEffectOverChanges(const ScreenBlurGlow& pass, const ScreenGlowAdd& add);

// Writes the back buffer (or any image) to a PNG file; 0 or -1.
int SaveScreenPng(const char* path);
int SaveImagePng(int imageHandle, const char* path);

// ------------------------------------------------------------------ images
int LoadImage(const char* path, int flags);
// Cuts a picture into `count` cells of cellW x cellH, left to right then top
// to bottom, writing the handles to `handles`. 0, or -1 (handles set to -1).
int LoadSplitImage(const char* path, int count, int columns, int rows, int cellW, int cellH,
                   int* handles, int flags);
int DeleteImage(int imageHandle);
namespace plat {
// While on, LoadImage reads a picture's file and its size but decodes it
// only when its pixels are first needed (a draw, a filter, a read of its
// pixels); the pixels are those an eager load gives. A file whose size
// cannot be read fails at once; one whose pixels then fail to decode is
// transparent, with a warning.
void DeferPictureDecoding(bool on);
// LoadImage decoding at once whatever DeferPictureDecoding says: -1 also for
// a picture whose pixels do not decode, so that a caller with a picture to
// fall back on takes it.
int LoadImageNow(const char* path);
}  // namespace plat
// Decodes now a picture whose decoding was put off (see
// plat::DeferPictureDecoding), as its first draw would: 1 when it decoded one, 0 when there
// was nothing to decode (decoded already, or no picture), so that a caller
// can spread the work over frames, one picture at a time.
int DecodeImageNow(int imageHandle);
int GetImageSize(int imageHandle, int* width, int* height);
// A count that grows whenever the picture's pixels may change through the
// library (draws onto it, filters into it, handing them out with
// GetImagePixels; for a cell, any change to the picture it was cut from):
// the same count means the same pixels. 0 for a handle without an image.
uint64_t GetImageWriteCount(int imageHandle);
// 1 when every pixel of the picture is opaque (alpha 255), else 0 (also for
// a handle without an image).
int IsImageOpaque(int imageHandle);
int DrawImage(int x, int y, int imageHandle, int transparent);
int DrawImageStretched(int x1, int y1, int x2, int y2, int imageHandle, int transparent);
// Adds the pictures images[0 .. count) one after another, each stretched over
// (x1, y1)-(x2, y2) with transparent 0 as DrawImageStretched draws it under
// BLEND_ADD with amounts[k]: the pixels of those draws in turn, made in one
// pass over the target where that can be done. The draw state is left as it
// was. -1 when a handle is not a picture (the others are still drawn).
int DrawImagesStretchedAdded(int x1, int y1, int x2, int y2, const int* images, const int* amounts, int count);
// Centre (x, y), scale 1.0 = natural size, angle in radians clockwise on screen.
int DrawImageRotated(int x, int y, double scale, double angle, int imageHandle, int transparent,
                     int mirror = 0);
int DrawImageMirrored(int x, int y, int imageHandle, int transparent);
// Makes now what the turned, scaled and four-corner draws of a transparent
// picture otherwise make on its first draws (a copy of its visible pixels
// laid out for sampling, and how far each sample lies from them), so that
// the first frames that show it turned do not pay for that. Draws give the
// same pixels either way.
void PrepareTurnedDraws(int imageHandle);
// Corners in order top-left, top-right, bottom-right, bottom-left.
int DrawImageWarped(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int imageHandle,
                    int transparent);
// Rectangle from (x1, y1) inclusive to (x2, y2) exclusive.
int DrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int filled);
int DrawLine(int x1, int y1, int x2, int y2, unsigned int colour, int thickness = 1);
// 0x00RRGGBB (each part clamped to 0..255); colours are drawn opaque, the top
// byte is ignored.
unsigned int MakeColour(int r, int g, int b);

constexpr int BLEND_NONE = 0;
constexpr int BLEND_ALPHA = 1;
constexpr int BLEND_ADD = 2;
constexpr int BLEND_SUBTRACT = 3;
constexpr int BLEND_MULTIPLY = 4;
constexpr int BLEND_MULTIPLY_ALPHA = 5;
int SetBlendMode(int mode, int parameter);
int SetDrawBrightness(int r, int g, int b);
void GetDrawState(int* mode, int* parameter, int* r, int* g, int* b);

// Direct pixel access for tests and tools: 0xAARRGGBB, premultiplied alpha,
// row-major, `width` pixels a row. Returns nullptr for a handle without an
// image and for a cell of a split picture; SCREEN_BACK is the back buffer.
uint32_t* GetImagePixels(int imageHandle, int* width, int* height);
// Creates an image from straight (not premultiplied) 0xAARRGGBB pixels;
// returns its handle, or -1.
int CreateImageFromPixels(const uint32_t* pixels, int width, int height);

// -------------------------------------------------------------------- text
constexpr int FONT_NORMAL = 0;
constexpr int FONT_ANTIALIAS = 1;
constexpr int FONT_EDGE = 2;
constexpr int FONT_ANTIALIAS_EDGE = 3;
// face: Shift-JIS face name; resolved to an installed Japanese font.
int CreateFontToHandle(const char* face, int size, int thickness, int fontType, int charSet,
                       int edgeSize, int italic, int handle);
// A new handle to the font of fontHandle (-1: the default font) with its
// glyphs and their advances narrowed to widthPercent (25-100) of their
// width; the height, the line and the edge stay. -1 when there is no such
// font or the percentage is out of range.
int CreateNarrowedFontHandle(int fontHandle, int widthPercent);
// A new handle to the font of fontHandle (-1: the default font) with a dark
// edge of edgeSize pixels (0-4, 0: none) round its glyphs; -1 when there is
// no such font or the size is out of range.
int CreateEdgedFontHandle(int fontHandle, int edgeSize);
int DeleteFontHandle(int fontHandle);
int SetDefaultFontSize(int size);
int DrawFormattedText(int x, int y, unsigned int colour, int fontHandle, const char* format, ...);
// Width in pixels of the formatted text in the default font.
int GetFormattedTextWidth(const char* format, ...);
int GetFormattedTextWidthToHandle(int fontHandle, const char* format, ...);

// ------------------------------------------------------------------- sound
constexpr int SOUND_MEMORY = 0;
constexpr int SOUND_STREAM_FILE = 3;
constexpr int PLAY_BACK = 1;
constexpr int PLAY_LOOP = 3;
int SetSoundStorageMode(int mode);
int LoadSound(const char* path, int bufferCount, int unused = -1);
int PlaySound(int soundHandle, int playMode, int fromStart = 1);
int StopSound(int soundHandle);
int IsSoundPlaying(int soundHandle);
// 0 silent .. 255 full.
int SetSoundVolume(int volume, int soundHandle);
int SetSoundLoopStart(int milliseconds, int soundHandle);
int DeleteSound(int soundHandle, int unused = 0);
// Renders the mixer's output without a device (tests): interleaved stereo
// 16-bit frames at 44,100 Hz.
void MixAudioFrames(int16_t* out, int frameCount);
// Ends the record of the mix (--sound-out), writing out what it holds;
// false when it could not be written (said on stderr then).
bool EndSoundRecord();

// ------------------------------------------------------------------- input
constexpr int INPUT_KEY_PAD1 = 0x1001;
constexpr int PAD_DOWN = 0x1;
constexpr int PAD_LEFT = 0x2;
constexpr int PAD_RIGHT = 0x4;
constexpr int PAD_UP = 0x8;
constexpr int PAD_BUTTON1 = 0x10;
constexpr int PAD_BUTTON2 = 0x20;
constexpr int PAD_BUTTON3 = 0x40;
constexpr int PAD_BUTTON4 = 0x80;
constexpr int PAD_BUTTON5 = 0x100;
int ReadPadState(int inputType);
int IsKeyDown(int scanCode);

// PC keyboard scan codes.
constexpr int SCAN_ESCAPE = 1;
constexpr int SCAN_1 = 2, SCAN_2 = 3, SCAN_3 = 4, SCAN_4 = 5, SCAN_5 = 6, SCAN_6 = 7, SCAN_7 = 8,
              SCAN_8 = 9, SCAN_9 = 10, SCAN_0 = 11;
constexpr int SCAN_Q = 16, SCAN_W = 17, SCAN_E = 18, SCAN_R = 19, SCAN_T = 20, SCAN_Y = 21,
              SCAN_U = 22, SCAN_I = 23, SCAN_O = 24, SCAN_P = 25;
constexpr int SCAN_RETURN = 28;
constexpr int SCAN_A = 30, SCAN_S = 31, SCAN_D = 32, SCAN_F = 33, SCAN_G = 34, SCAN_H = 35,
              SCAN_J = 36, SCAN_K = 37, SCAN_L = 38;
constexpr int SCAN_Z = 44, SCAN_X = 45, SCAN_C = 46, SCAN_V = 47, SCAN_B = 48, SCAN_N = 49,
              SCAN_M = 50;
constexpr int SCAN_SPACE = 57;
constexpr int SCAN_NUMPAD8 = 72, SCAN_NUMPAD4 = 75, SCAN_NUMPAD6 = 77, SCAN_NUMPAD2 = 80;
constexpr int SCAN_UP = 200, SCAN_LEFT = 203, SCAN_RIGHT = 205, SCAN_DOWN = 208;
// Scan code for a key name of the key script ("M", "Q", "1", "UP", ...); -1 if unknown.
int ScanCodeForName(const std::string& name);

// Test hooks: key state injected as if from the keyboard (scan code, held).
void InjectKeyState(int scanCode, bool held);
void ClearInjectedKeys();
// Test hook: game-controller state as pad bits.
void InjectPadBits(int padBits);

// ----------------------------------------------------------------- numbers
int TickCount();
// 0..n inclusive; for negative n, n+1..0 (high 32 bits of the signed 64-bit
// product of a 32-bit random number and n + 1).
int RandomInt(int n);
void SeedRandom(uint32_t seed);
// The generator's whole state, to be put back after work that must not move
// the game's random stream (tests and tools reading ahead).
uint64_t RandomState();
void SetRandomState(uint64_t state);

struct Vector3 {
    float x, y, z;
};
struct Matrix4 {
    float m[4][4];
};
// Row vectors: TransformVector(v, A*B) applies A first, then B.
Matrix4 MatrixIdentity();
Matrix4 MatrixMultiply(const Matrix4& a, const Matrix4& b);
Matrix4 MatrixRotationZ(float angle);
Matrix4 MatrixScale(float sx, float sy, float sz);
Matrix4 MatrixTranslation(float x, float y, float z);
Vector3 TransformVector(const Vector3& v, const Matrix4& m);

// ---------------------------------------------------------- file streams
// Every picture, sound and music file is read through the installed stream
// table (the asset-archive layer installs its own at start-up). Paths handed
// to the table are UTF-16LE wide text.
struct StreamFileInfo {
    char16_t name[260];
    int isDirectory;
    uint64_t size;
    int creationDate[6];   // year, month, day, hour, minute, second
    int lastWriteDate[6];
};
struct StreamTable {
    uint32_t (*open)(const char16_t* path, int useCache, int blocking, int asyncRead);
    int (*close)(uint32_t handle);
    int64_t (*tell)(uint32_t handle);
    int (*seek)(uint32_t handle, int64_t offset, int origin);
    size_t (*read)(void* buffer, size_t elementSize, size_t count, uint32_t handle);
    int (*eof)(uint32_t handle);
    int (*idle)(uint32_t handle);
    int (*changeDir)(const char16_t* path);
    int (*getDir)(char16_t* buffer);
    int (*getDirBounded)(char16_t* buffer, size_t bufferBytes);
    intptr_t (*findFirst)(const char16_t* pattern, StreamFileInfo* info);
    int (*findNext)(intptr_t findHandle, StreamFileInfo* info);
    int (*findClose)(intptr_t findHandle);
};
// Installs a table (nullptr restores the plain-file table).
void InstallStreamTable(const StreamTable* table);
const StreamTable* GetStreamTable();
// Reads a whole file through the stream table; the path is Shift-JIS. With
// `source`, also says where it was read from (DescribeStream).
bool ReadStreamFile(const char* sjisPath, std::vector<uint8_t>& out, std::string* source = nullptr);

// Names the archive an open stream of the installed table reads from (its
// file name, "IMG1.DXA"), or "" for a plain file. The archive layer installs
// one beside its stream table; nullptr removes it.
using StreamSourceNamer = std::string (*)(uint32_t handle);
void InstallStreamSourceNamer(StreamSourceNamer namer);
// A file being read through a stream, for messages (UTF-8): its path and the
// archive it lies in ("img1/Town/A.png in IMG1.DXA"), or its path alone.
std::string DescribeStream(const char* sjisPath, uint32_t handle);
// What an open stream of the installed table reads, for keeping what was
// decoded from it: two streams get the same text only when they read the same
// data, which cannot change while the game runs (an entry of an archive it
// opened); "" when that cannot be told (a plain file, which may be rewritten).
// The archive layer installs one beside its stream table; nullptr removes it.
using StreamStamper = std::string (*)(uint32_t handle);
void InstallStreamStamper(StreamStamper stamper);
// Whether the installed table has named the file at a path (Shift-JIS) as
// damaged when it refused to open it, so that a loader adds no warning of
// its own. The archive layer installs one beside its stream table; nullptr
// removes it.
using StreamDamageTeller = bool (*)(const char* sjisPath);
void InstallStreamDamageTeller(StreamDamageTeller teller);
bool StreamNamedDamaged(const char* sjisPath);

// A file opened through the stream table (used by the sound decoders).
class StreamFile {
public:
    StreamFile() = default;
    ~StreamFile();
    StreamFile(const StreamFile&) = delete;
    StreamFile& operator=(const StreamFile&) = delete;
    bool Open(const char* sjisPath);
    void Close();
    bool IsOpen() const { return handle_ != 0; }
    size_t Read(void* buffer, size_t bytes);
    int Seek(int64_t offset, int origin);
    int64_t Tell();
    // DescribeStream of the open file (its path alone when closed).
    std::string Describe(const char* sjisPath) const;
    // The stamper's text for the open file ("" when closed or unknown).
    std::string Stamp() const;

private:
    uint32_t handle_ = 0;
};

namespace plat {
// The names a relative folder holds wherever a relative path into it is
// looked for (the player's folder, the asset folder, the working folder; in
// an archive that takes the path or on disk), read once when it is made, so
// that a batch of files of the folder that may be missing is looked up
// without probing for each. It answers for the folder as it stood then.
class StreamFolderListing {
public:
    explicit StreamFolderListing(const char* sjisFolder);
    // False only when no place held the name (letter case aside): opening it
    // would fail. True for every name when a place held the folder but could
    // not list it.
    bool MayHold(const char* sjisName) const;

private:
    bool unlisted_ = false;
    std::vector<std::string> names_;  // lower-cased, sorted
};
}  // namespace plat

// Shift-JIS (CP932) <-> UTF-8 / UTF-16 conversions; malformed input becomes
// U+FFFD rather than failing.
std::u32string SjisToUtf32(const char* sjis);
std::string SjisToUtf8(const char* sjis);
std::u16string SjisToUtf16(const char* sjis);
std::string Utf8ToSjis(const std::string& utf8);
std::string Utf16ToUtf8(const std::u16string& utf16);
std::u16string Utf8ToUtf16(const std::string& utf8);

// Finds a plain file whatever the letter case of its name on disk; accepts
// '/' and '\\'. Returns the path as it exists, or an empty string.
std::string ResolvePlainPath(const std::string& utf8Path);

// ------------------------------------------------------ draws without pixels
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

// Platform services under the asset-archive layer: read-only plain files,
// directory search, memory blocks, one lock, a short sleep, the log, the
// current directory, file times and code-page aware text.
//
// Paths are wide text (UTF-16LE, the platform's wide code page) written with
// '/' or '\\' in any letter case; a plain file is found whatever the case of
// its name on disk. A POSIX absolute path starts with a separator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/platform.h"

namespace plat {

// ------------------------------------------------------------ plain files
// Handle of an open plain file; 0 is the failure value.
using PlainFile = intptr_t;

PlainFile PlainFileOpen(const char16_t* path, int useCache, int blocking, int asyncRead);

// One file opened for reading by OpenRegularFile.
struct RegularFile {
    int fd = -1;           // the open file, or -1
    bool missing = false;  // with fd -1: nothing under the name (or no way to it)
    // With fd -1 and something under the name: what it is ("a folder", "a
    // pipe", "a character device", "a block device", "a socket", "not a
    // regular file", "unreadable").
    const char* kind = "";
    uint64_t device = 0, inode = 0;  // of what is under the name, when known
};
// Opens a regular file for reading, never waiting on the name: a pipe
// nobody writes, a device that never ends or a folder is not opened but
// said in `kind`. The one open of every file the game reads from its save
// and data folders, of key scripts and of plain files. The caller closes
// `fd`.
RegularFile OpenRegularFile(const char* path);
// One output the run was asked to write (a capture, the state file, the
// record of frame hashes), opened by OpenOutputFile. A regular file, or a
// name with nothing under it, is written into a file of the output's own
// made beside it (never one that was there), which is moved over the name
// only once Close has written it whole: an output that fails leaves what was
// under the name as it was, and removes nothing but its own file. Anything
// else (a pipe, a device, the run's own standard output or error, and "-",
// which names the standard output) is written where it stands, never
// emptied, made or removed. A file another user owns in a sticky folder,
// which the run could not move its own file over, is refused at once.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // An output not closed is given up, as Abandon does.
    ~OutputFile();

    explicit operator bool() const { return file_ != nullptr; }
    // For writes the caller makes itself: a write that fails is then told
    // to Lost with its errno.
    std::FILE* get() const { return file_; }
    // Writes `size` bytes; false, with Why() set, once any write has failed.
    bool Write(const void* bytes, size_t size);
    // Marks the output as failed with errno `error` (kept from the first).
    void Lost(int error);
    // Writes out what is buffered and closes the output, a file written
    // beside the name moved over it; false, with Why() set, when anything
    // failed (the output is then given up).
    bool Close();
    // Closes the output unfinished: its own file is removed, what is under
    // the name stays as it was.
    void Abandon();
    // Why the output could not be opened or written, for a message.
    const std::string& Why() const { return why_; }

private:
    friend OutputFile OpenOutputFile(const char* path);
    std::FILE* file_ = nullptr;
    std::string target_;  // the name the output's own file is moved over
    std::string own_;     // the output's own file beside it, or empty
    int error_ = 0;       // the first failure's errno
    std::string why_;
};
// Opens an output without waiting on the name: a FIFO that nothing reads, a
// folder, a name in a folder that is not there or a file that cannot be
// written is not opened, and Why() says which.
OutputFile OpenOutputFile(const char* path);
// Why the output `path` cannot be written, tried at the start of a run, or
// "": a file under the name that could not be replaced, or a folder where
// no file can be made, is found before the run rather than after it. Only
// a file of the output's own is made and removed; a pipe or a device is
// neither opened nor changed.
std::string CheckOutputFile(const char* path);
// From now on every output closed is given up as Abandon does ("the run
// was interrupted"): an interrupted run leaves no file of an output's own.
void GiveUpOutputs();
// A file name as messages show it: as it is, or, when it holds a control
// character (a newline), in double quotes with that character escaped.
std::string QuotedName(const std::string& name);
// Writes `bytes` whole to `path` through OpenOutputFile; false, with `why`
// set, when it cannot.
bool WriteWholeOutput(const char* path, const std::string& bytes, std::string& why);
// What errno `error` says of a file that could not be written, for a
// message ("nothing reads that pipe" for a FIFO without a reader).
std::string WriteErrorText(int error);

// Reads at most `limit` bytes of an open file into `bytes` (replaced);
// false when a read fails.
bool ReadAtMost(int fd, size_t limit, std::string& bytes);

// Reads up to `bytes` bytes at the current position; returns the bytes read.
size_t PlainFileRead(void* buffer, size_t bytes, PlainFile file);
// origin: 0 from the start, 1 from the position, 2 from the end. 0, or -1.
int PlainFileSeek(PlainFile file, int64_t offset, int origin);
int64_t PlainFileTell(PlainFile file);
// -1 once a read has hit the end of the file, else 0.
int PlainFileEof(PlainFile file);
// 1 when no asynchronous read is pending. Reads complete at once here, so
// this is always 1 for an open file.
int PlainFileIdle(PlainFile file);
int PlainFileClose(PlainFile file);
// Size of an open plain file in bytes, or -1.
int64_t PlainFileSize(PlainFile file);

// ------------------------------------------------------- directory search
// Pattern: a directory path whose last component may hold '*' and '?';
// names match without regard to letter case. Returns a search handle, or -1
// when nothing matches.
intptr_t PlainFindFirst(const char16_t* pattern, StreamFileInfo* info);
// 0, or -1 when no further entry matches.
int PlainFindNext(intptr_t find, StreamFileInfo* info);
int PlainFindClose(intptr_t find);

// ------------------------------------------------------ memory and locks
void* AllocMemory(size_t bytes);
void FreeMemory(void* block);

using Lock = void*;
Lock CreateLock();
void EnterLock(Lock lock);
void LeaveLock(Lock lock);
void DeleteLock(Lock lock);

void SleepMs(int milliseconds);

// ------------------------------------------------------------------- log
// Writes Shift-JIS text to the log (standard error) while the log is on.
void WriteLog(const char* sjisText);
// Switches the log on or off (SetLogOutput calls this). On by default.
void SetLogEnabled(bool enabled);
bool IsLogEnabled();

// ----------------------------------------------------- current directory
// Writes the current directory as wide text (POSIX form, '/' separators)
// into `buffer` of `chars` characters, terminator included. 0, or -1.
int GetCurrentDir(char16_t* buffer, size_t chars);
// Changes the current directory (resolved whatever the letter case). 0, or -1.
int SetCurrentDir(const char16_t* path);

// ------------------------------------------------- the program's folder
// The folder the running program lies in (from /proc/self/exe), ending in
// '/'; "" when it cannot be read.
const std::string& ProgramDir();
// The folder in which relative paths of read-only files (the asset
// archives, pictures, sounds, CharaGraph/, data/) are looked up first; the
// working directory comes second. Set once at start-up to ProgramDir(),
// which is also its value before that; "" looks in the working directory
// only. A missing trailing '/' is added.
void SetAssetDir(const std::string& dir);

std::string AssetDir();
// The player's own folder (the one that holds the saves), in which the
// pictures the player puts into CharaGraph/ are looked for before the asset
// folder; "" (the value before it is set) for none. A missing trailing '/'
// is added.
void SetPlayerDir(const std::string& dir);
std::string PlayerDir();
// A relative path (UTF-8, '/' separators) below the asset folder: the asset
// folder when the path exists there, else "" (the working directory).
std::string AssetRootFor(const std::string& relative);
// A relative wide path made into the same path below the asset folder (a
// path into CharaGraph/ below the player's folder when it is there); false
// for an absolute path or without either folder.
bool PathBesideAssets(const char16_t* path, std::u16string& out);

// ------------------------------------------------------------ file times
// A Windows file time (100-ns units since 1601-01-01 UTC) as local
// year, month, day, hour, minute, second.
void FileTimeToDate(uint64_t fileTime, int date[6]);
// Seconds since 1970-01-01 UTC as a Windows file time.
uint64_t UnixTimeToFileTime(int64_t seconds);

// ---------------------------------------------------- code-page text
constexpr int CODEPAGE_SJIS = 932;
constexpr int CODEPAGE_GBK = 936;
constexpr int CODEPAGE_UHC = 949;
constexpr int CODEPAGE_BIG5 = 950;
constexpr int CODEPAGE_UTF16LE = 1200;  // the wide code page
constexpr int CODEPAGE_UTF16BE = 1201;
constexpr int CODEPAGE_UTF32LE = 32766;
constexpr int CODEPAGE_UTF32BE = 32767;
constexpr int CODEPAGE_UTF8 = 65001;

// Bytes of one code unit (1, 2 or 4) of a code page; 1 for byte code pages.
int CodeUnitBytes(int codePage);
// Converts zero-terminated text from one code page to another into `dst`
// (`dstBytes` bytes, terminator included; the output is cut at a whole
// character when it does not fit). Returns the bytes written without the
// terminator, or -1 for an unknown code page or no room at all.
int ConvertCodePage(const void* src, int srcCodePage, void* dst, size_t dstBytes, int dstCodePage);
// The character code at `text` (a two-byte Shift-JIS character is
// lead * 256 + trail, a UTF-8 or UTF-16 character its code point) and, in
// `bytes`, how many bytes it takes. 0 at the terminator. Never reads past a
// terminator.
uint32_t CharCodeAt(const void* text, int codePage, int* bytes);
// Writes one character code in a code page; returns the bytes written (no
// terminator). `dst` must hold 4 bytes.
int PutCharCode(uint32_t code, int codePage, void* dst);
// Length in bytes of zero-terminated text, terminator not counted.
size_t CodePageStrLen(const void* text, int codePage);
// Copies zero-terminated text with its terminator into `dst` of `dstBytes`
// bytes, cut at a whole character when it does not fit. Returns bytes copied.
size_t CodePageStrCopy(void* dst, size_t dstBytes, const void* src, int codePage);
// Compares two zero-terminated texts character by character: <0, 0, >0.
int CodePageStrCmp(const void* a, const void* b, int codePage);

// Length of zero-terminated wide text in characters.
size_t WideLen(const char16_t* text);

}  // namespace plat

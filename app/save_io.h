// Helpers shared by the save-file code (slots, headers, options, character
// files, explored maps). Not for use outside app/save*.cpp and the files
// they belong with.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class CSystem;
class CCharacter;

namespace save_io {

// Slot N's folder while a save of it is being written: the files go into a
// temporary folder beside the slot ("save/saveN.tmp/") that replaces the slot
// only once every file is complete.
std::string SlotWritePath(int slot, const char* name);
// Whether slot N is being written into its temporary folder right now.
bool WritingSlot(int slot);

// Starts and ends writing slot N into its temporary folder. BeginSlotWrite
// clears any leftover temporary folder and creates a fresh one; it returns
// false when that folder cannot be created. EndSlotWrite(slot, true) swaps
// the temporary folder in for the slot (keeping the slot's header until the
// caller writes a new one); EndSlotWrite(slot, false) throws it away and
// leaves the slot as it was.
bool BeginSlotWrite(int slot);
bool EndSlotWrite(int slot, bool complete);

// The file operations under the save root, on disk or, after
// UseMemorySaveFiles, in memory. Rename moves a file, or a folder onto a
// missing or empty one; false when it could not. RemoveTree removes a file
// or a folder with all it holds (a link, never what it leads to): false when
// something of it stays. FolderNames lists a folder's entries, sorted (none
// when it is missing). LastFailure says why the last rename or removal that
// failed did ("Read-only file system").
bool InMemory();
bool IsFolder(const std::string& path);
bool IsFile(const std::string& path);
void MakeFolders(const std::string& path);
bool RemoveTree(const std::string& path);
std::vector<std::string> FolderNames(const std::string& path);
bool Rename(const std::string& from, const std::string& to);
std::string LastFailure();
bool CopyFile(const std::string& from, const std::string& to);
// The largest file the save format has (the defeat counts of PKO01.ngd,
// 10000 two-byte counters): no reader needs a byte past it.
constexpr size_t kLargestSaveFile = 10000 * 2;
// nullptr when the file is missing. Only a regular file is opened: anything
// else under the name (a folder, a device, a pipe) is read as a damaged file
// that holds nothing, and said so once on stderr.
FILE* OpenForReading(const std::string& path);
// The whole file, at most kLargestSaveFile bytes of it, into `bytes`
// (emptied first); false when it is missing.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);
// Keeps the bytes written to a file while the files are in memory.
void StoreMemoryFile(const std::string& path, const char* bytes, size_t size);

// Every operation that changes a file or folder under the save root asks
// first: false when the tests' fault plan (SetSaveFault) stops or fails it.
enum class Operation { Create, Close, Rename, Remove, MakeFolder };
bool Allow(Operation op);
// Whether the fault plan has stopped every operation, as a kill would.
bool Stopped();
// Puts a written file, or a folder's list of names, on the disk for good.
void SyncFile(FILE* f);
void SyncFolder(const std::string& path);

// Set when a write of the slot being saved failed (a file that could not be
// created, a short write, a failed close).
void NoteWriteFailure();

// One output file. Inside a slot being saved it writes straight into the
// temporary folder; anywhere else it writes "<path>.part" and renames it over
// the path on Close, so an interrupted write never leaves a cut file behind.
class OutFile {
public:
    // direct: write the path itself (a file inside a slot's temporary folder).
    // durable: synced to the disk before it is closed (and its folder after
    // it is moved into place); by default the files of a slot being saved.
    OutFile(const std::string& path, bool direct);
    OutFile(const std::string& path, bool direct, bool durable);
    ~OutFile();
    OutFile(const OutFile&) = delete;
    OutFile& operator=(const OutFile&) = delete;

    FILE* get() const { return file_; }
    explicit operator bool() const { return file_ != nullptr; }
    // Flushes and closes the file and, when all went well, moves it into
    // place. Returns true on success.
    bool Close();

private:
    std::string path_;
    std::string writePath_;
    bool durable_ = false;
    FILE* file_ = nullptr;
    bool closed_ = false;
    // The bytes written while the files are in memory.
    char* memoryBytes_ = nullptr;
    size_t memorySize_ = 0;
};

// Writes a whole file beside its old copy, synced to the disk before it is
// moved over that copy and its folder after: the old file or the whole new
// one even after a power cut. False when it could not be written.
bool WriteDurableFile(const std::string& path, const std::vector<uint8_t>& bytes);

// Reads the fixed-width big-endian fields of one file, as CSystem::ReadBE
// would, from the file read whole into memory. A field that lies wholly or
// partly past the end of the file, or in a file that could not be opened,
// comes out as the fallback the caller gives.
class FieldReader {
public:
    FieldReader(CSystem* system, const std::string& path);
    ~FieldReader();
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    bool IsOpen() const { return open_; }
    // Whether the end of the file has been reached by an earlier read.
    bool AtEnd() const { return ended_; }
    int64_t Read(int count, int64_t fallback);

private:
    std::vector<uint8_t> bytes_;
    size_t pos_ = 0;
    bool open_ = false;
    bool ended_ = false;
};

// The system file as it is made when there is none: the seven options at
// their construction values, the three marks clear, the 96 zero bytes.
constexpr size_t kSystemFileBytes = 106;
std::vector<uint8_t> FreshSystemFile();

// Puts every counter of a loaded character into the range the rest of the
// game keeps it in (levels, EXP, raises, bonus points, boosts, item ids).
void KeepCharacterInRange(CCharacter& c);

// Highest value a field of count bytes holds (255, 65535, 4294967295, ...).
inline int64_t FieldMax(int count) {
    return count >= 8 ? INT64_MAX : (int64_t{1} << (8 * count)) - 1;
}

}  // namespace save_io

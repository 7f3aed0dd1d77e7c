// Asset archives: the file format (versions 1 to 6), the open archive, the
// directory walk and lookup, and the files opened inside an archive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "archive/archive_key.h"
#include "archive/lz.h"
#include "platform/system/files.h"

constexpr uint16_t ARCHIVE_MAGIC = 0x5844;  // "DX"
constexpr int ARCHIVE_NEWEST_VERSION = 6;
constexpr uint64_t ARCHIVE_ATTR_DIRECTORY = 0x10;
constexpr uint64_t ARCHIVE_NONE = ~0ULL;  // stored file / root's parent, any width

// Sizes of the layout, by version.
inline int ArchiveHeaderBytes(int version) { return version >= 6 ? 48 : version >= 4 ? 28 : 24; }
inline int ArchiveFileEntryBytes(int version) { return version >= 6 ? 64 : version >= 2 ? 44 : 40; }
inline int ArchiveDirEntryBytes(int version) { return version >= 6 ? 32 : 16; }
// Whether a code page may name an archive's texts.
bool IsArchiveCodePage(uint64_t codePage);

// The header as read, every field widened to 64 bits.
struct ArchiveHeader {
    uint16_t magic = 0;
    uint16_t version = 0;
    uint32_t tableSize = 0;
    uint64_t dataStart = 0;
    uint64_t tableOffset = 0;
    uint64_t fileTableOffset = 0;
    uint64_t dirTableOffset = 0;
    uint64_t codePage = 0;
};

// One file or directory of the file table, widened. compressedSize is
// ARCHIVE_NONE for a stored file (and every file below version 2).
struct ArchiveFileEntry {
    uint64_t position = 0;  // offset of the entry in the table block
    uint64_t nameOffset = 0;
    uint64_t attributes = 0;
    uint64_t creationTime = 0;
    uint64_t lastWriteTime = 0;
    uint64_t dataOffset = 0;
    uint64_t size = 0;
    uint64_t compressedSize = ARCHIVE_NONE;
    bool IsDirectory() const { return (attributes & ARCHIVE_ATTR_DIRECTORY) != 0; }
    bool IsCompressed() const { return compressedSize != ARCHIVE_NONE; }
};

// One directory of the directory table, widened. parent is ARCHIVE_NONE
// for the root.
struct ArchiveDirEntry {
    uint64_t parent = ARCHIVE_NONE;
    uint64_t fileCount = 0;
    uint64_t firstFile = 0;  // from the start of the file table
};

// The search key of one path component.
struct ArchiveNameKey {
    uint8_t name[1024];
    uint16_t parity;
    uint16_t units;  // length in 4-byte units
};

// A number no other archive opened in this run has: each open archive gets
// its own, so what was read from one is never taken for another's.
uint64_t NextArchiveSerial();

struct AssetArchive {
    uint64_t serial = NextArchiveSerial();
    int format32 = 0;  // 1 for versions up to 5, 0 for version 6
    ArchiveHeader header;
    int codePage = plat::CODEPAGE_SJIS;
    plat::PlainFile file = 0;
    uint8_t* image = nullptr;  // whole archive in memory (not used by the game)
    uint8_t* table = nullptr;  // the unscrambled table block
    uint64_t fileTable = 0;    // positions in the table block
    uint64_t rootDir = 0;
    uint64_t nameTable = 0;
    uint64_t currentDir = 0;
    char16_t path[1024] = {};
    ArchiveKey key = {};
    uint64_t fileSize = 0;  // bytes of the archive file
    // Archives held in memory.
    int inMemory = 0;
    int callerImage = 0;
    uint64_t imageSize = 0;
    int imageCopied = 0;
    int dataScrambled = 0;
    void* callerImageAddress = nullptr;
    int preloadPending = 0;
    plat::PlainFile preloadFile = 0;
    // Set by the opener of an archive read from its file: each file entry's
    // data are checked against their checksum at its first opening, and
    // what that found is kept by the entry's position (ArchiveEntryCheckOf).
    int checkEntries = 0;
    std::unordered_map<uint64_t, uint8_t> entryChecks;
};

// ---------------------------------------------------------- the checksums
// The packer keeps CRC-32 checksums in fields the reader skips: a file
// entry's middle time stamp holds the checksum of the file's data as the
// archive file stores them (scrambled; the LZ data of a compressed file),
// and the first field of the root's directory entry the checksum of the
// table block in the clear, with that field counted as zero. Both fields
// hold the 32-bit value zero-extended.
uint32_t ArchiveChecksum(const void* data, uint64_t size, uint32_t running = 0);
// The checksum field of a file entry of an open archive.
uint64_t ArchiveEntryChecksum(const AssetArchive* archive, const ArchiveFileEntry& entry);
// Whether an open archive's table block matches its checksum.
bool ArchiveTableMatchesChecksum(const AssetArchive* archive);
// Whether an entry's data as the archive file stores them (scrambled; the LZ
// data of a compressed entry) match its checksum: given whole, or read from a
// plain file open on the archive file (its position is then left anywhere).
bool ArchiveStoredDataMatch(const AssetArchive* archive, const ArchiveFileEntry& entry, const void* stored);
bool ArchiveFileDataMatch(const AssetArchive* archive, const ArchiveFileEntry& entry, plat::PlainFile file);
// What the first read of a file entry found of its data against their
// checksum; kept with the open archive, so each entry is checked once.
enum ArchiveEntryCheck : uint8_t { ARCHIVE_ENTRY_UNREAD = 0, ARCHIVE_ENTRY_SOUND = 1, ARCHIVE_ENTRY_DAMAGED = 2 };
uint8_t& ArchiveEntryCheckOf(AssetArchive* archive, const ArchiveFileEntry& entry);
// The path of an entry inside its archive, in UTF-8 ("Town/BackGround1.png";
// "?" for a name that cannot be read).
std::string ArchiveEntryPath(const AssetArchive* archive, const ArchiveFileEntry& entry);

// ------------------------------------------------------------- the format
// Opens an archive file; 0, or -1 (nothing left open).
int OpenArchiveFromFile(AssetArchive* archive, const char16_t* path, const char* keyString);
// Key of the text's first component (up to a separator or the end); writes
// the component's byte length when asked. 0, or -1 for a component too long.
int MakeNameKey(const AssetArchive* archive, ArchiveNameKey* key, const void* text, size_t* length);
// Moves the archive's current directory along a path in its code page.
int ChangeArchiveDirectory(AssetArchive* archive, const void* path, int restoreOnFailure,
                           ArchiveNameKey* keyOut);
// Same, the path given in another code page (converted first).
int ChangeArchiveDirectoryCp(AssetArchive* archive, const void* path, int codePage);
// Looks an inner path (archive code page) up; true and the entry when found.
bool FindFileEntry(AssetArchive* archive, const void* innerPath, ArchiveFileEntry* entry);

// Checked readers of the table block: false when the record lies outside it.
bool ReadArchiveFileEntry(const AssetArchive* archive, uint64_t position, ArchiveFileEntry* entry);
bool ReadArchiveDirEntry(const AssetArchive* archive, uint64_t dirPosition, ArchiveDirEntry* dir);
// The name record at a name offset: search name, its units and parity, and
// the stored name (zero-terminated in the archive's code page).
struct ArchiveNameRecord {
    const uint8_t* searchName = nullptr;
    uint16_t units = 0;
    uint16_t parity = 0;
    const uint8_t* storedName = nullptr;
};
bool ReadArchiveNameRecord(const AssetArchive* archive, uint64_t nameOffset, ArchiveNameRecord* record);
// Position in the table block of file entry i of a directory.
inline uint64_t ArchiveFileEntryPosition(const AssetArchive* archive, const ArchiveDirEntry& dir,
                                         uint64_t i) {
    return archive->fileTable + dir.firstFile + i * ArchiveFileEntryBytes(archive->header.version);
}

// ------------------------------------------------------ files inside it
struct ArchiveFile {
    AssetArchive* archive = nullptr;
    ArchiveFileEntry entry;
    uint8_t* contents = nullptr;  // decoded contents of a compressed entry, or a kept one
    std::shared_ptr<const std::vector<uint8_t>> keptContents;  // holds `contents` when kept
    uint8_t* raw = nullptr;       // LZ data while a read is pending
    plat::PlainFile file = 0;     // the file's own plain file on the archive
    int eof = 0;
    uint64_t position = 0;
    int async = 0;
    int pending = 0;  // 0 nothing, 1 LZ data being read, 2 stored read
    uint64_t dataPosition = 0;
    uint8_t* pendingBuffer = nullptr;
    uint64_t pendingSize = 0;
    uint64_t pendingStart = 0;  // file position the pending read started at
    int broken = 0;             // a pending LZ block did not decode
};

// An archive read from its file with `checkEntries` set (the file layer sets
// it on every archive it opens from a file) has an entry's data checked
// against their checksum on the entry's first opening (read whole then, once
// for all later openings); an entry whose data differ is refused from then
// on, as one not in the archive is, and `damagedEntry`, when given, gets its
// path inside the archive at each such refusal (otherwise it is emptied).
int OpenArchiveFile(ArchiveFile* file, AssetArchive* archive, const void* innerPath, int async,
                    std::string* damagedEntry = nullptr);
// Bytes of decoded entries kept for opening them again (for tests).
uint64_t ArchiveKeptBytes();
size_t ArchiveFileRead(ArchiveFile* file, void* buffer, size_t bytes);
int ArchiveFileSeek(ArchiveFile* file, int64_t offset, int origin);
int64_t ArchiveFileTell(ArchiveFile* file);
int ArchiveFileEof(ArchiveFile* file);
int ArchiveFileIdle(ArchiveFile* file);
int ArchiveFileClose(ArchiveFile* file);
uint64_t ArchiveFileSize(const ArchiveFile* file);
// Releases what an open archive holds (a caller's image unscrambled in
// place is scrambled back). 0.
int CloseArchive(AssetArchive* archive);

// ------------------------------------------------ archives held in memory
// Reads the archive file whole into memory; its file data are unscrambled
// when the preload completes (at once with `completeNow`, else before the
// first operation on the archive). 0, or -1.
int PreloadArchiveFromFile(AssetArchive* archive, const char16_t* path, const char* keyString, int completeNow);
int CompleteArchivePreload(AssetArchive* archive);
int IsArchivePreloadDone(const AssetArchive* archive);
// Opens a caller's memory image: copied (`copy`), or used in place with its
// data kept scrambled (`keepScrambled`), or unscrambled in place and
// scrambled back at close. 0, or -1 (the image is left as it was).
int OpenArchiveFromMemory(AssetArchive* archive, void* image, uint64_t size, int copy, int keepScrambled,
                          const char* keyString, const char16_t* name);

// The phase of byte 0 of an entry's data (stored contents or LZ data).
uint64_t ArchiveDataPhase(const AssetArchive* archive, const ArchiveFileEntry& entry);
// Absolute offset of an entry's data in the archive file.
inline uint64_t ArchiveDataOffset(const AssetArchive* archive, const ArchiveFileEntry& entry) {
    return archive->header.dataStart + entry.dataOffset;
}

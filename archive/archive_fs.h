// The file layer under the platform's file streams: every picture, sound and
// music path resolves into the archive named after one of its leading
// directories (IMG1.DXA for img1/...), or into the plain file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "archive/archive.h"
#include "platform/platform.h"

// The thirteen stream operations of the layer, in the platform's order.
extern const StreamTable AssetArchiveFileSystem;

uint32_t ArchiveFsOpen(const char16_t* path, int useCache, int blocking, int asyncRead);
int ArchiveFsClose(uint32_t handle);
int64_t ArchiveFsTell(uint32_t handle);
int ArchiveFsSeek(uint32_t handle, int64_t offset, int origin);
// Whole elements read (0 for a handle without an open stream).
size_t ArchiveFsRead(void* buffer, size_t elementSize, size_t count, uint32_t handle);
int ArchiveFsEof(uint32_t handle);
int ArchiveFsIdle(uint32_t handle);
int ArchiveFsChangeDir(const char16_t* path);
int ArchiveFsGetDir(char16_t* buffer);
int ArchiveFsGetDirBounded(char16_t* buffer, size_t bufferBytes);
intptr_t ArchiveFsFindFirst(const char16_t* pattern, StreamFileInfo* info);
int ArchiveFsFindNext(intptr_t findHandle, StreamFileInfo* info);
int ArchiveFsFindClose(intptr_t findHandle);
// Size of the file at `path`, read whole into `buffer` when it fits; 0 when
// it cannot be opened.
uint64_t ArchiveFsLoadFile(const char16_t* path, void* buffer, uint64_t bufferSize);

// Start-up check of one archive file (a UTF-8 path, found whatever its
// letter case), which reads its header and its table block alone:
// ARCHIVE_CHECK_OK when the header and the whole directory read back, every
// file's data lies inside the archive file and the table block matches the
// checksum the packer stored with it; ARCHIVE_CHECK_MISSING;
// ARCHIVE_CHECK_DAMAGED for anything else (empty, cut short, not an archive
// of this key, a table checksum that differs or is missing). A file's data
// are checked against their own checksum when the file is first opened
// (OpenArchiveFile). Nothing stays open.
enum ArchiveCheck { ARCHIVE_CHECK_OK = 0, ARCHIVE_CHECK_MISSING = 1, ARCHIVE_CHECK_DAMAGED = 2 };
ArchiveCheck CheckArchiveFile(const std::string& utf8Path, const char* keyString);

// Settings.
void SetArchiveKeyString(const char* keyString);  // null: no key string
void SetArchiveSuffix(const char* sjisSuffix);     // null or empty: DXA
void SetArchivePriority(int plainFirst);           // 0 archive first, 1 plain file first

// Creates the lock, sweeps the registry and installs the layer's stream
// table (so ReadStreamFile, StreamFile, LoadImage and LoadSound read through
// it). 0, or -1 when already initialised.
int InitArchiveFileSystem();
// Sweeps, deletes the lock and puts the plain-file table back. 0, or -1
// when not initialised.
int TermArchiveFileSystem();

// Makes a path absolute and upper-cased with backslash separators. A POSIX
// absolute path starts with a separator; the current directory is the
// process's. Writes at most outChars characters, terminator included.
void MakeFullUpperPath(const char16_t* path, char16_t* out, size_t outChars);
// The layer's wildcard match ('*' takes the first occurrence of the next
// character, no backtracking; running out of either text matches).
bool MatchWildcard(const void* name, const void* pattern, int codePage);

// Offers by archive path (the path is made absolute and upper-cased like
// every other path). Archives opened here stay registered until released.
// 1 when the archive holds the inner path (wide text), else 0.
int ArchiveFsHasFile(const char16_t* archivePath, const char16_t* innerPath);
// Registers the archive preloaded whole into memory (holds a reference). 0, or -1.
int ArchiveFsPreload(const char16_t* archivePath);
// 1 when its preload has completed, 0 while pending, -1 when not registered.
int ArchiveFsIsPreloadDone(const char16_t* archivePath);
// Gives a reference back and sweeps. 0, or -1 when not registered.
int ArchiveFsReleaseArchive(const char16_t* archivePath);
// Registers a caller's memory image (used in place, kept scrambled) under
// an archive path, so paths below that name read from it. 0, or -1.
int ArchiveFsOpenMemoryArchive(void* image, uint64_t size, const char16_t* archivePath);
// Gives the memory archive's reference back and sweeps. 0, or -1.
int ArchiveFsReleaseMemoryArchive(const void* image);

// Counts for tests: open streams and registered archives.
int ArchiveFsStreamCount();
int ArchiveRegistryCount();

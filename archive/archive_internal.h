// Shared by the archive sources only.
#pragma once

#include <functional>

#include "archive/archive.h"

// Reads and unscrambles the header from the first `avail` bytes of an
// archive (fileSize must be set); checks its offsets. 0, or -1.
int DecodeArchiveHeader(AssetArchive* archive, const uint8_t* raw, size_t avail, const char* keyString);
// Reads the header and the table block from an archive file and checks the
// tables. 0, or -1 (the table block may be left allocated).
int ReadArchiveHeaderAndTable(AssetArchive* archive, plat::PlainFile file, const char* keyString);
// Checks every directory reachable from the root (bounds, no cycles).
bool ValidateArchiveTree(const AssetArchive* archive);
// Calls `fn` for every file (not directory) entry of a checked archive.
void ForEachArchiveFile(const AssetArchive* archive, const std::function<void(const ArchiveFileEntry&)>& fn);
// Completes a pending preload (the reads here finish at once, so waiting for
// one is completing it).
void WaitForArchivePreload(AssetArchive* archive);

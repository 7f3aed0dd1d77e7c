// Writer of asset archives (every version the reader accepts), the LZ
// compressor, and helpers that build an archive tree from a directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One file or directory to be written. Names are bytes in the archive's
// code page.
struct ArchiveWriterEntry {
    std::string name;
    bool isDirectory = false;
    std::vector<uint8_t> data;
    std::vector<ArchiveWriterEntry> children;
    uint64_t creationTime = 0;   // Windows file time
    uint64_t lastWriteTime = 0;
};

struct ArchiveWriterOptions {
    int version = 6;          // 1 to 6
    int codePage = 932;       // written from version 4 on
    bool hasKey = false;      // false: no key string (the fill value)
    std::string keyString;    // first 12 bytes used
    bool compress = true;     // LZ where it makes a file smaller (version 2 on)
};

// The time stamp the archive tool gives every entry (2000-01-01 00:00 UTC),
// so the same tree always packs to the same bytes.
constexpr uint64_t ARCHIVE_FIXED_FILE_TIME = 125911584000000000ULL;

// Writes an archive of `root`'s children. false and a message on a name
// that cannot be written (too long) or a bad version.
bool WriteArchive(const ArchiveWriterEntry& root, const ArchiveWriterOptions& options,
                  std::vector<uint8_t>& out, std::string* error);

// Compresses into one LZ block (header included). Always decodable; may be
// larger than the input for data that does not compress.
std::vector<uint8_t> LzEncode(const uint8_t* data, size_t size);

// Builds a tree from the directory `dirUtf8` (its contents become the
// archive root). Disk names (UTF-8) are converted to `codePage`; entries are
// sorted by their names' bytes; every time stamp is ARCHIVE_FIXED_FILE_TIME.
bool BuildArchiveTreeFromDirectory(const std::string& dirUtf8, int codePage, ArchiveWriterEntry& root,
                                   std::string* error);

// Upper-cases a to z of a name in a code page, whole characters only.
std::string ArchiveUpperName(const std::string& name, int codePage);

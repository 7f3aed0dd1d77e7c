// Helpers shared by the archive tests: temporary directories, files, trees.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "archive/writer.h"
#include "platform/platform.h"

namespace archive_test {

using Bytes = std::vector<uint8_t>;

// A fresh directory under /tmp, removed at the end of the test; the working
// directory is restored too.
class TempDir {
public:
    // mkdtemp fills in the X's inside the buffer it is given, so the template has to be a writable
    // array and not a pointer to a literal.
    TempDir() {
        char tmpl[] = "/tmp/archive_test_XXXXXX";
        path_ = mkdtemp(tmpl);
        char buf[4096];
        saved_ = getcwd(buf, sizeof buf) ? buf : "/";
    }
    // Leaves the folder before deleting it, so the process does not end up in a working directory
    // that no longer exists. The error_code overload of remove_all reports a failure without
    // throwing, which matters because an exception leaving a destructor would end the program.
    ~TempDir() {
        if (chdir(saved_.c_str()) != 0) {
        }
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }
    // Changes the working directory of the whole process, so relative paths in the code under test
    // resolve here until the destructor restores the saved one.
    void Enter() const {
        if (chdir(path_.c_str()) != 0) {
        }
    }

private:
    std::string path_;
    std::string saved_;
};

inline void WriteFile(const std::string& path, const Bytes& data) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

inline void WriteText(const std::string& path, const std::string& text) {
    WriteFile(path, Bytes(text.begin(), text.end()));
}

// A file that cannot be opened reads as empty, so the result alone does not tell a missing file
// from an empty one.
inline Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// UTF-8 text from a u8 literal (test sources compile their plain literals
// to Shift-JIS).
inline std::string U8(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }

inline ArchiveWriterEntry File(const std::string& name, const Bytes& data) {
    ArchiveWriterEntry e;
    e.name = name;
    e.data = data;
    // A constant instead of the clock, so the entry's times are the same on every run.
    e.creationTime = e.lastWriteTime = ARCHIVE_FIXED_FILE_TIME;
    return e;
}
inline ArchiveWriterEntry File(const std::string& name, const std::string& text) {
    return File(name, Bytes(text.begin(), text.end()));
}
inline ArchiveWriterEntry Dir(const std::string& name, std::vector<ArchiveWriterEntry> children) {
    ArchiveWriterEntry e;
    e.name = name;
    e.isDirectory = true;
    e.children = std::move(children);
    return e;
}

// The children become the contents of an unnamed root directory. A null key clears hasKey, and
// that flag is what tells it from an empty key, since both give the same keyString.
inline Bytes Pack(const std::vector<ArchiveWriterEntry>& children, int version, const char* key,
                  bool compress = true) {
    ArchiveWriterEntry root;
    root.isDirectory = true;
    root.children = children;
    ArchiveWriterOptions opt;
    opt.version = version;
    opt.hasKey = key != nullptr;
    opt.keyString = key ? key : "";
    opt.compress = compress;
    Bytes out;
    std::string error;
    WriteArchive(root, opt, out, &error);
    return out;
}

}  // namespace archive_test

// Things that are not regular files, put under a save file's name: a pipe
// nobody writes, a folder and a link to a device that never ends. And a
// watch that frees a reader waiting on such a pipe and tells, so that a
// reader that waits fails its test rather than hangs it.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

enum class OddFile { Pipe, Folder, LinkToZero };

struct OddFileKind {
    OddFile kind;
    const char* label;
    const char* said;  // what the game says it is
};

inline constexpr OddFileKind kOddFiles[] = {
    {OddFile::Pipe, "a pipe", "a pipe"},
    {OddFile::Folder, "a folder", "a folder"},
    {OddFile::LinkToZero, "a link to /dev/zero", "a character device"},
};

// Puts `kind` under `path`, whatever was there removed; false when it
// could not.
inline bool PutOddFile(const std::filesystem::path& path, OddFile kind) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    std::filesystem::create_directories(path.parent_path(), ec);
    switch (kind) {
        case OddFile::Pipe:
            return ::mkfifo(path.c_str(), 0600) == 0;
        case OddFile::Folder:
            return std::filesystem::create_directory(path, ec);
        case OddFile::LinkToZero:
            std::filesystem::create_symlink("/dev/zero", path, ec);
            return !ec;
    }
    return false;
}

// While in scope, from two seconds on, watches the pipes of `paths`: a
// reader blocked opening one (it waits for a writer) is let through to the
// end of an empty pipe, and Freed() is true from then on. A reader that
// opens a pipe without waiting and closes it is long gone by then.
class PipeWatch {
public:
    explicit PipeWatch(std::vector<std::filesystem::path> paths)
        : paths_(std::move(paths)), thread_([this] { Run(); }) {}
    ~PipeWatch() {
        done_ = true;
        thread_.join();
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    // Whether a reader had to be let through.
    bool Freed() const { return freed_; }

private:
    void Run() {
        for (int i = 0; i < 100 && !done_; ++i) ::usleep(20000);
        while (!done_) {
            for (const auto& path : paths_) {
                struct stat st {};
                if (::lstat(path.c_str(), &st) != 0 || !S_ISFIFO(st.st_mode)) continue;
                // Opens for writing only while a reader holds the pipe, and
                // is the writer a blocked reader waits for.
                const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd < 0) continue;
                freed_ = true;
                ::close(fd);
            }
            ::usleep(20000);
        }
    }

    std::vector<std::filesystem::path> paths_;
    std::atomic<bool> done_{false}, freed_{false};
    std::thread thread_;
};

}  // namespace test_support

// POSIX implementation of the file services under the archive layer.
#include "platform/system/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace plat {

namespace {

std::atomic<bool> g_logEnabled{true};

// Minimal UTF-16LE -> UTF-8 for paths (unpaired surrogates become U+FFFD).
std::string WideToUtf8(const char16_t* w) {
    std::string out;
    if (!w) return out;
    for (size_t i = 0; w[i]; ++i) {
        uint32_t c = w[i];
        // Looking one unit ahead stays inside the string, because w[i] is not zero here and at
        // worst w[i + 1] is the terminator, which fails the range test.
        if (c >= 0xD800 && c <= 0xDBFF && w[i + 1] >= 0xDC00 && w[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair into one code point. For D83D DE00 this gives 0x10000 + (0x3D
            // << 10) + 0x200 = 0x1F600. The extra ++i below keeps the low half from being read
            // again as an unpaired one.
            c = 0x10000 + ((c - 0xD800) << 10) + (w[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        char buf[4];
        int n = PutCharCode(c, CODEPAGE_UTF8, buf);
        out.append(buf, n);
    }
    return out;
}

// Decodes UTF-8 into a buffer of `chars` UTF-16 units, terminator included. Text that is too long
// is cut between characters, and a buffer of zero units is left untouched.
void Utf8ToWideBuf(const std::string& s, char16_t* dst, size_t chars) {
    if (chars == 0) return;
    size_t o = 0;
    const char* p = s.c_str();
    while (*p) {
        int n = 1;
        uint32_t c = CharCodeAt(p, CODEPAGE_UTF8, &n);
        char16_t units[2];
        // PutCharCode counts bytes, so halving gives units: one below 0x10000, two for a surrogate
        // pair.
        int u = PutCharCode(c, CODEPAGE_UTF16LE, units) / 2;
        // The + 1 reserves the terminator, so the write after the loop is in range. Testing both
        // units of a pair together means the cut never leaves half a pair behind.
        if (o + u + 1 > chars) break;
        for (int k = 0; k < u; ++k) dst[o++] = units[k];
        p += n;
    }
    dst[o] = 0;
}

std::string DiskPath(const char16_t* path) {
    std::string p = WideToUtf8(path);
    // Done after the conversion to UTF-8, where the byte of a backslash cannot occur inside a
    // longer character, so only real separators change.
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

struct PlainFileRec {
    FILE* fp = nullptr;
    bool eof = false;
};

// State of one directory search: a snapshot of the folder's names and the index of the next one to
// test. An empty `dir` means the current folder, and FillInfo then uses the bare name as the path.
struct FindRec {
    std::string dir;
    std::vector<std::string> names;
    size_t next = 0;
};

// Compares byte by byte and must use up the whole name. Only the latest '*' is remembered, which
// is enough because an earlier one never needs to be widened once a later one has been reached.
bool WildMatchNoCase(const char* name, const char* pat) {
    // Classic '*' / '?' glob with backtracking, ASCII letters without case.
    const char* starP = nullptr;
    const char* starN = nullptr;
    auto low = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
    while (*name) {
        if (*pat == '*') {
            // Records where to resume: the pattern just after the star, and the name position
            // where the star so far covers nothing.
            starP = ++pat;
            starN = name;
        } else if (*pat == '?' || (*pat && low(*pat) == low(*name))) {
            ++pat;
            ++name;
        } else if (starP) {
            // On a mismatch the star takes one more byte and matching restarts behind it. With
            // "*ab" against "ab.ab", the first "ab" matches, '.' does not, and the restarts move
            // on until the last "ab" ends both strings.
            pat = starP;
            name = ++starN;
        } else {
            return false;
        }
    }
    while (*pat == '*') ++pat;
    // With the name used up, only trailing stars may remain: "a*" matches "a", while "a?" does
    // not.
    return *pat == 0;
}

// Fills one search result. Clearing the record first means that when stat fails, for instance on a
// dangling link, the name is still given and the size, dates and folder flag are zero.
void FillInfo(const std::string& dir, const std::string& name, StreamFileInfo* info) {
    std::memset(info, 0, sizeof(*info));
    Utf8ToWideBuf(name, info->name, 260);
    // The root folder is joined separately so that the path becomes "/name" and not "//name".
    std::string full = dir.empty() ? name : (dir == "/" ? "/" + name : dir + "/" + name);
    struct stat st;
    if (stat(full.c_str(), &st) == 0) {
        info->isDirectory = S_ISDIR(st.st_mode) ? 1 : 0;
        info->size = info->isDirectory ? 0 : static_cast<uint64_t>(st.st_size);
        uint64_t ft = UnixTimeToFileTime(st.st_mtime);
        FileTimeToDate(ft, info->lastWriteDate);
        // The modification time serves for both dates.
        FileTimeToDate(ft, info->creationDate);
    }
}

// The byte order is named explicitly for UTF-16 and UTF-32, so iconv neither expects nor writes a
// byte-order mark. Null means the code page is not supported, which ConvertCodePage turns into -1.
const char* IconvName(int cp) {
    switch (cp) {
        case CODEPAGE_SJIS: return "CP932";
        case CODEPAGE_GBK: return "CP936";
        case CODEPAGE_UHC: return "CP949";
        case CODEPAGE_BIG5: return "CP950";
        case CODEPAGE_UTF16LE: return "UTF-16LE";
        case CODEPAGE_UTF16BE: return "UTF-16BE";
        case CODEPAGE_UTF32LE: return "UTF-32LE";
        case CODEPAGE_UTF32BE: return "UTF-32BE";
        case CODEPAGE_UTF8: return "UTF-8";
        default: return nullptr;
    }
}

// Tells whether a byte starts a two-byte character. In Shift-JIS the gap between 0x9F and 0xE0
// holds the single-byte katakana, so those bytes must not swallow their neighbour.
bool IsDoubleByteLead(int cp, unsigned char b) {
    switch (cp) {
        case CODEPAGE_SJIS: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        case CODEPAGE_GBK:
        case CODEPAGE_UHC:
        case CODEPAGE_BIG5: return b >= 0x81 && b <= 0xFE;
        default: return false;
    }
}

// Assembles a unit from single bytes, so the text may lie at any alignment and the host's byte
// order does not matter. The top byte is widened to uint32_t before its shift, since in a plain
// int it could reach the sign bit.
uint32_t ReadUnit(const unsigned char* p, int cp) {
    switch (cp) {
        case CODEPAGE_UTF16LE: return p[0] | (p[1] << 8);
        case CODEPAGE_UTF16BE: return (p[0] << 8) | p[1];
        case CODEPAGE_UTF32LE: return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
        case CODEPAGE_UTF32BE: return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
        default: return p[0];
    }
}

// The inverse of ReadUnit. Bits above the unit's width are dropped, so code points from 0x10000 up
// must be split into surrogates before they come here as UTF-16.
void WriteUnit(unsigned char* p, uint32_t v, int cp) {
    switch (cp) {
        case CODEPAGE_UTF16LE: p[0] = v & 0xFF; p[1] = (v >> 8) & 0xFF; break;
        case CODEPAGE_UTF16BE: p[0] = (v >> 8) & 0xFF; p[1] = v & 0xFF; break;
        case CODEPAGE_UTF32LE:
            p[0] = v & 0xFF; p[1] = (v >> 8) & 0xFF; p[2] = (v >> 16) & 0xFF; p[3] = v >> 24;
            break;
        case CODEPAGE_UTF32BE:
            p[0] = v >> 24; p[1] = (v >> 16) & 0xFF; p[2] = (v >> 8) & 0xFF; p[3] = v & 0xFF;
            break;
        default: p[0] = v & 0xFF; break;
    }
}

}  // namespace

// ------------------------------------------------------------ plain files

namespace {

const char* KindOf(mode_t mode) {
    return S_ISDIR(mode)    ? "a folder"
           : S_ISFIFO(mode) ? "a pipe"
           : S_ISCHR(mode)  ? "a character device"
           : S_ISBLK(mode)  ? "a block device"
           : S_ISSOCK(mode) ? "a socket"
                            : "not a regular file";
}

}  // namespace

// Yields an open descriptor for a regular file only. Otherwise `fd` is not set here, and the
// result carries either `missing` or a `kind` that says what is in the way. On success the caller
// owns the descriptor.
RegularFile OpenRegularFile(const char* path) {
    RegularFile r;
    // Without waiting, so that opening a pipe with no writer returns.
    const int fd = path ? ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    struct stat st {};
    if (fd < 0) {
        // Saved before the stat below, which can overwrite errno; the reason open failed is still
        // needed to choose the wording.
        const int e = errno;
        if (!path || ::stat(path, &st) != 0) {
            // Nothing under the name, or no way to it; a loop of links or a
            // folder on the way that cannot be searched is said as such.
            if (path && errno == ELOOP) r.kind = "a loop of links";
            else if (path && errno == EACCES) r.kind = "unreadable";
            else r.missing = true;
            return r;
        }
        // A permission error is reported as unreadable whatever the file type; for other failures
        // the type itself is the explanation.
        r.kind = S_ISREG(st.st_mode) || e == EACCES ? "unreadable" : KindOf(st.st_mode);
    } else if (::fstat(fd, &st) != 0) {
        r.kind = "unreadable";
    } else if (S_ISREG(st.st_mode)) {
        const int flags = ::fcntl(fd, F_GETFL);
        // O_NONBLOCK was wanted for the open alone. It is removed so that later reads behave as on
        // an ordinary descriptor.
        if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        r.fd = fd;
        return r;
    } else {
        r.kind = KindOf(st.st_mode);
    }
    // Reached only when something exists but is refused. Device and inode identify it even though
    // no descriptor is handed out; they stay zero if fstat itself failed.
    r.device = static_cast<uint64_t>(st.st_dev);
    r.inode = static_cast<uint64_t>(st.st_ino);
    if (fd >= 0) ::close(fd);
    return r;
}

namespace {

// The standard output or error of the run when `st` is the file it writes
// to, or -1.
int StandardStreamOf(const struct stat& st) {
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat stream {};
        // The same device and inode mean the same file, whatever name or link led to it. Standard
        // output is tried first, so it wins when both streams go to one file.
        if (::fstat(fd, &stream) == 0 && stream.st_dev == st.st_dev && stream.st_ino == st.st_ino) return fd;
    }
    return -1;
}

// Makes a file of the output's own beside `target`, under a name nothing
// had (created exclusively): its descriptor, or -1 with errno set. `own`
// is its name.
int MakeOwnFile(const std::string& target, std::string& own) {
    const size_t cut = target.rfind('/');
    // The new file goes in the target's own folder because rename works only within one file
    // system. The slash is kept in `folder`, and a bare name leaves it empty.
    const std::string folder = cut == std::string::npos ? std::string() : target.substr(0, cut + 1);
    // Short enough that the name stays within a folder's limit.
    const std::string name = target.substr(cut == std::string::npos ? 0 : cut + 1, 200);
    static std::atomic<unsigned long long> made{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto stamp = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
        // Time, process id and a counter are mixed so that processes and threads seldom try the
        // same name. Uniqueness itself comes from O_EXCL below, not from this number.
        const unsigned long long mark =
            (stamp ^ (static_cast<unsigned long long>(::getpid()) << 24) ^ (made.fetch_add(1) * 0x9E3779B97F4A7C15ull));
        char tail[24];
        // The high half is folded onto the low half to give eight hex digits. A target "out/a.txt"
        // gets a name such as "out/.a.txt.1f2e3d4c": at most 1 + 200 + 9 = 210 bytes after the
        // folder.
        std::snprintf(tail, sizeof tail, ".%08llx", (mark ^ (mark >> 32)) & 0xFFFFFFFFull);
        own = folder + "." + name + tail;
        const int fd = ::open(own.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already in use is worth another attempt. Any other error, such as a folder
        // that cannot be written, would repeat and is returned at once with errno intact.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Whether the process may replace files of other users in a folder where
// only a file's owner may (CAP_FOWNER in its effective set, as root has it
// unless it was dropped).
bool MayReplaceOthersFiles() {
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned long long effective = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "CapEff: %llx", &effective) == 1;
        std::fclose(status);
        // The mask has one bit per capability and CAP_FOWNER is number 3: an effective mask of 0x8
        // gives 1, and 0x7 gives 0.
        if (found) return (effective >> 3) & 1;  // CAP_FOWNER
    }
    // Without a readable CapEff line, being root is taken as the answer.
    return ::geteuid() == 0;
}

// Why a file of the output's own cannot be moved over `target`, a regular
// file described by `st`, or "": in a sticky folder (the system's temporary
// folder) only the file's owner, the folder's owner or a process allowed to
// pass over owners may replace it.
std::string ReplaceRefusal(const std::string& target, const struct stat& st) {
    const size_t cut = target.rfind('/');
    const std::string folder = cut == std::string::npos ? "." : cut == 0 ? "/" : target.substr(0, cut);
    struct stat dir {};
    // Without the sticky bit, ownership does not matter for a rename. A folder that cannot be
    // examined is not refused here; creating the file beside the target then reports the real
    // error.
    if (::stat(folder.c_str(), &dir) != 0 || !(dir.st_mode & S_ISVTX)) return "";
    const uid_t me = ::geteuid();
    if (st.st_uid == me || dir.st_uid == me || MayReplaceOthersFiles()) return "";
    return "it belongs to another user, in a folder where only a file's owner may replace it";
}

// Set once the run is interrupted: every output closed from then on is
// given up.
std::atomic<bool> g_outputsGivenUp{false};

}  // namespace

// Only sets a flag and touches no file. OutputFile::Close reads it and drops the output instead of
// moving it into place. Nothing clears the flag, so it holds for the rest of the process.
void GiveUpOutputs() { g_outputsGivenUp = true; }

// Makes a name fit for one line of a message. A name without control characters comes back
// unchanged, even with quotes or spaces in it. An empty one becomes "", and a newline inside a
// name turns into \n within quotes.
std::string QuotedName(const std::string& name) {
    bool plain = !name.empty();
    for (const unsigned char c : name) plain = plain && c >= 0x20 && c != 0x7F;
    if (plain) return name;
    std::string quoted = "\"";
    for (const unsigned char c : name) {
        char escape[8];
        if (c == '\n') quoted += "\\n";
        else if (c == '\t') quoted += "\\t";
        else if (c == '"' || c == '\\') quoted += std::string("\\") + static_cast<char>(c);
        else if (c < 0x20 || c == 0x7F) {
            // Two hex digits always suffice for one byte, so the escape takes four characters and
            // the terminator: 0x1B becomes \x1b.
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            quoted += escape;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
}

// The members take their default values first, so the assignment's Abandon finds nothing to
// discard.
OutputFile::OutputFile(OutputFile&& other) noexcept { *this = std::move(other); }

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    if (this != &other) {
        // Whatever this object was still writing is given up before it takes over the other's
        // file. The self-assignment test above keeps an object from discarding its own output
        // here.
        Abandon();
        file_ = std::exchange(other.file_, nullptr);
        target_ = std::move(other.target_);
        // Exchanged rather than moved, because a moved-from string may still hold text, and the
        // other object's destructor would then unlink the file that now belongs to this one.
        own_ = std::exchange(other.own_, std::string());
        error_ = std::exchange(other.error_, 0);
        why_ = std::move(other.why_);
    }
    return *this;
}

// An output that was never closed successfully leaves nothing behind: the file made beside the
// target is removed and the target keeps its old content.
OutputFile::~OutputFile() { Abandon(); }

// Once a write has failed, later ones return false without trying, so a caller may check only the
// result of Close. A size of zero succeeds without looking at `bytes`.
bool OutputFile::Write(const void* bytes, size_t size) {
    if (!file_ || error_) return false;
    if (size > 0 && std::fwrite(bytes, 1, size, file_) != size) Lost(errno);
    return error_ == 0;
}

// Keeps the first error, since later ones are mostly its consequences. An errno of 0 becomes EIO,
// because a zero in `error_` would read as success.
void OutputFile::Lost(int error) {
    if (error_) return;
    error_ = error ? error : EIO;
    why_ = WriteErrorText(error_);
}

// Commits the output. The data first goes to the file made beside the target, and only when
// everything was written is it renamed over the target, so a reader of that name sees either the
// old file or the complete new one. A second call returns false.
bool OutputFile::Close() {
    if (!file_) return false;
    if (g_outputsGivenUp && !error_) {
        // Recording an error is what makes the steps below skip the rename and remove the new
        // file. An earlier write error keeps its own text.
        error_ = EINTR;
        why_ = "the run was interrupted";
    }
    // Buffered bytes may meet a full disk only now, so flush and close are both checked before the
    // rename; a failure at either point must leave the old target in place.
    if (std::fflush(file_) != 0 || std::ferror(file_)) Lost(errno);
    if (std::fclose(file_) != 0) Lost(errno);
    file_ = nullptr;
    // An empty `own_` means the bytes went straight to a stream, pipe or device, and there is
    // nothing to move or remove.
    if (!error_ && !own_.empty() && ::rename(own_.c_str(), target_.c_str()) != 0) Lost(errno);
    if (error_ && !own_.empty()) ::unlink(own_.c_str());
    own_.clear();
    return error_ == 0;
}

// Gives up without touching the target. Calling it again does nothing, since both members are
// cleared, and the error text stays available through Why.
void OutputFile::Abandon() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!own_.empty()) ::unlink(own_.c_str());
    own_.clear();
}

// Chooses how to write by what the path names: a duplicate of a standard stream, a new file beside
// a regular or absent target, or the pipe or device itself. On refusal the returned object has no
// file, and Why gives the reason.
OutputFile OpenOutputFile(const char* path) {
    OutputFile out;
    // The argument is built before the body runs, so text taken from errno is not disturbed by
    // Abandon. The explicit move is needed because `out` is captured by reference and is not a
    // local of the lambda.
    const auto refuse = [&out](const std::string& why) {
        out.Abandon();
        out.why_ = why;
        return std::move(out);
    };
    if (!path || !path[0]) return refuse(std::strerror(ENOENT));
    struct stat st {};
    int fd = -1;
    if (std::strcmp(path, "-") == 0) {
        // "-" is the run's standard output, written where it stands.
        fd = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
        if (fd < 0) return refuse("the standard output is closed");
    } else if (::stat(path, &st) != 0) {
        // Only a missing name leads to a new file; a folder that cannot be searched, for example,
        // is reported as it is.
        if (errno != ENOENT) return refuse(std::strerror(errno));
        struct stat link {};
        // A link to nothing: what writing through it would make is not
        // under the name given.
        if (::lstat(path, &link) == 0) return refuse("it is a link to a file that is not there");
        out.target_ = path;
        fd = MakeOwnFile(out.target_, out.own_);
        if (fd < 0) return refuse(std::strerror(errno));
    } else if (S_ISDIR(st.st_mode)) {
        return refuse("it is a folder");
    } else if (S_ISREG(st.st_mode) && StandardStreamOf(st) >= 0) {
        // The run's own output as the shell opened it (/dev/stdout to a
        // file): written on after what is written there, never emptied.
        fd = ::fcntl(StandardStreamOf(st), F_DUPFD_CLOEXEC, 0);
        if (fd < 0) return refuse(std::strerror(errno));
    } else if (S_ISREG(st.st_mode)) {
        // Opened only to learn that it may be written: neither emptied nor
        // written here.
        const int probe = ::open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        // The later rename needs rights on the folder alone, so without this test a file its owner
        // had made read-only would be replaced all the same.
        if (probe < 0) return refuse(std::strerror(errno));
        ::close(probe);
        // Through a link, the file it leads to is the one replaced.
        struct stat link {};
        out.target_ = path;
        if (::lstat(path, &link) == 0 && S_ISLNK(link.st_mode)) {
            // realpath allocates the result, which is freed once it has been copied. Renaming over
            // the link's own name would replace the link and leave the file behind it unchanged.
            char* real = ::realpath(path, nullptr);
            if (!real) return refuse(std::strerror(errno));
            out.target_ = real;
            std::free(real);
        }
        const std::string refusal = ReplaceRefusal(out.target_, st);
        if (!refusal.empty()) return refuse(refusal);
        fd = MakeOwnFile(out.target_, out.own_);
        if (fd < 0) return refuse("no file can be made beside it: " + std::string(std::strerror(errno)));
        // The new file keeps the old one's owner and permissions where it
        // may; where it may not, it is the run's own, as a new file is.
        const bool owned = ::fchown(fd, st.st_uid, st.st_gid) == 0;
        // Set after the owner, because changing the owner can clear the set-user-ID and
        // set-group-ID bits. The mask drops the file-type bits that st_mode also holds.
        const bool permitted = ::fchmod(fd, st.st_mode & 07777) == 0;
        (void)owned, (void)permitted;
    } else {
        // Without waiting, so that a FIFO with no reader fails at once; then
        // writes wait as they would on any file. Nothing is made or emptied.
        fd = ::open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        // ENXIO arises both for a socket and for a FIFO that nobody reads; the type found by stat
        // tells them apart.
        if (fd < 0) return refuse(errno == ENXIO && S_ISSOCK(st.st_mode) ? "it is a socket" : WriteErrorText(errno));
        struct stat now {};
        const int flags = ::fcntl(fd, F_GETFL);
        // The name may lead elsewhere since the stat above. A regular file found now would be
        // overwritten in place, without the new file and the rename, so it is refused.
        if (::fstat(fd, &now) != 0 || S_ISREG(now.st_mode) || flags == -1 ||
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
            ::close(fd);
            return refuse("it changed while it was opened");
        }
    }
    out.file_ = ::fdopen(fd, "w");
    if (!out.file_) {
        // Saved because close may change errno. A file already made beside the target is removed
        // by refuse.
        const int error = errno;
        ::close(fd);
        return refuse(std::strerror(error));
    }
    return out;
}

std::string CheckOutputFile(const char* path) {
    struct stat st {};
    if (path && std::strcmp(path, "-") == 0) return "";
    // Only what is written beside the name and moved over it is tried here:
    // a pipe or a device is opened once, when it is written.
    if (path && ::stat(path, &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return "";
    // A real trial: for a regular or absent target it makes the new file beside it and Abandon
    // removes it again, so the target itself never changes.
    OutputFile tried = OpenOutputFile(path);
    const std::string why = tried ? "" : tried.Why();
    tried.Abandon();
    return why;
}

bool WriteWholeOutput(const char* path, const std::string& bytes, std::string& why) {
    OutputFile out = OpenOutputFile(path);
    // The && order matters: Close, which does the rename, is reached only after a complete write.
    // On failure the object's destructor removes what is left, and `why` is changed only then.
    const bool written = out && out.Write(bytes.data(), bytes.size()) && out.Close();
    if (!written) why = out.Why();
    return written;
}

std::string WriteErrorText(int error) {
    return error == ENXIO   ? "nothing reads that pipe"
           : error == EPIPE ? "what read that pipe has stopped reading"
                            : std::strerror(error);
}

// Reads until end of input or `limit` bytes. True with exactly `limit` bytes does not tell whether
// more follows. On a read error the bytes gathered so far remain in the string.
bool ReadAtMost(int fd, size_t limit, std::string& bytes) {
    bytes.clear();
    char chunk[65536];
    while (bytes.size() < limit) {
        // Never asks for more than is still allowed: with a limit of 100000, the first request is
        // for 65536 bytes and, if that is filled, the next is for 34464.
        const ssize_t got = ::read(fd, chunk, std::min(sizeof chunk, limit - bytes.size()));
        // A signal arriving before any data is no error; the read is simply repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        bytes.append(chunk, static_cast<size_t>(got));
    }
    return true;
}

// Returns 0 on failure, otherwise a handle that PlainFileClose must release. Only regular files
// open, since the descriptor comes from OpenRegularFile.
PlainFile PlainFileOpen(const char16_t* path, int useCache, int blocking, int asyncRead) {
    if (!path || !path[0]) return 0;
    // A relative path is looked for beside the assets first.
    std::u16string beside;
    if (PathBesideAssets(path, beside)) {
        // PathBesideAssets declines a path with a leading slash, and that is what ends this
        // recursion, so the asset and player folders have to be absolute.
        if (PlainFile f = PlainFileOpen(beside.c_str(), useCache, blocking, asyncRead)) return f;
    }
    std::string real = ResolvePlainPath(DiskPath(path));
    if (real.empty()) return 0;
    const RegularFile opened = OpenRegularFile(real.c_str());
    if (opened.fd < 0) return 0;
    FILE* fp = ::fdopen(opened.fd, "rb");
    if (!fp) {
        ::close(opened.fd);
        return 0;
    }
    auto* rec = new PlainFileRec;
    rec->fp = fp;
    return reinterpret_cast<PlainFile>(rec);
}

size_t PlainFileRead(void* buffer, size_t bytes, PlainFile file) {
    auto* rec = reinterpret_cast<PlainFileRec*>(file);
    if (!rec || !buffer || bytes == 0) return 0;
    size_t n = std::fread(buffer, 1, bytes, rec->fp);
    // The flag appears only when a read comes back short. Reading exactly 100 bytes of a 100-byte
    // file leaves it clear, and the next read returns 0 and sets it.
    if (n < bytes) rec->eof = true;
    return n;
}

int PlainFileSeek(PlainFile file, int64_t offset, int origin) {
    auto* rec = reinterpret_cast<PlainFileRec*>(file);
    if (!rec) return -1;
    // Origin 1 counts from the current position and 2 from the end; any other value counts from
    // the start.
    int whence = origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : SEEK_SET;
    if (fseeko(rec->fp, static_cast<off_t>(offset), whence) != 0) return -1;
    // A successful seek clears the mark even when it lands at the end; the next short read sets it
    // again.
    rec->eof = false;
    return 0;
}

int64_t PlainFileTell(PlainFile file) {
    auto* rec = reinterpret_cast<PlainFileRec*>(file);
    if (!rec) return -1;
    return static_cast<int64_t>(ftello(rec->fp));
}

int PlainFileEof(PlainFile file) {
    auto* rec = reinterpret_cast<PlainFileRec*>(file);
    if (!rec) return -1;
    // The result is -1 at the end of the file, the same value as for a null handle.
    return rec->eof ? -1 : 0;
}

int PlainFileIdle(PlainFile file) { return file ? 1 : 0; }

// Closes the stream together with its descriptor and frees the record, so the handle must not be
// used afterwards.
int PlainFileClose(PlainFile file) {
    auto* rec = reinterpret_cast<PlainFileRec*>(file);
    if (!rec) return -1;
    std::fclose(rec->fp);
    delete rec;
    return 0;
}

int64_t PlainFileSize(PlainFile file) {
    auto* rec = reinterpret_cast<PlainFileRec*>(file);
    if (!rec) return -1;
    struct stat st;
    // Asks the descriptor for the size, which leaves the read position alone.
    if (fstat(fileno(rec->fp), &st) != 0) return -1;
    return static_cast<int64_t>(st.st_size);
}

// ------------------------------------------------------- directory search

namespace {
// The search handle is a pointer to this type. FindRec has no virtual destructor, so the record
// must be deleted as FindRecFull for the pattern to be released.
struct FindRecFull : FindRec {
    std::string pattern;
};
}  // namespace

static int NextMatch(FindRec* base, const std::string& pattern, StreamFileInfo* info) {
    while (base->next < base->names.size()) {
        // The index advances before the test, so each call resumes behind the last name looked at
        // and a name is never reported twice.
        const std::string& n = base->names[base->next++];
        if (WildMatchNoCase(n.c_str(), pattern.c_str())) {
            if (info) FillInfo(base->dir, n, info);
            return 0;
        }
    }
    return -1;
}

intptr_t PlainFindFirst(const char16_t* pattern, StreamFileInfo* info) {
    if (!pattern || !pattern[0]) return -1;
    std::string p = DiskPath(pattern);
    size_t cut = p.rfind('/');
    std::string dir = cut == std::string::npos ? std::string() : p.substr(0, cut);
    std::string name = cut == std::string::npos ? p : p.substr(cut + 1);
    // For "/x*" the text before the slash is empty, which would otherwise mean the current folder.
    if (cut == 0) dir.assign(1, '/');
    std::string realDir = dir.empty() ? std::string(".") : ResolvePlainPath(dir);
    if (realDir.empty()) return -1;
    DIR* d = opendir(realDir.c_str());
    if (!d) return -1;
    auto* rec = new FindRecFull;
    if (!dir.empty()) rec->dir.assign(realDir);
    // A path that ends in a slash lists the whole folder, including "." and "..", as readdir
    // reports them.
    rec->pattern = name.empty() ? std::string("*") : name;
    while (dirent* e = readdir(d)) rec->names.emplace_back(e->d_name);
    closedir(d);
    // readdir promises no order; sorting by bytes makes repeated searches give the same sequence.
    // Files created later do not show up in a search already begun.
    std::sort(rec->names.begin(), rec->names.end());
    if (NextMatch(rec, rec->pattern, info) != 0) {
        delete rec;
        return -1;
    }
    return reinterpret_cast<intptr_t>(rec);
}

// Returns -1 when no names are left, but the record stays allocated until PlainFindClose.
int PlainFindNext(intptr_t find, StreamFileInfo* info) {
    if (find == 0 || find == -1) return -1;
    auto* rec = reinterpret_cast<FindRecFull*>(find);
    return NextMatch(rec, rec->pattern, info);
}

int PlainFindClose(intptr_t find) {
    if (find == 0 || find == -1) return -1;
    delete reinterpret_cast<FindRecFull*>(find);
    return 0;
}

// ------------------------------------------------------ memory and locks

void* AllocMemory(size_t bytes) { return std::malloc(bytes ? bytes : 1); }
void FreeMemory(void* block) { std::free(block); }

// Recursive, so a thread that holds the lock may enter it again; it must leave as many times as it
// entered.
Lock CreateLock() { return new std::recursive_mutex; }
void EnterLock(Lock lock) {
    if (lock) static_cast<std::recursive_mutex*>(lock)->lock();
}
void LeaveLock(Lock lock) {
    if (lock) static_cast<std::recursive_mutex*>(lock)->unlock();
}
void DeleteLock(Lock lock) { delete static_cast<std::recursive_mutex*>(lock); }

void SleepMs(int milliseconds) {
    // Zero or less gives up the processor for the moment without a timed wait.
    if (milliseconds <= 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// ------------------------------------------------------------------- log

void SetLogEnabled(bool enabled) { g_logEnabled = enabled; }
bool IsLogEnabled() { return g_logEnabled; }

void WriteLog(const char* sjisText) {
    if (!g_logEnabled || !sjisText) return;
    size_t len = std::strlen(sjisText);
    // One Shift-JIS byte gives at most three UTF-8 bytes, as with single-byte katakana, so ten
    // bytes of text get a buffer of 34 including room for the terminator.
    std::vector<char> utf8(len * 3 + 4);
    if (ConvertCodePage(sjisText, CODEPAGE_SJIS, utf8.data(), utf8.size(), CODEPAGE_UTF8) < 0) return;
    std::fputs(utf8.data(), stderr);
}

// ----------------------------------------------------- current directory

int GetCurrentDir(char16_t* buffer, size_t chars) {
    if (!buffer || chars == 0) return -1;
    char buf[4096];
    if (!getcwd(buf, sizeof buf)) {
        buffer[0] = 0;
        return -1;
    }
    Utf8ToWideBuf(buf, buffer, chars);
    return 0;
}

int SetCurrentDir(const char16_t* path) {
    if (!path || !path[0]) return -1;
    std::string real = ResolvePlainPath(DiskPath(path));
    if (real.empty()) return -1;
    // The current folder belongs to the whole process, so this changes how relative paths resolve
    // in every thread.
    return chdir(real.c_str()) == 0 ? 0 : -1;
}

// ------------------------------------------------- the program's folder

namespace {

// Guards both folder strings. It is not recursive, so code holding it must not call the getters or
// setters below.
std::mutex g_assetDirLock;

// Keeps the rule that a stored folder is empty or ends in '/', which lets callers join paths by
// plain appending.
std::string WithTrailingSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// Returns a reference to shared text, so it may be used only while g_assetDirLock is held. Until
// SetAssetDir is called the program's own folder applies.
std::string& AssetDirSlot() {
    static std::string dir = ProgramDir();
    return dir;
}

std::string& PlayerDirSlot() {
    static std::string dir;
    return dir;
}

// Whether a relative path lies in the folder of the pictures the player
// puts in (CharaGraph/, whatever the letter case), which is looked for in
// the player's folder before the asset folder.
bool InPlayerFilesFolder(const char16_t* path) {
    static constexpr char kFolder[] = "charagraph/";
    // Stops before the terminator of kFolder, so only the prefix is compared. A shorter path fails
    // at its own terminator and is never read beyond it.
    for (size_t i = 0; i + 1 < sizeof kFolder; ++i) {
        const char16_t c = path[i];
        const char16_t lower = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
        if (lower != static_cast<char16_t>(kFolder[i]) && !(kFolder[i] == '/' && c == u'\\')) return false;
    }
    return true;
}

bool IsRelative(const std::string& path) { return !path.empty() && path[0] != '/'; }

}  // namespace

const std::string& ProgramDir() {
    // Computed once, on the first call. The result keeps its trailing slash, and is empty if the
    // link cannot be read.
    static const std::string dir = [] {
        std::vector<char> buf(4096);
        for (;;) {
            const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
            if (n < 0) return std::string();
            // readlink adds no terminator and cuts silently, so a completely filled buffer may
            // hold a truncated path; it is doubled and read again.
            if (static_cast<size_t>(n) < buf.size()) {
                std::string exe(buf.data(), static_cast<size_t>(n));
                const size_t cut = exe.rfind('/');
                return cut == std::string::npos ? std::string() : exe.substr(0, cut + 1);
            }
            buf.resize(buf.size() * 2);
        }
    }();
    return dir;
}

void SetAssetDir(const std::string& dir) {
    std::lock_guard<std::mutex> hold(g_assetDirLock);
    AssetDirSlot() = WithTrailingSlash(dir);
}

// Returns a copy made under the lock, so the caller can go on using it while another thread sets a
// new folder.
std::string AssetDir() {
    std::lock_guard<std::mutex> hold(g_assetDirLock);
    return AssetDirSlot();
}

void SetPlayerDir(const std::string& dir) {
    std::lock_guard<std::mutex> hold(g_assetDirLock);
    PlayerDirSlot() = WithTrailingSlash(dir);
}

std::string PlayerDir() {
    std::lock_guard<std::mutex> hold(g_assetDirLock);
    return PlayerDirSlot();
}

// Returns the asset folder if the relative path exists in it, otherwise an empty string. An
// absolute or empty path gives an empty string as well.
std::string AssetRootFor(const std::string& relative) {
    const std::string dir = AssetDir();
    if (dir.empty() || !IsRelative(relative)) return {};
    struct stat st;
    return stat(ResolvePlainPath(dir + relative).c_str(), &st) == 0 ? dir : std::string();
}

// Builds the candidate path and returns true without checking that the file is in the asset
// folder, so the caller needs its own fallback. Only the player's folder is chosen by an existence
// test.
bool PathBesideAssets(const char16_t* path, std::u16string& out) {
    if (!path || !path[0] || path[0] == u'/' || path[0] == u'\\') return false;
    std::string dir = AssetDir();
    if (InPlayerFilesFolder(path)) {
        const std::string player = PlayerDir();
        struct stat st;
        if (!player.empty() && stat(ResolvePlainPath(player + DiskPath(path)).c_str(), &st) == 0) dir = player;
    }
    if (dir.empty()) return false;
    // UTF-8 never needs fewer bytes than UTF-16 needs units, so the byte count plus one always
    // holds the converted folder.
    std::vector<char16_t> wide(dir.size() + 1);
    Utf8ToWideBuf(dir, wide.data(), wide.size());
    out = wide.data();
    out += path;
    return true;
}

// ------------------------------------------------------------ file times

namespace {
constexpr uint64_t kFileTimeUnixEpoch = 116444736000000000ULL;  // 1970-01-01 in 100 ns
}

// One second is 10000000 ticks of 100 ns, so second 1 gives 116444736010000000. Times before 1970
// work too, since the unsigned sum wraps back to the right value.
uint64_t UnixTimeToFileTime(int64_t seconds) {
    return kFileTimeUnixEpoch + static_cast<uint64_t>(seconds) * 10000000ULL;
}

void FileTimeToDate(uint64_t fileTime, int date[6]) {
    // Both values are reduced to whole seconds before the subtraction, which is signed so that
    // dates before 1970 come out negative. Fractions of a second are lost.
    int64_t secs = static_cast<int64_t>(fileTime / 10000000ULL) -
                   static_cast<int64_t>(kFileTimeUnixEpoch / 10000000ULL);
    time_t t = static_cast<time_t>(secs);
    struct tm tmv;
    if (!localtime_r(&t, &tmv)) {
        for (int i = 0; i < 6; ++i) date[i] = 0;
        return;
    }
    // The result is in local time. struct tm counts years from 1900 and months from 0, hence the
    // two corrections.
    date[0] = tmv.tm_year + 1900;
    date[1] = tmv.tm_mon + 1;
    date[2] = tmv.tm_mday;
    date[3] = tmv.tm_hour;
    date[4] = tmv.tm_min;
    date[5] = tmv.tm_sec;
}

// ---------------------------------------------------- code-page text

int CodeUnitBytes(int codePage) {
    switch (codePage) {
        case CODEPAGE_UTF16LE:
        case CODEPAGE_UTF16BE: return 2;
        case CODEPAGE_UTF32LE:
        case CODEPAGE_UTF32BE: return 4;
        default: return 1;
    }
}

// Counts bytes, not characters, up to the terminator: "AB" in UTF-16LE gives 4.
size_t CodePageStrLen(const void* text, int codePage) {
    if (!text) return 0;
    const auto* p = static_cast<const unsigned char*>(text);
    int u = CodeUnitBytes(codePage);
    size_t n = 0;
    for (;;) {
        bool zero = true;
        for (int k = 0; k < u; ++k)
            if (p[n + k]) zero = false;
        // Only a whole unit of zeros ends the text; the zero high byte of a UTF-16 letter does
        // not.
        if (zero) return n;
        n += u;
    }
}

// Reads one character and reports its length in `bytes`. At the terminator it returns 0 with the
// length of one unit; for a null pointer both are 0. Double-byte code pages give the raw byte
// pair, not a Unicode value.
uint32_t CharCodeAt(const void* text, int codePage, int* bytes) {
    const auto* p = static_cast<const unsigned char*>(text);
    int u = CodeUnitBytes(codePage);
    if (bytes) *bytes = u;
    if (!p) {
        if (bytes) *bytes = 0;
        return 0;
    }
    if (u == 2) {
        uint32_t a = ReadUnit(p, codePage);
        if (a >= 0xD800 && a <= 0xDBFF) {
            uint32_t b = ReadUnit(p + 2, codePage);
            if (b >= 0xDC00 && b <= 0xDFFF) {
                if (bytes) *bytes = 4;
                return 0x10000 + ((a - 0xD800) << 10) + (b - 0xDC00);
            }
        }
        return a;
    }
    if (u == 4) return ReadUnit(p, codePage);
    if (codePage == CODEPAGE_UTF8) {
        unsigned char b = p[0];
        // The leading bits give the length. E3 81 82 has lead 1110, so n is 3; the lead
        // contributes 3, and the two following bytes make it 0xC1 and then 0x3042.
        int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n <= 1) {
            if (bytes) *bytes = 1;
            return b;
        }
        uint32_t c = b & (0x7F >> n);
        for (int k = 1; k < n; ++k) {
            // A terminator also fails this test, so a sequence cut off at the end of the string is
            // not read past it.
            if ((p[k] & 0xC0) != 0x80) {  // malformed: take the lead byte alone
                if (bytes) *bytes = 1;
                return b;
            }
            c = (c << 6) | (p[k] & 0x3F);
        }
        if (bytes) *bytes = n;
        return c;
    }
    // A lead byte directly before the terminator is taken alone; pairing it would step over the
    // end of the string. Otherwise 82 A0 becomes 0x82A0.
    if (IsDoubleByteLead(codePage, p[0]) && p[1] != 0) {
        if (bytes) *bytes = 2;
        return (uint32_t(p[0]) << 8) | p[1];
    }
    if (bytes) *bytes = 1;
    return p[0];
}

// Writes one character without a terminator and returns its length in bytes, at most 4, which the
// destination must have room for.
int PutCharCode(uint32_t code, int codePage, void* dst) {
    auto* p = static_cast<unsigned char*>(dst);
    switch (codePage) {
        case CODEPAGE_UTF16LE:
        case CODEPAGE_UTF16BE:
            if (code >= 0x10000) {
                // The 20 bits left after the subtraction are split in two: 0x1F600 gives 0xF600,
                // written as D83D and DE00.
                uint32_t v = code - 0x10000;
                WriteUnit(p, 0xD800 + (v >> 10), codePage);
                WriteUnit(p + 2, 0xDC00 + (v & 0x3FF), codePage);
                return 4;
            }
            WriteUnit(p, code, codePage);
            return 2;
        case CODEPAGE_UTF32LE:
        case CODEPAGE_UTF32BE: WriteUnit(p, code, codePage); return 4;
        case CODEPAGE_UTF8:
            if (code < 0x80) {
                p[0] = code;
                return 1;
            }
            if (code < 0x800) {
                p[0] = 0xC0 | (code >> 6);
                p[1] = 0x80 | (code & 0x3F);
                return 2;
            }
            if (code < 0x10000) {
                p[0] = 0xE0 | (code >> 12);
                p[1] = 0x80 | ((code >> 6) & 0x3F);
                p[2] = 0x80 | (code & 0x3F);
                return 3;
            }
            p[0] = 0xF0 | ((code >> 18) & 0x07);
            p[1] = 0x80 | ((code >> 12) & 0x3F);
            p[2] = 0x80 | ((code >> 6) & 0x3F);
            p[3] = 0x80 | (code & 0x3F);
            return 4;
        default:
            // The reverse of CharCodeAt's pairing: 0x82A0 is written as 82 A0, while a code up to
            // 0xFF takes a single byte.
            if (code > 0xFF) {
                p[0] = (code >> 8) & 0xFF;
                p[1] = code & 0xFF;
                return 2;
            }
            p[0] = code & 0xFF;
            return 1;
    }
}

// Returns the bytes written including the terminator, or 0 if not even that fits. A null source
// gives an empty string.
size_t CodePageStrCopy(void* dst, size_t dstBytes, const void* src, int codePage) {
    int u = CodeUnitBytes(codePage);
    if (!dst || dstBytes < static_cast<size_t>(u)) return 0;
    auto* d = static_cast<unsigned char*>(dst);
    const auto* s = static_cast<const unsigned char*>(src);
    size_t o = 0;
    if (s) {
        for (;;) {
            int n = 0;
            uint32_t c = CharCodeAt(s + o, codePage, &n);
            if (c == 0 && n <= u) break;
            // Stops at whole characters with room kept for the terminator. Copying 82 A0 82 A2 as
            // Shift-JIS into 4 bytes takes the first pair, since the second would need 2 + 2 + 1 =
            // 5, and returns 3.
            if (o + n + u > dstBytes) break;
            std::memcpy(d + o, s + o, n);
            o += n;
        }
    }
    std::memset(d + o, 0, u);
    return o + u;
}

// Orders by character code, not by any language's rules. A null pointer reads as code 0 and so
// compares equal to an empty string.
int CodePageStrCmp(const void* a, const void* b, int codePage) {
    const auto* pa = static_cast<const unsigned char*>(a);
    const auto* pb = static_cast<const unsigned char*>(b);
    for (;;) {
        int na = 0, nb = 0;
        uint32_t ca = CharCodeAt(pa, codePage, &na);
        uint32_t cb = CharCodeAt(pb, codePage, &nb);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
        pa += na;
        pb += nb;
    }
}

size_t WideLen(const char16_t* text) {
    size_t n = 0;
    if (text)
        while (text[n]) ++n;
    return n;
}

// Returns the bytes written without the terminator, or -1 for an unsupported code page or a
// destination too small for a terminator. Text that does not fit is cut and still counts as
// success.
int ConvertCodePage(const void* src, int srcCodePage, void* dst, size_t dstBytes, int dstCodePage) {
    const char* from = IconvName(srcCodePage);
    const char* to = IconvName(dstCodePage);
    int du = CodeUnitBytes(dstCodePage);
    if (!from || !to || !dst || dstBytes < static_cast<size_t>(du)) return -1;
    auto* out = static_cast<char*>(dst);
    if (!src) {
        std::memset(out, 0, du);
        return 0;
    }
    size_t inLeft = CodePageStrLen(src, srcCodePage);
    if (srcCodePage == dstCodePage) {
        size_t n = CodePageStrCopy(dst, dstBytes, src, srcCodePage);
        // CodePageStrCopy counts the terminator and this function does not, so it is taken off.
        return static_cast<int>(n - du);
    }
    // One converter per code-page pair and thread, closed when the thread ends.
    struct ConverterCache {
        std::map<std::pair<int, int>, iconv_t> open;
        ~ConverterCache() {
            for (auto& kv : open) iconv_close(kv.second);
        }
    };
    // An iconv descriptor carries conversion state and must not be used by two threads at once;
    // one cache per thread avoids a lock.
    thread_local ConverterCache cache;
    iconv_t cd;
    auto key = std::make_pair(srcCodePage, dstCodePage);
    auto it = cache.open.find(key);
    if (it != cache.open.end()) {
        cd = it->second;
    } else {
        cd = iconv_open(to, from);
        if (cd == reinterpret_cast<iconv_t>(-1)) return -1;
        cache.open[key] = cd;
    }
    // A cached converter may still hold state from an earlier text that ended badly, so it is
    // reset before use.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(static_cast<const char*>(src));
    char* o = out;
    size_t outLeft = dstBytes - du;  // room for the terminator
    int su = CodeUnitBytes(srcCodePage);
    while (inLeft > 0) {
        size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
        if (r != static_cast<size_t>(-1)) break;
        // The destination is full: what has been converted so far is kept and terminated below.
        if (errno == E2BIG) break;
        // Malformed or unmappable: one code unit becomes '?'.
        size_t skip = std::min(inLeft, static_cast<size_t>(su));
        in += skip;
        inLeft -= skip;
        // The mark is written in the destination's own encoding, so it takes two bytes in UTF-16
        // and four in UTF-32.
        unsigned char q[4];
        int qn = PutCharCode('?', dstCodePage, q);
        if (outLeft < static_cast<size_t>(qn)) break;
        std::memcpy(o, q, qn);
        o += qn;
        outLeft -= qn;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // There is always room, since `outLeft` started one unit short of the buffer.
    std::memset(o, 0, du);
    return static_cast<int>(o - out);
}

}  // namespace plat

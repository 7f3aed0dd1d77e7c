// sjis_cc: compiler launcher that gives clang the game's texts in Shift-JIS.
//
//   sjis_cc [--stamp=TEXT] COMPILER ARGS...
//
// The game's sources are UTF-8 and their plain string and character
// literals must be Shift-JIS in the program. GCC converts them itself
// (-fexec-charset=CP932); clang keeps UTF-8. For a compile whose arguments
// hold -fexec-charset=CP932 this launcher writes a copy of the source
// beside the object file in which every non-ASCII character of a plain
// (unprefixed) narrow literal is written as the octal escapes of its
// Shift-JIS bytes, drops the option and runs the compiler on the copy. A
// #line directive keeps the original name in diagnostics and __FILE__, and
// -iquote keeps quoted includes relative to the original folder. Any other
// command runs unchanged. The build passes --stamp (a digest of this
// source), so that a changed launcher changes every compile command.
//
// Quoted includes are followed the way the compiler searches them, full
// paths (those of a unity batch) included: a file whose literals change,
// or that includes such a file, is rewritten into a copy of its own, once
// per compile, and the includes name the copies; the dependency file (-MF)
// names the originals again once the compiler is done. Prefixed literals
// such as u8"" or u"" are never touched.
#include <errno.h>
#include <iconv.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kCharsetOption = "-fexec-charset=CP932";

bool IsIdentStart(unsigned char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsIdentChar(unsigned char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

class Transcoder {
public:
    Transcoder() : cd_(iconv_open("CP932", "UTF-8")) {}
    ~Transcoder() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    bool Ready() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Given the name of a quoted include, the name to include instead, or
    // "" to keep the include as it is.
    std::function<std::string(const std::string&)> includeHook;

    // Rewrites text; false with a message for a character that has no
    // Shift-JIS form or a raw literal holding non-ASCII text.
    bool Run(const std::string& in, std::string& out, std::string& error) {
        size_t i = 0;
        int line = 1;
        const size_t n = in.size();
        bool lineStart = true;
        // Set after a prefixed string literal until the next token that is
        // not a string literal: plain literals joined to it take its prefix.
        bool afterPrefixed = false;
        auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(line) + ": " + what;
            return false;
        };
        while (i < n) {
            const unsigned char c = in[i];
            if (c == '#' && lineStart && includeHook) {
                size_t j = i + 1;
                while (j < n && (in[j] == ' ' || in[j] == '\t')) ++j;
                if (in.compare(j, 7, "include") == 0) {
                    j += 7;
                    while (j < n && (in[j] == ' ' || in[j] == '\t')) ++j;
                    const size_t close = j < n && in[j] == '"' ? in.find('"', j + 1) : std::string::npos;
                    if (close != std::string::npos && in.find('\n', j) > close) {
                        const std::string copy = includeHook(in.substr(j + 1, close - j - 1));
                        if (!copy.empty()) {
                            out += "#include \"" + copy + "\"";
                            i = close + 1;
                            lineStart = false;
                            continue;
                        }
                    }
                }
            }
            if (c == '\n') lineStart = true;
            else if (c != ' ' && c != '\t') lineStart = false;
            const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n' ||
                               (c == '/' && i + 1 < n && (in[i + 1] == '/' || in[i + 1] == '*'));
            if (!space && c != '"' && !(IsIdentStart(c) && PrefixedStringAt(in, i))) afterPrefixed = false;
            if (c == '\n') {
                ++line;
                out += in[i++];
            } else if (c == '/' && i + 1 < n && in[i + 1] == '/') {
                while (i < n && in[i] != '\n') out += in[i++];
            } else if (c == '/' && i + 1 < n && in[i + 1] == '*') {
                const size_t end = in.find("*/", i + 2);
                const size_t stop = end == std::string::npos ? n : end + 2;
                for (; i < stop; ++i) {
                    if (in[i] == '\n') ++line;
                    out += in[i];
                }
            } else if (IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(in[i + 1]))) {
                // A number, digit separators included.
                while (i < n) {
                    const unsigned char d = in[i];
                    if (IsIdentChar(d) || d == '.') {
                        out += in[i++];
                    } else if ((d == '+' || d == '-') && !out.empty() &&
                               (out.back() == 'e' || out.back() == 'E' || out.back() == 'p' || out.back() == 'P')) {
                        out += in[i++];
                    } else if (d == '\'' && i + 1 < n && IsIdentChar(in[i + 1])) {
                        out += in[i++];
                    } else {
                        break;
                    }
                }
            } else if (IsIdentStart(c)) {
                size_t j = i;
                while (j < n && IsIdentChar(in[j])) ++j;
                const std::string word = in.substr(i, j - i);
                out += word;
                i = j;
                if (i < n && (in[i] == '"' || in[i] == '\'')) {
                    const bool raw = !word.empty() && word.back() == 'R' && in[i] == '"' &&
                                     (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR");
                    const bool prefixed = IsPrefix(word);
                    if (raw) {
                        if (!CopyRaw(in, i, out, line, word == "R")) return fail("a raw literal holds non-ASCII text");
                    } else if (prefixed) {
                        CopyQuoted(in, i, out, line);
                        if (in[i - 1] == '"') afterPrefixed = true;
                    }
                    // Any other word before a quote is a macro name or
                    // keyword: the literal is read on the next turn.
                }
            } else if (c == '"' && (afterPrefixed || JoinedToPrefixed(in, i))) {
                CopyQuoted(in, i, out, line);
            } else if (c == '"' || c == '\'') {
                if (!Convert(in, i, out, line, error)) return fail(error);
            } else {
                out += in[i++];
            }
        }
        return true;
    }

private:
    static bool IsPrefix(const std::string& word) { return word == "u8" || word == "u" || word == "U" || word == "L"; }

    // Whether an encoding prefix and a '"' start at i.
    static bool PrefixedStringAt(const std::string& in, size_t i) {
        size_t j = i;
        while (j < in.size() && IsIdentChar(in[j])) ++j;
        return j < in.size() && in[j] == '"' && IsPrefix(in.substr(i, j - i));
    }

    // Whether the string literal at i is followed, across blanks, comments
    // and further plain string literals, by a prefixed one.
    static bool JoinedToPrefixed(const std::string& in, size_t i) {
        const size_t n = in.size();
        while (i < n && in[i] == '"') {
            for (++i; i < n && in[i] != '"' && in[i] != '\n'; ++i)
                if (in[i] == '\\') ++i;
            ++i;
            for (;;) {
                if (i < n && (in[i] == ' ' || in[i] == '\t' || in[i] == '\r' || in[i] == '\n')) {
                    ++i;
                } else if (i + 1 < n && in[i] == '/' && in[i + 1] == '/') {
                    while (i < n && in[i] != '\n') ++i;
                } else if (i + 1 < n && in[i] == '/' && in[i + 1] == '*') {
                    const size_t end = in.find("*/", i + 2);
                    i = end == std::string::npos ? n : end + 2;
                } else {
                    break;
                }
            }
            if (i < n && IsIdentStart(in[i])) return PrefixedStringAt(in, i);
        }
        return false;
    }

    // A prefixed literal: copied as it is.
    static void CopyQuoted(const std::string& in, size_t& i, std::string& out, int& line) {
        const char quote = in[i];
        out += in[i++];
        while (i < in.size()) {
            const char c = in[i];
            if (c == '\\' && i + 1 < in.size()) {
                out += in[i++];
                out += in[i++];
                continue;
            }
            if (c == '\n') return;
            out += in[i++];
            if (c == quote) return;
        }
        (void)line;
    }

    // R"delim( ... )delim": copied; false for non-ASCII text in a narrow one.
    static bool CopyRaw(const std::string& in, size_t& i, std::string& out, int& line, bool narrow) {
        const size_t open = in.find('(', i);
        if (open == std::string::npos) {
            out += in[i++];
            return true;
        }
        const std::string close = ")" + in.substr(i + 1, open - i - 1) + "\"";
        const size_t end = in.find(close, open);
        const size_t stop = end == std::string::npos ? in.size() : end + close.size();
        for (; i < stop; ++i) {
            if (narrow && static_cast<unsigned char>(in[i]) >= 0x80) return false;
            if (in[i] == '\n') ++line;
            out += in[i];
        }
        return true;
    }

    // A plain literal: non-ASCII characters become octal escapes of their
    // Shift-JIS bytes.
    bool Convert(const std::string& in, size_t& i, std::string& out, int& line, std::string& error) {
        const char quote = in[i];
        out += in[i++];
        while (i < in.size()) {
            const unsigned char c = in[i];
            if (c == '\\' && i + 1 < in.size() && static_cast<unsigned char>(in[i + 1]) < 0x80) {
                out += in[i++];
                out += in[i++];
                continue;
            }
            if (c == '\n') return true;  // not closed on its line: left as it is
            if (c < 0x80) {
                out += in[i++];
                if (c == static_cast<unsigned char>(quote)) return true;
                continue;
            }
            if (c == '\\') ++i;  // "\" before a non-ASCII character: the character itself
            const unsigned char lead = in[i];
            const size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            std::string ch = in.substr(i, len);
            i += len;
            char buf[8];
            char* src = ch.data();
            size_t srcLeft = ch.size();
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1) || srcLeft != 0) {
                error = "\"" + ch + "\" has no Shift-JIS form";
                return false;
            }
            for (char* p = buf; p < dst; ++p) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\%03o", static_cast<unsigned char>(*p));
                out += esc;
            }
        }
        (void)line;
        return true;
    }

    iconv_t cd_;
};

std::string AbsolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) return path;
    return std::string(cwd) + "/" + path;
}

std::string Quoted(const std::string& path) {
    std::string q = "\"";
    for (char c : path) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The compiled source and every file it reaches through quoted includes.
// A file is copied when its own literals change or when it includes a file
// that is copied; a copy names every include it can find by its full path
// (the copy lives beside the object file, not beside the original) and an
// included file that is copied by its copy. Each file is copied once, so a
// header that two sources of a batch include stays one file to the compiler.
class SourceTree {
public:
    SourceTree(Transcoder& transcoder, std::vector<std::string> searchDirs)
        : transcoder_(transcoder), searchDirs_(std::move(searchDirs)) {}

    // Reads the source and all it reaches; false with a message when a
    // literal cannot be converted.
    bool Read(const std::string& source) {
        Find(source);
        for (size_t k = 0; k < files_.size(); ++k) {
            const std::string path = files_[k].path;
            const std::string text = ReadWhole(path);
            const std::string dir = path.substr(0, path.rfind('/'));
            std::vector<std::pair<std::string, int>> includes;
            transcoder_.includeHook = [&](const std::string& name) {
                includes.emplace_back(name, Resolve(dir, name));
                return std::string();
            };
            std::string converted, error;
            if (!transcoder_.Run(text, converted, error)) {
                std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
                return false;
            }
            files_[k].copied = k == 0 || converted != text;
            files_[k].includes = std::move(includes);
        }
        for (bool more = true; more;) {
            more = false;
            for (File& file : files_) {
                if (file.copied) continue;
                for (const auto& include : file.includes) {
                    if (include.second >= 0 && files_[include.second].copied) {
                        file.copied = more = true;
                        break;
                    }
                }
            }
        }
        return true;
    }

    // Writes the copies: the source's to `sourceCopy`, the others' beside
    // it; false with a message when one cannot be written.
    bool Write(const std::string& sourceCopy) {
        int count = 0;
        for (File& file : files_)
            if (file.copied) file.copy = count++ == 0 ? sourceCopy : sourceCopy + "." + std::to_string(count - 1) + ".inc";
        for (const File& file : files_) {
            if (!file.copied) continue;
            size_t next = 0;
            transcoder_.includeHook = [&](const std::string&) {
                const int to = file.includes[next++].second;
                if (to < 0) return std::string();
                return files_[to].copied ? files_[to].copy : files_[to].path;
            };
            std::string converted = "#line 1 " + Quoted(file.path) + "\n", error;
            transcoder_.Run(ReadWhole(file.path), converted, error);
            std::ofstream out(file.copy, std::ios::binary | std::ios::trunc);
            out << converted;
            if (!out) {
                std::fprintf(stderr, "sjis_cc: cannot write %s\n", file.copy.c_str());
                return false;
            }
        }
        return true;
    }

    // The copies written, each with the file it copies.
    std::vector<std::pair<std::string, std::string>> Copies() const {
        std::vector<std::pair<std::string, std::string>> copies;
        for (const File& file : files_)
            if (file.copied) copies.emplace_back(file.copy, file.path);
        return copies;
    }

private:
    struct File {
        std::string path;  // as the compiler would name it
        std::string key;   // the real path
        std::vector<std::pair<std::string, int>> includes;  // name, file (-1: not found)
        bool copied = false;
        std::string copy;
    };

    // The file a quoted include in `dir` names, searched as the compiler
    // searches it: the includer's folder, then -iquote, then -I folders.
    int Resolve(const std::string& dir, const std::string& name) {
        if (!name.empty() && name[0] == '/') return Find(name);
        const int here = Find(dir + "/" + name);
        if (here >= 0) return here;
        for (const std::string& d : searchDirs_) {
            const int found = Find(d + "/" + name);
            if (found >= 0) return found;
        }
        return -1;
    }

    // The index of a readable file, added when new; -1 if there is none.
    int Find(const std::string& path) {
        struct stat st;
        char real[PATH_MAX];
        if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || access(path.c_str(), R_OK) != 0 ||
            !realpath(path.c_str(), real))
            return -1;
        for (size_t k = 0; k < files_.size(); ++k)
            if (files_[k].key == real) return static_cast<int>(k);
        files_.push_back(File{path, real, {}, false, ""});
        return static_cast<int>(files_.size() - 1);
    }

    Transcoder& transcoder_;
    std::vector<std::string> searchDirs_;
    std::vector<File> files_;
};

int Exec(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    std::fprintf(stderr, "sjis_cc: cannot run %s: %s\n", argv[0], std::strerror(errno));
    return 127;
}

// Runs the compiler and waits for it; its exit status.
int Run(std::vector<std::string>& args) {
    const pid_t pid = fork();
    if (pid < 0) {
        std::fprintf(stderr, "sjis_cc: cannot start %s: %s\n", args[0].c_str(), std::strerror(errno));
        return 127;
    }
    if (pid == 0) _exit(Exec(args));
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return 127;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A path as a dependency file writes it.
std::string DepName(const std::string& path) {
    std::string name;
    for (char c : path) {
        if (c == ' ' || c == '#') name += '\\';
        if (c == '$') name += '$';
        name += c;
    }
    return name;
}

// Names the originals in place of their copies in a dependency file, so
// that the build sees a change of the source or of a file it includes.
bool FixDependencies(const std::string& depfile, std::vector<std::pair<std::string, std::string>> copies) {
    std::string text = ReadWhole(depfile);
    // Longest first: the source's copy's name begins the others'.
    std::sort(copies.begin(), copies.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (const auto& [copy, original] : copies) {
        const std::string from = DepName(copy), to = DepName(original);
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    std::ofstream out(depfile, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) std::fprintf(stderr, "sjis_cc: cannot write %s\n", depfile.c_str());
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // --stamp=... only tells the build which launcher made an object.
    if (!args.empty() && args[0].rfind("--stamp=", 0) == 0) args.erase(args.begin());
    if (args.empty()) {
        std::fprintf(stderr, "usage: sjis_cc [--stamp=TEXT] COMPILER ARGS...\n");
        return 2;
    }
    size_t option = args.size(), source = args.size(), object = args.size();
    std::string depfile;
    for (size_t k = 0; k < args.size(); ++k) {
        if (args[k] == kCharsetOption) option = k;
        if (args[k] == "-c" && k + 1 < args.size()) source = k + 1;
        if (args[k] == "-o" && k + 1 < args.size()) object = k + 1;
        if (args[k] == "-MF" && k + 1 < args.size()) depfile = args[k + 1];
        else if (args[k].rfind("-MF", 0) == 0 && args[k].size() > 3) depfile = args[k].substr(3);
    }
    if (option == args.size() || source == args.size() || object == args.size()) return Exec(args);

    const std::string original = AbsolutePath(args[source]);
    if (access(original.c_str(), R_OK) != 0) {
        std::fprintf(stderr, "sjis_cc: cannot read %s\n", original.c_str());
        return 1;
    }
    std::vector<std::string> quoteDirs, dirs;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        const bool next = k + 1 < args.size();
        if (a == "-iquote" && next) quoteDirs.push_back(AbsolutePath(args[k + 1]));
        else if (a.rfind("-iquote", 0) == 0 && a.size() > 7) quoteDirs.push_back(AbsolutePath(a.substr(7)));
        else if (a == "-I" && next) dirs.push_back(AbsolutePath(args[k + 1]));
        else if (a.rfind("-I", 0) == 0 && a.size() > 2) dirs.push_back(AbsolutePath(a.substr(2)));
    }
    quoteDirs.insert(quoteDirs.end(), dirs.begin(), dirs.end());
    Transcoder transcoder;
    if (!transcoder.Ready()) {
        std::fprintf(stderr, "sjis_cc: no UTF-8 to CP932 conversion available\n");
        return 1;
    }
    SourceTree tree(transcoder, quoteDirs);
    const std::string copy = AbsolutePath(args[object]) + ".sjis.cpp";
    if (!tree.Read(original) || !tree.Write(copy)) return 1;
    args[source] = copy;
    args.erase(args.begin() + static_cast<long>(option));
    const size_t compiler = 1 + (args.size() > 1 && args[0].find("ccache") != std::string::npos ? 1 : 0);
    args.insert(args.begin() + static_cast<long>(compiler), {"-iquote", original.substr(0, original.rfind('/'))});
    if (depfile.empty()) return Exec(args);
    const int status = Run(args);
    if (status != 0) return status;
    return FixDependencies(depfile, tree.Copies()) ? 0 : 1;
}

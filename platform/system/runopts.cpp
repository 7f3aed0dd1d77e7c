// Options of a run from the command line, the key script, and the frame
// counter. Frames are numbered from 1: the first frame the program builds
// is frame 1, and it is the first one PresentScreen counts.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/system/files.h"
#include "platform/platform.h"
#include "platform/system/sys_internal.h"

namespace {

// The one set of options a run has, built on the first call. SetRunOptions overwrites this same
// object, so a reference from GetRunOptions stays valid and shows the new values afterwards.
RunOptions& Options() {
    static RunOptions options;
    return options;
}

// Counts skipped frames as well as composed ones: ComposedFrameCount takes the skipped ones off
// this number. EndFrameComposition also compares it with --frames to know when to flush the frame
// hashes.
int g_frameCount = 0;

// ParseRunOptions gives this text for --help, and adds it after a missing value or an unknown
// argument; its other errors give their own line only. The ranges and defaults written here are
// repeated by hand in the parsing code, so a change to one needs the other.
const char kUsage[] =
    "Options:\n"
    "  --headless          run with no window and no audio device\n"
    "  --frames N          stop after N frames (frames are numbered from 1)\n"
    "  --seed N            seed of the random generator (0..4294967295)\n"
    "  --keys FILE         key script: one span per line, \"FIRST LAST KEY...\";\n"
    "                      the keys are held on frames FIRST..LAST inclusive.\n"
    "                      Keys: UP DOWN LEFT RIGHT Z X C A S, any letter or\n"
    "                      digit, ESCAPE RETURN SPACE NUMPAD2 NUMPAD4 NUMPAD6\n"
    "                      NUMPAD8. '#' starts a comment. A regular file of\n"
    "                      at most 64 MiB (not a pipe or a device).\n"
    "  --capture N=PATH    write frame N to the PNG file PATH (repeatable)\n"
    "  --no-raster         with --headless: check and count every draw call\n"
    "                      but write no pixels (no --capture then)\n"
    "  --fake-pace MS[:MS] with --headless: pace the frames as a window does,\n"
    "                      skipping frames behind their time, on a clock on\n"
    "                      which a composed frame takes MS milliseconds (a\n"
    "                      skipped one the second MS, 1 unless given)\n"
    "  --frame-hashes FILE write a line a frame to FILE: its number, c\n"
    "                      (composed) or s (skipped), a hash of its pixels but\n"
    "                      the frame counter's corner (160 x 120) and, with\n"
    "                      --headless, one of the 1/60 s of sound mixed after\n"
    "                      it (0 in a window, whose device plays the sound)\n"
    "  --sound-out FILE    with --headless: write the sound mixed, 1/60 s a\n"
    "                      frame, to FILE as a 16-bit stereo 44,100 Hz WAV\n"
    "  --start SCENE       start a new game in a scene instead of the title:\n"
    "                        battle:ID[:VARIANT][,ID[:VARIANT]...]  a random\n"
    "                          encounter on floor 1 against up to five enemy\n"
    "                          ids (variant 1 unless given)\n"
    "                        floor:N[:X:Y]  the party on floor N, at the floor's\n"
    "                          arrival cell or at cell X,Y\n"
    "                        corridor:DEPTH  the party in the endless corridor\n"
    "                          at that depth (1-9999), as the deep hole sends it\n"
    "                        event:N  event N run as the game starts it: town\n"
    "                          events 30-71 from the town, the others from the\n"
    "                          dungeon, on the cell of the floor that holds it\n"
    "                        town  the town, as a new game enters it\n"
    "  --party LIST[:LEVEL]\n"
    "                      the party for --start: roster numbers 1-56 joined\n"
    "                      into the formation in order (front row first, up\n"
    "                      to 12), raised to LEVEL when given; default: the\n"
    "                      new game's party at its level\n"
    "  --cast SPELL        with --start battle: the first party member acts\n"
    "                      first, with action id SPELL (enemy skills too);\n"
    "                      stderr and --state-out say whether it was cast\n"
    "  --flags N=V[,N=V...]\n"
    "                      with --start: event flag N (0-9999) is V (0-2)\n"
    "                      when the game starts, before its first scene\n"
    "  --items ID[:COUNT][,...]\n"
    "                      with --start: the party holds COUNT (default 1,\n"
    "                      0-9999) of item ID (1-1999), as if found\n"
    "  --state-out FILE    write a JSON summary of the state at the end of the\n"
    "                      run: scene, sub-state, floor and cell, the party's\n"
    "                      HP, MP and TP, the result of the last battle, the\n"
    "                      frames run and the event flags that changed\n"
    "                      (each output, --capture PATH included, needs a file\n"
    "                      of its own; - is the standard output)\n"
    "  --win-battles       with --headless and --start, for captures only:\n"
    "                      every battle the game starts is won as it begins,\n"
    "                      its enemies falling as if beaten (rewards, drops\n"
    "                      and the event's way on after a win); it writes\n"
    "                      game state no play wrote, so a run that stands\n"
    "                      for play never uses it\n"
    "  --help              show this text\n";

// Takes the whole text as one decimal number, or nothing: "12x" and "12 " fail, while strtoll lets
// leading white space and a plus sign through. value is written only on success, so a caller's
// default survives a failure.
bool ParseInt64(const std::string& text, long long minValue, long long maxValue, long long& value) {
    if (text.empty()) return false;
    // strtoll sets errno on overflow but never clears it, so an error left by an earlier call
    // would otherwise make a good number fail.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // An overflowing number comes back clamped to the limit of long long, and errno alone tells it
    // from a real one. The other two tests catch text with no digits and text after the number.
    if (errno != 0 || end == text.c_str() || *end != '\0') return false;
    if (v < minValue || v > maxValue) return false;
    value = v;
    return true;
}

// The largest key script read: a span a line, far more lines than any run
// has frames.
constexpr size_t kLargestKeyScript = 64u << 20;

// The whole file, or what is wrong with it ("" when read). Only a regular
// file of at most kLargestKeyScript bytes is a script: a folder is not an
// empty one, and a pipe or a device, which may never end, is not read.
std::string ReadKeyScript(const std::string& path, std::string& text) {
    // The result is the end of a sentence, "it is ..." or "it cannot ...", which ParseRunOptions
    // puts after the script's name. From the point where fd is known to be open, each way out has
    // to close it.
    const plat::RegularFile opened = plat::OpenRegularFile(path.c_str());
    if (opened.missing) return "it cannot be opened";
    if (opened.fd < 0) return std::string("it is ") + opened.kind;
    const std::string tooLarge = "it is larger than " + std::to_string(kLargestKeyScript >> 20) + " MiB";
    struct stat st {};
    // Refuses a file already too large before any of it is read. A failed fstat is not an error
    // here, as the bounded read below decides in any case. This return comes before the common
    // close, so it closes the descriptor itself.
    if (::fstat(opened.fd, &st) == 0 && static_cast<uint64_t>(st.st_size) > kLargestKeyScript) {
        ::close(opened.fd);
        return tooLarge;
    }
    // Read to the bound whatever the size said: the file may grow meanwhile.
    const bool read = plat::ReadAtMost(opened.fd, kLargestKeyScript + 1, text);
    ::close(opened.fd);
    if (!read) return "it cannot be read";
    // The read asked for one byte past the bound, which is what tells a file of exactly 67,108,864
    // bytes (accepted) from a longer one.
    if (text.size() > kLargestKeyScript) return tooLarge;
    return "";
}

// What an output's file is: "-" and the name of the run's standard output
// are one; an existing file is its device and inode, whatever the path to
// it. A name with nothing under it is the file its folder would hold: the
// folder as the system finds it, through links (a ".." after a link leads
// to the parent of the link's target, not back to the link's own folder),
// the path made absolute and what is not there yet taken as written.
std::string OutputIdentity(const std::string& path) {
    // Example: with standard output redirected to out.json, "-" and "out.json" both give the same
    // device and inode, so SharedOutput sees one file. Hard links and symbolic links to one file
    // come out equal in the same way.
    struct stat st {};
    if (path == "-" ? ::fstat(STDOUT_FILENO, &st) == 0 : ::stat(path.c_str(), &st) == 0)
        return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    // Reached when stat fails, mostly because the output has not been made yet. The error_code
    // forms keep a bad path from throwing, and each step that fails falls back to a plainer form
    // of the path.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) absolute = path;
    // Resolves the part of the path that exists and tidies the rest: with a real folder "out" and
    // no x.json in it, "out/x.json" and "out/../out/x.json" give one identity.
    std::filesystem::path found = std::filesystem::weakly_canonical(absolute, error);
    if (error) found = absolute.lexically_normal();
    // The prefix keeps a path from ever being equal to a "device:inode" identity.
    return "path:" + found.string();
}

// An output as it was given: "--state-out x", "--capture 5=x.png".
std::string AsGiven(const RunOutput& output) {
    // For a capture, RunOutputs has already put the frame number into option ("--capture 5"), so
    // only the equals sign and the path are added here.
    return output.option + (output.kind == RunOutputKind::CAPTURE ? "=" : " ") + plat::QuotedName(output.path);
}

// Names the first two outputs of a run that would write one file (one of
// them would be lost), each with its path as given, or "".
std::string SharedOutput(const RunOptions& options) {
    // The order is that of RunOutputs, not of the command line, so the message may name the two
    // outputs the other way round from how they were typed.
    const std::vector<RunOutput> outputs = RunOutputs(options);
    std::vector<std::string> identities;
    // Worked out once for each output, as each identity asks the file system and the loops below
    // compare every pair.
    for (const RunOutput& output : outputs) identities.push_back(OutputIdentity(output.path));
    for (size_t i = 0; i < outputs.size(); ++i)
        for (size_t j = i + 1; j < outputs.size(); ++j)
            if (identities[i] == identities[j])
                return AsGiven(outputs[i]) + " and " + AsGiven(outputs[j]) +
                       " both write one file: give each output a file of its own\n";
    return "";
}

// A file name in single quotes, or in QuotedName's double quotes when it
// needs them.
std::string InQuotes(const std::string& name) {
    // QuotedName returns a name that needs no quoting unchanged, and that equality is how the
    // plain case is recognised; single quotes are then put round it.
    const std::string shown = plat::QuotedName(name);
    return shown == name ? "'" + name + "'" : shown;
}

}  // namespace

// An empty path means the output was not asked for. SharedOutput knows only the outputs listed
// here, so a new kind of output has to be added for its file to be checked against the others.
std::vector<RunOutput> RunOutputs(const RunOptions& options) {
    std::vector<RunOutput> outputs;
    if (!options.frameHashes.empty())
        outputs.push_back({RunOutputKind::FRAME_HASHES, "--frame-hashes", options.frameHashes});
    if (!options.soundOut.empty()) outputs.push_back({RunOutputKind::SOUND, "--sound-out", options.soundOut});
    if (!options.stateOut.empty()) outputs.push_back({RunOutputKind::STATE, "--state-out", options.stateOut});
    // A capture alone carries its frame number, both inside option for messages and as a field of
    // its own.
    for (const CaptureRequest& capture : options.captures)
        outputs.push_back(
            {RunOutputKind::CAPTURE, "--capture " + std::to_string(capture.frame), capture.path, capture.frame});
    return outputs;
}

// Builds the message without a line end, which the caller adds, as HashesLost does. frame is used
// for CAPTURE only. The switch has no default, so a new kind without a case would leave the name
// of the output blank.
std::string CannotWriteOutput(RunOutputKind kind, const std::string& path, const std::string& why, int frame) {
    std::string named;
    switch (kind) {
        case RunOutputKind::FRAME_HASHES:
            named = "the frame hashes to " + plat::QuotedName(path);
            break;
        case RunOutputKind::SOUND:
            named = "the sound to " + plat::QuotedName(path);
            break;
        case RunOutputKind::STATE:
            named = "the state file " + InQuotes(path);
            break;
        case RunOutputKind::CAPTURE:
            named = "capture of frame " + std::to_string(frame) + " to " + plat::QuotedName(path);
            break;
    }
    return "cannot write " + named + ": " + why;
}

// Returns 0 when the run may go on, 1 for --help and -1 for an error, with the text to show in out
// for the last two. Everything is gathered in result, and options is written only on 0. A repeated
// --frames or --seed takes the last value, --keys and --capture add up, and the other options that
// name a file or a scene setting refuse a second use.
int ParseRunOptions(int argc, char** argv, RunOptions& options, std::string& out) {
    RunOptions result;
    out.clear();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i] ? argv[i] : "";
        std::string value;
        bool hasInlineValue = false;
        if (arg.rfind("--", 0) == 0) {
            size_t eq = arg.find('=');
            if (eq != std::string::npos) {
                // --frames=60 style; a --capture value keeps its own '='.
                std::string name = arg.substr(0, eq);
                // Only options that take a value are split, so "--headless=1" stays whole and ends
                // as an unknown argument. A new option with a value must be listed here too, or
                // its "--name=value" form is refused.
                if (name == "--frames" || name == "--seed" || name == "--keys" || name == "--capture" ||
                    name == "--start" || name == "--party" || name == "--cast" || name == "--state-out" ||
                    name == "--flags" || name == "--items" || name == "--fake-pace" || name == "--frame-hashes" ||
                    name == "--sound-out") {
                    value = arg.substr(eq + 1);
                    arg = name;
                    hasInlineValue = true;
                }
            }
        }
        // Stepping i past the value keeps the loop from reading it as an option. The next argument
        // is taken whatever it looks like, so "--keys --headless" names a script called
        // "--headless". An inline value may be empty ("--start=") and still counts as found, so
        // the branches must deal with an empty v.
        auto takeValue = [&](std::string& v) -> bool {
            if (hasInlineValue) {
                v = value;
                return true;
            }
            if (i + 1 >= argc || argv[i + 1] == nullptr) {
                out = "missing value after " + arg + "\n" + kUsage;
                return false;
            }
            v = argv[++i];
            return true;
        };

        // Ends the parsing at once: arguments after it are not looked at, but an error in one
        // before it has already been returned.
        if (arg == "--help" || arg == "-h") {
            out = kUsage;
            return 1;
        } else if (arg == "--headless") {
            result.headless = true;
        } else if (arg == "--win-battles") {
            result.winBattles = true;
        } else if (arg == "--no-raster") {
            result.rasterise = false;
        } else if (arg == "--frames") {
            std::string v;
            if (!takeValue(v)) return -1;
            long long n = 0;
            // The upper bound makes the narrowing to int below exact. Zero is refused, and the
            // check of captures further down takes frames > 0 as the sign that a last frame was
            // set.
            if (!ParseInt64(v, 1, INT_MAX, n)) {
                out = "--frames needs a positive number, not '" + v + "'\n";
                return -1;
            }
            result.frames = static_cast<int>(n);
        } else if (arg == "--seed") {
            std::string v;
            if (!takeValue(v)) return -1;
            long long n = 0;
            if (!ParseInt64(v, 0, 0xFFFFFFFFLL, n)) {
                out = "--seed needs a number 0..4294967295, not '" + v + "'\n";
                return -1;
            }
            // A flag of its own is needed because 0 is a valid seed; SetRunOptions seeds the
            // generator only when it is set.
            result.seedGiven = true;
            result.seed = static_cast<uint32_t>(n);
        } else if (arg == "--keys") {
            std::string v;
            if (!takeValue(v)) return -1;
            std::string text;
            // The script is read and parsed here, during the parsing of the command line, so a bad
            // one stops the run with a message before any frame.
            const std::string unread = ReadKeyScript(v, text);
            if (!unread.empty()) {
                out = "cannot read key script " + InQuotes(v) + ": " + unread + "\n";
                return -1;
            }
            std::string error;
            KeyScript script;
            if (!ParseKeyScript(text, script, error)) {
                out = plat::QuotedName(v) + ": " + error + "\n";
                return -1;
            }
            result.keyScript.Add(script);
        } else if (arg == "--capture") {
            std::string v;
            if (!takeValue(v)) return -1;
            // The first equals sign divides the value, so a path may hold more of them:
            // "5=a=b.png" is frame 5 and the file "a=b.png".
            size_t eq = v.find('=');
            long long n = 0;
            // The test for npos has to come first, since eq + 1 would wrap round to 0 without it.
            // The last test refuses "5=", which has no path.
            if (eq == std::string::npos || !ParseInt64(v.substr(0, eq), 1, INT_MAX, n) ||
                eq + 1 >= v.size()) {
                out = "--capture needs N=PATH.png with N >= 1, not '" + v + "'\n";
                return -1;
            }
            result.captures.push_back(CaptureRequest{static_cast<int>(n), v.substr(eq + 1)});
        } else if (arg == "--fake-pace") {
            std::string v;
            if (!takeValue(v)) return -1;
            const size_t colon = v.find(':');
            // With no colon, substr up to npos is the whole value: "40" gives 40 and keeps 1 for a
            // skipped frame, "40:0" gives 40 and 0, and "40:" fails on its empty second part. The
            // first number starts at 1 because PaceAfterFrame takes a value above 0 as the sign
            // that the fake clock is in use.
            long long composed = 0, skipped = 1;
            if (!ParseInt64(v.substr(0, colon), 1, 10000, composed) ||
                (colon != std::string::npos && !ParseInt64(v.substr(colon + 1), 0, 10000, skipped))) {
                out = "--fake-pace needs MS or MS:MS, milliseconds 1-10000 (0-10000 for the second), not '" + v +
                      "'\n";
                return -1;
            }
            result.fakePaceComposedMs = static_cast<int>(composed);
            result.fakePaceSkippedMs = static_cast<int>(skipped);
        } else if (arg == "--frame-hashes" || arg == "--sound-out") {
            // An empty string stands for "not given" in these fields, so an empty value is
            // refused, and a field already filled shows that the option was repeated.
            std::string& file = arg == "--frame-hashes" ? result.frameHashes : result.soundOut;
            std::string v;
            if (!takeValue(v)) return -1;
            if (v.empty()) {
                out = arg + " needs a file\n";
                return -1;
            }
            if (!file.empty()) {
                out = arg + " given twice\n";
                return -1;
            }
            file = v;
        } else if (arg == "--start" || arg == "--party" || arg == "--cast" || arg == "--state-out" ||
                   arg == "--flags" || arg == "--items") {
            std::string v;
            if (!takeValue(v)) return -1;
            if (v.empty()) {
                out = arg + " needs a value\n";
                return -1;
            }
            // --state-out is the fall-through of this chain, so an option added to the condition
            // above without a line here would be stored as the state file. The values are only
            // kept as text; their contents are not checked in this function.
            std::string& field = arg == "--start"   ? result.start
                                 : arg == "--party" ? result.party
                                 : arg == "--cast"  ? result.cast
                                 : arg == "--flags" ? result.flags
                                 : arg == "--items" ? result.items
                                                    : result.stateOut;
            if (!field.empty()) {
                out = arg + " given twice\n";
                return -1;
            }
            field = v;
        } else {
            out = "unknown argument '" + arg + "'\n" + kUsage;
            return -1;
        }
    }
    // The rules between options are tested after the loop, so the order of the arguments does not
    // matter: "--no-raster --headless" is as good as the reverse.
    if (!result.rasterise && !result.headless) {
        out = "--no-raster needs --headless\n";
        return -1;
    }
    if (result.fakePaceComposedMs > 0 && !result.headless) {
        out = "--fake-pace needs --headless\n";
        return -1;
    }
    if (!result.soundOut.empty() && !result.headless) {
        out = "--sound-out needs --headless (a window's device plays the sound)\n";
        return -1;
    }
    if (result.winBattles && (!result.headless || result.start.empty())) {
        out = "--win-battles needs --headless and --start (it is for captures of a started scene)\n";
        return -1;
    }
    if (!result.rasterise && !result.captures.empty()) {
        out = "--capture needs the pixels that --no-raster leaves out\n";
        return -1;
    }
    for (const CaptureRequest& capture : result.captures) {
        // With --frames 60 a capture of frame 60 is accepted and one of frame 61 refused. Without
        // --frames there is no last frame to compare with.
        if (result.frames > 0 && capture.frame > result.frames) {
            out = "--capture " + std::to_string(capture.frame) + "=" + plat::QuotedName(capture.path) +
                  " is past the last frame (--frames " + std::to_string(result.frames) + ")\n";
            return -1;
        }
    }
    // Comes last because it asks the file system about each output, which is worth doing only for
    // options that are otherwise accepted. It also refuses two captures to one path, even of
    // different frames.
    const std::string shared = SharedOutput(result);
    if (!shared.empty()) {
        out = shared;
        return -1;
    }
    options = std::move(result);
    return 0;
}

// script is replaced only when the whole text is good; on failure it is left as it was and error
// names the line. A text with no spans, empty or all comments, succeeds.
bool ParseKeyScript(const std::string& text, KeyScript& script, std::string& error) {
    // One pass over the text, each line split into words where reading words
    // from a stream would split it, and each key held as its word is read
    // (nothing is kept of a script that fails).
    KeyScript parsed;
    // The newline is missing from the set because lines are cut at it beforehand. The carriage
    // return is in it so that a script with CRLF line ends reads the same.
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; };
    // A view into text, which outlives the loop, so nothing is copied. It starts empty and a key's
    // name never is, so the first name is always looked up.
    std::string_view lastName;  // scripts name the same key again and again
    int lastScan = -1;
    int lineNumber = 0;
    for (size_t at = 0; at < text.size();) {
        // Raised before blank and comment lines are passed over, so the number in an error matches
        // the line in an editor.
        ++lineNumber;
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + at, end - at);
        // For a last line without a newline this goes one past the size, which ends the loop just
        // as well. A text that ends in a newline yields no extra empty line.
        at = end + 1;
        const size_t hash = line.find('#');
        // The comment starts at the sign even inside a word: "10 20 Z#X" holds Z only.
        if (hash != std::string_view::npos) line = line.substr(0, hash);
        size_t i = 0;
        // Each call goes on from where the last one stopped, as i lives outside it, and gives an
        // empty view once the line is used up.
        const auto nextWord = [&] {
            while (i < line.size() && isSpace(line[i])) ++i;
            const size_t start = i;
            while (i < line.size() && !isSpace(line[i])) ++i;
            return line.substr(start, i - start);
        };
        const std::string_view firstText = nextWord();
        if (firstText.empty()) continue;

        // Always returns false, so a caller can set the error and leave in one statement.
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return false;
        };
        const std::string_view lastText = nextWord();
        // The first key is read before the numbers are checked, so a line of one or two words gets
        // the message about the expected form and not one about a bad number.
        std::string_view name = nextWord();
        if (name.empty()) return fail("expected FIRST LAST KEY...");
        long long first = 0, last = 0;
        // strtoll needs text that ends in a zero byte, which a view into the middle of the script
        // does not have, hence the copy.
        if (!ParseInt64(std::string(firstText), 1, INT_MAX, first))
            return fail("bad first frame '" + std::string(firstText) + "'");
        if (!ParseInt64(std::string(lastText), 1, INT_MAX, last))
            return fail("bad last frame '" + std::string(lastText) + "'");
        // Equal frames are allowed: "5 5 Z" holds Z for the single frame 5.
        if (last < first) return fail("last frame before first frame");
        // Every further word on the line is a key held over the same span, so "10 20 UP Z" makes
        // two calls of Hold.
        for (; !name.empty(); name = nextWord()) {
            if (name != lastName) {
                lastScan = ScanCodeForName(std::string(name));
                lastName = name;
            }
            if (lastScan < 0) return fail("unknown key '" + std::string(name) + "'");
            parsed.Hold(lastScan, static_cast<int>(first), static_cast<int>(last));
        }
    }
    // Called once, after the last Hold and before the script is handed over.
    parsed.Settle();
    script = std::move(parsed);
    error.clear();
    return true;
}

// Replaces all the options at once. The generator is left alone when no seed was given, so a
// second call without one does not undo an earlier seeding.
void SetRunOptions(const RunOptions& options) {
    Options() = options;
    if (options.seedGiven) SeedRandom(options.seed);
}

const RunOptions& GetRunOptions() { return Options(); }

int GetFrameCount() { return g_frameCount; }

namespace plat {
// ComposedFrameCount subtracts the skipped frames kept by the pacing state, so this belongs with
// ResetPacing: with 5 skipped frames still noted, a count set back to 0 would give -5.
void ResetFrameCount() { g_frameCount = 0; }
// Has to be called for a skipped frame too, since the frame numbers of key scripts, captures and
// --frames run on through skipped frames.
void CountPresentedFrame() { ++g_frameCount; }
}  // namespace plat

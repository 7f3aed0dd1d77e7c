// Command-line options of a run and the key script.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

int Parse(std::vector<std::string> args, RunOptions& options, std::string& out) {
    args.insert(args.begin(), "game");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return ParseRunOptions(static_cast<int>(argv.size()), argv.data(), options, out);
}

// Outputs given to a headless run, and the start of what is said when
// they are refused ("" when accepted).
struct OutputCase {
    std::vector<std::string> args;
    const char* said;
};
template <size_t N>
void ExpectOutputs(const OutputCase (&cases)[N]) {
    for (const OutputCase& c : cases) {
        std::vector<std::string> args = {"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        RunOptions o;
        std::string out;
        const int parsed = Parse(args, o, out);
        std::string given;
        for (const std::string& a : c.args) given += " " + a;
        if (c.said[0] == '\0') {
            EXPECT_EQ(parsed, 0) << given << ": " << out;
        } else {
            EXPECT_EQ(parsed, -1) << c.said;
            EXPECT_EQ(out.rfind(c.said, 0), 0u) << out;
        }
    }
}

TEST(RunOptions, GoodCommandLine) {
    RunOptions o;
    std::string out;
    ASSERT_EQ(Parse({"--headless", "--frames", "600", "--seed", "4294967295", "--capture", "300=a.png",
                     "--capture=10=dir/b=c.png"},
                    o, out),
              0)
        << out;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.seed, 4294967295u);
    ASSERT_EQ(o.captures.size(), 2u);
    EXPECT_EQ(o.captures[0].frame, 300);
    EXPECT_EQ(o.captures[0].path, "a.png");
    EXPECT_EQ(o.captures[1].frame, 10);
    EXPECT_EQ(o.captures[1].path, "dir/b=c.png");

    RunOptions none;
    ASSERT_EQ(Parse({}, none, out), 0);
    EXPECT_FALSE(none.headless);
    EXPECT_EQ(none.frames, -1);
    EXPECT_FALSE(none.seedGiven);
    EXPECT_TRUE(none.rasterise);

    RunOptions logic;
    ASSERT_EQ(Parse({"--headless", "--no-raster", "--frames", "60"}, logic, out), 0) << out;
    EXPECT_FALSE(logic.rasterise);

    // The pacing of a window on a fake clock, and the frames' hashes.
    const struct {
        std::vector<std::string> args;
        int composedMs, skippedMs;
        const char* hashes;
    } paced[] = {
        {{"--headless"}, 0, 1, ""},
        {{"--headless", "--fake-pace", "40"}, 40, 1, ""},
        {{"--headless", "--fake-pace=25:0", "--frame-hashes", "h.txt"}, 25, 0, "h.txt"},
        {{"--headless", "--frame-hashes=h.txt"}, 0, 1, "h.txt"},
        {{"--frame-hashes", "h.txt"}, 0, 1, "h.txt"},  // a window's composed frames
    };
    for (const auto& c : paced) {
        RunOptions o;
        ASSERT_EQ(Parse(c.args, o, out), 0) << out;
        EXPECT_EQ(o.fakePaceComposedMs, c.composedMs) << c.args.back();
        EXPECT_EQ(o.fakePaceSkippedMs, c.skippedMs) << c.args.back();
        EXPECT_EQ(o.frameHashes, c.hashes) << c.args.back();
    }
    // The record of a headless run's sound.
    RunOptions recorded;
    ASSERT_EQ(Parse({"--headless", "--sound-out=mix.wav"}, recorded, out), 0) << out;
    EXPECT_EQ(recorded.soundOut, "mix.wav");
    // The capture shortcut that wins every battle of a started scene.
    RunOptions won;
    ASSERT_EQ(Parse({"--headless", "--start", "event:2821", "--win-battles"}, won, out), 0) << out;
    EXPECT_TRUE(won.winBattles);
    EXPECT_FALSE(recorded.winBattles);
}

TEST(RunOptions, HelpAndBadArguments) {
    RunOptions o;
    std::string out;
    EXPECT_EQ(Parse({"--help"}, o, out), 1);
    EXPECT_NE(out.find("--capture"), std::string::npos);

    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},           {"--frames", "0"},          {"--frames", "-3"},
        {"--frames", "12x"},    {"--seed", "-1"},           {"--seed", "4294967296"},
        {"--capture", "5"},     {"--capture", "0=a.png"},   {"--capture", "5="},
        {"--keys", "/nonexistent/keys.txt"}, {"--bogus"},   {"extra"},
        {"--no-raster"},        {"--headless", "--no-raster", "--capture", "5=a.png"},
        // A folder is not an empty script; a capture past the last frame
        // would write nothing.
        {"--keys", TEST_BINARY_DIR},
        {"--frames", "60", "--capture", "61=a.png"}, {"--capture=90=a.png", "--frames=60"},
        // The fake clock is for headless runs.
        {"--fake-pace", "40"},  {"--headless", "--fake-pace", "0"},
        {"--headless", "--fake-pace", "40:"}, {"--headless", "--fake-pace", "x"},
        {"--headless", "--fake-pace", "40:-1"}, {"--headless", "--frame-hashes"},
        // A window's device plays the sound it mixes.
        {"--sound-out", "mix.wav"}, {"--headless", "--sound-out="},
        // Battles are won only in a headless run of a started scene.
        {"--win-battles", "--start", "town"}, {"--headless", "--win-battles"},
    };
    for (const auto& args : bad) {
        RunOptions untouched;
        untouched.frames = 77;
        out.clear();
        EXPECT_EQ(Parse(args, untouched, out), -1) << args[0];
        EXPECT_FALSE(out.empty());
        EXPECT_EQ(untouched.frames, 77) << "options changed by a failed parse";
    }
    EXPECT_EQ(Parse({"--keys", TEST_BINARY_DIR}, o, out), -1);
    EXPECT_EQ(out, "cannot read key script '" TEST_BINARY_DIR "': it is a folder\n");
    EXPECT_EQ(Parse({"--frames", "60", "--capture", "61=a.png"}, o, out), -1);
    EXPECT_EQ(out, "--capture 61=a.png is past the last frame (--frames 60)\n");
    // The last frame itself is captured.
    EXPECT_EQ(Parse({"--frames", "60", "--capture", "60=a.png"}, o, out), 0) << out;
}

// Each output is given once and writes a file of its own: a second one of
// the same option, or two options on one file under any of its names, is
// refused with both named, where one of the two would have been lost.
TEST(RunOptions, EachOutputIsGivenOnceAndWritesAFileOfItsOwn) {
    const std::string file = TEST_BINARY_DIR "/runopts_output.txt";
    std::ofstream(file) << "x";
    const OutputCase cases[] = {
        {{"--frame-hashes", "a", "--frame-hashes", "b"}, "--frame-hashes given twice\n"},
        {{"--sound-out", "a.wav", "--sound-out=b.wav"}, "--sound-out given twice\n"},
        {{"--state-out", "a", "--state-out", "b"}, "--state-out given twice\n"},
        {{"--frame-hashes", "out.txt", "--state-out", "./out.txt"},
         "--frame-hashes out.txt and --state-out ./out.txt both write one file: give each output a file of its own\n"},
        {{"--sound-out", "x/../mix.wav", "--capture", "5=mix.wav"},
         "--sound-out x/../mix.wav and --capture 5=mix.wav both write one file: give each output a file of its "
         "own\n"},
        {{"--capture", "5=a.png", "--capture", "9=a.png"},
         "--capture 5=a.png and --capture 9=a.png both write one file: give each output a file of its own\n"},
        // An existing file under two names, and the standard output.
        {{"--state-out", file, "--frame-hashes", TEST_BINARY_DIR "/bin/../runopts_output.txt"},
         "--frame-hashes " TEST_BINARY_DIR "/bin/../runopts_output.txt and --state-out " TEST_BINARY_DIR
         "/runopts_output.txt both write one file"},
        {{"--frame-hashes", "-", "--state-out", "/dev/stdout"},
         "--frame-hashes - and --state-out /dev/stdout both write one file"},
        {{"--frame-hashes", "a", "--sound-out", "b", "--state-out", "c", "--capture", "5=d", "--capture", "6=-"}, ""},
    };
    ExpectOutputs(cases);
    std::remove(file.c_str());
}

// Outputs are told apart by the files the system would write, found as it
// finds them: a folder reached through a link is the folder it leads to,
// and a ".." after a link leads to the parent of the link's target. In a
// folder holding sub/ (with e.txt), lk -> sub, far/deep/ and x -> far/deep.
TEST(RunOptions, OutputsAreToldApartThroughLinksToFolders) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("runopts_links_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sub");
    std::filesystem::create_directories(dir / "far" / "deep");
    std::filesystem::create_directory_symlink("sub", dir / "lk");
    std::filesystem::create_directory_symlink("far/deep", dir / "x");
    std::ofstream(dir / "sub" / "e.txt") << "x";
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    const OutputCase cases[] = {
        // One new file in sub/ under two names.
        {{"--sound-out", "lk/m.wav", "--frame-hashes", "sub/m.wav"},
         "--frame-hashes sub/m.wav and --sound-out lk/m.wav both write one file: give each output a file of its "
         "own\n"},
        {{"--capture", "5=lk/c.png", "--capture", "9=sub/c.png"},
         "--capture 5=lk/c.png and --capture 9=sub/c.png both write one file"},
        {{"--state-out", "lk/s.json", "--sound-out", "sub/s.json"},
         "--sound-out sub/s.json and --state-out lk/s.json both write one file"},
        {{"--sound-out", "x/../mix.wav", "--capture", "5=far/mix.wav"},
         "--sound-out x/../mix.wav and --capture 5=far/mix.wav both write one file"},
        {{"--state-out", "lk/../sub/s.json", "--capture", "5=./sub//s.json"},
         "--state-out lk/../sub/s.json and --capture 5=./sub//s.json both write one file"},
        // An existing file through the link and not.
        {{"--state-out", "lk/e.txt", "--frame-hashes", "sub/e.txt"},
         "--frame-hashes sub/e.txt and --state-out lk/e.txt both write one file"},
        // x/../mix.wav is far/mix.wav, not the mix.wav beside x.
        {{"--sound-out", "x/../mix.wav", "--capture", "5=mix.wav"}, ""},
        {{"--sound-out", "lk/m.wav", "--frame-hashes", "sub/n.wav", "--state-out", "far/deep/m.wav"}, ""},
        // A folder that is not there is taken as written, beyond the
        // folders that are; its outputs are named at start-up.
        {{"--state-out", "nowhere/a", "--frame-hashes", "./nowhere/a"},
         "--frame-hashes ./nowhere/a and --state-out nowhere/a both write one file"},
        {{"--state-out", "lk/nowhere/a", "--frame-hashes", "sub/nowhere/a"},
         "--frame-hashes sub/nowhere/a and --state-out lk/nowhere/a both write one file"},
        {{"--state-out", "nowhere/a", "--frame-hashes", "lk/nowhere/a"}, ""},
    };
    ExpectOutputs(cases);
    std::filesystem::current_path(here);
    std::filesystem::remove_all(dir);
}

// A key script is a regular file of at most 64 MiB: a device that never
// ends, a pipe (which may never end, or never be written) and a larger file
// are refused at once with what they are, as a folder is.
TEST(RunOptions, AKeyScriptIsARegularFileOfBoundedSize) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("runopts_keys_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string pipe = (dir / "pipe").string(), large = (dir / "large.txt").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    {
        std::ofstream f(large);
        f << "1 10 Z\n";
    }
    std::filesystem::resize_file(large, (64u << 20) + 1);  // sparse: the rest reads as NUL
    const struct {
        std::string path;
        const char* said;
    } cases[] = {
        {"/dev/zero", "it is a character device"},
        {"/dev/urandom", "it is a character device"},
        {pipe, "it is a pipe"},
        {large, "it is larger than 64 MiB"},
    };
    for (const auto& c : cases) {
        RunOptions o;
        std::string out;
        EXPECT_EQ(Parse({"--keys", c.path}, o, out), -1) << c.path;
        EXPECT_EQ(out, "cannot read key script '" + c.path + "': " + c.said + "\n");
        EXPECT_TRUE(o.keyScript.Empty());
    }
    // One byte fewer is a script, its spans read and the NULs refused by line.
    std::filesystem::resize_file(large, 64u << 20);
    RunOptions o;
    std::string out;
    EXPECT_EQ(Parse({"--keys", large}, o, out), -1);
    EXPECT_EQ(out.rfind(large + ": ", 0), 0u) << out;
    std::filesystem::remove_all(dir);
}

TEST(RunOptions, KeysFileIsParsed) {
    std::string path = std::string(TEST_BINARY_DIR "/runopts_keys.txt");
    {
        std::ofstream f(path);
        f << "# title\n1 10 Z\n\n20 25 up x  # go\n";
    }
    RunOptions o;
    std::string out;
    ASSERT_EQ(Parse({"--keys", path}, o, out), 0) << out;
    const KeyScript& keys = o.keyScript;
    EXPECT_TRUE(keys.Held(SCAN_Z, 1) && keys.Held(SCAN_Z, 10));
    EXPECT_FALSE(keys.Held(SCAN_Z, 11) || keys.Held(SCAN_Z, 20));
    EXPECT_FALSE(keys.Held(SCAN_UP, 19) || keys.Held(SCAN_X, 26));
    EXPECT_TRUE(keys.Held(SCAN_UP, 20) && keys.Held(SCAN_X, 25));
    std::remove(path.c_str());
}

TEST(KeyScript, GoodAndBadLines) {
    KeyScript script;
    std::string error;
    ASSERT_TRUE(ParseKeyScript("1 1 Z\n  5\t9 UP DOWN m  \r\n# only a comment\n\n30 30 NUMPAD8 ESCAPE 1", script,
                               error))
        << error;
    const struct {
        int scan, frame;
        bool held;
    } held[] = {
        {SCAN_Z, 1, true},        {SCAN_Z, 2, false},       {SCAN_UP, 4, false},   {SCAN_UP, 5, true},
        {SCAN_DOWN, 9, true},     {SCAN_M, 7, true},        {SCAN_M, 10, false},   {SCAN_NUMPAD8, 30, true},
        {SCAN_ESCAPE, 30, true},  {SCAN_1, 30, true},       {SCAN_1, 31, false},   {SCAN_X, 1, false},
    };
    for (const auto& h : held) EXPECT_EQ(script.Held(h.scan, h.frame), h.held) << h.scan << " on " << h.frame;

    struct Bad {
        const char* text;
        const char* lineInMessage;
    };
    const Bad bad[] = {
        {"1 2\n", "line 1"},            // no key
        {"1 Z\n", "line 1"},            // no last frame
        {"a 2 Z\n", "line 1"},          // not a number
        {"1 1 Z\n5 4 X\n", "line 2"},   // last before first
        {"0 3 Z\n", "line 1"},          // frames start at 1
        {"1 3 Z\n\n2 3 JUMP\n", "line 3"},  // unknown key
        {"1 2.5 Z\n", "line 1"},
        {"1 2147483648 Z\n", "line 1"},  // past the last frame a run can have
        {"4 4 X\n1 3 Z Z JUMP\n", "line 2"},  // keys before the unknown one are not held either
    };
    for (const Bad& b : bad) {
        KeyScript kept = script;
        EXPECT_FALSE(ParseKeyScript(b.text, kept, error)) << b.text;
        EXPECT_NE(error.find(b.lineInMessage), std::string::npos) << error;
        for (const auto& h : held) EXPECT_EQ(kept.Held(h.scan, h.frame), h.held) << "changed by a failed parse: " << b.text;
        EXPECT_FALSE(kept.Held(SCAN_X, 4)) << b.text;
    }
}

// Spans of one key that overlap, nest, touch, repeat or come in any order
// hold it on exactly the frames one of them covers, whichever way the
// script is read: every frame of every key is checked against the spans as
// written, and runs that touch are one.
TEST(KeyScript, OverlappingSpansHoldTheFramesOfAnyOfThem) {
    const struct {
        const char* script;
        size_t zRuns;  // the runs Z is held in
    } cases[] = {
        {"5 9 Z\n1 3 Z\n", 2},                  // out of order
        {"1 10 Z\n3 4 Z\n", 1},                 // nested
        {"3 4 Z\n1 10 Z\n", 1},                 // nested, the outer one later
        {"1 4 Z\n5 8 Z\n", 1},                  // touching
        {"5 8 Z\n1 4 Z\n", 1},                  // touching, backwards
        {"1 6 Z\n4 12 Z X\n14 14 Z\n", 2},     // overlapping, then one frame apart
        {"1 1 Z Z Z\n1 1 z\n", 1},              // one frame named many times
        {"20 30 Z\n1 2 Z\n10 12 Z\n2 10 Z\n31 31 Z\n13 19 Z\n", 1},  // the gaps filled last
        {"2147483646 2147483647 Z\n1 2147483647 X\n7 7 Z\n", 2},  // up to the last frame
    };
    for (const auto& c : cases) {
        KeyScript script;
        std::string error;
        ASSERT_TRUE(ParseKeyScript(c.script, script, error)) << c.script << error;
        EXPECT_EQ(script.RunCount(SCAN_Z), c.zRuns) << c.script;
        // The spans as written, one by one.
        struct Span {
            long long first, last;
            std::string keys;
        };
        std::vector<Span> spans;
        std::istringstream lines(c.script);
        for (Span s; lines >> s.first >> s.last && std::getline(lines, s.keys);) spans.push_back(s);
        const auto written = [&](const std::string& key, long long frame) {
            for (const Span& s : spans)
                if (frame >= s.first && frame <= s.last && (s.keys + " ").find(" " + key + " ") != std::string::npos)
                    return true;
            return false;
        };
        std::vector<long long> frames;
        for (long long f = 1; f <= 40; ++f) frames.push_back(f);
        for (long long f = 2147483640; f <= 2147483647; ++f) frames.push_back(f);
        for (const long long f : frames) {
            EXPECT_EQ(script.Held(SCAN_Z, static_cast<int>(f)), written("Z", f) || written("z", f))
                << c.script << "Z on " << f;
            EXPECT_EQ(script.Held(SCAN_X, static_cast<int>(f)), written("X", f)) << c.script << "X on " << f;
        }
        EXPECT_FALSE(script.Held(SCAN_Z, 0) || script.Held(SCAN_Z, -1));
    }
    // Two scripts given one after the other hold what either holds.
    KeyScript first, second;
    std::string error;
    ASSERT_TRUE(ParseKeyScript("1 5 Z\n20 25 UP\n", first, error));
    ASSERT_TRUE(ParseKeyScript("6 9 Z\n", second, error));
    first.Add(second);
    EXPECT_EQ(first.RunCount(SCAN_Z), 1u);
    EXPECT_TRUE(first.Held(SCAN_Z, 9) && first.Held(SCAN_UP, 25));
    EXPECT_FALSE(first.Held(SCAN_Z, 10) || first.Held(SCAN_UP, 9));
}

}  // namespace

// The runner contract, tried on the built program: options, script parsing, @name points, trace, dump,
// screenshots and exit statuses.
#include <SDL_image.h>
#include <sys/stat.h>

#include <map>

#include "RunnerFixture.h"
#include "Script.h"

using runner_test::RunResult;
using Kind = mini_json::Value::Kind;

namespace {

class Runner : public runner_test::RunnerTest {};

struct BadScript {
    const char* name;
    const char* script;
    int line;
    const char* reason;  // part of the message
};

const BadScript kBadScripts[] = {
    {"UnknownCommandOnLineThree", "wait 1\n\njump 3\n", 3, "unknown command"},
    {"WaitWithoutSeconds", "wait\n", 1, "seconds"},
    {"WaitSoon", "wait soon\n", 1, "seconds"},
    {"WaitNegative", "wait -1\n", 1, "seconds"},
    {"FramesNotWhole", "# fine\nframes 2.5\n", 2, "frames"},
    {"FramesNegative", "frames -3\n", 1, "frames"},
    {"TapHalfAPoint", "tap 10\n", 1, "point"},
    {"TapNoName", "tap @\n", 1, "name"},
    {"DownTooMany", "down 1 2 3 4\n", 1, "unexpected"},
    {"DownFingerNotANumber", "down 1 2 x\n", 1, "finger"},
    {"StepWithoutSeconds", "step\n", 1, "step"},
    {"StepZeroFrames", "step 0.016 0\n", 1, "step"},
    {"StepTooLong", "step 2\n", 1, "step"},
    {"SeedLate", "wait 1\nseed 3\n", 2, "before every other command"},
    {"SeedNegative", "seed -4\n", 1, "seed"},
    {"LanguageOfThreeLetters", "language fra\n", 1, "language"},
    {"ResizeToZero", "resize 0 10\n", 1, "resize"},
    {"DragWithoutSeconds", "drag 1 2 3 4\n", 1, "seconds"},
    {"DragNamesWithoutSeconds", "drag @a @b\n", 1, "seconds"},
    {"SurfaceOfZero", "surface 0 100\n", 1, "surface"},
    {"SurfaceHalf", "surface 100\n", 1, "surface"},
    {"UnknownCallback", "callback Nope\n", 1, "unknown callback"},
    {"CallbackWithoutName", "callback\n", 1, "callback"},
    {"ScreenshotWithoutFile", "screenshot\n", 1, "file"},
    {"DumpWithoutFile", "dump   \n", 1, "file"},
    {"BackWithAWord", "back now\n", 1, "unexpected"},
    {"CommandsAreLowerCase", "frames 1\nmark ok\nwait 1\nTap 1 2\n", 4, "unknown command"},
};

class UnparsedScript : public runner_test::RunnerTest, public ::testing::WithParamInterface<BadScript> {};

TEST_P(UnparsedScript, StopsBeforeTheGameStarts) {
    const BadScript& c = GetParam();
    const RunResult r = runScript(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    const std::string want = "test.vps:" + std::to_string(c.line) + ": ";
    EXPECT_NE(r.err.find(want), std::string::npos) << c.script << " gave: " << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.script << " gave: " << r.err;
    // Nothing of the game ran: the trace holds the exit alone.
    ASSERT_EQ(r.trace.size(), 1u) << "the game ran for " << c.script;
    EXPECT_EQ(r.trace[0].str("ev"), "exit");
    EXPECT_EQ(r.trace[0].get("code")->num, 2);
}

INSTANTIATE_TEST_SUITE_P(Runner, UnparsedScript, ::testing::ValuesIn(kBadScripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Runner, BadOptionsExitWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--seed", "x"},
        {"--seed", "-1"},
        {"--surface", "100"},
        {"--surface", "0x100"},
        {"--monkey", "many"},
        {"--script"},
        {"--script", "no-such-script.vps"},
        {"--script", "data"},  // a folder
        {"--resources", "no-such-folder"},
        {"--tour", "t", "--script", "x"},
        {"--replay", "x", "--headless"},
        {"--replay", "x", "--script", "y"},
        {"--record", "r.vps", "--headless"},
        {"--record", "r.vps", "--script", "x"},
        {"--seed=x"},
        {"--headless=yes"},
        {"--script="},
        {"--headless", "stray"},
    };
    for (const auto& args : cases) {
        std::string all;
        for (const auto& a : args) all += a + " ";
        const RunResult r = run(args, false);
        EXPECT_EQ(r.status, 2) << all;
        EXPECT_FALSE(r.err.empty()) << all;
    }
    EXPECT_EQ(run({"--help"}, false).status, 0);
    EXPECT_EQ(run({"--version"}, false).status, 0);
    EXPECT_NE(runner_test::readText(dir / "stdout.txt").find("velvet-parlor"), std::string::npos);
}

TEST_F(Runner, ANameThatMatchesNothingFailsWithThree) {
    const RunResult r = runScript("wait 0.5\nmark before\ntap @noSuchNode\nmark after\n");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("test.vps:3: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("noSuchNode"), std::string::npos) << r.err;
    ASSERT_FALSE(r.trace.empty());
    EXPECT_EQ(r.events("mark").size(), 1u);
    const auto& last = r.trace.back();
    // Even a failed run closes its trace with an exit record that carries the same status as the
    // process.
    EXPECT_EQ(last.str("ev"), "exit");
    ASSERT_NE(last.get("code"), nullptr);
    EXPECT_EQ(last.get("code")->num, 3);
}

// A trace, dump or screenshot that cannot be written (no such folder, a full disk) ends the run with the
// reason and status 3; a device named as the file is written into, never replaced.
struct UnwritableCase {
    const char* name;
    const char* script;  // null: no script
    std::vector<std::string> options;
    const char* reason;  // part of the message
};

const UnwritableCase kUnwritable[] = {
    {"ScreenshotIntoNoFolder", "frames 1\nscreenshot no/such/folder/shot.png\n", {}, "No such file"},
    {"DumpIntoNoFolder", "frames 1\ndump no/such/folder/dump.json\n", {}, "No such file"},
    {"ScreenshotOnAFullDisk", "frames 1\nscreenshot /dev/full\nmark after\n", {}, "No space left"},
    {"DumpOnAFullDisk", "frames 1\ndump /dev/full\nmark after\n", {}, "No space left"},
    {"TraceOnAFullDisk", "mark one\nwait 1\nmark two\n", {"--trace", "/dev/full"}, "No space left"},
    {"TraceOfAMonkeyOnAFullDisk", nullptr, {"--monkey", "200", "--trace", "/dev/full"}, "No space left"},
    {"TraceOfAnEmptyRunOnAFullDisk", nullptr, {"--trace", "/dev/full"}, "No space left"},
};

class UnwritableFile : public runner_test::RunnerTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableFile, FailsWithThree) {
    const UnwritableCase& c = GetParam();
    const RunResult r = c.script ? runScript(c.script, c.options) : run(c.options);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    if (c.script && std::string(c.script).find("after") != std::string::npos) {
        EXPECT_NE(r.err.find("test.vps:2: "), std::string::npos) << r.err;
        EXPECT_TRUE(r.events("mark").empty()) << "the run stops at the command that failed";
    }
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode)) << "/dev/full is still the device";
}

INSTANTIATE_TEST_SUITE_P(Runner, UnwritableFile, ::testing::ValuesIn(kUnwritable),
                         [](const auto& info) { return std::string(info.param.name); });

// A script is read whole before the game starts, so its size has a bound: past it the run stops at once with
// the limit named, instead of needing memory without end.
TEST_F(Runner, AScriptLargerThanTheLimitIsRefusedNamingIt) {
    {
        std::ofstream out(dir / "huge.vps", std::ios::binary);
        const std::string block(1 << 20, '#');
        for (size_t mb = 0; mb <= (desktop::kMaxScriptBytes >> 20); ++mb) out << block;
    }
    const RunResult r = run({"--script", "huge.vps"});
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("huge.vps: larger than the 16 MB a script may have"), std::string::npos) << r.err;
}

// A file that cannot be written whole is not left behind empty or half-written; a pipe nobody reads is not
// waited for.
TEST_F(Runner, AFailedWriteLeavesNothingBehindAndNothingWaitsForAPipe) {
    writeScript("frames 1\ndump d.json\n");
    envPrefix = "trap '' XFSZ; ulimit -f 0; ";  // every write into a regular file fails (EFBIG)
    const RunResult full = run({"--headless", "--resources", "res", "--data-dir", "data", "--script", "test.vps"}, false);
    envPrefix.clear();
    EXPECT_EQ(full.status, 3);
    EXPECT_FALSE(std::filesystem::exists(dir / "d.json"));
    for (const auto& f : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(f.path().filename().string().find(".d.json"), std::string::npos) << f.path();

    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    envPrefix = "timeout 60 ";
    const RunResult trace = run({"--headless", "--resources", "res", "--trace", "pipe"}, false);
    EXPECT_EQ(trace.status, 2) << trace.err;
    EXPECT_NE(trace.err.find("nobody reads the pipe"), std::string::npos) << trace.err;
    const RunResult shot = runScript("frames 1\nscreenshot pipe\n");
    EXPECT_EQ(shot.status, 3) << shot.err;
    EXPECT_NE(shot.err.find("nobody reads the pipe"), std::string::npos) << shot.err;
}

// Editors on some systems start a UTF-8 file with a byte-order mark: the script reads as if it had none.
TEST_F(Runner, AByteOrderMarkBeforeTheFirstCommandIsIgnored) {
    // A hex escape in a literal takes in as many hex digits as follow. It ends properly here
    // because m and w are not hex digits; a script that starts with a command such as back would
    // need the literal split after \xBF.
    const RunResult r = runScript("\xEF\xBB\xBFmark first\nwait 0.1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.events("mark").size(), 1u);
    EXPECT_EQ(r.events("mark")[0]->str("text"), "first");
    const RunResult bad = runScript("\xEF\xBB\xBFwait 1\njump\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("test.vps:2: "), std::string::npos) << "lines count as before: " << bad.err;
}

TEST_F(Runner, TraceLinesCarryTimeAndEventInOrder) {
    // The last mark has two spaces after the command: the first separates, the second belongs to
    // the text.
    const RunResult r = runScript("mark hello world\nwait 0.5\nbackground\nframes 3\nforeground\nmark  two spaces\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Below any valid time, so that a first record at 0 passes. Equal times are allowed too, as
    // several events can fall in one frame.
    double last = -1;
    for (const auto& e : r.trace) {
        ASSERT_NE(e.get("t"), nullptr);
        EXPECT_EQ(e.get("t")->kind, Kind::Number);
        EXPECT_GE(e.get("t")->num, last);
        last = e.get("t")->num;
        EXPECT_FALSE(e.str("ev").empty());
    }
    const auto marks = r.events("mark");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0]->str("text"), "hello world");
    EXPECT_EQ(marks[1]->str("text"), " two spaces");
    EXPECT_DOUBLE_EQ(marks[0]->get("t")->num, 0);
    // That is 33 frames, or 0.55 seconds; background and foreground take no time of their own.
    EXPECT_NEAR(marks[1]->get("t")->num, 30 / 60.0 + 3 / 60.0, 1e-4);  // wait 0.5 and 3 frames on the virtual clock
    const auto life = r.events("lifecycle");
    ASSERT_EQ(life.size(), 2u);
    EXPECT_EQ(life[0]->str("state"), "background");
    EXPECT_EQ(life[1]->str("state"), "foreground");
    const auto scenes = r.events("scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes[0]->str("class"), "SplashActivity");
    EXPECT_EQ(r.trace.back().str("ev"), "exit");
    EXPECT_EQ(r.trace.back().get("code")->num, 0);
}

TEST_F(Runner, TapAtANamedNodeReachesTheGame) {
    const RunResult r = runScript("wait 1\ntap @splashPlay\nwait 0.5\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto scenes = r.events("scene");
    // The first scene is the splash, so a second one shows that the tap hit the button and the
    // game moved on.
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]->str("class"), "Main_Theam");
}

// Checks one node and then its children, extending the path by their index, so a message such as
// scene/0/2 lacks tag leads to the node. The ASSERT macros return from the current call only: a
// node that lacks a field is left at once with its subtree, while its siblings are still checked.
void checkNode(const mini_json::Value& n, const std::string& path) {
    ASSERT_EQ(n.kind, Kind::Object) << path;
    struct Field {
        const char* name;
        Kind kind;
        // Zero means that no length is checked, as for children, which may be empty or of any
        // length.
        size_t items;  // arrays: how many
    } fields[] = {
        {"type", Kind::String, 0},     {"class", Kind::String, 0},   {"name", Kind::String, 0},
        {"tag", Kind::Number, 0},      {"position", Kind::Array, 2}, {"anchor", Kind::Array, 2},
        {"scale", Kind::Array, 2},     {"rotation", Kind::Number, 0}, {"z", Kind::Number, 0},
        {"visible", Kind::Bool, 0},    {"opacity", Kind::Number, 0}, {"color", Kind::Array, 3},
        {"size", Kind::Array, 2},      {"box", Kind::Array, 4},      {"world_box", Kind::Array, 4},
        {"actions", Kind::Number, 0},  {"children", Kind::Array, 0},
    };
    for (const auto& f : fields) {
        const mini_json::Value* v = n.get(f.name);
        ASSERT_NE(v, nullptr) << path << " lacks " << f.name;
        EXPECT_EQ(v->kind, f.kind) << path << "." << f.name;
        if (f.items) {
            EXPECT_EQ(v->items.size(), f.items) << path << "." << f.name;
            for (const auto& i : v->items) EXPECT_EQ(i.kind, Kind::Number) << path << "." << f.name;
        }
    }
    // Stands outside the table because it may be of two kinds, a file name or null. The key itself
    // must be there in both cases.
    const mini_json::Value* tex = n.get("texture");
    ASSERT_NE(tex, nullptr) << path << " lacks texture";
    EXPECT_TRUE(tex->kind == Kind::String || tex->kind == Kind::Null) << path;
    // The loop above has returned already if the field is absent, so the pointer is not null here.
    const double opacity = n.get("opacity")->num;
    EXPECT_TRUE(opacity >= 0 && opacity <= 255) << path;
    if (n.str("type") == "ParticleSystem") {
        EXPECT_NE(n.get("particles"), nullptr) << path;
    }
    const auto& kids = n.get("children")->items;
    for (size_t i = 0; i < kids.size(); ++i) checkNode(kids[i], path + "/" + std::to_string(i));
}

TEST_F(Runner, DumpHasEveryFieldOfTheContract) {
    const RunResult r = runScript("frames 2\ndump scene.json\n");
    ASSERT_EQ(r.status, 0) << r.err;
    mini_json::Value root;
    std::string why;
    ASSERT_TRUE(mini_json::parse(runner_test::readText(dir / "scene.json"), root, why)) << why;
    EXPECT_EQ(root.str("type"), "Scene");
    checkNode(root, "scene");
    // The splash's play button: a named sprite of our picture, placed where the game put it.
    const mini_json::Value* play = nullptr;
    // A depth-first search with its own stack, ending at the first node of that name. The pointers
    // stay valid because root is not changed after parsing.
    std::vector<const mini_json::Value*> todo{&root};
    while (!todo.empty() && !play) {
        const mini_json::Value* n = todo.back();
        todo.pop_back();
        if (n->str("name") == "splashPlay") play = n;
        for (const auto& k : n->get("children")->items) todo.push_back(&k);
    }
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->str("type"), "Sprite");
    EXPECT_EQ(play->str("texture"), "play_portrait.png");
    // The size of the picture written in SetUp, 120 by 60, so the node reports the picture's own
    // size here.
    EXPECT_EQ(play->get("size")->items[0].num, 120);
    EXPECT_EQ(play->get("size")->items[1].num, 60);
}

TEST_F(Runner, ScreenshotsHaveTheSurfaceSizeAndShowTheScene) {
    // The first picture takes its size from the option, the second from the surface command given
    // during the run. A frame runs between that command and the second picture.
    const RunResult r = runScript("frames 2\nscreenshot a.png\nsurface 300 200\nframes 1\nscreenshot b.png\n",
                            {"--surface", "384x512"});
    ASSERT_EQ(r.status, 0) << r.err;
    SDL_Surface* a = IMG_Load((dir / "a.png").string().c_str());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->w, 384);
    EXPECT_EQ(a->h, 512);
    // The file may load in another pixel format; after this conversion the bytes lie in the order
    // red, green, blue, alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
    // The pixel at column 20, row 20. Rows are stepped by pitch, which can be larger than the
    // width times 4.
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + 20 * rgba->pitch + 20 * 4;
    EXPECT_NEAR(p[0], 40, 3);  // the splash picture fills the canvas
    EXPECT_NEAR(p[1], 90, 3);
    EXPECT_NEAR(p[2], 200, 3);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(a);
    SDL_Surface* b = IMG_Load((dir / "b.png").string().c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->w, 300);
    EXPECT_EQ(b->h, 200);
    SDL_FreeSurface(b);
}

// Values after an equals sign, as most programs take them, mean the same as the next argument.
TEST_F(Runner, OptionValuesMayFollowAnEqualsSign) {
    writeScript("frames 2\nmark with-equals\nscreenshot a.png\n");
    const RunResult r = run({"--headless", "--resources=res", "--data-dir=data", "--trace=trace.jsonl",
                             "--surface=384x512", "--seed=7", "--script=test.vps"},
                            false);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.events("mark").size(), 1u);
    SDL_Surface* a = IMG_Load((dir / "a.png").string().c_str());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->w, 384);
    EXPECT_EQ(a->h, 512);
    SDL_FreeSurface(a);
}

// Without its pictures the game would play blank: the program says so and stops with a status of its own.
// The build's program finds the source tree's resources through the link beside it; a copy of the program
// with nothing beside it finds none.
TEST_F(Runner, NoResourcesBesideTheProgramExitWithFour) {
    std::filesystem::create_directories(dir / "bin");
    std::filesystem::copy_file(VP_PROGRAM, dir / "bin" / "velvet-parlor");
    std::filesystem::permissions(dir / "bin" / "velvet-parlor", std::filesystem::perms::owner_all);
    const std::string cmd = "cd " + runner_test::quote(dir.string()) +
                            " && bin/velvet-parlor --headless --data-dir data --trace trace.jsonl 2>stderr.txt";
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 4);
    EXPECT_NE(runner_test::readText(dir / "stderr.txt").find("no resources folder"), std::string::npos);
    const auto trace = readTrace(dir / "trace.jsonl");
    ASSERT_EQ(trace.size(), 1u) << "nothing of the game ran";
    EXPECT_EQ(trace[0].get("code")->num, 4);
}

TEST_F(Runner, DragAndCallbacksRunToTheEnd) {
    // Includes a drag that takes no time, a callback with and without its argument, and an up when
    // no finger is down. None of these may stop the script. The first drag's 0.25 seconds are 15
    // frames.
    const RunResult r = runScript(
        "drag 100 100 600 900 0.25\ndrag @splashPlay 10 10 0\ncallback ScaleMyView 3\ncallback ScaleMyView\n"
        "callback isAdColonyAdAvailable\ncallback AdColonyVideoShown\nup 5 5\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.events("message_box").size(), 2u);
    // 15 moves and the down and the up of the first drag, 1 of the second: frames on the virtual clock.
    EXPECT_NEAR(r.trace.back().get("t")->num, (16 + 2 + 1) / 60.0, 1e-4);
}

// The tour plays the whole game with the project's own pictures: every scene, nothing missing, and in each
// activity the menu bar's sound off and on again and a photo; it ends back on the title. Its trace goes into
// the tour's folder, which the run makes.
// The contact sheet is a file of the run like any other: one that cannot be written fails the run with 3.
TEST_F(Runner, ATourWhoseContactSheetCannotBeWrittenFailsWithThree) {
    std::filesystem::create_directories(dir / "tour" / "index.png" / "in-the-way");
    const RunResult r = run({"--tour", "tour", "--data-dir", "data"}, false);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_NE(r.err.find("cannot write the contact sheet"), std::string::npos) << r.err;
}

TEST_F(Runner, TourWritesItsScreenshots) {
    RunResult r = run({"--tour", "tour", "--data-dir", "data", "--trace", "tour/trace.jsonl"}, false);
    ASSERT_EQ(r.status, 0) << r.err;
    r.trace = readTrace(dir / "tour" / "trace.jsonl");
    ASSERT_FALSE(r.trace.empty());
    size_t pictures = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir / "tour"))
        if (e.path().extension() == ".png") ++pictures;
    EXPECT_GE(pictures, 3u);
    EXPECT_TRUE(std::filesystem::exists(dir / "tour" / "index.png")) << "the contact sheet";

    for (const auto* e : r.events("missing_asset")) ADD_FAILURE() << "missing " << e->str("file");

    struct Seen {
        bool visited = false, soundOff = false, soundOnAgain = false, photo = false;
    };
    std::map<std::string, Seen> seen;
    std::string running;
    for (const auto& e : r.trace) {
        const std::string ev = e.str("ev");
        if (ev == "scene") {
            running = e.str("class");
            seen[running].visited = true;
        } else if (ev == "music_volume" && e.get("value")) {
            Seen& s = seen[running];
            if (e.get("value")->num == 0)
                s.soundOff = true;
            else if (s.soundOff)
                s.soundOnAgain = true;
        } else if (ev == "photo_saved") {
            seen[running].photo = true;
        }
    }
    for (const char* scene : {"SplashActivity", "Main_Theam", "Level_screen"})
        EXPECT_TRUE(seen[scene].visited) << scene;
    for (const char* activity : {"HairSalon", "Spa_View", "Make_up", "HelloWorldScene"}) {
        const Seen& s = seen[activity];
        EXPECT_TRUE(s.visited) << activity;
        EXPECT_TRUE(s.soundOff && s.soundOnAgain) << activity << ": the menu bar's sound off and on";
        EXPECT_TRUE(s.photo) << activity << ": the menu bar's photo";
    }
    EXPECT_EQ(running, "Main_Theam") << "the tour ends on the title";
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "Image_Save.png"));
}

}  // namespace

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>

#include "core/Log.h"
#include "core/Trace.h"
#include "media/MediaTestSupport.h"
#include "media/UserDefault.h"

using engine::UserDefault;
using namespace media_test;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogEnabled(false);
        engine::Trace::instance().clear();
        store().open(dir.path());
    }
    void TearDown() override {
        store().close();
        engine::Trace::instance().clear();
    }
    static UserDefault& store() { return UserDefault::instance(); }
    // A second look at the file, as the next launch would have it.
    void reopen() { store().open(dir.path()); }

    ScratchDir dir;
};

// What a folder holds beside the store's lock file, which stays while the game runs.
std::vector<std::string> filesBesideTheLock(const ScratchDir& d) {
    std::vector<std::string> out = d.list();
    std::erase(out, std::string(UserDefault::kLockName));
    return out;
}

}  // namespace

TEST_F(SettingsTest, ValuesSurviveAFlushAndANewLaunch) {
    store().setBool("IsLocalAppLanguage", true);
    store().setInt("MyMultiLanguageID", 19);
    store().setFloat("Scale_Ratio", 0.9f);
    store().setInt("negative", -2147483647 - 1);
    store().setFloat("tiny", FLT_MIN);
    store().setFloat("third", 1.0f / 3.0f);
    store().setBool("odd <key> & \"quotes\"", false);
    ASSERT_TRUE(store().flush());

    reopen();
    EXPECT_TRUE(store().getBool("IsLocalAppLanguage"));
    EXPECT_EQ(store().getInt("MyMultiLanguageID"), 19);
    EXPECT_EQ(store().getFloat("Scale_Ratio"), 0.9f);  // exactly the float that was written
    EXPECT_EQ(store().getInt("negative"), -2147483647 - 1);
    EXPECT_EQ(store().getFloat("tiny"), FLT_MIN);
    EXPECT_EQ(store().getFloat("third"), 1.0f / 3.0f);
    EXPECT_TRUE(store().hasKey("odd <key> & \"quotes\""));
    EXPECT_FALSE(store().getBool("odd <key> & \"quotes\"", true));
}

TEST_F(SettingsTest, TheFileIsPlainTextThatAPersonCanRead) {
    store().setFloat("Scale_Ratio", 1.0f);
    store().setBool("Ad_Gravity_Bottom", true);
    store().flush();
    const std::string text = dir.read(UserDefault::kFileName);
    EXPECT_NE(text.find("<entry key=\"Scale_Ratio\" type=\"float\">1</entry>"), std::string::npos) << text;
    EXPECT_NE(text.find("<entry key=\"Ad_Gravity_Bottom\" type=\"bool\">true</entry>"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << "one entry a line";
}

TEST_F(SettingsTest, MissingKeysGiveTheDefaultAndTypesConvert) {
    EXPECT_TRUE(store().getBool("absent", true));
    EXPECT_EQ(store().getInt("absent", 7), 7);
    EXPECT_EQ(store().getFloat("absent", 2.5f), 2.5f);

    store().setInt("n", 3);
    store().setFloat("f", 2.75f);
    store().setBool("b", true);
    store().setFloat("huge", 1e30f);
    EXPECT_TRUE(store().getBool("n"));
    EXPECT_EQ(store().getFloat("n"), 3.0f);
    EXPECT_EQ(store().getInt("f"), 2);
    EXPECT_EQ(store().getInt("b"), 1);
    EXPECT_EQ(store().getInt("huge", -1), -1);  // no int holds it
    store().setFloat("nan", std::nanf(""));
    EXPECT_EQ(store().getFloat("nan", 5), 0.0f);
}

TEST_F(SettingsTest, WritesAndFlushesShowInTheTrace) {
    store().setBool("isAdColonyAdAvailable", true);
    store().setInt("MyMultiLanguageID", 4);
    store().setFloat("Scale_Ratio", 0.5f);
    store().flush();
    const auto& evs = engine::Trace::instance().events();
    ASSERT_EQ(evs.size(), 4u);
    struct Want {
        const char *key, *type, *value;
    };
    const Want want[] = {{"isAdColonyAdAvailable", "bool", "true"}, {"MyMultiLanguageID", "int", "4"},
                         {"Scale_Ratio", "float", "0.5"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(want[i].key);
        EXPECT_EQ(evs[i].ev, "setting_write");
        EXPECT_EQ(evs[i].str("key"), want[i].key);
        EXPECT_EQ(evs[i].str("type"), want[i].type);
        EXPECT_EQ(evs[i].field("value")->dump(), want[i].value);
    }
    EXPECT_EQ(evs[3].ev, "settings_flush");
}

struct CorruptCase {
    const char* name;
    std::string (*bytes)(const std::string& good);  // from the bytes of a good file
};

const CorruptCase kCorrupt[] = {
    {"Truncated", [](const std::string& good) { return good.substr(0, good.size() - 12); }},
    {"Empty", [](const std::string&) { return std::string(); }},
    {"BinaryJunk", [](const std::string&) { return std::string("\0\xff\xfe junk \x01", 10); }},
    {"AnotherProgramsXml", [](const std::string&) { return std::string("<?xml version=\"1.0\"?><config><x/></config>"); }},
};

class CorruptFile : public SettingsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFile, IsSetAsideAndTheStoreStartsEmpty) {
    store().setInt("MyMultiLanguageID", 19);
    store().flush();
    const std::string bytes = GetParam().bytes(dir.read(UserDefault::kFileName));
    ScratchDir d;
    d.write(UserDefault::kFileName, bytes);
    store().open(d.path());
    EXPECT_FALSE(store().hasKey("MyMultiLanguageID"));
    ASSERT_FALSE(store().setAsidePath().empty());
    // The broken file is kept, word for word, beside the place of the new one.
    const auto files = filesBesideTheLock(d);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(d.read(files[0]), bytes);
    EXPECT_EQ(d.file(files[0]), store().setAsidePath());
    // And the store works on.
    store().setInt("fresh", 1);
    EXPECT_TRUE(store().flush());
    store().open(d.path());
    EXPECT_EQ(store().getInt("fresh"), 1);
    EXPECT_TRUE(store().setAsidePath().empty());
}

INSTANTIATE_TEST_SUITE_P(Settings, CorruptFile, ::testing::ValuesIn(kCorrupt),
                         [](const auto& info) { return std::string(info.param.name); });

// Entries written by another version of the game or by hand: the store cannot read them, the game does not
// see them, and they go back into the file as they stood when the store writes it again.
TEST_F(SettingsTest, EntriesItCannotReadAreWrittenBackAsTheyWere) {
    const char* unreadable[] = {
        "<entry key=\"upper\" type=\"bool\">TRUE</entry>",
        "<entry key=\"digit\" type=\"bool\">1</entry>",
        "<entry key=\"maybe\" type=\"bool\">yes</entry>",
        "<entry key=\"word\" type=\"int\">five</entry>",
        "<entry key=\"big\" type=\"int\">4294967296</entry>",
        "<entry key=\"below\" type=\"int\">-2147483649</entry>",
        "<entry key=\"inf\" type=\"float\">inf</entry>",
        "<entry key=\"nan\" type=\"float\">nan</entry>",
        "<entry key=\"what\" type=\"colour\">red</entry>",
        "<entry key=\"\" type=\"bool\">true</entry>",
        "<entry type=\"bool\">true</entry>",
        "<entry key=\"list\" type=\"array\"><item>1</item><item>2</item></entry>",
        "<option key=\"foreign\" type=\"int\">3</option>",
        "<entry key=\"MyMultiLanguageID\" type=\"int\">nineteen</entry>",
    };
    std::string file = "<?xml version=\"1.0\"?>\n<settings>\n  <entry key=\"good\" type=\"int\">5</entry>\n";
    for (const char* e : unreadable) file += std::string("  ") + e + "\n";
    file += "  <entry key=\"f\" type=\"float\">1.5</entry>\n</settings>\n";
    dir.write(UserDefault::kFileName, file);
    reopen();
    EXPECT_TRUE(store().setAsidePath().empty());
    EXPECT_EQ(store().getInt("good"), 5);
    EXPECT_EQ(store().getFloat("f"), 1.5f);
    for (const char* k : {"upper", "digit", "maybe", "word", "big", "below", "inf", "nan", "what", "", "list"}) {
        EXPECT_FALSE(store().hasKey(k)) << k;
        EXPECT_EQ(store().getInt(k, -7), -7) << k;
    }

    // Written again twice, with a launch between: every unreadable entry is still there, word for word,
    // except the one the game has since written itself.
    store().setInt("MyMultiLanguageID", 19);
    ASSERT_TRUE(store().flush());
    reopen();
    EXPECT_EQ(store().getInt("MyMultiLanguageID"), 19);
    store().setBool("Ad_Gravity_Bottom", true);
    ASSERT_TRUE(store().flush());
    // Line breaks and indentation between elements are the file's layout, not its content.
    std::string text;
    for (const char c : dir.read(UserDefault::kFileName))
        if (!((c == '\n' || c == ' ') && !text.empty() && (text.back() == '>' || text.back() == '\n' || text.back() == ' ')))
            text += c;
    for (const char* e : unreadable) {
        const bool replaced = std::string(e).find("MyMultiLanguageID") != std::string::npos;
        EXPECT_EQ(text.find(e) != std::string::npos, !replaced) << e << " in\n" << text;
    }
    reopen();
    EXPECT_EQ(store().getInt("good"), 5);
    EXPECT_EQ(store().getInt("MyMultiLanguageID"), 19);
    EXPECT_TRUE(store().getBool("Ad_Gravity_Bottom"));
}

// Keys the game gives that XML cannot hold: their values live in memory, the file stays well-formed XML
// that any reader takes, and each such key is logged once.
TEST_F(SettingsTest, OnlyWellFormedXmlIsWritten) {
    const std::string badKeys[] = {
        "raw\xff" "byte", "cut\xc3", "overlong\xc0\xaf", "surrogate\xed\xa0\x80", "control\x01", "escape\x1b[0m",
        "nonchar\xef\xbf\xbe",
    };
    engine::setLogEnabled(true);
    testing::internal::CaptureStderr();
    for (const auto& k : badKeys) store().setBool(k, true);
    store().setInt("MyMultiLanguageID", 19);
    store().setBool("caf\xc3\xa9 \xe2\x9c\x93 tab\there", true);  // any character XML takes is fine
    ASSERT_TRUE(store().flush());
    ASSERT_TRUE(store().flush());
    const std::string err = testing::internal::GetCapturedStderr();
    engine::setLogEnabled(false);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), long(std::size(badKeys))) << err;
    for (const auto& k : badKeys) EXPECT_TRUE(store().getBool(k)) << "kept in memory";

    const std::string text = dir.read(UserDefault::kFileName);
    for (const char* bad : {"\xff", "\xc0", "\xed", "\x01", "\x1b", "\xef\xbf\xbe"})
        EXPECT_EQ(text.find(bad), std::string::npos) << text;
    for (size_t at = text.find("&#"); at != std::string::npos; at = text.find("&#", at + 1)) {
        const long ch = std::strtol(text.c_str() + at + 2, nullptr, 10);  // XML 1.0 refers to no other control
        EXPECT_TRUE(ch == 9 || ch == 10 || ch == 13 || ch >= 32) << text;
    }
    reopen();
    EXPECT_EQ(store().getInt("MyMultiLanguageID"), 19);
    EXPECT_TRUE(store().getBool("caf\xc3\xa9 \xe2\x9c\x93 tab\there"));
    for (const auto& k : badKeys) EXPECT_FALSE(store().hasKey(k));
}

// Something of the file's name that is not a regular file: never opened for reading (a pipe would block the
// game in its first frame for ever), moved aside with one log line, and the store starts empty.
struct NotAFileCase {
    const char* name;
    void (*make)(const std::string& path);
    bool (*still)(const std::filesystem::path&);  // what the set-aside thing still is
};

const NotAFileCase kNotAFile[] = {
    {"Pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
     [](const std::filesystem::path& p) { return std::filesystem::is_fifo(p); }},
    {"Folder", [](const std::string& p) { std::filesystem::create_directories(p + "/inside"); },
     [](const std::filesystem::path& p) { return std::filesystem::is_directory(p / "inside"); }},
    {"Socket",
     [](const std::string& p) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un a{};
         a.sun_family = AF_UNIX;
         ASSERT_LT(p.size(), sizeof a.sun_path);
         std::strcpy(a.sun_path, p.c_str());
         ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
         ::close(fd);
     },
     [](const std::filesystem::path& p) { return std::filesystem::is_socket(p); }},
    {"LinkToADevice", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
     [](const std::filesystem::path& p) { return std::filesystem::is_symlink(p); }},
};

class NotARegularFile : public SettingsTest, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(NotARegularFile, IsSetAside) {
    const NotAFileCase& c = GetParam();
    ScratchDir d;
    c.make(d.file(UserDefault::kFileName));
    ASSERT_FALSE(HasFatalFailure());
    engine::setLogEnabled(true);
    testing::internal::CaptureStderr();
    ::alarm(20);  // a store that blocks fails the test instead of hanging it
    store().open(d.path());
    EXPECT_FALSE(store().getBool("IsLocalAppLanguage"));
    ::alarm(0);
    const std::string err = testing::internal::GetCapturedStderr();
    engine::setLogEnabled(false);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    ASSERT_FALSE(store().setAsidePath().empty()) << err;
    EXPECT_TRUE(c.still(store().setAsidePath()));
    store().setInt("MyMultiLanguageID", 19);
    ASSERT_TRUE(store().flush());
    EXPECT_TRUE(std::filesystem::is_regular_file(d.file(UserDefault::kFileName)));
    store().open(d.path());
    EXPECT_EQ(store().getInt("MyMultiLanguageID"), 19);
}

INSTANTIATE_TEST_SUITE_P(Settings, NotARegularFile, ::testing::ValuesIn(kNotAFile),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that is there but cannot be read (no permission): the stored language must not be lost, so the
// file is neither moved nor written over; the game runs on with its settings in memory, one log line.
TEST_F(SettingsTest, AFileThatCannotBeReadIsLeftAlone) {
    dir.write(UserDefault::kFileName,
              "<?xml version=\"1.0\"?>\n<settings><entry key=\"MyMultiLanguageID\" type=\"int\">19</entry></settings>\n");
    const std::string before = dir.read(UserDefault::kFileName);
    ::chmod(dir.file(UserDefault::kFileName).c_str(), 0200);  // writable, not readable
    ::chmod(dir.path().c_str(), 0777);
    store().close();  // the child is the one instance on the folder
    // Root reads everything: the look is taken as another user, in a child.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(10);
        engine::setLogEnabled(true);
        std::FILE* log = std::freopen((dir.path() + "/../" + std::to_string(::getpid()) + ".log").c_str(), "w", stderr);
        UserDefault& s = UserDefault::instance();
        s.open(dir.path());
        int fail = 0;
        if (!s.fileLeftAlone() || !s.setAsidePath().empty()) fail |= 1;
        if (s.getInt("MyMultiLanguageID", 13) != 13) fail |= 2;
        s.setInt("MyMultiLanguageID", 4);
        s.setBool("Ad_Gravity_Bottom", true);
        if (s.flush() || s.flush()) fail |= 4;
        if (s.getInt("MyMultiLanguageID") != 4 || !s.getBool("Ad_Gravity_Bottom")) fail |= 8;
        if (log) std::fclose(log);
        _exit(fail);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::chmod(dir.file(UserDefault::kFileName).c_str(), 0644);
    const std::string logFile = dir.path() + "/../" + std::to_string(pid) + ".log";
    std::ifstream in(logFile);
    const std::string err((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(logFile);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("cannot be read"), std::string::npos) << err;
    EXPECT_EQ(filesBesideTheLock(dir), std::vector<std::string>{UserDefault::kFileName});
    EXPECT_EQ(dir.read(UserDefault::kFileName), before);
}

TEST_F(SettingsTest, AnUnwritableFolderKeepsSettingsInMemoryWithOneLogLine) {
    dir.write("plain-file", "x");
    store().open(dir.file("plain-file") + "/data");  // a folder under a file can never be made
    engine::setLogEnabled(true);
    testing::internal::CaptureStderr();
    store().setFloat("Scale_Ratio", 0.8f);
    EXPECT_FALSE(store().flush());
    store().setBool("Ad_Gravity_Bottom", true);
    EXPECT_FALSE(store().flush());
    const std::string err = testing::internal::GetCapturedStderr();
    engine::setLogEnabled(false);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(store().getFloat("Scale_Ratio"), 0.8f);
    EXPECT_TRUE(store().getBool("Ad_Gravity_Bottom"));
    EXPECT_EQ(engine::Trace::instance().eventsNamed("settings_flush").size(), 2u);
}

TEST_F(SettingsTest, FlushLeavesNoTemporaryFileBehind) {
    store().setInt("a", 1);
    store().flush();
    store().setInt("a", 2);
    store().flush();
    EXPECT_EQ(filesBesideTheLock(dir), std::vector<std::string>{UserDefault::kFileName});
}

// A process killed at a random moment of a flush leaves the old file or the new one, never a mix.
// The child writes generation g into three keys that must always agree, flushes, reports g, and goes on.
TEST_F(SettingsTest, AKillDuringAFlushLeavesTheOldValuesOrTheNew) {
    std::mt19937 rng(12345);
    int lastSeen = -1;
    for (int round = 0; round < 60; ++round) {
        store().close();  // the child is the one instance on the folder while it writes
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a test that stopped early
            close(fds[0]);
            engine::Trace::instance().setRecording(false);
            UserDefault& s = UserDefault::instance();
            s.open(dir.path());
            int g = s.getInt("gen", 0);
            for (;;) {
                ++g;
                s.setInt("gen", g);
                s.setFloat("half", static_cast<float>(g) / 2);
                s.setBool("odd", g % 2 == 1);
                for (int k = 0; k < 20; ++k) s.setInt("pad" + std::to_string(k), g * k);  // a longer write
                s.flush();
                if (write(fds[1], &g, sizeof g) != sizeof g) _exit(1);
            }
        }
        struct Reaper {  // whatever way the round ends, the child goes
            pid_t pid;
            ~Reaper() {
                if (pid <= 0) return;  // already reaped (0 would name the whole process group)
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        } reaper{pid};
        close(fds[1]);
        // Let it get through some flushes, then strike somewhere inside the next ones.
        const int wantFlushes = 1 + static_cast<int>(rng() % 5);
        int acked = -1;
        for (int i = 0; i < wantFlushes; ++i)
            ASSERT_EQ(read(fds[0], &acked, sizeof acked), static_cast<ssize_t>(sizeof acked));
        volatile unsigned spin = 0;
        for (unsigned i = 0, n = rng() % 200000; i < n; ++i) spin = spin + i;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        reaper.pid = 0;
        // Flushes the child finished before it died but that were not read yet.
        for (int more = 0; read(fds[0], &more, sizeof more) == static_cast<ssize_t>(sizeof more);) acked = more;
        close(fds[0]);

        UserDefault& s = store();
        s.open(dir.path());
        ASSERT_TRUE(s.setAsidePath().empty()) << "round " << round << ": the file did not parse";
        const int g = s.getInt("gen", -1);
        ASSERT_GE(g, acked) << "round " << round;  // a finished flush is never lost
        ASSERT_LE(g, acked + 1) << "round " << round;  // at most the one it was writing
        EXPECT_EQ(s.getFloat("half"), static_cast<float>(g) / 2);
        EXPECT_EQ(s.getBool("odd"), g % 2 == 1);
        for (int k = 0; k < 20; ++k) ASSERT_EQ(s.getInt("pad" + std::to_string(k)), g * k);
        EXPECT_GT(g, lastSeen);
        lastSeen = g;
    }
}

// An entry another program nested deeply: the game starts (no stack overflow), keeps what it knows, and the
// entry goes back into the file as it was read, its size the same at every rewrite.
class DeeplyNested : public SettingsTest, public ::testing::WithParamInterface<int> {};

TEST_P(DeeplyNested, EntriesNeitherCrashNorGrow) {
    const int depth = GetParam();
    std::string nested = "<entry key=\"tree\" type=\"tree\">";
    for (int i = 0; i < depth; ++i) nested += "<a>";
    nested += "leaf";
    for (int i = 0; i < depth; ++i) nested += "</a>";
    nested += "</entry>";
    const std::string file = "<?xml version=\"1.0\"?>\n<settings>\n"
                             "  <entry key=\"IsLocalAppLanguage\" type=\"bool\">true</entry>\n"
                             "  <entry key=\"MyMultiLanguageID\" type=\"int\">19</entry>\n  " +
                             nested + "\n</settings>\n";
    ScratchDir d;
    d.write(UserDefault::kFileName, file);
    std::string first;
    for (int launch = 0; launch < 3; ++launch) {
        store().open(d.path());
        ASSERT_TRUE(store().setAsidePath().empty());
        EXPECT_TRUE(store().getBool("IsLocalAppLanguage"));
        EXPECT_EQ(store().getInt("MyMultiLanguageID"), 19);
        store().setFloat("Scale_Ratio", 1.0f);
        ASSERT_TRUE(store().flush());
        const std::string text = d.read(UserDefault::kFileName);
        EXPECT_NE(text.find(nested), std::string::npos) << "kept as it was read";
        EXPECT_LT(text.size(), file.size() + 200);
        if (launch == 0) first = text;
        else EXPECT_EQ(text, first) << "launch " << launch;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, DeeplyNested, ::testing::Values(3000, 100000),
                         [](const auto& info) { return "Depth" + std::to_string(info.param); });

// However many entries the store cannot read, one log line tells their number.
TEST_F(SettingsTest, ManyUnreadableEntriesCostOneLogLine) {
    std::string file = "<?xml version=\"1.0\"?>\n<settings>\n";
    for (int i = 0; i < 5000; ++i) file += "<entry key=\"k" + std::to_string(i) + "\" type=\"colour\">red</entry>\n";
    for (int i = 0; i < 300; ++i) file += "<entry key=\"bad" + std::to_string(i) + "\" type=\"x\">&#1;</entry>\n";
    file += "</settings>\n";
    dir.write(UserDefault::kFileName, file);
    engine::setLogEnabled(true);
    testing::internal::CaptureStderr();
    reopen();
    const std::string err = testing::internal::GetCapturedStderr();
    engine::setLogEnabled(false);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;  // the kept ones, the dropped ones
    EXPECT_NE(err.find("5000 entries not understood"), std::string::npos) << err;
    EXPECT_NE(err.find("300 entries that are not XML text"), std::string::npos) << err;
}

// The temporary file is the store's own, made fresh at each flush: whatever stands at the name an older
// version used ("UserDefault.xml.tmp") is neither followed, nor waited for, nor in the way, and a temporary
// file a killed writer left behind is cleared at the next launch.
TEST_F(SettingsTest, TheTemporaryFileIsFreshAndItsOwn) {
    const std::string oldTmp = std::string(UserDefault::kFileName) + ".tmp";
    struct Case {
        const char* name;
        std::function<void(const ScratchDir&)> make;
        std::function<void(const ScratchDir&)> check;
    };
    const Case cases[] = {
        {"a link to another file",
         [&](const ScratchDir& d) {
             d.write("victim", "precious");
             std::filesystem::create_symlink(d.file("victim"), d.file(oldTmp));
         },
         [&](const ScratchDir& d) { EXPECT_EQ(d.read("victim"), "precious"); }},
        {"a dangling link",
         [&](const ScratchDir& d) { std::filesystem::create_symlink(d.file("made-by-a-link"), d.file(oldTmp)); },
         [&](const ScratchDir& d) { EXPECT_FALSE(std::filesystem::exists(d.file("made-by-a-link"))); }},
        {"a pipe", [&](const ScratchDir& d) { ASSERT_EQ(::mkfifo(d.file(oldTmp).c_str(), 0644), 0); },
         [&](const ScratchDir& d) { EXPECT_TRUE(std::filesystem::is_fifo(d.file(oldTmp))); }},
        {"a folder", [&](const ScratchDir& d) { std::filesystem::create_directories(d.file(oldTmp) + "/x"); },
         [&](const ScratchDir& d) { EXPECT_TRUE(std::filesystem::is_directory(d.file(oldTmp) + "/x")); }},
        {"a stale temporary file",
         [&](const ScratchDir& d) { d.write("." + oldTmp + "-123.4.5", "<settings><entry"); },
         [&](const ScratchDir& d) {
             EXPECT_EQ(filesBesideTheLock(d), std::vector<std::string>{UserDefault::kFileName});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir d;
        c.make(d);
        ::alarm(20);  // a flush that blocks fails the test instead of hanging it
        store().open(d.path());
        store().setInt("MyMultiLanguageID", 19);
        EXPECT_TRUE(store().flush());
        store().setInt("MyMultiLanguageID", 20);
        EXPECT_TRUE(store().flush());
        ::alarm(0);
        c.check(d);
        store().open(d.path());
        EXPECT_EQ(store().getInt("MyMultiLanguageID"), 20);
    }
}

namespace {
// Another instance of the game on `dir`, in a child process: it opens the store, writes `id`, flushes, says
// so on the pipe and then flushes on until it is killed.
pid_t otherInstance(const std::string& dir, int id, int& ready) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid != 0) {
        close(fds[1]);
        ready = fds[0];
        return pid;
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(fds[0]);
    engine::Trace::instance().setRecording(false);
    UserDefault& s = UserDefault::instance();
    s.open(dir);
    s.setInt("MyMultiLanguageID", id);
    s.setBool("IsLocalAppLanguage", true);
    s.flush();
    const char ok = s.sharedFolder() ? 's' : 'o';
    if (write(fds[1], &ok, 1) != 1) _exit(1);
    for (int g = 0;; ++g) {
        for (int k = 0; k < 20; ++k) s.setInt("pad" + std::to_string(k), g * k);
        s.flush();
    }
}
}  // namespace

// A second instance on the same folder (a double click is enough) reads the first's settings, keeps its own
// changes in memory, says so once, and never touches the first's file; the folder is free again once the
// first has gone.
TEST_F(SettingsTest, ASecondInstanceNeverDamagesTheFirstsSettings) {
    store().close();
    int ready = -1;
    const pid_t first = otherInstance(dir.path(), 19, ready);
    ASSERT_GT(first, 0);
    char said = 0;
    ASSERT_EQ(read(ready, &said, 1), 1);
    EXPECT_EQ(said, 'o') << "the first instance owns the folder";

    engine::setLogEnabled(true);
    testing::internal::CaptureStderr();
    store().open(dir.path());
    EXPECT_TRUE(store().sharedFolder());
    EXPECT_EQ(store().getInt("MyMultiLanguageID"), 19) << "the first's settings are read";
    store().setInt("MyMultiLanguageID", 4);
    EXPECT_FALSE(store().flush());
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(store().getInt("MyMultiLanguageID"), 4) << "and its own kept in memory";
    const std::string err = testing::internal::GetCapturedStderr();
    engine::setLogEnabled(false);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("another instance"), std::string::npos) << err;
    const auto said_ = engine::Trace::instance().eventsNamed("settings_in_memory");
    ASSERT_EQ(said_.size(), 1u);
    EXPECT_EQ(said_[0].str("reason"), "another instance");
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    close(ready);

    store().open(dir.path());
    EXPECT_FALSE(store().sharedFolder()) << "the lock died with its process";
    EXPECT_EQ(store().getInt("MyMultiLanguageID"), 19);
    store().close();

    // Two instances flushing all the time, killed together: the file always parses and holds the values.
    for (int round = 0; round < 20; ++round) {
        int r1 = -1, r2 = -1;
        const pid_t a = otherInstance(dir.path(), 7, r1), b = otherInstance(dir.path(), 8, r2);
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0);
        char s1 = 0, s2 = 0;
        ASSERT_EQ(read(r1, &s1, 1), 1);
        ASSERT_EQ(read(r2, &s2, 1), 1);
        EXPECT_NE(s1 == 'o', s2 == 'o') << "exactly one owns the folder";
        usleep(1000 * (round % 5));
        kill(a, SIGKILL);
        kill(b, SIGKILL);
        waitpid(a, nullptr, 0);
        waitpid(b, nullptr, 0);
        close(r1);
        close(r2);
        store().open(dir.path());
        ASSERT_TRUE(store().setAsidePath().empty()) << "round " << round;
        const int id = store().getInt("MyMultiLanguageID");
        EXPECT_TRUE(id == 7 || id == 8) << "round " << round << ": " << id;
        EXPECT_TRUE(store().getBool("IsLocalAppLanguage"));
        store().close();
    }
}

// Whatever the file held, once the store has written it the next launch reads it the same way and writes the
// same bytes again (inputs the fuzz target found: the written form of an entry must not read differently).
TEST_F(SettingsTest, AFileTheStoreWroteReadsBackTheSameWay) {
    const char* entries[] = {
        "<entry key=\"split\" type=\"bool\">fal<!-- a comment -->se</entry>",
        "<entry key=\"tab\" type=\"bool\">&#9;</entry>",
        "<entry key=\"blanks\" type=\"tree\"> <a>  </a>\n</entry>",
        "<entry key=\"cdata\" type=\"int\"><![CDATA[7]]></entry>",
        "<entry key=\"Ad_&bool\">&#0;e</entry>",  // a NUL ends the text: written once as empty, then as <entry/>
    };
    for (const char* e : entries) {
        SCOPED_TRACE(e);
        ScratchDir d;
        d.write(UserDefault::kFileName, std::string("<?xml version=\"1.0\"?>\n<settings>") + e + "</settings>\n");
        store().open(d.path());
        const bool splitValue = store().getBool("split", true);
        ASSERT_TRUE(store().flush());
        const std::string first = d.read(UserDefault::kFileName);
        store().open(d.path());
        EXPECT_EQ(store().getBool("split", true), splitValue);
        ASSERT_TRUE(store().flush());
        EXPECT_EQ(d.read(UserDefault::kFileName), first);
    }
}

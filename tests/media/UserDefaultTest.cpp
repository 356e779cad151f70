#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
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

TEST_F(SettingsTest, ACorruptFileIsSetAsideAndTheStoreStartsEmpty) {
    store().setInt("MyMultiLanguageID", 19);
    store().flush();
    const std::string good = dir.read(UserDefault::kFileName);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() - 12)},
        {"empty", ""},
        {"binary junk", std::string("\0\xff\xfe junk \x01", 10)},
        {"another program's xml", "<?xml version=\"1.0\"?><config><x/></config>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir d;
        d.write(UserDefault::kFileName, c.bytes);
        store().open(d.path());
        EXPECT_FALSE(store().hasKey("MyMultiLanguageID"));
        ASSERT_FALSE(store().setAsidePath().empty());
        // The broken file is kept, word for word, beside the place of the new one.
        const auto files = d.list();
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(d.read(files[0]), c.bytes);
        EXPECT_EQ(d.file(files[0]), store().setAsidePath());
        // And the store works on.
        store().setInt("fresh", 1);
        EXPECT_TRUE(store().flush());
        store().open(d.path());
        EXPECT_EQ(store().getInt("fresh"), 1);
        EXPECT_TRUE(store().setAsidePath().empty());
    }
}

TEST_F(SettingsTest, OddEntriesAreSkippedAndTheRestKept) {
    dir.write(UserDefault::kFileName,
              "<?xml version=\"1.0\"?>\n<settings>\n"
              "  <entry key=\"good\" type=\"int\">5</entry>\n"
              "  <entry key=\"word\" type=\"int\">five</entry>\n"
              "  <entry key=\"big\" type=\"int\">99999999999</entry>\n"
              "  <entry key=\"what\" type=\"colour\">red</entry>\n"
              "  <entry type=\"bool\">true</entry>\n"
              "  <entry key=\"maybe\" type=\"bool\">yes</entry>\n"
              "  <entry key=\"f\" type=\"float\">1.5</entry>\n"
              "</settings>\n");
    reopen();
    EXPECT_TRUE(store().setAsidePath().empty());
    EXPECT_EQ(store().getInt("good"), 5);
    EXPECT_EQ(store().getFloat("f"), 1.5f);
    for (const char* k : {"word", "big", "what", "maybe"}) EXPECT_FALSE(store().hasKey(k)) << k;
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
    EXPECT_EQ(dir.list(), std::vector<std::string>{UserDefault::kFileName});
}

// A process killed at a random moment of a flush leaves the old file or the new one, never a mix.
// The child writes generation g into three keys that must always agree, flushes, reports g, and goes on.
TEST_F(SettingsTest, AKillDuringAFlushLeavesTheOldValuesOrTheNew) {
    std::mt19937 rng(12345);
    int lastSeen = -1;
    for (int round = 0; round < 60; ++round) {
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

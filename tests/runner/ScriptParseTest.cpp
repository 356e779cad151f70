// What the parser makes of well-formed lines: the pieces the runner later acts on.
#include <gtest/gtest.h>

#include "Script.h"

using desktop::ScriptCommand;
using K = ScriptCommand::Kind;

namespace {

// For lines that make exactly one command; seed and language make none. If parsing yields nothing,
// an empty command is returned, so the caller's checks fail instead of reading past the end.
ScriptCommand one(const std::string& line) {
    desktop::Script s;
    std::string error;
    EXPECT_TRUE(desktop::parseScript(line, "t.vps", s, error)) << error;
    EXPECT_EQ(s.commands.size(), 1u) << line;
    return s.commands.empty() ? ScriptCommand{} : s.commands[0];
}

// Seconds are multiplied by 60 and rounded to the nearest frame: 0.01 is 0.6 of a frame and gives
// 1, 0.008 is 0.48 and gives 0.
TEST(ScriptParse, TimesBecomeWholeFramesOfTheVirtualClock) {
    struct Case {
        const char* line;
        long frames;
    } cases[] = {
        {"wait 1", 60}, {"wait 0.5", 30}, {"wait 0", 0}, {"wait 0.01", 1}, {"wait 0.008", 0},
        {"wait 1.5e0", 90}, {"frames 7", 7}, {"drag 1 2 3 4 0.25", 15}, {"drag @a @b 2", 120},
    };
    for (const auto& c : cases) EXPECT_EQ(one(c.line).frames, c.frames) << c.line;
}

TEST(ScriptParse, PointsAreCanvasNumbersOrNames) {
    const auto tap = one("tap 12.5 -3");
    EXPECT_EQ(tap.kind, K::Tap);
    // An empty name marks a point given in numbers. Negative numbers are accepted, so a point may
    // lie off the canvas.
    EXPECT_TRUE(tap.p1.name.empty());
    EXPECT_FLOAT_EQ(tap.p1.x, 12.5f);
    EXPECT_FLOAT_EQ(tap.p1.y, -3.0f);
    const auto drag = one("drag @FrontHair[0] 700 20 1");
    // The @ is dropped and the brackets stay part of the name.
    EXPECT_EQ(drag.p1.name, "FrontHair[0]");
    EXPECT_FLOAT_EQ(drag.p2.x, 700);
    EXPECT_FLOAT_EQ(drag.p2.y, 20);
}

TEST(ScriptParse, TextArgumentsKeepTheRestOfTheLine) {
    EXPECT_EQ(one("callback ScaleMyView 3").arg, "3");
    EXPECT_EQ(one("callback ScaleMyView").arg, "");
    // One space ends the callback's name; further spaces belong to the argument.
    EXPECT_EQ(one("callback ScaleMyView  -2 x").arg, " -2 x");
    EXPECT_EQ(one("mark two words").text, "two words");
    EXPECT_EQ(one("mark").text, "");
    EXPECT_EQ(one("screenshot shots/a b.png").text, "shots/a b.png");
    EXPECT_EQ(one("surface 1080 1920").w, 1080);
}

TEST(ScriptParse, CommentsBlankLinesAndLineEndingsAreSkippedButCounted) {
    desktop::Script s;
    std::string error;
    ASSERT_TRUE(desktop::parseScript("# a tour\r\n\r\n   \n  # indented\nback\r\nbackground\n", "t.vps", s, error))
        << error;
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].kind, K::Back);
    // The four lines skipped before it still count, so messages match what an editor shows.
    EXPECT_EQ(s.commands[0].line, 5);
    EXPECT_EQ(s.commands[1].kind, K::Background);
    EXPECT_FALSE(desktop::parseScript("back\n\nwait x\n", "dir/t.vps", s, error));
    // Finding the text at position 0 means that the message starts with the script's name as it
    // was passed in, folder included.
    EXPECT_EQ(error.rfind("dir/t.vps:3: ", 0), 0u) << error;
}

TEST(ScriptParse, ARecordedPlayCarriesItsSeedFingersAndFrameLengths) {
    desktop::Script s;
    std::string error;
    ASSERT_TRUE(desktop::parseScript("# recorded\nseed 4242\nlanguage fr\nstep 0.0166 0.0171\ndown 10.5 20 2\n"
                                     "move 11 21 2\nup 11 21\nresize 640 800\n",
                                     "t.vps", s, error))
        << error;
    EXPECT_EQ(s.seed, 4242u);
    EXPECT_EQ(s.language, "fr");
    ASSERT_EQ(s.commands.size(), 5u);  // seed and language set up the run; they are no commands of it
    EXPECT_EQ(s.commands[0].kind, K::Step);
    // One step line makes one command, with a frame length for each of its numbers.
    ASSERT_EQ(s.commands[0].steps.size(), 2u);
    EXPECT_FLOAT_EQ(s.commands[0].steps[1], 0.0171f);
    EXPECT_EQ(s.commands[1].touch, 2);
    EXPECT_EQ(s.commands[2].touch, 2);
    // The up names no finger, which means finger 0.
    EXPECT_EQ(s.commands[3].touch, 0);
    EXPECT_EQ(s.commands[4].kind, K::Resize);
    EXPECT_EQ(s.commands[4].w, 640);
}

}  // namespace

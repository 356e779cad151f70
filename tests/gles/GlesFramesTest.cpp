// The JNI library draws: a JVM host on an off-screen EGL context (GLES2 on Mesa) plays the moments of
// moments.txt through the library's Java entry points, and each picture its context shows is judged
// against the desktop program's screenshot of the same moment, as the look test judges the tour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "look/LookCompare.h"

namespace fs = std::filesystem;

namespace {

std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(GlesFrames, TheJvmHostOnAnEglContextSeesWhatTheDesktopShows) {
#ifndef VP_JNI_LIBRARY
    GTEST_SKIP() << "no JDK: the JNI library is not built";
#else
    const fs::path work = fs::path(VP_BINARY_DIR) / "gles-frames";
    const fs::path desktop = work / "desktop", jvm = work / "jvm";
    std::error_code ec;
    fs::remove_all(work, ec);
    for (const fs::path& d : {desktop, jvm, work / "desktop-data", work / "jvm-data"}) fs::create_directories(d);
    const fs::path script = desktop / "moments.txt";
    fs::copy_file(fs::path(VP_TEST_DATA) / "gles" / "moments.txt", script);

    // Screenshots land in the working directory.
    const std::string runDesktop = "cd " + quote(desktop.string()) + " && " + quote(VP_PROGRAM) + " --headless --language fr --script " + quote(script.string()) +
                                   " --data-dir " + quote((work / "desktop-data").string()) + " >" +
                                   quote((work / "desktop.log").string()) + " 2>&1";
    ASSERT_EQ(std::system(runDesktop.c_str()), 0) << "the desktop program did not play: " << (work / "desktop.log");

    const std::string runJvm = std::string(VP_JVM_ENV) + " " + quote(VP_JAVA) + " -Xcheck:jni -cp " +
                               quote(VP_JVM_CLASSES) + " GlesHost " + quote(VP_JNI_LIBRARY) + " " +
                               quote(VP_EGL_HELPER) + " " + quote(script.string()) + " " + quote(jvm.string()) + " " +
                               quote(VP_RESOURCES) + " " + quote((work / "jvm-data").string()) + " >" +
                               quote((work / "jvm.log").string()) + " 2>&1";
    const int jvmStatus = std::system(runJvm.c_str());
    ASSERT_EQ(jvmStatus, 0) << "the JVM host failed:\n" << readAll(work / "jvm.log");

    // The screenshots, and the photo each saved in the writable folder its host gave.
    std::vector<std::pair<fs::path, fs::path>> pairs;
    for (const auto& f : fs::directory_iterator(desktop))
        if (f.path().extension() == ".png") pairs.emplace_back(f.path(), jvm / f.path().filename());
    pairs.emplace_back(work / "desktop-data" / "Image_Save.png", work / "jvm-data" / "Image_Save.png");
    int compared = 0;
    for (const auto& [desktopPicture, jvmPicture] : pairs) {
        const std::string name = desktopPicture.filename().string();
        look::Image ref, shot;
        ASSERT_TRUE(look::load(desktopPicture, ref)) << desktopPicture;
        if (!look::load(jvmPicture, shot)) {
            ADD_FAILURE() << name << ": the JVM host took no such picture";
            continue;
        }
        const look::Image a = look::reduce(ref), b = look::reduce(shot);
        const std::string why = look::mismatch(a, b);
        if (!why.empty()) {
            look::save(work / ("difference-" + name), look::differenceImage(a, b));
            ADD_FAILURE() << name << ": " << why << ". Desktop | GLES2 | difference: " << (work / ("difference-" + name));
        }
        ++compared;
    }
    EXPECT_EQ(compared, 10) << "every moment of moments.txt and the photo are compared";
#endif
}

}  // namespace

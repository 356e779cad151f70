#include "Recorder.h"

#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "Options.h"
#include "platform/SafeFile.h"

namespace desktop {

namespace {
constexpr size_t kWriteAt = 16 * 1024;  // bytes gathered before a frame end writes them
constexpr size_t kStepsPerLine = 30;
constexpr float kWriteEvery = 1.0f;  // seconds of play between writes at the latest

// The recorder a crash signal saves: one at a time, as the program plays one window.
Recorder* g_crashing = nullptr;
int g_crashFd = -1;
const std::string* g_crashBuf = nullptr;

// Writes the buffer out with plain write calls, then raises the signal again under its default
// action, so the program still ends by the signal that stopped it.
void onCrash(int sig) {
    if (g_crashFd >= 0 && g_crashBuf && !g_crashBuf->empty()) {
        const char* p = g_crashBuf->data();
        size_t left = g_crashBuf->size();
        while (left > 0) {
            const ssize_t n = ::write(g_crashFd, p, left);
            if (n <= 0) break;
            p += n, left -= size_t(n);
        }
        static const char note[] = "# the game stopped here (a crash signal)\n";
        [[maybe_unused]] ssize_t r = ::write(g_crashFd, note, sizeof note - 1);
    }
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void catchCrashes(bool on) {
    // SA_RESETHAND lets the handler run once for a signal; the next one of that kind gets the
    // default action.
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        struct sigaction sa {};
        sa.sa_handler = on ? onCrash : SIG_DFL;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESETHAND;
        sigaction(sig, &sa, nullptr);
    }
}

// Text that reads back as the same float.
void appendNumber(std::string& out, float v) {
    char b[32];
    const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::general);
    out.append(" ").append(b, r.ptr);
}
}  // namespace

Recorder::~Recorder() { close(); }

bool Recorder::open(const std::string& path, std::string& why) {
    close();
    std::string reason;
    fd_ = engine::files::openStream(path, reason);
    if (fd_ < 0) {
        why = path + ": " + reason;
        return false;
    }
    writeError_.clear();
    sinceWrite_ = 0;
    g_crashing = this;
    g_crashFd = fd_;
    g_crashBuf = &buf_;
    catchCrashes(true);
    return true;
}

void Recorder::start(uint32_t seed, const std::string& language, int surfaceW, int surfaceH) {
    char when[64] = "";
    const std::time_t now = std::time(nullptr);
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    buf_ += std::string("# ") + versionText() + ", a play recorded " + when + " in a " + std::to_string(surfaceW) +
            "x" + std::to_string(surfaceH) + " window.\n";
    buf_ += "# Replay it: velvet-parlor --headless --surface " + std::to_string(surfaceW) + "x" +
            std::to_string(surfaceH) + " --script FILE (or --replay FILE to watch it).\n";
    buf_ += "seed " + std::to_string(seed) + "\n";
    if (!language.empty()) buf_ += "language " + language + "\n";
}

void Recorder::endStepLine() {
    if (steps_.empty()) return;
    buf_ += "step";
    for (float s : steps_) appendNumber(buf_, s);
    buf_ += '\n';
    steps_.clear();
}

void Recorder::touch(Touch kind, int finger, engine::Vec2 canvas) {
    if (fd_ < 0) return;
    // Frames that ended before this touch must stand before it in the script, or the replay would
    // deliver it too early.
    endStepLine();
    buf_ += kind == Touch::Down ? "down" : kind == Touch::Move ? "move" : "up";
    appendNumber(buf_, canvas.x);
    appendNumber(buf_, canvas.y);
    if (finger != 0) buf_.append(" ").append(std::to_string(finger));
    buf_ += '\n';
}

void Recorder::command(const std::string& line) {
    if (fd_ < 0) return;
    endStepLine();
    buf_.append(line).append("\n");
}

void Recorder::frame(float seconds) {
    if (fd_ < 0) return;
    steps_.push_back(seconds);
    if (steps_.size() >= kStepsPerLine) endStepLine();
    // At least once a second of play: a recording killed outright still holds all but its last second.
    sinceWrite_ += seconds;
    if (buf_.size() >= kWriteAt || sinceWrite_ >= kWriteEvery) {
        endStepLine();
        flush();
    }
}

void Recorder::flush() {
    sinceWrite_ = 0;
    if (fd_ < 0 || buf_.empty()) return;
    std::string why;
    if (!engine::files::writeAll(fd_, buf_, why) && writeError_.empty()) {
        writeError_ = why;  // said once; what follows is lost too, and the run fails at its end
        std::fprintf(stderr, "velvet-parlor: the recording cannot be written: %s\n", why.c_str());
    }
    buf_.clear();
}

void Recorder::close() {
    if (fd_ < 0) return;
    endStepLine();
    flush();
    // The handler must let go of the descriptor and buffer before the file is closed. Another
    // recorder opened since then keeps its own hold on them.
    if (g_crashing == this) {
        catchCrashes(false);
        g_crashing = nullptr;
        g_crashFd = -1;
        g_crashBuf = nullptr;
    }
    ::close(fd_);
    fd_ = -1;
}

}  // namespace desktop

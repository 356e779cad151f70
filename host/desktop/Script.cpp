#include "Script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace desktop {

namespace {

constexpr int kMaxSurface = 16384;
// Scripts stand for minutes of play, not years: this keeps frame counts well inside a long.
constexpr double kMaxSeconds = 24 * 3600.0;
constexpr long kMaxTouch = 9;
constexpr double kMaxStep = 1.0;  // one frame of a second is already a stalled window

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// Runs of blanks count as one separator, so no returned word is empty and point can look at
// w[i][0] without a check. A blank line gives an empty vector.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i])) ++i;
        size_t j = i;
        while (j < s.size() && !isSpace(s[j])) ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// The text after the first `skip` words, with the single separating blank removed and trailing blanks kept out.
std::string restAfter(const std::string& s, int skip) {
    size_t i = 0;
    for (int k = 0; k < skip; ++k) {
        while (i < s.size() && isSpace(s[i])) ++i;
        while (i < s.size() && !isSpace(s[i])) ++i;
    }
    // Only one blank goes, further ones belong to the text: skipping one word of "mark  a" leaves
    // " a".
    if (i < s.size() && isSpace(s[i])) ++i;
    std::string r = s.substr(i);
    return r;
}

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// The whole word has to be a number: "1.5x" stops at the x and is refused. Infinity and NaN are
// refused too, since NaN would slip through the callers' range checks, where every comparison with
// it is false.
bool number(const std::string& t, double& v) {
    if (t.empty()) return false;
    errno = 0;
    char* end = nullptr;
    v = std::strtod(t.c_str(), &end);
    return end && *end == '\0' && errno == 0 && std::isfinite(v);
}

bool integer(const std::string& t, long& v) {
    if (t.empty()) return false;
    // strtol reports overflow through errno but does not clear it, so an old value would refuse a
    // good number.
    errno = 0;
    char* end = nullptr;
    v = std::strtol(t.c_str(), &end, 10);
    return end && *end == '\0' && errno == 0;
}

// Reads a point starting at words[i]; advances i.
bool point(const std::vector<std::string>& w, size_t& i, ScriptPoint& p, std::string& why) {
    if (i >= w.size()) {
        why = "a point is missing (X Y or @name)";
        return false;
    }
    // A name takes one word and a plain point two, so in `drag @a 10 20 0.5` i goes from 1 to 2 to
    // 4, where the seconds are.
    if (w[i][0] == '@') {
        p.name = w[i].substr(1);
        if (p.name.empty()) {
            why = "@ needs a node name";
            return false;
        }
        ++i;
        return true;
    }
    double x, y;
    if (i + 1 >= w.size() || !number(w[i], x) || !number(w[i + 1], y)) {
        why = "a point is two numbers X Y or @name";
        return false;
    }
    p.x = float(x);
    p.y = float(y);
    i += 2;
    return true;
}

bool seconds(const std::string& t, long& frames, std::string& why) {
    double s;
    if (!number(t, s) || s < 0 || s > kMaxSeconds) {
        why = "seconds must be a number from 0 to " + std::to_string(long(kMaxSeconds));
        return false;
    }
    frames = framesFor(s);
    return true;
}

// Expects a line that is not blank, since w[0] is read at once. Each false return leaves a reason
// in `why`, which parseScript tests instead of the result.
bool parseLine(const std::string& line, ScriptCommand& c, std::string& why) {
    const auto w = split(line);
    const std::string& cmd = w[0];
    using K = ScriptCommand::Kind;
    // `used` counts the command word as well, so w[used] is the first word too many.
    auto noMore = [&](size_t used) {
        if (w.size() > used) {
            why = "unexpected \"" + w[used] + "\" after " + cmd;
            return false;
        }
        return true;
    };
    if (cmd == "wait") {
        c.kind = K::Wait;
        if (w.size() < 2) {
            why = "wait needs seconds";
            return false;
        }
        return seconds(w[1], c.frames, why) && noMore(2);
    }
    if (cmd == "frames") {
        c.kind = K::Frames;
        // The limit matches the longest `wait`: 86400 s at 60 frames each is 5184000.
        if (w.size() < 2 || !integer(w[1], c.frames) || c.frames < 0 || c.frames > long(kMaxSeconds * 60)) {
            why = "frames needs a whole number of frames";
            return false;
        }
        return noMore(2);
    }
    if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap") {
        c.kind = cmd == "down" ? K::Down : cmd == "move" ? K::Move : cmd == "up" ? K::Up : K::Tap;
        size_t i = 1;
        if (!point(w, i, c.p1, why)) return false;
        // A recorded play names the finger of each touch after the point.
        if (c.kind != K::Tap && i < w.size()) {
            long id = 0;
            if (!integer(w[i], id) || id < 0 || id > kMaxTouch) {
                why = cmd + ": the finger after the point is a whole number from 0 to " + std::to_string(kMaxTouch);
                return false;
            }
            c.touch = int(id);
            ++i;
        }
        // `tap 10 20 5` leaves i at 3, so its 5 is refused here: tap takes no finger number.
        return noMore(i);
    }
    if (cmd == "step") {
        c.kind = K::Step;
        for (size_t i = 1; i < w.size(); ++i) {
            double s;
            if (!number(w[i], s) || s <= 0 || s > kMaxStep) {
                why = "step lengths are seconds above 0 and at most 1";
                return false;
            }
            c.steps.push_back(float(s));
        }
        if (c.steps.empty()) {
            why = "step needs the length of at least one frame";
            return false;
        }
        return true;
    }
    if (cmd == "seed") {
        c.kind = K::Seed;
        long v = 0;
        if (w.size() < 2 || !integer(w[1], v) || v < 0 || v > long(UINT32_MAX)) {
            why = "seed needs a whole number from 0 to " + std::to_string(UINT32_MAX);
            return false;
        }
        c.seed = uint32_t(v);
        return noMore(2);
    }
    if (cmd == "language") {
        c.kind = K::Language;
        // isalpha is undefined for negative values, which a plain char can hold for bytes above
        // 127, hence the casts.
        if (w.size() < 2 || w[1].size() != 2 || !std::isalpha(static_cast<unsigned char>(w[1][0])) ||
            !std::isalpha(static_cast<unsigned char>(w[1][1]))) {
            why = "language needs a two-letter code";
            return false;
        }
        c.text = w[1];
        return noMore(2);
    }
    if (cmd == "drag") {
        c.kind = K::Drag;
        size_t i = 1;
        if (!point(w, i, c.p1, why) || !point(w, i, c.p2, why)) return false;
        if (i >= w.size()) {
            why = "drag needs seconds after its two points";
            return false;
        }
        return seconds(w[i], c.frames, why) && noMore(i + 1);
    }
    if (cmd == "back" || cmd == "background" || cmd == "foreground") {
        c.kind = cmd == "back" ? K::Back : cmd == "background" ? K::Background : K::Foreground;
        return noMore(1);
    }
    if (cmd == "surface" || cmd == "resize") {
        c.kind = cmd == "surface" ? K::Surface : K::Resize;
        long sw = 0, sh = 0;
        if (w.size() < 3 || !integer(w[1], sw) || !integer(w[2], sh) || sw <= 0 || sh <= 0 || sw > kMaxSurface ||
            sh > kMaxSurface) {
            why = cmd + " needs a width and a height in pixels (1 to " + std::to_string(kMaxSurface) + ")";
            return false;
        }
        c.w = int(sw);
        c.h = int(sh);
        return noMore(3);
    }
    if (cmd == "callback") {
        c.kind = K::Callback;
        if (w.size() < 2) {
            why = "callback needs a name";
            return false;
        }
        c.text = w[1];
        if (c.text != "ScaleMyView" && c.text != "isAdColonyAdAvailable" && c.text != "AdColonyVideoShown") {
            why = "unknown callback \"" + c.text + "\" (ScaleMyView, isAdColonyAdAvailable, AdColonyVideoShown)";
            return false;
        }
        // Taken from the line rather than from the words, so blanks inside the text survive; with
        // nothing after the name it is empty.
        c.arg = restAfter(line, 2);
        return true;
    }
    if (cmd == "screenshot" || cmd == "dump") {
        c.kind = cmd == "screenshot" ? K::Screenshot : K::Dump;
        // The whole rest of the line is the name, so it may hold blanks; trim removes extra ones
        // in front.
        c.text = trim(restAfter(line, 1));
        if (c.text.empty()) {
            why = cmd + " needs a file name";
            return false;
        }
        return true;
    }
    if (cmd == "mark") {
        c.kind = K::Mark;
        c.text = restAfter(line, 1);
        return true;
    }
    why = "unknown command \"" + cmd + "\"";
    return false;
}

}  // namespace

// lround takes halves away from zero: 0.12 s is 7.2 and gives 7 frames, 0.025 s is 1.5 and gives
// 2, and anything under 1/120 s gives 0.
long framesFor(double seconds) { return std::lround(seconds * 60.0); }

bool readScript(const std::string& path, std::string& text, std::string& error) {
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        error = path + ": cannot read the script: " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        error = path + ": is a folder, not a script";
        return false;
    }
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = path + ": cannot read the script: " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        if (text.size() + size_t(n) > kMaxScriptBytes) {
            ::close(fd);
            text.clear();
            error = path + ": larger than the " + std::to_string(kMaxScriptBytes >> 20) + " MB a script may have";
            return false;
        }
        text.append(buf, size_t(n));
    }
    ::close(fd);
    return true;
}

bool forEachCommand(const std::string& text, const std::string& file, Script& header, const CommandSink& each,
                    std::string& error) {
    header.file = file;
    header.commands.clear();
    header.seed.reset();
    header.language.clear();
    // Editors on some systems start UTF-8 files with a byte-order mark; the first command is behind it.
    const bool bom = text.compare(0, 3, "\xEF\xBB\xBF") == 0;
    const std::string_view all = std::string_view(text).substr(bom ? 3 : 0);
    int n = 0;
    bool anyCommand = false;
    for (size_t at = 0; at < all.size();) {  // one line at a time: the text is not copied again
        const size_t end = std::min(all.find('\n', at), all.size());
        std::string_view line = all.substr(at, end - at);
        at = end + 1;
        ++n;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string t = trim(std::string(line));
        if (t.empty() || t[0] == '#') continue;
        ScriptCommand c;
        c.line = n;
        std::string why;
        if (parseLine(t, c, why) && (c.kind == ScriptCommand::Kind::Seed || c.kind == ScriptCommand::Kind::Language)) {
            // They set up the run, so nothing may come before them.
            if (anyCommand) why = t.substr(0, t.find(' ')) + " must come before every other command";
            else if (c.kind == ScriptCommand::Kind::Seed) header.seed = c.seed;
            else header.language = c.text;
            if (why.empty()) continue;
        }
        if (!why.empty()) {
            error = file + ":" + std::to_string(n) + ": " + why;
            return false;
        }
        anyCommand = true;
        if (!each(std::move(c))) return false;
    }
    return true;
}

bool parseScript(const std::string& text, const std::string& file, Script& out, std::string& error) {
    std::vector<ScriptCommand> commands;
    const bool ok = forEachCommand(text, file, out, [&](ScriptCommand&& c) {
        commands.push_back(std::move(c));
        return true;
    }, error);
    out.commands = std::move(commands);
    return ok;
}

}  // namespace desktop

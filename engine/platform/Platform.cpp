#include "platform/Platform.h"

#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#define VP_UNDER_VALGRIND() RUNNING_ON_VALGRIND
#else
#define VP_UNDER_VALGRIND() 0
#endif

namespace engine::platform {

namespace {
// Set from static initialisers of test programs too: made on first use, whatever the order.
std::string& resources() {
    static std::string dir;
    return dir;
}
std::string g_writable;
std::string g_language;

// The size test leaves a lone "/" as the root folder; "/data//" becomes "/data".
std::string stripSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string defaultWritable() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as unset. With neither variable usable the result is
    // "./velvet-parlor", relative to the working directory.
    std::string base = (xdg && *xdg) ? xdg : (home && *home) ? std::string(home) + "/.local/share" : ".";
    return base + "/velvet-parlor";
}
}  // namespace

void setResourceDir(const std::string& dir) { resources() = stripSlash(dir); }

// The host says where its resources are; "Resources" in the working directory otherwise.
const std::string& resourceDir() {
    if (resources().empty()) resources() = "Resources";
    return resources();
}

std::string resourcePath(const std::string& file) {
    if (file.empty()) return {};
    return resourceDir() + "/" + file;
}

bool resourceExists(const std::string& file) {
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(resourcePath(file), ec);
}

void setWritableDir(const std::string& dir) { g_writable = stripSlash(dir); }

const std::string& writableDir() {
    if (g_writable.empty()) g_writable = defaultWritable();
    std::error_code ec;
    std::filesystem::create_directories(g_writable, ec);  // failure shows up when a file is written
    return g_writable;
}

#if defined(__GLIBC__)
namespace {
// Trimming walks every heap and takes up to a few milliseconds: on a thread of its own, never stopped
// (blocked, it ends with the process). Requests made while it runs are served by one more pass.
class Trimmer {
public:
    Trimmer() {
        std::thread([this] {
            for (;;) {
                {
                    std::unique_lock<std::mutex> lock(m_);
                    cv_.wait(lock, [this] { return wanted_; });
                    wanted_ = false;
                }
                malloc_trim(0);
            }
        }).detach();
    }
    void request() {
        {
            std::lock_guard<std::mutex> lock(m_);
            wanted_ = true;
        }
        cv_.notify_one();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool wanted_ = false;
};
}  // namespace
#endif

void returnFreeMemory() {
#if defined(__GLIBC__)
    // Under valgrind the trim's pass would land in the instruction counts at a point of the scheduler's choosing.
    if (VP_UNDER_VALGRIND()) return;
    static auto* trimmer = new Trimmer;
    trimmer->request();
#endif
}

namespace {
PhotoKeeper& photoKeeper() {
    static PhotoKeeper keeper;
    return keeper;
}
}  // namespace

void setPhotoKeeper(PhotoKeeper keeper) { photoKeeper() = std::move(keeper); }

std::string keepPhoto(const std::string& photoPath) { return photoKeeper() ? photoKeeper()(photoPath) : std::string(); }

void setDeviceLanguage(const std::string& code) { g_language = code; }

std::string languageOfLocale(const std::string& locale) {
    std::string lang;
    for (char ch : locale) {
        // Stopping at ':' takes just the first entry of a LANGUAGE list: "de:fr" gives "de".
        if (ch == '_' || ch == '.' || ch == '@' || ch == '-' || ch == ':') break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    // The length rules out "C" (one letter) and "POSIX" (five).
    if (lang.size() < 2 || lang.size() > 3) return {};
    for (char ch : lang)
        if (ch < 'a' || ch > 'z') return {};
    return lang;  // three-letter codes stay whole: cutting "fil" to "fi" would name another language
}

std::string deviceLanguage() {
    if (!g_language.empty()) return g_language;
    // LANGUAGE is a colon list of preferences and wins over the locale, as in gettext.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string lang = languageOfLocale(v);
        // A value that names no language does not end the search: LC_ALL=C with LANG=pt_BR.UTF-8
        // gives "pt".
        if (!lang.empty()) return lang;
    }
    return "en";
}

namespace {
struct ListenerEntry {
    int id;
    HostEventListener fn;
};
std::vector<ListenerEntry>& listeners() {
    static std::vector<ListenerEntry> l;
    return l;
}
int g_nextListener = 1;
}  // namespace

int addHostEventListener(HostEventListener listener) {
    const int id = g_nextListener++;
    listeners().push_back({id, std::move(listener)});
    return id;
}

void removeHostEventListener(int id) {
    // Safe during a dispatch: it walks ids and copies each listener before calling it.
    std::erase_if(listeners(), [id](const ListenerEntry& e) { return e.id == id; });
}

void dispatchHostEvent(const HostEvent& event) {
    // A snapshot of the ids: listeners may add or remove listeners while this runs.
    std::vector<int> ids;
    for (const auto& e : listeners()) ids.push_back(e.id);
    for (int id : ids) {
        // The copy keeps the function alive if the listener removes itself or the vector grows
        // during the call. With ids 1, 2, 3, if 1 removes 2, the lookup of 2 leaves fn empty and
        // it is skipped; a listener added meanwhile waits for the next event.
        HostEventListener fn;
        for (const auto& e : listeners())
            if (e.id == id) fn = e.fn;
        if (fn) fn(event);
    }
}

const char* hostEventName(HostEvent::Kind kind) {
    switch (kind) {
        case HostEvent::Kind::Background: return "background";
        case HostEvent::Kind::Foreground: return "foreground";
        case HostEvent::Kind::SurfaceCreated: return "surface_created";
        case HostEvent::Kind::SurfaceChanged: return "surface_changed";
    }
    return "";
}

}  // namespace engine::platform

#pragma once
// What the host tells the engine about the device: where resources are read, where the game may write,
// and the device language. The desktop host and the runner set these from their options.
#include <functional>
#include <string>

namespace engine::platform {

// A web page without cross-origin isolation has no threads: work meant for one is done where it is asked for.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

// Hands the memory freed so far back to the system, in the background: a released scene leaves holes
// between live blocks that the allocator would keep. A no-op where the allocator cannot.
void returnFreeMemory();

void setResourceDir(const std::string& dir);
const std::string& resourceDir();
// Full path of a resource file name ("" stays ""); names are plain file names inside the folder.
std::string resourcePath(const std::string& file);
bool resourceExists(const std::string& file);

void setWritableDir(const std::string& dir);
// The user's data directory for the game by default ($XDG_DATA_HOME or ~/.local/share, "velvet-parlor"),
// created on first use. Always ends without a slash.
const std::string& writableDir();

// Where the host keeps a copy of every photo the game saves (the desktop's album): called with the path of
// each picture once written; returns the path of the copy, "" when it kept none. No keeper: no copies.
using PhotoKeeper = std::function<std::string(const std::string& photoPath)>;
void setPhotoKeeper(PhotoKeeper keeper);
std::string keepPhoto(const std::string& photoPath);

// Two-letter code the host reports; by default from the user's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG),
// lower case; "en" when the locale names no language ("C", "POSIX", unset).
void setDeviceLanguage(const std::string& code);
std::string deviceLanguage();
// The language part of a locale name: "pt_BR.UTF-8" -> "pt", "C.UTF-8" -> "" (no language).
std::string languageOfLocale(const std::string& locale);

// What the host tells the engine about the application and its drawing surface. The host layer calls
// dispatchHostEvent on the engine's thread; engine modules and the game listen.
struct HostEvent {
    enum class Kind { Background, Foreground, SurfaceCreated, SurfaceChanged };
    Kind kind;
    int width = 0, height = 0;  // surface events only, in pixels
};
using HostEventListener = std::function<void(const HostEvent&)>;
// Listeners run in the order they were added; the id removes one (also from inside a listener).
int addHostEventListener(HostEventListener listener);
void removeHostEventListener(int id);
void dispatchHostEvent(const HostEvent& event);
const char* hostEventName(HostEvent::Kind kind);

}  // namespace engine::platform

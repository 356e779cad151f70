/*
 * Records each notice in the trace and then, by one process-wide setting, does nothing more, opens
 * a system dialog on a detached thread, or calls the installed presenter. Of the state here only
 * g_open is touched by those threads, so it alone is atomic.
 */
#include "media/MessageBox.h"

#include <SDL.h>

#include <atomic>
#include <thread>

#include "core/Json.h"
#include "core/Log.h"
#include "core/Trace.h"

namespace engine {

namespace {
MessageBox::Presentation g_presentation = MessageBox::Presentation::TraceOnly;
std::atomic<int> g_open{0};

std::function<void(const std::string&, const std::string&)>& presenter() {
    static std::function<void(const std::string&, const std::string&)> fn;
    return fn;
}

// SDL_ShowSimpleMessageBox blocks until the player closes the box, so it runs on a thread of its own that
// holds copies of the texts; the frame loop never waits for it.
void showDialog(const std::string& title, const std::string& message) {
    // Counted before the thread starts, so openDialogs includes a box that is about to appear. The
    // thread takes the count back once the box closes, and the catch does so when no thread could
    // start.
    ++g_open;
    try {
        std::thread([title, message] {
            if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) != 0)
                log("message box \"%s\" not shown: %s", title.c_str(), SDL_GetError());
            --g_open;
        }).detach();
    } catch (const std::system_error& e) {
        --g_open;
        log("message box \"%s\" not shown: %s", title.c_str(), e.what());
    }
}
}  // namespace

void MessageBox::show(const std::string& title, const std::string& message) {
    trace("message_box", Json::object({{"title", title}, {"message", message}}));
    switch (g_presentation) {
        case Presentation::TraceOnly: break;
        case Presentation::Dialog: showDialog(title, message); break;
        case Presentation::Custom:
            // With no presenter installed the trace event is all that happens.
            if (presenter()) presenter()(title, message);
            break;
    }
}

void MessageBox::setPresentation(Presentation p) { g_presentation = p; }
MessageBox::Presentation MessageBox::presentation() { return g_presentation; }

void MessageBox::setPresenter(std::function<void(const std::string&, const std::string&)> fn) {
    presenter() = std::move(fn);
}

int MessageBox::openDialogs() { return g_open.load(); }

}  // namespace engine

#pragma once
// A short notice for the player. It never blocks the frame loop: every box is recorded in the trace, and
// on the desktop it is also shown as a system dialog by a worker thread of its own whose end nobody waits
// for (the frame loop goes on while the dialog is open; closing it changes nothing in the game).
#include <functional>
#include <string>

namespace engine {

class MessageBox {
public:
    enum class Presentation {
        TraceOnly,  // headless runs and tests: the trace event is the whole effect
        Dialog,     // desktop: a system dialog shown from a detached worker thread
        Custom,     // the presenter set below (an Android host, or a test that watches)
    };

    static void show(const std::string& title, const std::string& message);

    static void setPresentation(Presentation p);
    static Presentation presentation();
    // Called on the engine's thread for every box while the presentation is Custom; it must not block.
    static void setPresenter(std::function<void(const std::string& title, const std::string& message)> fn);
    // Dialogs still open (Dialog presentation), for the desktop's orderly exit and for tests.
    static int openDialogs();
};

}  // namespace engine

#pragma once
// The native entry points the host calls, on the engine's thread. The JNI functions and the desktop
// program both end here.
#include <string>

namespace host {

// Renderer initialised with the surface size in pixels: the first call starts the engine and runs the
// launch; later calls restore graphics state and post "event_come_to_foreground".
void rendererInitialised(int width, int height);
bool launched();

// Application events.
void applicationDidEnterBackground();
void applicationWillEnterForeground();

// Native callbacks of the host's bridge class.
void scaleMyView(const std::string& text);
void isAdColonyAdAvailable();
void adColonyVideoShown();

// Back to a process that has not launched (tests).
void resetForTests();

}  // namespace host

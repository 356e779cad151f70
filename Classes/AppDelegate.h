#pragma once
// The application object: the launch, entering the background and returning to the foreground.
#include <string>

class AppDelegate {
public:
    // Launch: design canvas, language id, the two settings for the host, the first scene.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // The language id of a two-letter code: its place in the language table, 13 (English) when unknown.
    static int getCurrentLanguageID(const std::string& code);
};

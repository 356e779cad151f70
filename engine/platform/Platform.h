#pragma once
// What the host tells the engine about the device: where resources are read, where the game may write,
// and the device language. The desktop host and the runner set these from their options.
#include <string>

namespace engine::platform {

void setResourceDir(const std::string& dir);
const std::string& resourceDir();
// Full path of a resource file name ("" stays ""); names are plain file names inside the folder.
std::string resourcePath(const std::string& file);
bool resourceExists(const std::string& file);

void setWritableDir(const std::string& dir);
// The user's data directory for the game by default ($XDG_DATA_HOME or ~/.local/share, "velvet-parlor"),
// created on first use. Always ends without a slash.
const std::string& writableDir();

// Two-letter code the host reports; by default from the user's locale (LC_ALL, LC_MESSAGES, LANG).
void setDeviceLanguage(const std::string& code);
std::string deviceLanguage();

}  // namespace engine::platform

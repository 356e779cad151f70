#pragma once
// The persistent settings store: bool, int and float entries by key, kept in one small XML file in the
// writable directory. A flush replaces the file atomically (temporary file, fsync, rename, fsync of the
// folder), so a crash or a power cut leaves either the old file or the new one, never a torn one.
// A file that does not parse, or a thing of that name that is not a regular file (a folder, a pipe), is moved
// aside (kept for a developer to look at) and the store starts empty. A file that exists but cannot be read
// is left alone: the settings live in memory only and the file is never written over. When the folder
// cannot be written the game goes on with the settings in memory too; each case gives one log line.
// Entries the store cannot read (a foreign type, a value out of range) are invisible to the game but written
// back as they were; only well-formed XML is ever written (keys that are not XML text stay in memory).
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.xml";

    // The store of the process, opened on first use in platform::writableDir().
    static UserDefault& instance();

    bool getBool(const std::string& key, bool defaultValue = false);
    int getInt(const std::string& key, int defaultValue = 0);
    float getFloat(const std::string& key, float defaultValue = 0.0f);
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    bool hasKey(const std::string& key);
    void removeKey(const std::string& key);

    // Writes the file now. False when it could not be written (the values stay in memory).
    bool flush();

    // (Re)opens the store on the file in `dir`, dropping what was in memory. Tests and the runner's
    // --data-dir use it; instance() opens the writable directory by itself.
    void open(const std::string& dir);
    // Forgets everything and opens nothing until the next access (tests).
    void close();
    const std::string& filePath();
    // Where the last corrupt file (or not a file) was moved to ("" when none was found).
    const std::string& setAsidePath() const { return setAside_; }
    // True when the file exists but could not be read: it is left as it is and never written.
    bool fileLeftAlone() const { return leaveFile_; }

private:
    enum class Type { Bool, Int, Float };
    struct Entry {
        Type type;
        bool b = false;
        int i = 0;
        float f = 0;
    };
    void ensureOpen();
    void load();
    void parse(const std::string& text);
    void setAside(const std::string& why);
    void write(const std::string& key, Entry e);
    std::string serialise();

    bool opened_ = false;
    bool reportedUnwritable_ = false;
    bool leaveFile_ = false;
    std::string dir_, path_, setAside_;
    std::map<std::string, Entry> entries_;
    // Elements of the file the store could not read, as they stood, in their order, with their keys.
    std::vector<std::pair<std::string, std::string>> unread_;
    std::set<std::string> reportedKeys_;  // keys kept out of the file, each logged once
};

}  // namespace engine

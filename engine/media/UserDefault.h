#pragma once
// The persistent settings store: bool, int and float entries by key, kept in one small XML file in the
// writable directory. A flush replaces the file atomically (temporary file, fsync, rename, fsync of the
// folder), so a crash or a power cut leaves either the old file or the new one, never a torn one.
// A file that does not parse is moved aside (kept for a developer to look at) and the store starts empty.
// When the folder cannot be written the game goes on with the settings in memory, and one log line says so.
#include <map>
#include <string>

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
    // Where the last corrupt file was moved to ("" when none was found).
    const std::string& setAsidePath() const { return setAside_; }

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
    void write(const std::string& key, Entry e);
    std::string serialise() const;

    bool opened_ = false;
    bool reportedUnwritable_ = false;
    std::string dir_, path_, setAside_;
    std::map<std::string, Entry> entries_;
};

}  // namespace engine

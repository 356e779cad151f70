#pragma once
// The persistent settings store: bool, int and float entries by key, kept in one small XML file in the
// writable directory. A flush replaces the file atomically (temporary file, fsync, rename, fsync of the
// folder), so a crash or a power cut leaves either the old file or the new one, never a torn one.
// A file that does not parse, or a thing of that name that is not a regular file (a folder, a pipe), is moved
// aside (kept for a developer to look at) and the store starts empty. A file that exists but cannot be read
// is left alone: the settings live in memory only and the file is never written over. When the folder
// cannot be written the game goes on with the settings in memory too; each case gives one log line.
// Entries the store cannot read (a foreign type, a value out of range) are invisible to the game but written
// back as they were read, whatever their depth; only well-formed XML is ever written (keys that are not XML
// text stay in memory).
// One process at a time owns the folder (a lock file beside the settings): a second instance of the game
// reads the settings but keeps what it changes in memory, and says so once (log line, `settings_in_memory`).
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What the store does with its folder. The disk's by default; the fuzz target puts one in memory.
class SettingsFiles {
public:
    virtual ~SettingsFiles() = default;
    enum class Read { Ok, Missing, NotAFile, TooLarge, Unreadable };
    // The file's bytes, up to `limit`. NotAFile: `why` says what it is ("a folder", "a pipe").
    virtual Read read(const std::string& path, size_t limit, std::string& text, std::string& why) = 0;
    // Replaces the file whole: a reader sees the old file or the new one.
    virtual bool replace(const std::string& path, const std::string& data, std::string& why) = 0;
    // Moves the file out of the way under a new name (`aside`, chosen here).
    virtual bool moveAside(const std::string& path, std::string& aside, std::string& why) = 0;
    enum class Lock { Held, Busy, Unavailable };
    // Takes the folder for this process until unlock(); Busy while another process holds it.
    virtual Lock lock(const std::string& dir) = 0;
    virtual void unlock() = 0;
    // Temporary files a killed writer left in the folder (only called while the lock is held).
    virtual void removeStale(const std::string& dir) = 0;
};

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.xml";
    static constexpr const char* kLockName = "UserDefault.lock";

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
    // For a host that keeps the folder in a storage of its own and copies each flush there after it returns
    // (a browser's IndexedDB): whether that copy was kept. One that failed is said as a folder that cannot
    // be written is (one log line, `settings_in_memory`), once until a copy is kept again.
    void hostCopyFailed(const std::string& why);
    void hostCopyKept() { reportedCopyFailed_ = false; }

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
    // True when another process holds the folder: nothing is ever written to it from here.
    bool sharedFolder() const { return sharedFolder_; }
    // The file layer of every store (nullptr: the disk). The store must be closed when it changes.
    static void setFiles(SettingsFiles* files);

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
    void keptInMemory(const char* reason);
    void write(const std::string& key, Entry e);
    std::string serialise();

    bool opened_ = false;
    bool reportedUnwritable_ = false;
    bool reportedCopyFailed_ = false;
    bool leaveFile_ = false;
    bool sharedFolder_ = false;
    bool lockHeld_ = false;
    bool saidInMemory_ = false;
    std::string dir_, path_, setAside_;
    std::map<std::string, Entry> entries_;
    // Elements of the file the store could not read, as they stood, in their order, with their keys.
    std::vector<std::pair<std::string, std::string>> unread_;
    std::set<std::string> reportedKeys_;  // keys kept out of the file, each logged once
};

}  // namespace engine

#pragma once
// Every file the program writes goes through here, so none of them can be turned against it: a file is
// written whole under a fresh name of its own beside the target (exclusive creation, no link followed),
// synced, then renamed over the target, so a reader sees the old file or the new one and a link, a pipe or a
// stale file at the name is replaced, never written through. Nothing here ever waits for a pipe's reader.
// New files get 0666 less the umask, like any file the user's programs make.
#include <string>
#include <string_view>

namespace engine::files {

enum class AtTarget {
    Replace,   // whatever stands at the name is replaced (the program's own files: settings, photo)
    WriteInto, // as Replace, but a device or a pipe named on purpose (/dev/stdout, /dev/full) is written into
    Keep,      // an existing name is never replaced: fails with "File exists" (the album's copies)
};

struct WriteRules {
    AtTarget atTarget = AtTarget::Replace;
    bool sync = true;  // fsync the file, and the folder after the rename: the write survives a power cut
};

// Writes all of `data` at `path`. False with the reason in `why` (and its number in errno), and whatever was
// at `path` untouched.
bool writeFile(const std::string& path, std::string_view data, std::string& why, const WriteRules& rules = {});

// A file written as it goes (the trace, a recording): a new, empty file of our own is put at `path` before
// the first byte (AtTarget::WriteInto: a device or a pipe there is written into instead). The descriptor,
// or -1 with the reason in `why` ("nobody reads the pipe" when a pipe has no reader yet).
int openStream(const std::string& path, std::string& why);

// Every byte of `data` to `fd`, through short writes and interruptions. False with the reason.
bool writeAll(int fd, std::string_view data, std::string& why);

// A new file of our own in `dir`, named `prefix` and a suffix no one else has: created exclusively, following
// nothing, write-only. The descriptor (its name in `name`), or -1 with the reason.
int createFresh(const std::string& dir, const std::string& prefix, std::string& name, std::string& why);

// The folder part of `path` ("." for a bare name) and the name part.
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

}  // namespace engine::files

#include "platform/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace engine::files {

namespace {

std::string reason(int err) {
    if (err == ENXIO) return "nobody reads the pipe";
    if (err == EISDIR) return "is a folder";
    return std::strerror(err);
}

bool fsyncFolder(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
    ::close(fd);
    return ok;
}

// A device or a pipe at `path` (through links: /dev/stdout is one), opened for writing without waiting for a
// reader; -2 when `path` is no such thing (a file, nothing, a folder), -1 with `why` when it cannot be opened.
int openDevice(const std::string& path, std::string& why) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !(S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))) return -2;
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = reason(errno);
        return -1;
    }
    struct stat fst {};
    if (::fstat(fd, &fst) != 0 || !(S_ISCHR(fst.st_mode) || S_ISFIFO(fst.st_mode))) {
        ::close(fd);  // swapped for something else since the look: treated as that
        return -2;
    }
    // Opened without waiting; from here on writes go at the reader's pace.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

}  // namespace

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool writeAll(int fd, std::string_view data, std::string& why) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;  // a write of nothing: no room
            why = reason(errno);
            return false;
        }
        done += size_t(n);
    }
    return true;
}

int createFresh(const std::string& dir, const std::string& prefix, std::string& name, std::string& why) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        timespec ts{};
        ::clock_gettime(CLOCK_REALTIME, &ts);
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, "%d.%u.%lx", int(::getpid()), counter.fetch_add(1),
                      static_cast<unsigned long>(ts.tv_nsec));
        name = (dir.empty() ? std::string(".") : dir) + "/" + prefix + suffix;
        // O_EXCL with O_CREAT follows no link at the last name; O_NOFOLLOW says so again.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            why = reason(errno);
            return -1;
        }
    }
    why = "no fresh name for a temporary file";
    return -1;
}

namespace {
bool writeWhole(const std::string& path, std::string_view data, std::string& why, const WriteRules& rules, int& err);
}  // namespace

bool writeFile(const std::string& path, std::string_view data, std::string& why, const WriteRules& rules) {
    int err = 0;
    if (writeWhole(path, data, why, rules, err)) return true;
    errno = err;
    return false;
}

namespace {
bool writeWhole(const std::string& path, std::string_view data, std::string& why, const WriteRules& rules, int& err) {
    auto failed = [&](int e) {
        err = e;
        why = reason(e);
        return false;
    };
    if (path.empty()) {
        err = ENOENT;
        why = "no file name";
        return false;
    }
    if (rules.atTarget == AtTarget::WriteInto) {
        const int fd = openDevice(path, why);
        if (fd == -1) return failed(errno);
        if (fd >= 0) {
            const bool ok = writeAll(fd, data, why);
            const int e = errno;
            const int closed = ::close(fd);
            if (!ok) return failed(e);
            if (closed != 0 && errno != EINTR) return failed(errno);
            return true;
        }
    }
    const std::string dir = folderOf(path);
    std::string tmp;
    const int fd = createFresh(dir, "." + nameOf(path) + ".tmp-", tmp, why);
    if (fd < 0) return failed(errno);
    int e = 0;
    if (!writeAll(fd, data, why)) e = errno;
    else if (rules.sync && ::fsync(fd) != 0) e = errno;
    if (::close(fd) != 0 && e == 0) e = errno;
    if (e == 0 && rules.atTarget == AtTarget::Keep) {
        // link() never replaces: the copy appears whole under its name, or not at all.
        if (::link(tmp.c_str(), path.c_str()) != 0) e = errno;
    } else if (e == 0 && ::rename(tmp.c_str(), path.c_str()) != 0) {
        e = errno;
    }
    if (e != 0 || rules.atTarget == AtTarget::Keep) ::unlink(tmp.c_str());
    if (e != 0) return failed(e);
    if (rules.sync) fsyncFolder(dir);  // makes the new name itself durable
    return true;
}
}  // namespace

int openStream(const std::string& path, std::string& why) {
    if (path.empty()) {
        why = "no file name";
        return -1;
    }
    const int dev = openDevice(path, why);
    if (dev != -2) return dev;
    std::string tmp;
    const std::string dir = folderOf(path);
    const int fd = createFresh(dir, "." + nameOf(path) + ".tmp-", tmp, why);
    if (fd < 0) return -1;
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        why = reason(errno);
        ::close(fd);
        ::unlink(tmp.c_str());
        return -1;
    }
    return fd;
}

}  // namespace engine::files

#pragma once
// Programs the memory benchmarks run in processes of their own, and the peak resident memory each reached.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace child_process {

// Starts `args` (a full path first) with its output thrown away; its pid, or -1.
inline pid_t start(const std::vector<std::string>& args) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Waits for `pid`: its peak resident set in bytes, or -1 when it did not end well.
inline double peakResident(pid_t pid) {
    if (pid <= 0) return -1;
    int status = 0;
    rusage use{};
    if (wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return double(use.ru_maxrss) * 1024;
}

inline double peakResident(const std::vector<std::string>& args) { return peakResident(start(args)); }

}  // namespace child_process

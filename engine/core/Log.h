#pragma once
// Developer log lines, never shown to the player. They go to one sink: standard error unless the host
// gives its own (an Android host's log, a test that collects them).
#include <cstdarg>
#include <functional>

namespace engine {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Tests silence the log; the trace still records everything.
void setLogEnabled(bool on);
// Each line without its newline. Empty: standard error again.
using LogSink = std::function<void(const char* line)>;
void setLogSink(LogSink sink);

}  // namespace engine

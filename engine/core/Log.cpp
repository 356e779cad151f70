#include "core/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace engine {

namespace {
bool g_logEnabled = true;
// Lines may come from decoding threads too.
std::mutex& sinkLock() {
    static auto* m = new std::mutex;
    return *m;
}
LogSink& sink() {
    static auto* s = new LogSink;
    return *s;
}
}  // namespace

void setLogEnabled(bool on) { g_logEnabled = on; }

void setLogSink(LogSink s) {
    std::lock_guard<std::mutex> lock(sinkLock());
    sink() = std::move(s);
}

void log(const char* fmt, ...) {
    if (!g_logEnabled) return;
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    std::lock_guard<std::mutex> lock(sinkLock());
    if (sink()) sink()(buf);
    else std::fprintf(stderr, "[velvet] %s\n", buf);
}

}  // namespace engine

/*
 * Writes each message as one tagged line to standard error, unless the process-wide switch, on by
 * default, is off.
 */
#include "core/Log.h"

#include <cstdio>

namespace engine {

static bool g_logEnabled = true;

void setLogEnabled(bool on) { g_logEnabled = on; }

void log(const char* fmt, ...) {
    if (!g_logEnabled) return;
    std::fputs("[velvet] ", stderr);
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(stderr, fmt, ap);
    va_end(ap);
    std::fputc('\n', stderr);
}

}  // namespace engine

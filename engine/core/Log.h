#pragma once
// Developer log lines on standard error. Never shown to the player.
#include <cstdarg>

namespace engine {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Tests silence the log; the trace still records everything.
void setLogEnabled(bool on);

}  // namespace engine

// The host's scale text: the parser must agree with the standard conversion wherever that is defined,
// and saturate where it is not.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "demoClass.h"
#include "FuzzQuiet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int got = host::parseHostInteger(text);
    // strtol stops at the first NUL; the parser sees the whole string but stops there too.
    errno = 0;
    const long long ref = std::strtoll(text.c_str(), nullptr, 10);
    long long expect = ref;
    if (errno == ERANGE || ref > INT_MAX) expect = ref < 0 ? INT_MIN : INT_MAX;
    if (ref < INT_MIN) expect = INT_MIN;
    if (got != expect) __builtin_trap();
    return 0;
}

#include "Tour.h"

namespace desktop {

// The spa.
const char* spaTour() {
    return R"()";
}

}  // namespace desktop

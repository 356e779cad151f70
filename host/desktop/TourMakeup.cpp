#include "Tour.h"

namespace desktop {

// The makeup studio.
const char* makeupTour() {
    return R"()";
}

}  // namespace desktop

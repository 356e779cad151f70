#include "Tour.h"

namespace desktop {

// The dress-up wardrobe.
const char* dressUpTour() {
    return R"()";
}

}  // namespace desktop

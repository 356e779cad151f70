/*
 * Joins the tour's legs into one script on the first call and keeps it.
 */
#include "Tour.h"

namespace desktop {

const char* tourScript() {
    static const std::string script = std::string(frontEndTour()) + salonTour() + spaTour() + makeupTour() +
                                       dressUpTour() + frontEndClosing();
    return script.c_str();
}

}  // namespace desktop

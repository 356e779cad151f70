#pragma once
// The built-in tour that `--tour DIR` plays headless: every scene there is, a screenshot of each.
#include <string>

namespace desktop {

// A script in the runner's language; screenshot and dump names are relative to the tour's folder.
const char* tourScript();

// The tour's legs, played in this order; each starts and ends on the activity select.
const char* frontEndTour();
const char* salonTour();
const char* spaTour();
const char* makeupTour();
const char* dressUpTour();
// Played last: from the activity select back to the title.
const char* frontEndClosing();

}  // namespace desktop

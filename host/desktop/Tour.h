#pragma once
// The built-in tour that `--tour DIR` plays headless: every scene there is, a screenshot of each.

namespace desktop {

// A script in the runner's language; screenshot and dump names are relative to the tour's folder.
const char* tourScript();

}  // namespace desktop

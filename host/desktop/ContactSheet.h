#pragma once
// One picture of many: the tour's screenshots as small thumbnails in a grid, in the order they were taken,
// each numbered, so a reviewer sees the whole game at a glance.
#include <string>
#include <vector>

namespace desktop {

struct ContactSheetLayout {
    int thumbWidth = 144;  // each thumbnail's height follows its picture
    int columns = 8;
    int gap = 6;
};

// Writes `out` from the PNGs in `pictures`, numbered from 1 in that order; pictures that cannot be read keep
// their place as an empty cell. False when there is nothing to show or `out` cannot be written.
bool writeContactSheet(const std::vector<std::string>& pictures, const std::string& out,
                       const ContactSheetLayout& layout = {});

}  // namespace desktop

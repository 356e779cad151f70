#pragma once
#include <string>

namespace salon {

// Composes preview sheets of the salon from the pictures in res into the folder out.
bool writePreviews(const std::string& res, const std::string& out);

}  // namespace salon

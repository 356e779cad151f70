#pragma once
// A case's label as a gtest parameter name, which takes letters, digits and underscores only:
// "eye lens 5, left" -> "EyeLens5Left".
#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

inline std::string caseName(const std::string& label) {
    std::string out;
    bool wordStart = true;
    for (const char ch : label) {
        const auto c = static_cast<unsigned char>(ch);
        if (!std::isalnum(c)) {
            wordStart = true;
            continue;
        }
        out += wordStart ? static_cast<char>(std::toupper(c)) : ch;
        wordStart = false;
    }
    return out;
}

// For INSTANTIATE_TEST_SUITE_P over rows with a `name` label.
struct ByLabel {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return caseName(info.param.name);
    }
};

}  // namespace testing_support

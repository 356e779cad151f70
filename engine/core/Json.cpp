#include "core/Json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

Json Json::array(std::initializer_list<Json> items) {
    Json j;
    j.kind_ = Kind::Array;
    j.items_.assign(items.begin(), items.end());
    return j;
}

Json Json::object(std::initializer_list<std::pair<std::string, Json>> fields) {
    Json j;
    j.kind_ = Kind::Object;
    for (const auto& f : fields) j.set(f.first, f.second);
    return j;
}

Json& Json::push(Json v) {
    kind_ = Kind::Array;
    items_.push_back(std::move(v));
    return items_.back();
}

Json& Json::set(const std::string& key, Json v) {
    kind_ = Kind::Object;
    for (auto& f : fields_)
        if (f.first == key) return f.second = std::move(v);
    fields_.emplace_back(key, std::move(v));
    return fields_.back().second;
}

const Json* Json::find(std::string_view key) const {
    for (const auto& f : fields_)
        if (f.first == key) return &f.second;
    return nullptr;
}

namespace {
// Length of the well-formed UTF-8 sequence at s[i], or 0 when it is not one.
size_t utf8Length(std::string_view s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    if (n == 2 && c < 0xC2) return 0;  // overlong
    if (n == 3) {
        const unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
        if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) return 0;  // overlong, surrogates
    }
    if (n == 4) {
        const unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
        if ((c == 0xF0 && c1 < 0x90) || c > 0xF4 || (c == 0xF4 && c1 >= 0x90)) return 0;
    }
    return n;
}
}  // namespace

// Text from outside (script marks, file names, host strings) may not be UTF-8: a JSON Lines reader would
// reject the whole line, so broken bytes become U+FFFD.
void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        const unsigned char ch = static_cast<unsigned char>(s[i]);
        if (ch >= 0x80) {
            const size_t n = utf8Length(s, i);
            if (n == 0) {
                out += "\xef\xbf\xbd";  // U+FFFD
                ++i;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
            continue;
        }
        ++i;
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (ch < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                    out += buf;
                } else {
                    out += static_cast<char>(ch);
                }
        }
    }
    out += '"';
}

static void appendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) {  // JSON has no infinities; parked nodes can overflow to them
        out += "null";
        return;
    }
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        out += buf;
        return;
    }
    // The shortest text that reads back as the same value: as the same float where the value is one (a
    // volume of 0.2f prints as 0.2), else as the same double (the trace's "t" after hours of play).
    const bool isFloat = static_cast<double>(static_cast<float>(v)) == v;
    char buf[32];
    for (int precision = 6; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        const double back = std::strtod(buf, nullptr);
        if (back == v || (isFloat && static_cast<float>(back) == static_cast<float>(v))) break;
    }
    out += buf;
}

void Json::dumpTo(std::string& out) const {
    switch (kind_) {
        case Kind::Null: out += "null"; break;
        case Kind::Bool: out += bool_ ? "true" : "false"; break;
        case Kind::Number: appendNumber(out, num_); break;
        case Kind::String: appendJsonString(out, str_); break;
        case Kind::Array:
            out += '[';
            for (size_t i = 0; i < items_.size(); ++i) {
                if (i) out += ',';
                items_[i].dumpTo(out);
            }
            out += ']';
            break;
        case Kind::Object:
            out += '{';
            for (size_t i = 0; i < fields_.size(); ++i) {
                if (i) out += ',';
                appendJsonString(out, fields_[i].first);
                out += ':';
                fields_[i].second.dumpTo(out);
            }
            out += '}';
            break;
    }
}

std::string Json::dump() const {
    std::string s;
    dumpTo(s);
    return s;
}

}  // namespace engine

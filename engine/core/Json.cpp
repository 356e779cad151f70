#include "core/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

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

// Text from outside (script marks, file names, host strings) may not be UTF-8: a JSON Lines reader would
// reject the whole line, so broken bytes become U+FFFD (the library's validation and escaping).
void appendJsonString(std::string& out, std::string_view s) {
    // Keys, event names and file names are plain ASCII: they go as they are, without a copy.
    const bool plain = std::all_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    });
    if (plain) {
        out.append(1, '"').append(s).append(1, '"');
        return;
    }
    out += nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

static void appendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) {  // JSON has no infinities; parked nodes can overflow to them
        out += "null";
        return;
    }
    char buf[32];
    std::to_chars_result r;
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        r = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(v));
    } else if (static_cast<double>(static_cast<float>(v)) == v) {
        // The shortest text that reads back as the same float where the value is one (a volume of 0.2f
        // prints as 0.2), else as the same double (the trace's "t" after hours of play).
        r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::general);
    } else {
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general);
    }
    out.append(buf, r.ptr);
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

#include "core/Json.h"

#include <cmath>
#include <cstdio>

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

void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (unsigned char ch : s) {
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
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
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

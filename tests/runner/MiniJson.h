/*
 * Reads JSON text into a tree of Value nodes by recursive descent. parse hands the text to
 * detail::value, which picks a branch by the first character after white space and calls itself
 * for the members of arrays and objects. The functions in detail share one index that moves
 * forward as text is consumed, and one string that takes the reason of a failure. A false return
 * passes straight up to the caller, and the Value may then be partly filled.
 */
#pragma once
// Just enough JSON reading to check what the runner writes.
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mini_json {

// The kind tells which of the other members holds the content; the rest keep their defaults.
struct Value {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool b = false;
    double num = 0;
    std::string s;
    std::vector<Value> items;
    std::vector<std::pair<std::string, Value>> fields;

    // Returns the first match when a key is repeated, and null when it is absent. The pointer
    // leads into this Value and lives no longer than it.
    const Value* get(const std::string& key) const {
        for (const auto& f : fields)
            if (f.first == key) return &f.second;
        return nullptr;
    }
    // A missing key and a value of another kind both give an empty string, so callers can compare
    // without checking first.
    std::string str(const std::string& key) const {
        const Value* v = get(key);
        return v && v->kind == Kind::String ? v->s : std::string();
    }
};

namespace detail {
inline void ws(const std::string& t, size_t& i) {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\n' || t[i] == '\r' || t[i] == '\t')) ++i;
}
inline bool value(const std::string& t, size_t& i, Value& v, std::string& why, int depth);
// Expects the index on the opening quote and leaves it just past the closing one.
inline bool string(const std::string& t, size_t& i, std::string& out, std::string& why) {
    if (t[i] != '"') return why = "string expected", false;
    ++i;
    while (i < t.size() && t[i] != '"') {
        if (t[i] == '\\') {
            if (++i >= t.size()) break;
            const char e = t[i];
            if (e == 'u') {
                if (i + 4 >= t.size()) return why = "bad escape", false;
                const long cp = std::strtol(t.substr(i + 1, 4).c_str(), nullptr, 16);
                out += cp < 0x80 ? char(cp) : '?';
                i += 4;
            } else {
                // An escape without a case here stands for its own character, which covers the
                // quote, the backslash and the slash.
                out += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e == 'b' ? '\b' : e == 'f' ? '\f' : e;
            }
            ++i;
        } else {
            out += t[i++];
        }
    }
    if (i >= t.size()) return why = "unterminated string", false;
    ++i;
    return true;
}
inline bool value(const std::string& t, size_t& i, Value& v, std::string& why, int depth) {
    // Limits the recursion, so that deeply nested text gives an error instead of exhausting the
    // stack.
    if (depth > 200) return why = "too deep", false;
    ws(t, i);
    if (i >= t.size()) return why = "value expected", false;
    const char c = t[i];
    if (c == '{') {
        v.kind = Value::Kind::Object;
        ++i;
        ws(t, i);
        if (i < t.size() && t[i] == '}') return ++i, true;
        for (;;) {
            ws(t, i);
            std::string k;
            if (i >= t.size() || !string(t, i, k, why)) return false;
            ws(t, i);
            if (i >= t.size() || t[i] != ':') return why = "':' expected", false;
            ++i;
            Value item;
            if (!value(t, i, item, why, depth + 1)) return false;
            v.fields.emplace_back(std::move(k), std::move(item));
            ws(t, i);
            if (i < t.size() && t[i] == ',') { ++i; continue; }
            if (i < t.size() && t[i] == '}') return ++i, true;
            return why = "',' or '}' expected", false;
        }
    }
    if (c == '[') {
        v.kind = Value::Kind::Array;
        ++i;
        ws(t, i);
        if (i < t.size() && t[i] == ']') return ++i, true;
        for (;;) {
            Value item;
            if (!value(t, i, item, why, depth + 1)) return false;
            v.items.push_back(std::move(item));
            ws(t, i);
            if (i < t.size() && t[i] == ',') { ++i; continue; }
            if (i < t.size() && t[i] == ']') return ++i, true;
            return why = "',' or ']' expected", false;
        }
    }
    if (c == '"') {
        v.kind = Value::Kind::String;
        return string(t, i, v.s, why);
    }
    if (t.compare(i, 4, "true") == 0) return v.kind = Value::Kind::Bool, v.b = true, i += 4, true;
    if (t.compare(i, 5, "false") == 0) return v.kind = Value::Kind::Bool, i += 5, true;
    // Null is the kind a fresh Value starts with, so nothing is set.
    if (t.compare(i, 4, "null") == 0) return i += 4, true;
    char* end = nullptr;
    v.num = std::strtod(t.c_str() + i, &end);
    // strtod also accepts words such as inf and nan, and overflows 1e999 to infinity; none of
    // these is a JSON number.
    if (end == t.c_str() + i || !std::isfinite(v.num)) return why = "bad value at " + std::to_string(i), false;
    v.kind = Value::Kind::Number;
    i = size_t(end - t.c_str());
    return true;
}
}  // namespace detail

// Expects a fresh Value, because items and fields are appended to it.
inline bool parse(const std::string& text, Value& out, std::string& why) {
    size_t i = 0;
    if (!detail::value(text, i, out, why, 0)) return false;
    detail::ws(text, i);
    if (i != text.size()) return why = "trailing text", false;
    return true;
}

}  // namespace mini_json

#pragma once
// What the runner writes, read back by a JSON library into a small tree the tests walk.
#include <nlohmann/json.hpp>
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
inline void convert(const nlohmann::ordered_json& j, Value& v) {
    using T = nlohmann::ordered_json::value_t;
    switch (j.type()) {
        case T::boolean: v.kind = Value::Kind::Bool, v.b = j.get<bool>(); break;
        case T::number_integer:
        case T::number_unsigned:
        case T::number_float: v.kind = Value::Kind::Number, v.num = j.get<double>(); break;
        case T::string: v.kind = Value::Kind::String, v.s = j.get<std::string>(); break;
        case T::array:
            v.kind = Value::Kind::Array;
            for (const auto& item : j) convert(item, v.items.emplace_back());
            break;
        case T::object:
            v.kind = Value::Kind::Object;
            for (const auto& [key, item] : j.items()) convert(item, v.fields.emplace_back(key, Value()).second);
            break;
        default: break;
    }
}
}  // namespace detail

// Strict: what the runner writes must be JSON to any reader (valid UTF-8, no trailing text).
inline bool parse(const std::string& text, Value& out, std::string& why) {
    try {
        detail::convert(nlohmann::ordered_json::parse(text), out);
        return true;
    } catch (const nlohmann::json::exception& e) {
        why = e.what();
        return false;
    }
}

}  // namespace mini_json

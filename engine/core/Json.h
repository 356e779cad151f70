#pragma once
// A small JSON value for the trace and the scene dump: ordered objects, compact output.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The shortest text that reads back as the same value (0.2f is "0.2"), as std::to_chars writes it. Where the
// standard library has no floating-point to_chars (emscripten's), the same digits by trial with printf.
std::string shortestText(float v);
std::string shortestText(double v);


class Json {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool v) : kind_(Kind::Bool), bool_(v) {}
    Json(int v) : kind_(Kind::Number), num_(v) {}
    // Stored as a double, so integers are exact only up to 2^53 in magnitude.
    Json(int64_t v) : kind_(Kind::Number), num_(static_cast<double>(v)) {}
    Json(unsigned v) : kind_(Kind::Number), num_(v) {}
    Json(float v) : kind_(Kind::Number), num_(v) {}
    Json(double v) : kind_(Kind::Number), num_(v) {}
    // Without this overload a string literal would pick the bool constructor, since a pointer
    // converts to bool ahead of std::string. v must not be null.
    Json(const char* v) : kind_(Kind::String), str_(v) {}
    Json(std::string v) : kind_(Kind::String), str_(std::move(v)) {}
    Json(std::string_view v) : kind_(Kind::String), str_(v) {}

    static Json array(std::initializer_list<Json> items = {});
    static Json object(std::initializer_list<std::pair<std::string, Json>> fields = {});

    Kind kind() const { return kind_; }
    // Turns the value into an array whatever it was; the returned reference lasts until the next
    // push.
    Json& push(Json v);                               // arrays
    Json& set(const std::string& key, Json v);        // objects: replaces an existing key
    const Json* find(std::string_view key) const;     // objects
    const std::vector<Json>& items() const { return items_; }
    const std::vector<std::pair<std::string, Json>>& fields() const { return fields_; }
    // The accessors do not check the kind: asNumber on a value built from a string gives 0.
    bool asBool() const { return bool_; }
    double asNumber() const { return num_; }
    const std::string& asString() const { return str_; }

    std::string dump() const;
    void dumpTo(std::string& out) const;

private:
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    double num_ = 0;
    std::string str_;
    std::vector<Json> items_;
    std::vector<std::pair<std::string, Json>> fields_;
};

void appendJsonString(std::string& out, std::string_view s);

}  // namespace engine

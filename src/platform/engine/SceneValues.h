#pragma once

// The loader's conversions of a scene file's values to the kinds of the fields they set (SceneLoader.cpp only).

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "Engine.h"
#include "Fields.h"
#include "Math.h"

namespace fc::scene_values {

using json = nlohmann::json;

[[noreturn]] inline void fail(const std::string& file, const std::string& what) {
    throw SceneError(file + ": " + what);
}

// A field's value; an object reference stays the file's path (or null, or a list of them) until the build.
using Value = std::variant<int, float, bool, std::string, Vec3, Color, std::vector<int>, std::vector<float>,
                           std::vector<std::string>, const json*>;

// `at` names where a value is (an object, its component and field); it is spelled out only for an error.

// Numbers are checked against the field's range first: converting one that does not fit is undefined.
template <class At>
float toFloat(const json& v, const std::string& file, const At& at) {
    if (!v.is_number()) fail(file, at() + ": wrong value (" + v.dump() + " is not a number)");
    double d = v.get<double>();
    if (!(std::fabs(d) <= double(std::numeric_limits<float>::max())))
        fail(file, at() + ": wrong value (" + v.dump() + " does not fit a float)");
    return static_cast<float>(d);
}

template <class At>
int toInt(const json& v, const std::string& file, const At& at) {
    if (!v.is_number()) fail(file, at() + ": wrong value (" + v.dump() + " is not a number)");
    bool fits;
    if (v.is_number_unsigned())
        fits = v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
    else if (v.is_number_integer())
        fits =
            v.get<int64_t>() >= std::numeric_limits<int>::min() && v.get<int64_t>() <= std::numeric_limits<int>::max();
    else  // a float is cut to its whole part, as it always was, when that fits
        fits = v.get<double>() > double(std::numeric_limits<int>::min()) - 1 &&
               v.get<double>() < double(std::numeric_limits<int>::max()) + 1;
    if (!fits) fail(file, at() + ": wrong value (" + v.dump() + " does not fit an int)");
    return v.is_number_float() ? static_cast<int>(v.get<double>()) : static_cast<int>(v.get<int64_t>());
}

template <class T, class At, class Convert>
std::vector<T> toList(const json& v, const std::string& file, const At& at, Convert convert) {
    if (!v.is_array()) fail(file, at() + ": wrong value (" + v.dump() + " is not a list)");
    std::vector<T> out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        out.push_back(convert(v[i], file, [&] { return at() + "[" + std::to_string(i) + "]"; }));
    return out;
}

template <class At>
Vec3 toVec(const json& v, const std::string& file, const At& at) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) fail(file, at() + " must be [x, y] or [x, y, z]");
    for (auto& e : v)
        if (!e.is_number()) fail(file, at() + " must hold numbers");
    return {toFloat(v[0], file, at), toFloat(v[1], file, at), v.size() > 2 ? toFloat(v[2], file, at) : 0.0f};
}

// A field's value as the file gives it, converted; object references are only checked for shape (the json).
// Wrong values are SceneErrors, so a scene with one fails before anything is unloaded.

template <class At>
Value toValue(Fields::Kind kind, const json& v, const std::string& file, const At& at) {
    try {
        switch (kind) {
            case Fields::Kind::Int:
                return toInt(v, file, at);
            case Fields::Kind::Float:
                return toFloat(v, file, at);
            case Fields::Kind::Bool:
                return v.get<bool>();
            case Fields::Kind::String:
                return v.get<std::string>();
            case Fields::Kind::Vec:
                return toVec(v, file, at);
            case Fields::Kind::Color:
                if (!v.is_array() || v.size() < 3 || v.size() > 4)
                    fail(file, at() + " must be [r, g, b] or [r, g, b, a]");
                return Color{toFloat(v[0], file, at), toFloat(v[1], file, at), toFloat(v[2], file, at),
                             v.size() > 3 ? toFloat(v[3], file, at) : 1.0f};
            case Fields::Kind::IntList:
                return toList<int>(v, file, at, [](const auto&... a) { return toInt(a...); });
            case Fields::Kind::FloatList:
                return toList<float>(v, file, at, [](const auto&... a) { return toFloat(a...); });
            case Fields::Kind::StringList:
                return v.get<std::vector<std::string>>();
            case Fields::Kind::Object:
                if (!v.is_string() && !v.is_null()) fail(file, at() + " must be an object path or null");
                return &v;
            case Fields::Kind::ObjectList:
                if (!v.is_array()) fail(file, at() + " must be a list of paths");
                for (auto& e : v)
                    if (!e.is_string() && !e.is_null()) fail(file, at() + " must be a list of paths");
                return &v;
        }
    } catch (const json::exception& e) {
        fail(file, at() + ": wrong value (" + e.what() + ")");
    }
    fail(file, at() + ": a field of no known kind");
}

inline bool isReference(Fields::Kind kind) { return kind == Fields::Kind::Object || kind == Fields::Kind::ObjectList; }

// Sets a value field; references are resolved once every object of the file exists.
inline void store(const Fields::Field& f, const Value& v) {
    switch (f.kind) {
        case Fields::Kind::Int:
            *static_cast<int*>(f.ptr) = std::get<int>(v);
            break;
        case Fields::Kind::Float:
            *static_cast<float*>(f.ptr) = std::get<float>(v);
            break;
        case Fields::Kind::Bool:
            *static_cast<bool*>(f.ptr) = std::get<bool>(v);
            break;
        case Fields::Kind::String:
            *static_cast<std::string*>(f.ptr) = std::get<std::string>(v);
            break;
        case Fields::Kind::Vec:
            *static_cast<Vec3*>(f.ptr) = std::get<Vec3>(v);
            break;
        case Fields::Kind::Color:
            *static_cast<Color*>(f.ptr) = std::get<Color>(v);
            break;
        case Fields::Kind::IntList:
            *static_cast<std::vector<int>*>(f.ptr) = std::get<std::vector<int>>(v);
            break;
        case Fields::Kind::FloatList:
            *static_cast<std::vector<float>*>(f.ptr) = std::get<std::vector<float>>(v);
            break;
        case Fields::Kind::StringList:
            *static_cast<std::vector<std::string>*>(f.ptr) = std::get<std::vector<std::string>>(v);
            break;
        case Fields::Kind::Object:
        case Fields::Kind::ObjectList:
            break;
    }
}

}  // namespace fc::scene_values

#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace fc {

// Class statics of game components by "class.field" name, so a run can set the values a scene reads at
// creation (--static level.selected_level=12) and tests can read them and start from the game's values.
class StaticRegistry {
public:
    enum class Kind { Int, Bool, Float, String };

    static void add(const std::string& name, int& v) { add(name, Kind::Int, &v); }
    static void add(const std::string& name, bool& v) { add(name, Kind::Bool, &v); }
    static void add(const std::string& name, float& v) { add(name, Kind::Float, &v); }
    static void add(const std::string& name, std::string& v) { add(name, Kind::String, &v); }

    static bool has(const std::string& name);
    static std::optional<Kind> kindOf(const std::string& name);
    static std::vector<std::string> names();

    // Parses `text` for the static's type; an empty result means it was set. Strings may be in double quotes.
    static std::string setFromText(const std::string& name, const std::string& text);
    // Checks without setting; the same messages as setFromText.
    static std::string validate(const std::string& name, const std::string& text);
    // The value as text (bools as true/false); empty optional for an unknown name.
    static std::optional<std::string> text(const std::string& name);

    // Puts every registered static back to the value it had when the program started.
    static void resetAll();

    template <class T>
    struct Registrar {
        Registrar(const char* name, T& v) { add(name, v); }
    };

private:
    static void add(const std::string& name, Kind kind, void* ptr);
};

}  // namespace fc

// At namespace scope in the .cpp that defines the static, after its definition:
//     int level::selected_level = 1;
//     FC_REGISTER_STATIC(level, selected_level)
#define FC_REGISTER_STATIC(Class, Field)                                                    \
    static ::fc::StaticRegistry::Registrar<std::remove_reference_t<decltype(Class::Field)>> \
        fcStatic_##Class##_##Field(#Class "." #Field, Class::Field);

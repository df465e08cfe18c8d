/*
 * Compares the end of a name with an extension unit by unit, one template serving both byte and
 * UTF-16 names; only ASCII letters of the name are lowered.
 */
#include "core/file_extension.h"

#include <algorithm>
#include <type_traits>

namespace velkaro {
namespace {

template <class Char>
bool EndsInLowerCased(std::basic_string_view<Char> name, std::string_view extension) {
    if (name.size() < extension.size()) {
        return false;
    }
    const std::basic_string_view<Char> tail = name.substr(name.size() - extension.size());
    return std::equal(tail.begin(), tail.end(), extension.begin(), [](Char c, char lower) {
        // The unsigned type comes first so that a high byte is not sign-extended: 0xE9 stays 0xE9.
        const char32_t unit = static_cast<std::make_unsigned_t<Char>>(c);
        return (unit >= U'A' && unit <= U'Z' ? unit - U'A' + U'a' : unit) == static_cast<unsigned char>(lower);
    });
}

}  // namespace

bool EndsInExtension(std::string_view name, std::string_view extension) {
    return EndsInLowerCased(name, extension);
}

bool EndsInExtension(std::u16string_view name, std::string_view extension) {
    return EndsInLowerCased(name, extension);
}

}  // namespace velkaro

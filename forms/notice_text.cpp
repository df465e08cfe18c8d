#include "forms/notice_text.h"

namespace velkaro {

std::u16string FillIn(std::u16string_view pattern, const std::vector<std::u16string>& values) {
    std::u16string filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t next = i + 1 < pattern.size() ? pattern[i + 1] : u'\0';
        const auto index = static_cast<std::size_t>(next - u'1');
        if (pattern[i] == u'%' && next >= u'1' && next <= u'9' && index < values.size()) {
            filled += values[index];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

std::u16string Decimal(std::size_t number) {
    const std::string digits = std::to_string(number);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace velkaro

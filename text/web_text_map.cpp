#include "text/web_text_map.h"

namespace velkaro::detail {

std::string_view MapWebText(char32_t codePoint) {
    switch (codePoint) {
    case U'\u301C':
        return "\x81\x60";  // wave dash
    case U'\u2016':
        return "\x81\x61";  // double vertical line
    case U'\u2212':
        return "\x81\x7C";  // minus sign
    case U'\u00A2':
        return "\x81\x91";  // cent sign
    case U'\u00A3':
        return "\x81\x92";  // pound sign
    case U'\u00AC':
        return "\x81\xCA";  // not sign
    case U'\u2014':
        return "\x81\x5C";  // em dash
    case U'\u00A5':
        return "\x5C";  // yen sign: code page 932's 0x5C shows as one
    case U'\u203E':
        return "\x7E";  // overline: 0x7E in JIS X 0201, as iconv has it
    case U'\u00A0':
        return "\x20";  // no-break space
    case U'\u2013':
        return "\x81\x5D";  // en dash, to the hyphen
    default:
        return {};
    }
}

}  // namespace velkaro::detail

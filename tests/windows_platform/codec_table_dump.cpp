// Writes what the codec makes of every UTF-16 code unit and of every one- and
// two-byte code page 932 sequence, one line each, so that the Windows build
// (WideCharToMultiByte under Wine) and the Linux build (iconv) can be
// compared byte for byte by tools/test-windows.
//   E <code point> <bytes> [replaced] [approximated]
//   D <bytes> <UTF-16 units>
// Then the same characters in runs, which the codec hands to the system in
// one call and which must fail over to single characters alike:
//   R <first code unit> <bytes> <replaced count> <first replaced offset>
//     <approximated count> <first approximated offset>   (UTF-16 input)
//   U ... the same for UTF-8 input
//   S <lead byte> <UTF-16 units>   (the lead byte before every trail byte)
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "text/codec.h"

namespace {

std::string Hex(std::string_view bytes) {
    std::string out;
    char digits[3];
    for (const char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(c));
        out += digits;
    }
    return out;
}

std::string Hex(std::u16string_view units) {
    std::string out;
    char digits[6];
    for (const char16_t unit : units) {
        std::snprintf(digits, sizeof digits, "%s%04X", out.empty() ? "" : " ", static_cast<unsigned>(unit));
        out += digits;
    }
    return out;
}

void Encode(std::ostream& out, std::u16string_view text, unsigned long codePoint) {
    const velkaro::EncodeResult result = velkaro::EncodeUtf16(text);
    char label[16];
    std::snprintf(label, sizeof label, "E %04lX ", codePoint);
    out << label << Hex(result.Text) << (result.ReplacedCount ? " replaced" : "")
        << (result.ApproximatedCount ? " approximated" : "") << '\n';
}

void Decode(std::ostream& out, std::string_view bytes) {
    out << "D " << Hex(bytes) << ' ' << Hex(velkaro::DecodeToUtf16(bytes)) << '\n';
}

void EncodeRun(std::ostream& out, char kind, unsigned long first, const velkaro::EncodeResult& result) {
    char label[16];
    std::snprintf(label, sizeof label, "%c %04lX ", kind, first);
    out << label << Hex(result.Text) << ' ' << result.ReplacedCount << ' '
        << (result.ReplacedCount ? result.FirstReplacedOffset : 0) << ' ' << result.ApproximatedCount << ' '
        << (result.ApproximatedCount ? result.FirstApproximatedOffset : 0) << '\n';
}

std::string Utf8(std::u16string_view units) {
    std::string out;
    for (const char16_t unit : units) {
        const unsigned c = unit;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool IsLeadByte(unsigned byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: codec_table_dump OUTPUT\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);

    for (unsigned long unit = 0x0001; unit <= 0xFFFF; ++unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF) continue;
        const char16_t text[] = {static_cast<char16_t>(unit)};
        Encode(out, std::u16string_view(text, 1), unit);
    }
    // Beyond the basic plane nothing maps; a lone surrogate is no character.
    const char16_t kanji[] = {0xD842, 0xDFB7};  // U+20BB7
    Encode(out, std::u16string_view(kanji, 2), 0x20BB7);
    const char16_t face[] = {0xD83D, 0xDE00};  // U+1F600
    Encode(out, std::u16string_view(face, 2), 0x1F600);
    const char16_t loneHigh[] = {0xD842, u'A'};
    Encode(out, std::u16string_view(loneHigh, 2), 0xD842);

    for (unsigned byte = 0x00; byte <= 0xFF; ++byte) Decode(out, std::string(1, static_cast<char>(byte)));
    for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
        if (!IsLeadByte(lead)) continue;
        for (unsigned trail = 0x00; trail <= 0xFF; ++trail)
            Decode(out, std::string{static_cast<char>(lead), static_cast<char>(trail)});
    }

    constexpr unsigned long kRunLength = 128;
    for (unsigned long first = 0x0001; first <= 0xFFFF; first += kRunLength) {
        std::u16string run;
        for (unsigned long unit = first; unit < first + kRunLength && unit <= 0xFFFF; ++unit) {
            if (unit < 0xD800 || unit > 0xDFFF) run += static_cast<char16_t>(unit);
        }
        if (run.empty()) continue;
        EncodeRun(out, 'R', first, velkaro::EncodeUtf16(run));
        EncodeRun(out, 'U', first, velkaro::EncodeUtf8(Utf8(run)));
    }
    for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
        if (!IsLeadByte(lead)) continue;
        std::string run;
        for (unsigned trail = 0x01; trail <= 0xFF; ++trail) {
            run += static_cast<char>(lead);
            run += static_cast<char>(trail);
        }
        char label[8];
        std::snprintf(label, sizeof label, "S %02X ", lead);
        out << label << Hex(velkaro::DecodeToUtf16(run)) << '\n';
    }

    out.flush();
    return out ? 0 : 1;
}

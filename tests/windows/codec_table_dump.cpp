// Writes what the codec makes of every UTF-16 code unit and of every one- and
// two-byte code page 932 sequence, one line each, so that the Windows build
// (WideCharToMultiByte under Wine) and the Linux build (iconv) can be
// compared byte for byte by tools/test-windows.
//   E <code point> <bytes> [replaced]
//   D <bytes> <UTF-16 units>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "text/codec.h"

namespace {

std::string Hex(std::string_view bytes)
{
    std::string out;
    char digits[3];
    for (const char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(c));
        out += digits;
    }
    return out;
}

std::string Hex(std::u16string_view units)
{
    std::string out;
    char digits[6];
    for (const char16_t unit : units) {
        std::snprintf(digits, sizeof digits, "%s%04X", out.empty() ? "" : " ", static_cast<unsigned>(unit));
        out += digits;
    }
    return out;
}

void Encode(std::ostream& out, std::u16string_view text, unsigned long codePoint)
{
    const velkaro::EncodeResult result = velkaro::EncodeUtf16(text);
    char label[16];
    std::snprintf(label, sizeof label, "E %04lX ", codePoint);
    out << label << Hex(result.Text) << (result.ReplacedCount ? " replaced" : "") << '\n';
}

void Decode(std::ostream& out, std::string_view bytes)
{
    out << "D " << Hex(bytes) << ' ' << Hex(velkaro::DecodeToUtf16(bytes)) << '\n';
}

bool IsLeadByte(unsigned byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: codec_table_dump OUTPUT\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);

    for (unsigned long unit = 0x0001; unit <= 0xFFFF; ++unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF)
            continue;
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

    for (unsigned byte = 0x00; byte <= 0xFF; ++byte)
        Decode(out, std::string(1, static_cast<char>(byte)));
    for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
        if (!IsLeadByte(lead))
            continue;
        for (unsigned trail = 0x00; trail <= 0xFF; ++trail)
            Decode(out, std::string{static_cast<char>(lead), static_cast<char>(trail)});
    }
    out.flush();
    return out ? 0 : 1;
}

// Carries the window's resource script (artwork/velkaro.rc) and prints what
// Windows reads back from it: the fixed file version, the version texts and
// whether the icon group is there, as "Name=value" lines.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/windows_platform/win_strings.h"

namespace {

using velkaro::test::OwnPath;
using velkaro::test::Utf8;

void PrintVersion(const char* name, DWORD high, DWORD low) {
    std::printf("%s=%u.%u.%u.%u\n", name, unsigned{HIWORD(high)}, unsigned{LOWORD(high)}, unsigned{HIWORD(low)},
                unsigned{LOWORD(low)});
}

}  // namespace

int main() {
    const std::wstring path = OwnPath();
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    std::vector<BYTE> info(size);
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, info.data())) {
        std::fprintf(stderr, "no version resource\n");
        return 1;
    }

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || !fixed ||
        fixed->dwSignature != 0xFEEF04BD) {
        std::fprintf(stderr, "no fixed file version\n");
        return 1;
    }
    PrintVersion("FILEVERSION", fixed->dwFileVersionMS, fixed->dwFileVersionLS);
    PrintVersion("PRODUCTVERSION", fixed->dwProductVersionMS, fixed->dwProductVersionLS);

    struct Translation {
        WORD Language;
        WORD CodePage;
    }* translations = nullptr;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &length) ||
        length < sizeof(Translation)) {
        std::fprintf(stderr, "no translation\n");
        return 1;
    }
    std::printf("Translation=%04X %u\n", translations[0].Language, translations[0].CodePage);

    // The texts of the block that the translation names.
    wchar_t block[64];
    std::swprintf(block, 64, L"\\StringFileInfo\\%04X%04X\\", translations[0].Language, translations[0].CodePage);
    for (const wchar_t* name :
         {L"FileDescription", L"FileVersion", L"InternalName", L"ProductName", L"ProductVersion"}) {
        wchar_t* value = nullptr;
        const std::wstring query = std::wstring(block) + name;
        if (VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) && value)
            std::printf("%s=%s\n", Utf8(name).c_str(), Utf8(value).c_str());
    }

    const bool icon = FindResourceW(nullptr, L"IDI_ICON1", MAKEINTRESOURCEW(14)) != nullptr;  // RT_GROUP_ICON
    std::printf("Icon=%s\n", icon ? "yes" : "no");
    return 0;
}

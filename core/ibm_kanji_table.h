#pragma once

#include <span>

namespace velkaro {

// A kanji of the IBM rows of code page 932 and the JIS X 0208 kanji it is a
// variant form of (髙 and 高), both as double-byte codes.
struct IbmKanjiForm {
    unsigned short code;
    unsigned short jis;
};

// Every IBM-row kanji that has a JIS X 0208 form, sorted by code; the others
// have none a reader would take for the same name.
extern const std::span<const IbmKanjiForm> kIbmKanjiForms;

}  // namespace velkaro

#include "forms/limited_text.h"

#include <algorithm>

#include "forms/control_text.h"

namespace velkaro {

LimitedText::LimitedText(std::size_t byteLimit, bool singleLine, std::u16string_view lineBreak, std::u16string accepted)
    : byteLimit_(byteLimit), singleLine_(singleLine), lineBreak_(lineBreak), accepted_(std::move(accepted)) {}

std::optional<FittedEdit> LimitedText::Changed(std::u16string_view now) {
    if (applying_ || now == accepted_) {
        return std::nullopt;
    }
    FittedEdit fit = FitEdit(accepted_, now, std::max(byteLimit_, shownBytes_), singleLine_, lineBreak_);
    if (!fit.NeedsFix) {
        accepted_ = now;
        return std::nullopt;
    }
    return fit;
}

void LimitedText::ShownWhole(std::u16string_view text, std::size_t bytes) {
    accepted_ = text;
    shownBytes_ = bytes;
}

std::u16string LimitedText::Fitting(std::u16string_view text) const {
    return DecodeControlText(EncodeControlTextWithin(text, byteLimit_), lineBreak_);
}

}  // namespace velkaro

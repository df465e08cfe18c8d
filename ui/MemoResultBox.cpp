#include "ui/MemoResultBox.h"

#include "core/converter.h"
#include "ui/LimitedMemo.h"
#include "ui/SjisText.h"

namespace velkaro {

SjisString TMemoResultBox::Text() const {
    return ToSjis(memo_.toPlainText());
}

std::vector<SjisString> TMemoResultBox::Lines() const {
    return SplitLines(Text());
}

void TMemoResultBox::ReplaceLine(std::size_t index, const SjisString& content) {
    memo_.ReplaceLineUnlimited(static_cast<int>(index), FromSjis(content));
}

}  // namespace velkaro

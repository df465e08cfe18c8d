/*
 * Lets the saving procedure read the memo as code page 932 text and write single lines back,
 * converting from and to Qt's UTF-16.
 */
#include "ui/MemoResultBox.h"

#include "core/converter.h"
#include "ui/LimitedMemo.h"
#include "ui/SjisText.h"

namespace velkaro {

SjisString MemoResultBox::Text() const {
    return ToSjis(memo_.toPlainText());
}

std::vector<SjisString> MemoResultBox::Lines() const {
    return SplitLines(Text());
}

void MemoResultBox::ReplaceLine(std::size_t index, const SjisString& content) {
    memo_.ReplaceLineUnlimited(static_cast<int>(index), FromSjis(content));
}

}  // namespace velkaro

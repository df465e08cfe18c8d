#pragma once

#include <vector>

#include "core/cdtext.h"

namespace velkaro {

class LimitedMemo;

// The saving procedure's view of the result box.
class MemoResultBox : public ResultBox {
public:
    explicit MemoResultBox(LimitedMemo& memo) : memo_(memo) {}

    SjisString Text() const override;
    std::vector<SjisString> Lines() const override;
    void ReplaceLine(std::size_t index, const SjisString& content) override;

private:
    LimitedMemo& memo_;
};

}  // namespace velkaro

#pragma once

#include <vector>

#include "core/cdtext.h"

namespace velkaro {

class TLimitedMemo;

// The saving procedure's view of the result box.
class TMemoResultBox : public ResultBox {
public:
    explicit TMemoResultBox(TLimitedMemo& memo) : memo_(memo) {}

    SjisString Text() const override;
    std::vector<SjisString> Lines() const override;
    void ReplaceLine(std::size_t index, const SjisString& content) override;

private:
    TLimitedMemo& memo_;
};

}  // namespace velkaro

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "forms/fit_edit.h"

namespace velkaro {

// What a text control holds to keep its text within a byte limit in code page
// 932, whichever toolkit draws it: the text as last accepted, the allowance of
// a text shown whole beyond the limit, and the cut of a paste. The front end
// hands over every change its control reports and applies the fix it gets.
class LimitedText {
public:
    // `lineBreak` is the control's own: "\n" for Qt's boxes, "\r\n" for Win32 edits.
    LimitedText(std::size_t byteLimit, bool singleLine, std::u16string_view lineBreak, std::u16string accepted = {});

    // The control's text after an edit. Returns how to correct it when it
    // does not fit; once the front end has applied that, it calls Accept.
    // A change made while Applying() is the front end's own and passes.
    std::optional<FittedEdit> Changed(std::u16string_view now);
    void Accept(std::u16string_view now) { accepted_ = now; }

    // The control now shows `text` whole, beyond the limit too, which takes
    // `bytes` bytes: a converted list must never lose lines on its way to
    // the file, and may be edited within its own size.
    void ShownWhole(std::u16string_view text, std::size_t bytes);

    // What of a replacing text (a dropped file) fits, as a paste would put it.
    std::u16string Fitting(std::u16string_view text) const;

    // A huge paste is cut before it reaches the control, which would take
    // long to hold it all only to lose most of it again. Two UTF-16 units
    // make at least one byte, so the head kept still holds all that can fit.
    std::size_t PasteHeadUnits() const { return 2 * byteLimit_ + 2; }

    // A dropped file is read only as far as it can fill the control.
    std::size_t ByteLimit() const { return byteLimit_; }

    // While one lives, the control's changes are the front end's own.
    class Applying {
    public:
        explicit Applying(LimitedText& text) : flag_(text.applying_), was_(text.applying_) { flag_ = true; }
        ~Applying() { flag_ = was_; }
        Applying(const Applying&) = delete;
        Applying& operator=(const Applying&) = delete;

    private:
        bool& flag_;
        bool was_;
    };

private:
    std::size_t byteLimit_;
    bool singleLine_;
    std::u16string lineBreak_;
    std::u16string accepted_;
    // The bytes of a text shown whole: the allowance while it is edited.
    std::size_t shownBytes_ = 0;
    bool applying_ = false;
};

}  // namespace velkaro

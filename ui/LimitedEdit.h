#pragma once

#include <QLineEdit>

#include <cstddef>
#include <functional>

#include "forms/limited_text.h"

namespace velkaro {

// A one-line edit whose text the user can make at most `byteLimit` bytes long
// in code page 932. Text that code page 932 lacks is brought into it as it
// enters; of a pasted text only the first line is taken.
class LimitedEdit : public QLineEdit {
    Q_OBJECT

public:
    LimitedEdit(std::size_t byteLimit, QWidget* parent = nullptr);

    // Called once the edit is over with the bytes of a paste or drop that
    // the limit left out.
    void SetCutHandler(std::function<void(std::size_t)> handler) { cutHandler_ = std::move(handler); }
    // What the validator found cut; told after the edit, not inside it.
    void Cut(std::size_t leftOutBytes);

private:
    LimitedText limit_;
    std::function<void(std::size_t)> cutHandler_;
};

}  // namespace velkaro

#pragma once

#include <QLineEdit>

#include <cstddef>

#include "forms/limited_text.h"

namespace velkaro {

// A one-line edit whose text the user can make at most `byteLimit` bytes long
// in code page 932. Text that code page 932 lacks is brought into it as it
// enters; of a pasted text only the first line is taken.
class LimitedEdit : public QLineEdit {
    Q_OBJECT

public:
    LimitedEdit(std::size_t byteLimit, QWidget* parent = nullptr);

private:
    LimitedText limit_;
};

}  // namespace velkaro

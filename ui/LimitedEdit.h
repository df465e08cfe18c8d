#pragma once

#include <QLineEdit>

#include <cstddef>

namespace velkaro {

// A one-line edit whose text the user can make at most `byteLimit` bytes long
// in code page 932. Text that code page 932 lacks is brought into it as it
// enters; of a pasted text only the first line is taken.
class LimitedEdit : public QLineEdit {
    Q_OBJECT

public:
    LimitedEdit(std::size_t byteLimit, QWidget* parent = nullptr);

    std::size_t ByteLimit() const { return byteLimit_; }
    const QString& AcceptedText() const { return accepted_; }

private:
    std::size_t byteLimit_;
    QString accepted_;
};

}  // namespace velkaro

#include "ui/LimitedEdit.h"

#include <QValidator>

#include "ui/ByteLimit.h"

namespace velkaro {

namespace {

// QLineEdit runs every change (typing, input methods, paste, drop, undo)
// through its validator, and takes over a text the validator corrected.
class ByteLimitValidator : public QValidator {
public:
    explicit ByteLimitValidator(LimitedEdit* edit) : QValidator(edit), edit_(edit) {}

    State validate(QString& input, int& pos) const override {
        const QtFittedEdit fit = FitEdit(edit_->AcceptedText(), input, edit_->ByteLimit(), true);
        if (fit.NeedsFix) {
            input = input.left(fit.Start) + fit.Inserted + input.mid(fit.Start + fit.Length);
            pos = static_cast<int>(fit.Start + fit.Inserted.size());
        }
        return Acceptable;
    }

private:
    LimitedEdit* edit_;
};

}  // namespace

LimitedEdit::LimitedEdit(std::size_t byteLimit, QWidget* parent) : QLineEdit(parent), byteLimit_(byteLimit) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
    setValidator(new ByteLimitValidator(this));
}

}  // namespace velkaro

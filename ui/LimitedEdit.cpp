#include "ui/LimitedEdit.h"

#include <QValidator>

#include "ui/QtText.h"

namespace velkaro {

namespace {

// QLineEdit runs every change (typing, input methods, paste, drop, undo)
// through its validator, and takes over a text the validator corrected.
class ByteLimitValidator : public QValidator {
public:
    ByteLimitValidator(LimitedText& limit, LimitedEdit* edit) : QValidator(edit), limit_(limit), edit_(edit) {}

    State validate(QString& input, int& pos) const override {
        if (const std::optional<FittedEdit> fit = limit_.Changed(Utf16View(input))) {
            const auto start = static_cast<qsizetype>(fit->Start);
            const QString inserted = ToQString(fit->Inserted);
            input = input.left(start) + inserted + input.mid(start + static_cast<qsizetype>(fit->Length));
            pos = static_cast<int>(start + inserted.size());
            if (fit->LeftOutBytes > 0) edit_->Cut(fit->LeftOutBytes);
        }
        return Acceptable;
    }

private:
    LimitedText& limit_;
    LimitedEdit* edit_;
};

}  // namespace

LimitedEdit::LimitedEdit(std::size_t byteLimit, QWidget* parent) : QLineEdit(parent), limit_(byteLimit, true, u"\n") {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { limit_.Accept(Utf16View(text)); });
    setValidator(new ByteLimitValidator(limit_, this));
}

void LimitedEdit::Cut(std::size_t leftOutBytes) {
    if (cutHandler_) {
        QMetaObject::invokeMethod(
            this, [this, leftOutBytes] { cutHandler_(leftOutBytes); }, Qt::QueuedConnection);
    }
}

}  // namespace velkaro

#pragma once

#include <QPlainTextEdit>

#include <cstddef>
#include <optional>

namespace velkaro {

// A multi-line text box whose text the user can make at most `byteLimit`
// bytes long in code page 932, by whatever way the text comes in: typing,
// input methods, paste, drop or undo. Text that code page 932 lacks is
// brought into it as it enters.
class LimitedMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    LimitedMemo(std::size_t byteLimit, QWidget* parent = nullptr);

    std::size_t ByteLimit() const { return byteLimit_; }

    // Dropping a file replaces the whole text with the file's.
    void SetAcceptsFiles(bool accepts) { acceptsFiles_ = accepts; }

    // Shows `text` whole, beyond the limit too: a converted list must never
    // lose lines on its way to the file.
    void SetTextUnlimited(const QString& text);
    // Replaces the content of line `index` (0-based) in place, unlimited.
    void ReplaceLineUnlimited(int index, const QString& text);

    // Replaces the whole text the way a paste would, within the limit.
    void ReplaceTextAsUser(const QString& text);

signals:
    // A dropped file was not text; the box kept its text. `report` is the
    // error report's text.
    void FileRefused(const QString& report);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FitLastEdit();
    bool DropFile(const QMimeData* source);

    std::size_t byteLimit_;
    bool acceptsFiles_ = false;
    // A text shown beyond the limit (a converted list) may be edited within
    // its own size, counted at the first edit so that showing it costs no more.
    QString unlimitedText_;
    std::optional<std::size_t> unlimitedBytes_;
    // The text as last accepted; an edit is what differs from it.
    QString accepted_;
    bool fixing_ = false;
};

}  // namespace velkaro

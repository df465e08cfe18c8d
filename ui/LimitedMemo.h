#pragma once

#include <QPlainTextEdit>

#include <cstddef>
#include <filesystem>
#include <functional>

#include "forms/limited_text.h"

namespace velkaro {

// A multi-line text box whose text the user can make at most `byteLimit`
// bytes long in code page 932, by whatever way the text comes in: typing,
// input methods, paste, drop or undo. Text that code page 932 lacks is
// brought into it as it enters.
class LimitedMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    LimitedMemo(std::size_t byteLimit, QWidget* parent = nullptr);

    // Dropping a file replaces the whole text with the file's.
    void SetAcceptsFiles(bool accepts) { acceptsFiles_ = accepts; }
    // Offered every dropped file first; a file it takes (true) goes no further.
    void SetFileDropHandler(std::function<bool(const std::filesystem::path&)> handler) {
        fileDropHandler_ = std::move(handler);
    }

    // Shows `text`, `bytes` bytes in code page 932, whole, beyond the limit too.
    void SetTextUnlimited(const QString& text, std::size_t bytes);
    // Replaces the whole text as one edit that undo takes back, and allows
    // `bytes` bytes from then on, beyond the limit too. The caret goes to the start.
    void ReplaceTextUndoably(const QString& text, std::size_t bytes);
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

    LimitedText limit_;
    bool acceptsFiles_ = false;
    std::function<bool(const std::filesystem::path&)> fileDropHandler_;
};

}  // namespace velkaro

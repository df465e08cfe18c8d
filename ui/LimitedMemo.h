#pragma once

#include <QPlainTextEdit>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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

    // Takes dropped files: each is handed to `handler` once the drop is over,
    // so that what it shows does not keep the drag's source waiting; the text
    // it returns replaces the whole text, as a paste would.
    void SetFileDropHandler(std::function<std::optional<std::u16string>(const std::filesystem::path&)> handler) {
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

    // Called once the edit is over with the bytes of a paste or drop that
    // the limit left out.
    void SetCutHandler(std::function<void(std::size_t)> handler) { cutHandler_ = std::move(handler); }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FitLastEdit();
    bool DropFile(const QMimeData* source);
    void TakeDroppedFile(const std::filesystem::path& path);

    LimitedText limit_;
    std::function<std::optional<std::u16string>(const std::filesystem::path&)> fileDropHandler_;
    std::function<void(std::size_t)> cutHandler_;
};

}  // namespace velkaro

#include "ui/LimitedMemo.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <filesystem>

#include "ui/QtText.h"

namespace velkaro {

namespace {

QString DroppedFilePath(const QMimeData* source) {
    if (source == nullptr || !source->hasUrls()) {
        return {};
    }
    const QList<QUrl> urls = source->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) {
        return {};
    }
    return urls.first().toLocalFile();
}

}  // namespace

LimitedMemo::LimitedMemo(std::size_t byteLimit, QWidget* parent)
    : QPlainTextEdit(parent), limit_(byteLimit, false, u"\n") {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &LimitedMemo::FitLastEdit);
}

void LimitedMemo::SetTextUnlimited(const QString& text, std::size_t bytes) {
    LimitedText::Applying applying(limit_);
    setPlainText(text);
    limit_.ShownWhole(Utf16View(document()->toRawText()), bytes);
}

void LimitedMemo::ReplaceTextUndoably(const QString& text, std::size_t bytes) {
    LimitedText::Applying applying(limit_);
    // setPlainText would clear the undo stack; a cursor's edit joins it.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
    limit_.ShownWhole(Utf16View(document()->toRawText()), bytes);
}

void LimitedMemo::ReplaceLineUnlimited(int index, const QString& text) {
    const QTextBlock block = document()->findBlockByNumber(index);
    if (!block.isValid() || block.text() == text) {
        return;
    }
    LimitedText::Applying applying(limit_);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    limit_.Accept(Utf16View(document()->toRawText()));
}

void LimitedMemo::ReplaceTextAsUser(const QString& text) {
    const QString fitting = ToQString(limit_.Fitting(Utf16View(text)));
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(fitting);
    setTextCursor(cursor);
}

bool LimitedMemo::canInsertFromMimeData(const QMimeData* source) const {
    if (fileDropHandler_ && !DroppedFilePath(source).isEmpty()) {
        return true;
    }
    return QPlainTextEdit::canInsertFromMimeData(source);
}

void LimitedMemo::insertFromMimeData(const QMimeData* source) {
    // Qt 6.4 takes the first of the data's formats unchecked: a clipboard
    // that nobody owns, which offers none, would crash it. Such a paste adds
    // nothing, as an empty clipboard does.
    if (source == nullptr || source->formats().isEmpty()) {
        return;
    }
    // A huge paste is cut before it reaches the document.
    const auto headUnits = static_cast<qsizetype>(limit_.PasteHeadUnits());
    if (source != nullptr && source->hasText() && source->text().size() > headUnits) {
        QMimeData head;
        head.setText(source->text().left(headUnits));
        QPlainTextEdit::insertFromMimeData(&head);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void LimitedMemo::dropEvent(QDropEvent* event) {
    if (fileDropHandler_ && DropFile(event->mimeData())) {
        event->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dropEvent(event);
}

bool LimitedMemo::DropFile(const QMimeData* source) {
    const QString path = DroppedFilePath(source);
    if (path.isEmpty()) {
        return false;
    }
    // Whatever the file is (a pipe or a folder included), the handler says
    // what becomes of it; its name never goes into the text.
    QMetaObject::invokeMethod(
        this, [this, file = std::filesystem::path(path.toStdU16String())] { TakeDroppedFile(file); },
        Qt::QueuedConnection);
    return true;
}

void LimitedMemo::TakeDroppedFile(const std::filesystem::path& path) {
    if (const std::optional<std::u16string> text = fileDropHandler_(path)) {
        ReplaceTextAsUser(ToQString(*text));
    }
}

void LimitedMemo::FitLastEdit() {
    const QString now = document()->toRawText();
    const std::optional<FittedEdit> fit = limit_.Changed(Utf16View(now));
    if (!fit) {
        return;
    }
    LimitedText::Applying applying(limit_);
    QTextCursor cursor(document());
    // Joined to the user's edit, so one undo takes back both.
    cursor.joinPreviousEditBlock();
    cursor.setPosition(static_cast<int>(fit->Start));
    cursor.setPosition(static_cast<int>(fit->Start + fit->Length), QTextCursor::KeepAnchor);
    cursor.insertText(ToQString(fit->Inserted));
    cursor.endEditBlock();
    setTextCursor(cursor);
    limit_.Accept(Utf16View(document()->toRawText()));
    if (fit->LeftOutBytes > 0 && cutHandler_) {
        QMetaObject::invokeMethod(
            this, [this, bytes = fit->LeftOutBytes] { cutHandler_(bytes); }, Qt::QueuedConnection);
    }
}

}  // namespace velkaro

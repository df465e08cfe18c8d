#include "ui/LimitedMemo.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <filesystem>

#include "forms/dropped_text.h"
#include "ui/ByteLimit.h"
#include "ui/SjisText.h"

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
    const QString path = urls.first().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

}  // namespace

LimitedMemo::LimitedMemo(std::size_t byteLimit, QWidget* parent) : QPlainTextEdit(parent), byteLimit_(byteLimit) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &LimitedMemo::FitLastEdit);
}

void LimitedMemo::SetTextUnlimited(const QString& text) {
    QScopedValueRollback guard(fixing_, true);
    setPlainText(text);
    accepted_ = document()->toRawText();
    unlimitedText_ = text;
    unlimitedBytes_.reset();
}

void LimitedMemo::ReplaceLineUnlimited(int index, const QString& text) {
    const QTextBlock block = document()->findBlockByNumber(index);
    if (!block.isValid() || block.text() == text) {
        return;
    }
    QScopedValueRollback guard(fixing_, true);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    accepted_ = document()->toRawText();
}

void LimitedMemo::ReplaceTextAsUser(const QString& text) {
    const QString fitting = FromSjis(ToSjisWithin(text, byteLimit_));
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(fitting);
    setTextCursor(cursor);
}

bool LimitedMemo::canInsertFromMimeData(const QMimeData* source) const {
    if (acceptsFiles_ && !DroppedFilePath(source).isEmpty()) {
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
    // A huge paste is cut before it reaches the document, which would take
    // long to hold it all only to lose most of it again. Two UTF-16 units
    // make at least one byte, so the head kept still holds all that can fit.
    const auto headUnits = static_cast<qsizetype>(2 * byteLimit_ + 2);
    if (source != nullptr && source->hasText() && source->text().size() > headUnits) {
        QMimeData head;
        head.setText(source->text().left(headUnits));
        QPlainTextEdit::insertFromMimeData(&head);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void LimitedMemo::dropEvent(QDropEvent* event) {
    if (acceptsFiles_ && DropFile(event->mimeData())) {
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
    const DroppedFile dropped = ReadDroppedFile(std::filesystem::path(path.toStdU16String()), byteLimit_);
    if (dropped.Result == DroppedFile::Outcome::Unreadable) {
        return false;
    }
    if (dropped.Result == DroppedFile::Outcome::NotText) {
        emit FileRefused(QString::fromStdU16String(NotTextFileReport(path.toStdU16String())));
        return true;
    }
    ReplaceTextAsUser(QString::fromStdU16String(dropped.Text));
    return true;
}

void LimitedMemo::FitLastEdit() {
    if (fixing_) {
        return;
    }
    const QString now = document()->toRawText();
    if (now == accepted_) {
        return;
    }
    if (!unlimitedBytes_) {
        unlimitedBytes_ = SjisByteCount(unlimitedText_);
        unlimitedText_.clear();
    }
    const QtFittedEdit fit = FitEdit(accepted_, now, std::max(byteLimit_, *unlimitedBytes_), false);
    if (fit.NeedsFix) {
        QScopedValueRollback guard(fixing_, true);
        QTextCursor cursor(document());
        // Joined to the user's edit, so one undo takes back both.
        cursor.joinPreviousEditBlock();
        cursor.setPosition(static_cast<int>(fit.Start));
        cursor.setPosition(static_cast<int>(fit.Start + fit.Length), QTextCursor::KeepAnchor);
        cursor.insertText(fit.Inserted);
        cursor.endEditBlock();
        setTextCursor(cursor);
        accepted_ = document()->toRawText();
    } else {
        accepted_ = now;
    }
}

}  // namespace velkaro

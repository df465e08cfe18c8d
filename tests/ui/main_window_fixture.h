#pragma once

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "forms/control_text.h"
#include "ui/Fonts.h"
#include "ui/LimitedEdit.h"
#include "ui/LimitedMemo.h"
#include "ui/Main.h"
#include "ui/QtText.h"
#include "velkaro/product.h"

// Failures show the text, not the bytes of a QString.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// The real main window with the save dialog, the notice and the error report
// replaced by recorders.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        velkaro::InstallFontSubstitutes();
        QApplication::setApplicationName(QStringLiteral(VELKARO_PRODUCT_NAME));
        QGuiApplication::clipboard()->clear();
        form = std::make_unique<velkaro::TMainForm>();
        form->SetChooseFile([this] {
            ++dialogRuns;
            return chosenPath;
        });
        form->SetShowNotice([this](const QString& text) { notices << text; });
        form->SetShowError([this](const QString& text) { errors << text; });
    }

    // Text as an input method commits it: the way Japanese text is typed.
    static void Commit(QWidget* widget, const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(widget, &event);
    }

    // The code page 932 bytes a box's text is saved as.
    static std::string Sjis(const QString& text) { return velkaro::EncodeControlText(velkaro::Utf16View(text)); }
    static std::size_t Bytes(const QString& text) { return Sjis(text).size(); }

    static QByteArray FileBytes(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return "<missing>";
        }
        return file.readAll();
    }

    std::unique_ptr<velkaro::TMainForm> form;
    std::optional<QString> chosenPath;
    int dialogRuns = 0;
    QStringList notices;
    QStringList errors;
};

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "ui/QtTranslation.h"

namespace {

struct TranslationCase {
    const char* name;
    QLocale locale;
    const char* file;  // nullptr: Qt's own English, untranslated
};

class QtTranslationTest : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(QtTranslationTest, TheUsersLanguageWhereQtHasItAndJapaneseOtherwise) {
    QTranslator* translator = velkaro::InstallQtTranslation(GetParam().locale);
    if (GetParam().file == nullptr) {
        EXPECT_EQ(translator, nullptr);
        return;
    }
    ASSERT_NE(translator, nullptr) << "Qt's translations are not installed";
    EXPECT_EQ(QFileInfo(translator->filePath()).fileName().toStdString(), GetParam().file);
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, QtTranslationTest,
    ::testing::Values(
        TranslationCase{"Japanese", QLocale(QLocale::Japanese, QLocale::Japan), "qtbase_ja.qm"},
        TranslationCase{"German", QLocale(QLocale::German, QLocale::Germany), "qtbase_de.qm"},
        TranslationCase{"English", QLocale(QLocale::English, QLocale::UnitedStates), nullptr},
        TranslationCase{"BrazilianPortuguese", QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase_pt_BR.qm"},
        TranslationCase{"SwedishWhichQtLacks", QLocale(QLocale::Swedish, QLocale::Sweden), "qtbase_ja.qm"},
        TranslationCase{"NoLanguage", QLocale::c(), "qtbase_ja.qm"}),
    velkaro::test::CaseName());

}  // namespace

/*
 * Sends key presses to the main window and checks whether a button, a text box or the menu bar
 * reacts. Focus and shortcuts depend on an active window, so the fixture shows and activates it
 * before each test. Menu results are read in two ways: activeAction() tells which title is
 * highlighted, and isVisible() whether its menu is open.
 */
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "main_window_fixture.h"
#include "tests/support/case_name.h"

namespace {

class KeyboardTest : public MainWindowTest {
protected:
    // The base SetUp creates the form, so it has to run first. Qt reports a focus widget only in
    // an active window, hence the wait.
    void SetUp() override {
        MainWindowTest::SetUp();
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};

struct ButtonKeyCase {
    const char* name;
    // A pointer to member, because the case table is built before any window exists; the test
    // applies it to its own form.
    QPushButton* velkaro::TMainForm::*button;
    Qt::Key key;
};

class ButtonKeyTest : public KeyboardTest, public ::testing::WithParamInterface<ButtonKeyCase> {};

TEST_P(ButtonKeyTest, PressesTheFocusedButton) {
    QPushButton* button = form.get()->*GetParam().button;
    button->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button);
    QSignalSpy clicks(button, &QPushButton::clicked);
    // The keypad's Enter arrives with KeypadModifier on a real keyboard, while Return has no
    // modifier.
    QTest::keyClick(button, GetParam().key, GetParam().key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(clicks.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonKeyTest,
    ::testing::Values(ButtonKeyCase{"ConvertReturn", &velkaro::TMainForm::ConvertButton, Qt::Key_Return},
                      ButtonKeyCase{"ConvertKeypadEnter", &velkaro::TMainForm::ConvertButton, Qt::Key_Enter},
                      ButtonKeyCase{"SaveReturn", &velkaro::TMainForm::BitBtn1, Qt::Key_Return},
                      ButtonKeyCase{"PasteReturn", &velkaro::TMainForm::BitBtn2, Qt::Key_Return}),
    velkaro::test::CaseName());

TEST_F(KeyboardTest, EnterInAOneLineEditPressesNoButton) {
    QSignalSpy converts(form->ConvertButton, &QPushButton::clicked);
    form->TitleEdit->setFocus();
    QTest::keyClick(form->TitleEdit, Qt::Key_Return);
    EXPECT_EQ(converts.count(), 0);
    // Converting even an empty list writes header lines, so an empty result box confirms that no
    // conversion ran.
    EXPECT_TRUE(form->AfterMemo->toPlainText().isEmpty());
}

TEST_F(KeyboardTest, F10OpensTheFileMenuAndEscLeavesTheKeyboardInTheMenuBar) {
    QTest::keyClick(form->BeforeMemo, Qt::Key_F10);
    EXPECT_TRUE(form->mFile->isVisible());
    EXPECT_TRUE(form->BeforeMemo->toPlainText().isEmpty());
    // The key goes to the open menu itself, as a popup receives the keyboard while it is shown.
    QTest::keyClick(form->mFile, Qt::Key_Escape);
    EXPECT_FALSE(form->mFile->isVisible());
    EXPECT_EQ(form->MainMenu1->activeAction(), form->mFile->menuAction());
    // The arrow keys walk the menu bar from there.
    QTest::keyClick(form->MainMenu1, Qt::Key_Right);
    EXPECT_EQ(form->MainMenu1->activeAction(), form->mEdit->menuAction());
    QTest::keyClick(form->MainMenu1, Qt::Key_Right);
    EXPECT_EQ(form->MainMenu1->activeAction(), form->mHelp->menuAction());
}

// A text box, found by its designed name.
struct TextBoxCase {
    // Also the object name that the test passes to findChild.
    const char* name;
};

class AltLetterTest : public KeyboardTest, public ::testing::WithParamInterface<TextBoxCase> {};

TEST_P(AltLetterTest, AltWithALetterNoMenuTakesTypesNothing) {
    auto* box = form->findChild<QWidget*>(QString::fromLatin1(GetParam().name));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // The file menu's title has no mnemonic, so no menu claims Alt+F and the key reaches the text
    // box.
    QTest::keyClick(box, Qt::Key_F, Qt::AltModifier);
    // A plain letter afterwards shows that the box still has the focus. The expected text is "g"
    // alone, which proves that the F left nothing behind.
    QTest::keyClick(box, Qt::Key_G);
    const QString typed = QStringLiteral("g");
    // The box not under test must stay empty, so a letter sent to the wrong one is noticed.
    EXPECT_EQ(form->BeforeMemo->toPlainText(), box == form->BeforeMemo ? typed : QString());
    EXPECT_EQ(form->TitleEdit->text(), box == form->TitleEdit ? typed : QString());
}

INSTANTIATE_TEST_SUITE_P(TextBoxes, AltLetterTest,
                         ::testing::Values(TextBoxCase{"BeforeMemo"}, TextBoxCase{"TitleEdit"}),
                         velkaro::test::CaseName());

TEST_F(KeyboardTest, AltWithTheHelpMnemonicOpensTheHelpMenu) {
    QTest::keyClick(form->TitleEdit, Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(form->mHelp->isVisible());
}

TEST_F(KeyboardTest, AltWithTheEditMnemonicOpensTheEditMenu) {
    QTest::keyClick(form->BeforeMemo, Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(form->mEdit->isVisible());
    // The letter has to be used up by the menu and not typed as well.
    EXPECT_TRUE(form->BeforeMemo->toPlainText().isEmpty());
}

TEST_F(KeyboardTest, AltAloneEntersTheMenuBar) {
    // Pressed and released with no other key between, Alt gives the menu bar the focus and
    // highlights its first title but, unlike F10, opens nothing.
    QTest::keyClick(form->BeforeMemo, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(form->MainMenu1->activeAction(), form->mFile->menuAction());
    EXPECT_FALSE(form->mFile->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->MainMenu1);
}

}  // namespace

/*
 * Drives the about box through Qt, with a fake link platform that records what its links open.
 * Layout and texts are read from the hidden form, while focus, keys, closing and the opening of
 * links need it on screen, so those tests run their steps inside the modal loop through one
 * helper. That helper says whether the box outlived the steps, and closes it if so. Each test gets
 * its own form, but several tests open the same one more than once to see what carries over.
 */
#include "ui/About.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_link_platform.h"
#include "tests/support/case_name.h"
#include "ui/HTLabel.h"
#include "velkaro/product.h"

namespace {

using velkaro::test::FakeLinkPlatform;
using Lines = std::vector<std::string>;

using velkaro::TAboutForm;

class AboutFormTest : public ::testing::Test {
protected:
    // Declared before the form, which is constructed from it and so has to be destroyed first.
    FakeLinkPlatform platform;
    TAboutForm form{platform};

    // Runs `whileOpen` inside the modal loop, then reports whether the
    // dialog is still up; a dialog left open is closed with its button.
    bool RunModal(const std::function<void()>& whileOpen) {
        bool stillOpen = false;
        // exec() blocks, so the work is queued beforehand and runs once the modal loop turns. The
        // captured locals stay alive meanwhile, because this function is waiting in exec().
        QTimer::singleShot(0, &form, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
            whileOpen();
            // Lets events that `whileOpen` posted take effect before the visibility is read.
            QApplication::processEvents();
            stillOpen = form.isVisible();
            // Without this, exec() would not return for a box that stays open and the test would
            // hang.
            if (stillOpen) form.BitBtn1->click();
        });
        form.exec();
        return stillOpen;
    }
};

TEST_F(AboutFormTest, CreatedHiddenWithItsCaption) {
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), QStringLiteral(VELKARO_INTERNAL_NAME "について"));
    EXPECT_EQ(form.font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(form.font().pixelSize(), 12);
    const auto flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

// A label of the group, found by its designed name.
struct LabelCase {
    const char* name;
    QPoint position;
    const char16_t* family;
    int pixels;
    bool bold;
    bool underline;
};

// Takes WithParamInterface instead of TestWithParam, since the fixture already derives from
// ::testing::Test and a second such base would be ambiguous.
class AboutFormLabel : public AboutFormTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(AboutFormLabel, AtItsPlaceWithItsFont) {
    const LabelCase& c = GetParam();
    // Looked up as a plain QWidget, so one table serves the ordinary labels and the links.
    const QWidget* widget = form.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr);
    // pos() is relative to the parent, so the expected positions mean something only inside this
    // group.
    EXPECT_EQ(widget->parentWidget(), form.GroupBox1);
    EXPECT_EQ(widget->pos(), c.position);
    // The size depends on the font's metrics, which is why the table has no column for it.
    EXPECT_EQ(widget->size(), widget->sizeHint()) << "sized to its caption";
    EXPECT_EQ(widget->font().family(), QString::fromUtf16(c.family));
    EXPECT_EQ(widget->font().pixelSize(), c.pixels);
    EXPECT_EQ(widget->font().bold(), c.bold);
    EXPECT_EQ(widget->font().underline(), c.underline);
}

// Family names are kept in UTF-16 and in full-width letters; the comparison is exact, so a
// half-width spelling would fail.
constexpr const char16_t* kGothic = u"ＭＳ Ｐゴシック";
constexpr const char16_t* kMincho = u"ＭＳ Ｐ明朝";

const LabelCase kLabelCases[] = {
    {"Label1", {56, 32}, kMincho, 16, true, false},    {"Label9", {136, 50}, kMincho, 11, false, false},
    {"Label2", {120, 62}, kMincho, 15, true, false},   {"Label3", {96, 88}, kGothic, 13, false, false},
    {"Label8", {112, 104}, kGothic, 12, false, false}, {"Label4", {40, 136}, kGothic, 12, false, false},
    {"HTLabel1", {88, 133}, kGothic, 15, false, true}, {"Label5", {16, 152}, kGothic, 12, false, false},
    {"HTLabel2", {88, 152}, kGothic, 12, false, true}, {"Label6", {88, 168}, kGothic, 11, false, false},
    {"Label7", {72, 192}, kGothic, 12, false, false},
};

INSTANTIATE_TEST_SUITE_P(Group, AboutFormLabel, ::testing::ValuesIn(kLabelCases), velkaro::test::CaseName());

TEST_F(AboutFormTest, GroupAndButtonAtTheirPlacesAndTheColouredLabels) {
    EXPECT_EQ(form.GroupBox1->geometry(), QRect(16, 8, 329, 225));
    EXPECT_TRUE(form.GroupBox1->title().isEmpty());
    EXPECT_EQ(form.BitBtn1->geometry(), QRect(136, 248, 75, 25));
    EXPECT_EQ(form.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(form.Label2->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(form.HTLabel1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST_F(AboutFormTest, DesignedAndChosenTexts) {
    EXPECT_EQ(form.Label1->text(), QStringLiteral(VELKARO_PRODUCT_NAME));
    EXPECT_EQ(form.Label9->text(), QStringLiteral("(" VELKARO_INTERNAL_NAME ")"));
    EXPECT_EQ(form.Label2->text(), QStringLiteral("Version 1.0"));
    EXPECT_EQ(form.Label4->text(), QStringLiteral("MailTo\uFF1A"));
    EXPECT_EQ(form.Label5->text(), QStringLiteral("Information\uFF1A"));
    EXPECT_EQ(form.Label7->text(), QStringLiteral("[This Application use Win32 API]"));
    EXPECT_EQ(form.BitBtn1->text(), QStringLiteral("OK"));
    EXPECT_FALSE(form.BitBtn1->icon().pixmap(16, 16).isNull()) << "the OK picture is in the resources";
    EXPECT_TRUE(form.HTLabel1->text().endsWith(QStringLiteral("@example.com")));
    EXPECT_TRUE(form.HTLabel2->text().startsWith(QStringLiteral("http://")));
    EXPECT_TRUE(form.HTLabel2->text().contains(QStringLiteral(".example.com/")));
}

TEST_F(AboutFormTest, OkIsTheOnlyFocusableControlAndTheDefault) {
    EXPECT_TRUE(form.BitBtn1->isDefault());
    for (auto* widget : form.findChildren<QWidget*>()) {
        // Children that are windows of their own are skipped. The links are not, so Tab cannot
        // move the focus from the button to them.
        if (widget != form.BitBtn1 && !widget->isWindow()) {
            EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << widget->objectName().toStdString();
        }
    }
}

TEST_F(AboutFormTest, FirstShownAtItsDesignedPlaceAndSize) {
    RunModal([&] {
        // frameGeometry() includes the window frame, so the size is that of the whole window and
        // not of its contents.
        EXPECT_EQ(form.frameGeometry(), QRect(201, 133, 367, 313));
        EXPECT_EQ(QApplication::focusWidget(), form.BitBtn1);
    });
}

TEST_F(AboutFormTest, EscLeavesItOpen) {
    // True means the box was still up after the key; the helper then closes it with its button.
    EXPECT_TRUE(RunModal([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }));
}

TEST_F(AboutFormTest, EnterOkAndTheCloseBoxCloseIt) {
    EXPECT_FALSE(RunModal([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }));
    // Read before the box is opened again, because exec() resets the result.
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // Key_Enter is the one on the keypad; Key_Return above is the main one.
    EXPECT_FALSE(RunModal([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter); }));
    EXPECT_FALSE(RunModal([&] { QTest::mouseClick(form.BitBtn1, Qt::LeftButton); }));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // close() takes the path of the title bar's close box, without going through the button.
    EXPECT_FALSE(RunModal([&] { form.close(); }));
}

TEST_F(AboutFormTest, ReopensWhereItWasLastClosed) {
    RunModal([&] {
        EXPECT_EQ(form.pos(), QPoint(201, 133));
        // The helper closes the box right after this move, so the second run has to find it at
        // 260, 170 and not back at 201, 133.
        form.move(260, 170);
    });
    RunModal([&] { EXPECT_EQ(form.pos(), QPoint(260, 170)); });
    EXPECT_FALSE(form.isVisible());
}

TEST_F(AboutFormTest, LinksOpenTheirAddressesAndTheBoxStaysOpen) {
    EXPECT_TRUE(RunModal([&] {
        QTest::mouseClick(form.HTLabel1, Qt::LeftButton);
        QTest::mouseClick(form.HTLabel2, Qt::LeftButton);
    }));
    // Comparing whole lists shows that each click opened one address, and that neither link
    // reached the other's list.
    EXPECT_EQ(platform.mail, Lines{form.HTLabel1->text().toStdString()});
    EXPECT_EQ(platform.web, Lines{form.HTLabel2->text().toStdString()});
}

// Each box's links read the colours into that box: a box made later, from
// other colours, leaves this one's links as they were.
TEST_F(AboutFormTest, LinkColoursBelongToTheirBox) {
    // Away from the links, so that none is drawn in the hover colour.
    QCursor::setPos(790, 590);
    // Set after the fixture's form was built, so only `later` is constructed with this colour.
    platform.settings.AnchorColor = "10,20,30";
    TAboutForm later{platform};
    for (TAboutForm* box : {&form, &later}) {
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    }
    const auto drawnColor = [](QWidget* link) {
        // repaint() draws at once instead of queueing, so the palette read next is the one the
        // link was just drawn with.
        link->repaint();
        return link->palette().color(QPalette::WindowText);
    };
    EXPECT_EQ(drawnColor(form.HTLabel1), QColor(0, 0, 255));
    EXPECT_EQ(drawnColor(form.HTLabel2), QColor(0, 0, 255));
    EXPECT_EQ(drawnColor(later.HTLabel1), QColor(10, 20, 30));
    EXPECT_EQ(drawnColor(later.HTLabel2), QColor(10, 20, 30));
}

TEST_F(AboutFormTest, EachLinkCopiesItsOwnAddress) {
    // trigger() runs the action without opening a menu. The second copy has to replace the first
    // on the clipboard, so a link that copied nothing would be noticed.
    form.HTLabel2->CopyItem()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), form.HTLabel2->text());
    form.HTLabel1->CopyItem()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), form.HTLabel1->text());
}

}  // namespace

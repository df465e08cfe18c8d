/*
 * Drives a link label through painting, hovering, clicking and its context menu, and checks its
 * font, palette and the addresses it passes on. The labels are children of a form and report to a
 * recording platform, so no browser or mail program takes part. Creating a label reads the
 * platform's settings, so a test changes them before it calls MakeLabel. Hover is driven by enter
 * and leave events sent straight to the label, and colours are read from its palette once it has
 * been painted.
 */
#include "ui/HTLabel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QEnterEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fake_link_platform.h"
#include "tests/support/case_name.h"

namespace {

using velkaro::test::FakeLinkPlatform;
using Lines = std::vector<std::string>;

using velkaro::THTLabel;

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Counts the paint events of the widget it is installed on; a test sets paints back to zero before
// each phase it measures.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // Returning false lets the event travel on to the label, so that counting does not stop the
    // painting being counted.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class HTLabelTest : public ::testing::Test {
protected:
    FakeLinkPlatform platform;
    QWidget form;
    // Held by the window, as the About box holds its labels' colours.
    velkaro::TSettings linkSettings = velkaro::DefaultSettings();

    // A window that appears under the pointer gets an enter event; keep the
    // pointer away so that hover only changes when a test says so.
    void SetUp() override { QCursor::setPos(790, 590); }

    // The form owns the label through Qt's parent link, so tests never delete it. adjustSize gives
    // it the size of its caption, which puts clicks near its top left corner or at its centre
    // inside it.
    THTLabel* MakeLabel(const QString& caption) {
        auto* label = new THTLabel(platform, linkSettings, &form);
        label->setText(caption);
        label->adjustSize();
        return label;
    }

    // Labels made before this call become visible together with the form. They need that before
    // repaint(), which does nothing on a hidden widget.
    void Show() {
        form.resize(300, 100);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // sendEvent delivers the event before it returns, so the label has already handled it when the
    // next line of a test runs.
    static void Enter(THTLabel* label) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), label->mapToGlobal(QPointF(1, 1)));
        QApplication::sendEvent(label, &enter);
    }
    static void Leave(THTLabel* label) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
    }
    // Reads the palette entry and not drawn pixels, so tests let the label paint before they
    // compare.
    static QColor TextColor(const THTLabel* label) { return label->palette().color(QPalette::WindowText); }
};

TEST_F(HTLabelTest, PointingHandAndNoHoverAtFirst) {
    auto* label = MakeLabel(QStringLiteral("velkaro@example.com"));
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(label->Hover());
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

// One move of the pointer and the look expected after it. The enter flag has two uses: it picks
// the event to send and is the value Hover() must then have.
struct HoverStep {
    const char* name;
    bool enter;
    QColor color;
    bool underline;
};

// useHoverColor is the raw settings text, and startUnderlined is the font's state before the label
// first paints.
struct HoverCase {
    const char* name;
    const char* useHoverColor;
    bool startUnderlined;
    std::vector<HoverStep> steps;
};

class HTLabelHover : public HTLabelTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(HTLabelHover, DrawsInTheLinkColoursAsThePointerComesAndGoes) {
    const HoverCase& c = GetParam();
    platform.settings.UseAnchorHoverColor = c.useHoverColor;
    // A window of this test's own, since the font must be set before the first paint. The label
    // dies with it at the end of the test.
    QWidget host;
    auto* label = new THTLabel(platform, linkSettings, &host);
    QFont font = label->font();
    font.setUnderline(c.startUnderlined);
    label->setFont(font);
    label->setText(QStringLiteral("http://www.example.com/"));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // The steps follow one another on the same label.
    for (const auto& step : c.steps) {
        SCOPED_TRACE(step.name);
        // A case starts with an "away" step while Hover() is still false, so there is nothing to
        // leave and a plain repaint applies the colours. After an "under" step the same kind of
        // step sends a real leave event.
        if (step.enter)
            Enter(label);
        else if (label->Hover())
            Leave(label);
        else
            label->repaint();
        EXPECT_EQ(label->Hover(), step.enter);
        EXPECT_EQ(TextColor(label), step.color);
        EXPECT_EQ(label->font().underline(), step.underline);
    }
}

// With "no" the caption is underlined in both states, whatever font it started with. With "yes"
// and an underlined font the line is gone while the pointer is away and returns under it: plain
// blue, underlined red, plain blue. A plain font with "YES" is expected to be underlined in both
// states.
const HoverCase kHoverCases[] = {
    {"NoUnderlined",
     "no",
     true,
     {{"away", false, kBlue, true}, {"under", true, kRed, true}, {"away again", false, kBlue, true}}},
    {"NoPlain", "no", false, {{"away underlines", false, kBlue, true}, {"under keeps it", true, kRed, true}}},
    {"YesUnderlined",
     "yes",
     true,
     {{"away is plain", false, kBlue, false}, {"under", true, kRed, true}, {"away", false, kBlue, false}}},
    {"CapitalYesPlain", "YES", false, {{"away", false, kBlue, true}, {"under", true, kRed, true}}},
};

INSTANTIATE_TEST_SUITE_P(UseAnchorHoverColor, HTLabelHover, ::testing::ValuesIn(kHoverCases),
                         velkaro::test::CaseName());

// "blue" is not a list of numbers and "255,0" has only two of the three parts. Each setting falls
// back by itself, the normal colour to blue and the hover colour to red.
TEST_F(HTLabelTest, MalformedColourTextGivesTheDefault) {
    platform.settings.AnchorColor = "blue";
    platform.settings.AnchorColorHover = "255,0";
    auto* label = MakeLabel(QStringLiteral("velkaro@example.com"));
    Show();
    label->repaint();
    EXPECT_EQ(TextColor(label), kBlue);
    Enter(label);
    EXPECT_EQ(TextColor(label), kRed);
}

// The three decimal parts are red, green and blue in that order, so "10,20,30" must come out as
// QColor(10, 20, 30).
TEST_F(HTLabelTest, OwnColoursFromTheSettings) {
    platform.settings.AnchorColor = "10,20,30";
    platform.settings.AnchorColorHover = "40,50,60";
    auto* label = MakeLabel(QStringLiteral("velkaro@example.com"));
    Show();
    label->repaint();
    EXPECT_EQ(TextColor(label), QColor(10, 20, 30));
    Enter(label);
    EXPECT_EQ(TextColor(label), QColor(40, 50, 60));
}

TEST_F(HTLabelTest, PaintingSettlesAfterOneMorePaint) {
    auto* label = MakeLabel(QStringLiteral("velkaro@example.com"));
    Show();
    // Lets the paints caused by showing the window run out before the counter is installed, or
    // they would be counted below.
    QTest::qWait(20);
    PaintCounter counter;
    label->installEventFilter(&counter);

    label->repaint();
    // Delivers any paint that the repaint itself may have queued; a label that changed its look on
    // every paint would be caught here.
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1) << "nothing to change: no further paint";

    // Entering repaints at once; the colour change may ask for one more
    // paint, and after that nothing changes and nothing is painted.
    counter.paints = 0;
    Enter(label);
    EXPECT_GE(counter.paints, 1) << "repainted at once on entering";
    // Gives a queued paint time to arrive. The upper bound of 2 is the immediate repaint plus the
    // single follow-up that a new colour may cause.
    QTest::qWait(50);
    EXPECT_LE(counter.paints, 2);
    // A second wait from zero tells a label that has settled from one that keeps asking for paints
    // slowly.
    counter.paints = 0;
    QTest::qWait(50);
    EXPECT_EQ(counter.paints, 0) << "painting has settled";

    counter.paints = 0;
    Leave(label);
    EXPECT_GE(counter.paints, 1) << "repainted at once on leaving";
    QTest::qWait(50);
    EXPECT_LE(counter.paints, 2);
    counter.paints = 0;
    QTest::qWait(50);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(TextColor(label), kBlue);
    // The counter is a local object while the label lives until the form goes, so the filter comes
    // off first.
    label->removeEventFilter(&counter);
}

TEST_F(HTLabelTest, SettingsReadWhenALabelIsCreatedServeEveryLabel) {
    platform.settings.UseAnchorHoverColor = "yes";
    auto* first = MakeLabel(QStringLiteral("velkaro@example.com"));
    EXPECT_EQ(first->Settings().UseAnchorHoverColor, "yes");
    platform.settings.UseAnchorHoverColor = "no";
    MakeLabel(QStringLiteral("http://www.example.com/"));
    // One read for each label created, two labels here, counted before anything has been shown or
    // painted.
    EXPECT_EQ(platform.settingsReads, 2);
    Show();
    first->repaint();
    EXPECT_TRUE(first->font().underline()) << "the first label draws with the newer settings";
}

// The two lists hold everything the platform must have received, so an empty one also proves that
// the other route was not taken.
struct ClickCase {
    const char* name;
    QString caption;
    Lines web;
    Lines mail;
};

class HTLabelClick : public HTLabelTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(HTLabelClick, LeftClickRoutesTheCaption) {
    const ClickCase& c = GetParam();
    Show();
    auto* label = MakeLabel(c.caption);
    // A child added to a window that is already visible stays hidden until it is shown itself.
    label->show();
    QSignalSpy clicked(label, &THTLabel::clicked);
    // Without a position the click lands on the centre of the label.
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(platform.web, c.web);
    EXPECT_EQ(platform.mail, c.mail);
}

const ClickCase kClickCases[] = {
    {"WebAddress", QStringLiteral("http://www.example.com/velkaro/"), {"http://www.example.com/velkaro/"}, {}},
    {"CapitalScheme", QStringLiteral("HTTPS://www.example.com/"), {"HTTPS://www.example.com/"}, {}},
    {"MailAddress", QStringLiteral("velkaro@example.com"), {}, {"velkaro@example.com"}},
    // The address reaches the platform in code page 932.
    {"JapaneseMailAddress",
     QStringLiteral("ヴェルカロ@example.com"),
     {},
     {"\x83\x94\x83\x46\x83\x8b\x83\x4a\x83\x8d@example.com"}},
};

INSTANTIATE_TEST_SUITE_P(Captions, HTLabelClick, ::testing::ValuesIn(kClickCases), velkaro::test::CaseName());

TEST_F(HTLabelTest, ReleaseOutsideTheLabelIsNoClick) {
    auto* label = MakeLabel(QStringLiteral("velkaro@example.com"));
    Show();
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
    // The press was inside, but (-5, -5) lies above and to the left of the label, so the pair must
    // not count as a click.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_TRUE(platform.mail.empty());
}

TEST_F(HTLabelTest, MenuHasBoldOpenAsDefaultThenCopy) {
    auto* label = MakeLabel(QStringLiteral("velkaro@example.com"));
    const auto actions = label->ContextMenu()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("開く(&O)"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("コピー(&C)"));
    EXPECT_EQ(label->ContextMenu()->defaultAction(), actions[0]);
    EXPECT_TRUE(actions[0]->font().bold());
    EXPECT_FALSE(actions[1]->font().bold());
    // With this policy Qt sends the right press to the label as an ordinary mouse event and does
    // not pass a menu request to the parent, so the label can open the menu itself.
    EXPECT_EQ(label->contextMenuPolicy(), Qt::PreventContextMenu);
}

TEST_F(HTLabelTest, RightPressShowsTheMenuAtThePointerBeforeRelease) {
    auto* label = MakeLabel(QStringLiteral("velkaro@example.com"));
    Show();
    // In screen coordinates, as the menu's pos() is, since a popup is a window of its own.
    const QPoint pointer(150, 120);
    QCursor::setPos(pointer);
    // The event's own position is elsewhere on purpose: the pointer counts.
    QTest::mousePress(label, Qt::RightButton, {}, QPoint(1, 1));
    ASSERT_TRUE(label->ContextMenu()->isVisible());
    EXPECT_EQ(label->ContextMenu()->pos(), pointer);
    // The menu is put away first, so that the release arrives at the label with no popup open.
    label->ContextMenu()->hide();
    QTest::mouseRelease(label, Qt::RightButton, {}, QPoint(1, 1));
    EXPECT_TRUE(platform.mail.empty()) << "the right button opens nothing";
}

TEST_F(HTLabelTest, EachLabelsMenuOpensAndCopiesItsOwnCaption) {
    const QString mail = QStringLiteral("velkaro@example.com");
    const QString web = QStringLiteral("http://www.example.com/velkaro/");
    auto* mailLabel = MakeLabel(mail);
    auto* webLabel = MakeLabel(web);
    // Both labels start at the form's top left corner; moving this one down keeps them from
    // overlapping.
    webLabel->move(0, 40);
    Show();

    QTest::mousePress(webLabel, Qt::RightButton);
    ASSERT_TRUE(webLabel->ContextMenu()->isVisible());
    EXPECT_FALSE(mailLabel->ContextMenu()->isVisible());
    // Triggering the action runs the same command as choosing it in the menu. Only the web list
    // may grow, which shows that the item uses its own label's caption.
    webLabel->OpenItem()->trigger();
    webLabel->ContextMenu()->hide();
    EXPECT_EQ(platform.web, Lines{web.toStdString()});
    EXPECT_TRUE(platform.mail.empty());

    mailLabel->OpenItem()->trigger();
    EXPECT_EQ(platform.mail, Lines{mail.toStdString()});

    // Two copies in a row: the second check would fail if both items shared one caption or if the
    // clipboard were not replaced.
    mailLabel->CopyItem()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), mail);
    webLabel->CopyItem()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), web);
}

}  // namespace

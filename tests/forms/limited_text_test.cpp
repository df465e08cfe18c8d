/*
 * Checks the state a limited text box keeps between edits. Changed measures a new text against the
 * last accepted one and gives either nothing, when the edit stands, or the replacement that brings
 * the text back within the limit. After applying such a fix the front end calls Accept.
 */
#include <string>

#include <gtest/gtest.h>

#include "forms/limited_text.h"

namespace velkaro {
namespace {

// A box of ten bytes that has accepted "abcdefgh" (eight).
class LimitedTextTest : public ::testing::Test {
protected:
    LimitedText box{10, false, u"\n", u"abcdefgh"};
};

TEST_F(LimitedTextTest, AFittingEditIsAcceptedAsItIs) {
    EXPECT_FALSE(box.Changed(u"abcdefghij").has_value());
    // Accepted: the next edit is measured from there.
    const auto fit = box.Changed(u"abcdefghijk");
    // The ten letters filled the box, so "k" would be the eleventh byte. The fix starts at 10 and
    // inserts nothing, which removes it.
    ASSERT_TRUE(fit.has_value());
    EXPECT_EQ(fit->Start, 10u);
    EXPECT_EQ(fit->Inserted, u"");
}

TEST_F(LimitedTextTest, AnEditBeyondTheLimitIsCutAndTakenOnceApplied) {
    // あ and い take two bytes each: 8 + 2 fills the box and い would make 12. The fix therefore
    // replaces both new characters with あ alone.
    const auto fit = box.Changed(u"abcdefghあい");
    ASSERT_TRUE(fit.has_value());
    EXPECT_EQ(fit->Start, 8u);
    EXPECT_EQ(fit->Length, 2u);
    EXPECT_EQ(fit->Inserted, u"あ");
    box.Accept(u"abcdefghあ");
    EXPECT_FALSE(box.Changed(u"abcdefghあ").has_value());
}

TEST_F(LimitedTextTest, TheFrontEndsOwnChangesPass) {
    // Must stay alive across the call: while it exists, even sixteen letters in a box of ten raise
    // no fix.
    LimitedText::Applying applying(box);
    EXPECT_FALSE(box.Changed(u"abcdefghijklmnop").has_value());
}

TEST_F(LimitedTextTest, ATextShownWholeMayBeEditedWithinItsOwnSize) {
    const std::u16string shown(14, u'x');
    box.ShownWhole(shown, 14);
    EXPECT_FALSE(box.Changed(shown.substr(0, 13) + u"y").has_value());
    // The allowance is now 14 bytes. Swapping the last letter kept that size, but "z" would be the
    // fifteenth.
    const auto fit = box.Changed(shown.substr(0, 13) + u"yz");
    ASSERT_TRUE(fit.has_value());
    EXPECT_EQ(fit->Inserted, u"");
}

TEST(LimitedText, OneLineTakesTheFirstLineOfAnInsertion) {
    LimitedText edit(256, true, u"\r\n");
    const auto fit = edit.Changed(u"Best\r\nof");
    ASSERT_TRUE(fit.has_value());
    EXPECT_EQ(fit->Inserted, u"Best");
}

TEST(LimitedText, AReplacingTextIsCutAtACharacterBoundaryWithTheBoxsLineBreaks) {
    const LimitedText memo(7, false, u"\r\n");
    // "ab", CR LF and あ come to 6 bytes, and い would make 8 against a limit of 7.
    EXPECT_EQ(memo.Fitting(u"ab\ncあい"), u"ab\r\ncあ");
    EXPECT_EQ(memo.PasteHeadUnits(), 16u);
}

}  // namespace
}  // namespace velkaro

/*
 * Checks the design tables of the main and about forms without opening a window. The tests walk
 * the rows that MainFormControls and AboutFormControls give and look single rows up with
 * FindControl. They hold the tables to rules that other code leans on: unique names, controls that
 * fit their frames, a gapless tab order and the byte limits and default separators of the core.
 */
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/byte_limits.h"
#include "core/converter.h"
#include "forms/about_form_layout.h"
#include "forms/control_text.h"
#include "forms/main_form_layout.h"

namespace velkaro {
namespace {

TEST(MainFormLayout, NamesAreUniqueAndEveryControlLiesInTheClientArea) {
    std::set<std::string_view> names;
    for (const ControlDesign& control : MainFormControls()) {
        // insert reports false in second for a name already in the set, so a duplicate fails here
        // with its name.
        EXPECT_TRUE(names.insert(control.Name).second) << control.Name;
        // An empty Parent means the control sits on the form itself. Otherwise its Place is
        // relative to the parent, which is why it is compared with the frame's width and height
        // and not with the frame's position.
        if (control.Parent.empty()) {
            EXPECT_LE(control.Place.Left + control.Place.Width, kMainFormClientWidth) << control.Name;
            EXPECT_LE(control.Place.Top + control.Place.Height, kMainFormClientHeight) << control.Name;
        } else {
            const Bounds frame = FindControl(MainFormControls(), control.Parent).Place;
            EXPECT_LE(control.Place.Left + control.Place.Width, frame.Width) << control.Name;
            EXPECT_LE(control.Place.Top + control.Place.Height, frame.Height) << control.Name;
        }
    }
}

TEST(MainFormLayout, TabOrderRunsFromTheInputBoxToTheTitleSeparator) {
    std::vector<std::string_view> order;
    for (const ControlDesign& control : MainFormControls()) {
        if (control.TabOrder >= 0 && control.Parent.empty()) {
            // The size so far is the number expected next, so the rows must stand in the table in
            // tab order, from 0 and without gaps: the third stop found must carry 2.
            EXPECT_EQ(control.TabOrder, static_cast<int>(order.size())) << control.Name;
            order.push_back(control.Name);
        }
    }
    EXPECT_EQ(order.size(), 11u);
    EXPECT_EQ(order.front(), "BeforeMemo");
    EXPECT_EQ(order.back(), "TitleQuotationEdit");
}

TEST(MainFormLayout, ByteLimitsAndDefaults) {
    const auto controls = MainFormControls();
    EXPECT_EQ(FindControl(controls, "BeforeMemo").ByteLimit, kListByteLimit);
    EXPECT_EQ(FindControl(controls, "AfterMemo").ByteLimit, kListByteLimit);
    EXPECT_EQ(FindControl(controls, "TitleEdit").ByteLimit, kDiscTextByteLimit);
    EXPECT_EQ(FindControl(controls, "ArtistEdit").ByteLimit, kDiscTextByteLimit);
    EXPECT_EQ(FindControl(controls, "TitleQuotationEdit").ByteLimit, kSeparatorByteLimit);
    // The control holds UTF-16 and the core's default is a byte string, so the text is encoded
    // before the two are compared.
    EXPECT_EQ(EncodeControlText(FindControl(controls, "TitleQuotationEdit").Text), kDefaultTitleQuotation);
    EXPECT_EQ(EncodeControlText(FindControl(controls, "ArtistQuotationEdit").Text), kDefaultArtistQuotation);
    EXPECT_TRUE(FindControl(controls, "ArtistQuotationEdit").Font.Bold);
    // An unknown name throws, so a misspelt Parent in the table also fails the tests above.
    EXPECT_THROW(FindControl(controls, "NoSuchControl"), std::logic_error);
}

TEST(AboutFormLayout, LabelsLieInTheFrameAndOnlyTheOkButtonTakesTheFocus) {
    const auto controls = AboutFormControls();
    const Bounds frame = FindControl(controls, "GroupBox1").Place;
    for (const ControlDesign& control : controls) {
        if (control.Parent == "GroupBox1") {
            EXPECT_LE(control.Place.Left + control.Place.Width, frame.Width) << control.Name;
            EXPECT_LE(control.Place.Top + control.Place.Height, frame.Height) << control.Name;
        }
        // Comparing the two conditions catches both mistakes: another control that takes the
        // focus, and a BitBtn1 that does not.
        EXPECT_EQ(control.TabOrder >= 0, control.Name == "BitBtn1") << control.Name;
    }
    EXPECT_TRUE(FindControl(controls, "HTLabel2").Text.starts_with(u"http://"));
    EXPECT_EQ(FindControl(controls, "Label1").Font.CharSet, FontCharSet::Western);
}

}  // namespace
}  // namespace velkaro

#include "link/strip_placeholder.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"

namespace velkaro {
namespace {

struct StripCase {
    const char* name;
    std::string command;
    std::string expected;
};

class StripPlaceholderOf : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripPlaceholderOf, RemovesFirstPlaceholderWithTheByteBeforeIt) {
    EXPECT_EQ(StripPlaceholder(GetParam().command), GetParam().expected);
}

const StripCase kStripCases[] = {
    {"Quoted", "mail.exe \"%1\"", "mail.exe"},
    {"Bare", "mail.exe /m %1", "mail.exe /m"},
    {"ByteBeforeIsNoBlank", "mail.exe /mailurl:%1", "mail.exe /mailurl"},
    {"QuotedPreferredOverAnEarlierBareOne", "m.exe %1 -x \"%1\"", "m.exe %1 -x"},
    {"OnlyTheFirstQuotedOne", "m.exe \"%1\" \"%1\"", "m.exe \"%1\""},
    {"OnlyTheFirstBareOne", "m.exe %1 %1", "m.exe %1"},
    {"PlaceholderInTheMiddle", "\"C:\\Mail\\m.exe\" -c \"%1\" -q", "\"C:\\Mail\\m.exe\" -c -q"},
    {"NoPlaceholder", "mail.exe /compose", "mail.exe /compose"},
    {"Empty", "", ""},
    {"QuotedPlaceholderFirst", "\"%1\" -x", " -x"},
    {"BarePlaceholderFirst", "%1 -x", " -x"},
    {"PlaceholderAlone", "%1", ""},
};

INSTANTIATE_TEST_SUITE_P(Commands, StripPlaceholderOf, ::testing::ValuesIn(kStripCases), test::CaseName());

}  // namespace
}  // namespace velkaro

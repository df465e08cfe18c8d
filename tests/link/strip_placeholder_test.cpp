#include "link/strip_placeholder.h"

#include <gtest/gtest.h>

#include <string>

namespace velkaro {
namespace {

TEST(StripPlaceholder, RemovesFirstPlaceholderWithTheByteBeforeIt) {
    struct Case {
        const char* name;
        std::string command;
        std::string expected;
    };
    const Case cases[] = {
        {"quoted", "mail.exe \"%1\"", "mail.exe"},
        {"bare", "mail.exe /m %1", "mail.exe /m"},
        {"byte before is no blank", "mail.exe /mailurl:%1", "mail.exe /mailurl"},
        {"quoted preferred over an earlier bare one", "m.exe %1 -x \"%1\"", "m.exe %1 -x"},
        {"only the first quoted one", "m.exe \"%1\" \"%1\"", "m.exe \"%1\""},
        {"only the first bare one", "m.exe %1 %1", "m.exe %1"},
        {"placeholder in the middle", "\"C:\\Mail\\m.exe\" -c \"%1\" -q", "\"C:\\Mail\\m.exe\" -c -q"},
        {"no placeholder", "mail.exe /compose", "mail.exe /compose"},
        {"empty", "", ""},
        {"quoted placeholder first", "\"%1\" -x", " -x"},
        {"bare placeholder first", "%1 -x", " -x"},
        {"placeholder alone", "%1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StripPlaceholder(c.command), c.expected);
    }
}

}  // namespace
}  // namespace velkaro

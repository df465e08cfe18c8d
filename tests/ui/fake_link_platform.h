/*
 * Gives link labels a platform that opens nothing: it returns whatever settings a test has put in
 * place, counts the reads and stores each address in call order for later comparison.
 */
#pragma once

#include <string>
#include <vector>

#include "link/link_platform.h"

namespace velkaro::test {

class FakeLinkPlatform : public LinkPlatform {
public:
    TSettings settings = DefaultSettings();
    int settingsReads = 0;
    std::vector<std::string> web;
    std::vector<std::string> mail;

    TSettings ReadSettings() override {
        ++settingsReads;
        return settings;
    }
    void OpenWebLink(const std::string& address) override { web.push_back(address); }
    void OpenMailLink(const std::string& address) override { mail.push_back(address); }
};

}  // namespace velkaro::test

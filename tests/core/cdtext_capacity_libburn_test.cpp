// The pack count against libburn's own, which builds the packs a writer
// puts into the lead-in. Built only where libburn's headers are installed.
#include <libburn/libburn.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/cdtext_capacity.h"
#include "tests/support/sjis_chars.h"

namespace velkaro {
namespace {
using namespace test;
// libburn.h declares its C++ names in a namespace of its own.
using namespace burn;

struct Disc {
    bool doubleByte = false;
    SjisString title;
    SjisString performer;
    std::vector<SjisString> titles;
    std::vector<SjisString> performers;

    std::vector<SjisString> Lines() const {
        std::vector<SjisString> lines{doubleByte ? "[JP]" : "[EN]", "00M=" + title, "00A=" + performer};
        for (std::size_t k = 1; k <= titles.size(); ++k) {
            const std::string label = (k < 10 ? "0" : "") + std::to_string(k);
            lines.push_back(label + "M=" + titles[k - 1]);
            lines.push_back(label + "A=" + performers[k - 1]);
        }
        return lines;
    }
};

class Libburn : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_GT(burn_initialize(), 0); }
    static void TearDownTestSuite() { burn_finish(); }

    // libburn's count of packs for the disc, or -1 when it refuses the block.
    static int Packs(const Disc& disc) {
        burn_session* session = burn_session_create();
        std::vector<burn_track*> tracks;
        const int flag = disc.doubleByte ? 1 : 0;
        const auto set = [&](auto setter, auto* target, const char* kind, const SjisString& text) {
            std::string payload = text;
            payload.append(disc.doubleByte ? 2 : 1, '\0');
            auto* bytes = reinterpret_cast<unsigned char*>(payload.data());
            EXPECT_GT(setter(target, 0, 0, const_cast<char*>(kind), bytes, static_cast<int>(payload.size()), flag), 0);
        };
        set(burn_session_set_cdtext, session, "TITLE", disc.title);
        set(burn_session_set_cdtext, session, "PERFORMER", disc.performer);
        for (std::size_t k = 0; k < disc.titles.size(); ++k) {
            burn_track* track = burn_track_create();
            EXPECT_GT(burn_session_add_track(session, track, BURN_POS_END), 0);
            set(burn_track_set_cdtext, track, "TITLE", disc.titles[k]);
            set(burn_track_set_cdtext, track, "PERFORMER", disc.performers[k]);
            tracks.push_back(track);
        }
        const int packs = burn_cdtext_from_session(session, nullptr, nullptr, 1);
        for (burn_track* track : tracks) {
            burn_track_free(track);
        }
        burn_session_free(session);
        return packs > 0 ? packs : -1;
    }

    static void ExpectSameCount(const Disc& disc) {
        const CdTextCapacity count = CountCdTextPacks(disc.Lines());
        // libburn always stores a repeated text as a TAB.
        const int expected =
            count.PacksWithRepetition <= kCdTextPackLimit ? static_cast<int>(count.PacksWithRepetition) : -1;
        EXPECT_EQ(Packs(disc), expected) << (disc.doubleByte ? "JP" : "EN") << " tracks " << disc.titles.size()
                                         << ", packs " << count.Packs;
    }
};

// 60 tracks of 24-byte texts: 1 + 60 * 25 bytes, 126 packs a kind, 255 in all;
// a 12-byte disc performer makes it 256, which libburn refuses.
TEST_F(Libburn, AgreesAtTheLimit) {
    for (const bool doubleByte : {false, true}) {
        Disc disc;
        disc.doubleByte = doubleByte;
        for (int k = 1; k <= 60; ++k) {
            disc.titles.push_back(std::to_string(k + 10) + SjisString(doubleByte ? 21 : 22, 't'));
            disc.performers.push_back(std::to_string(k + 10) + SjisString(doubleByte ? 21 : 22, 'p'));
        }
        ExpectSameCount(disc);
        disc.performer = "ABCDEFGHIJKL";
        ExpectSameCount(disc);
    }
}

// Random discs: texts of 0 to 40 bytes, double-byte characters in the
// Japanese block, and performers and titles that often repeat the previous
// track's, as a list under one artist does. libburn 1.5.4 marks only the
// titles of a double-byte block as double-byte and so writes a performer's
// TAB with one zero byte: there the performers do not repeat.
TEST_F(Libburn, AgreesOnRandomDiscs) {
    std::mt19937 random(14);
    const auto text = [&](bool doubleByte) {
        SjisString out;
        const int length = std::uniform_int_distribution<int>(0, 40)(random);
        while (static_cast<int>(out.size()) < length) {
            out += doubleByte && random() % 3 == 0 ? kSo : SjisString(1, static_cast<char>('a' + random() % 26));
        }
        return out;
    };
    for (int round = 0; round < 300; ++round) {
        Disc disc;
        disc.doubleByte = round % 2 == 1;
        disc.title = text(disc.doubleByte);
        disc.performer = text(disc.doubleByte);
        const int tracks = std::uniform_int_distribution<int>(1, 99)(random);
        for (int k = 0; k < tracks; ++k) {
            const bool repeat = k > 0 && random() % 2 == 0;
            disc.titles.push_back(repeat && random() % 4 == 0 ? disc.titles.back() : text(disc.doubleByte));
            if (disc.doubleByte)
                disc.performers.push_back(std::to_string(k) + text(true));
            else
                disc.performers.push_back(repeat ? disc.performers.back() : text(false));
        }
        ExpectSameCount(disc);
    }
}

}  // namespace
}  // namespace velkaro

// Track lists, converted or as an edited result box holds them, made into
// CD-TEXT pack files that libburn must accept (its CRC check included) and
// decode to the texts the lines gave, re-encoded for their block.
#include <libburn/libburn.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/byte_limits.h"
#include "core/cdtext.h"
#include "core/cdtext_pack_file.h"
#include "core/converter.h"
#include "core/sjis.h"
#include "fuzz/cp932_text.h"
#include "fuzz/property_check.h"

namespace velkaro::fuzz {
namespace {

using namespace burn;

constexpr std::size_t kMaxInputBytes = 4096;

// libburn's pseudo drive, held for the whole run: its CRC check needs one.
struct PseudoDrive {
    PseudoDrive() {
        Check(burn_initialize() > 0, "libburn starts");
        char address[] = "stdio:/dev/null";
        Check(burn_drive_scan_and_grab(&drives, address, 0) > 0, "libburn grabs its pseudo drive");
        options = burn_write_opts_new(drives[0].drive);
    }
    burn_drive_info* drives = nullptr;
    burn_write_opts* options = nullptr;
};

burn_write_opts* WriteOptions() {
    static PseudoDrive* drive = new PseudoDrive;
    return drive->options;
}

// The texts of one kind by track, as libburn's text report gives them.
using Texts = std::map<std::size_t, std::string>;

void ReadReport(const std::string& sheet, Texts& titles, Texts& performers) {
    std::size_t start = 0;
    while (start < sheet.size()) {
        std::size_t end = sheet.find('\n', start);
        if (end == std::string::npos) end = sheet.size();
        const std::string line = sheet.substr(start, end - start);
        start = end + 1;
        const std::size_t equals = line.find(" = ");
        if (equals == std::string::npos) continue;
        const std::string value = line.substr(equals + 3);
        if (line.starts_with("Album Title ")) titles[0] = value;
        if (line.starts_with("Artist Name ")) performers[0] = value;
        if (line.starts_with("Track ") && line.size() > 14) {
            const std::size_t track = std::stoul(line.substr(6, 2));
            if (line.compare(9, 5, "Title") == 0) titles[track] = value;
            if (line.compare(9, 6, "Artist") == 0) performers[track] = value;
        }
    }
}

}  // namespace
}  // namespace velkaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace velkaro;
    using namespace velkaro::fuzz;
    FuzzedDataProvider data(bytes, size);

    // A converted list, or lines as an edited result box may hold them.
    std::vector<SjisString> lines;
    if (data.ConsumeBool()) {
        ConversionOptions options;
        options.Language = data.ConsumeBool() ? CdTextLanguage::Japanese : CdTextLanguage::English;
        options.AllSet = data.ConsumeBool();
        options.Title = ConsumeCp932Field(data, kDiscTextByteLimit);
        options.Artist = ConsumeCp932Field(data, kDiscTextByteLimit);
        lines = ConvertTrackList(options, ConsumeCp932Text(data, kMaxInputBytes, {".", "/"})).Lines;
    } else {
        lines = SplitLines(ConsumeCp932Text(data, kMaxInputBytes, {"[JP]\r\n", "01M=", "02A=", "00M=", "99A="}));
    }

    // What each track's texts are: the last line of a kind and track wins.
    bool japanese = false;
    std::map<std::size_t, SjisString> titles;
    std::map<std::size_t, SjisString> performers;
    std::size_t lastTrack = 0;
    for (const SjisString& line : lines) {
        const SjisString tidy = TidyForSave(line);
        if (tidy == "[JP]" || tidy == "[EN]") japanese = tidy == "[JP]";
        std::size_t digits = 0;
        while (digits < tidy.size() && tidy[digits] >= '0' && tidy[digits] <= '9') ++digits;
        if (digits == 0 || digits + 1 >= tidy.size() || tidy[digits + 1] != '=') continue;
        if (tidy[digits] != 'M' && tidy[digits] != 'A') continue;
        // Numbers too long to hold are far beyond a disc anyway.
        const std::size_t zeros = std::min(tidy.find_first_not_of('0'), digits - 1);
        const std::size_t track =
            digits - zeros > 15 ? 999999999999999 : std::stoul(tidy.substr(zeros, digits - zeros));
        lastTrack = std::max(lastTrack, track);
        (tidy[digits] == 'M' ? titles : performers)[track] = tidy.substr(digits + 2);
    }

    const CdTextPackFile file = MakeCdTextPackFile(lines);
    Check(file.Japanese == japanese, "the last block line picks the block");
    Check(file.Tracks == std::max<std::size_t>(lastTrack, 1) || lastTrack >= 999999999999999,
          "the highest track is the last");
    if (!file.Fits()) {
        Check(file.Bytes.empty(), "a block a disc cannot hold has no bytes");
        return 0;
    }
    Check(file.Bytes.size() == file.Packs * kCdTextPackBytes, "the count is the packs written");

    std::string packs = file.Bytes;
    auto* packBytes = reinterpret_cast<unsigned char*>(packs.data());
    const int count = static_cast<int>(file.Packs);
    Check(burn_write_opts_set_leadin_text(WriteOptions(), packBytes, count, 0) > 0, "libburn finds every CRC right");
    // libburn's text report refuses a last track of 99.
    if (file.Tracks >= 99) return 0;
    char* sheet = nullptr;
    int characterCode = -1;
    const int length = burn_make_input_sheet_v07t(packBytes, count, 0, 0, &sheet, &characterCode, 0);
    Check(length > 0, "libburn reads the packs");
    Check(characterCode == (japanese ? 0x80 : 0x00), "the character code is the block's");
    Texts decodedTitles;
    Texts decodedPerformers;
    ReadReport(std::string(sheet, static_cast<std::size_t>(length)), decodedTitles, decodedPerformers);
    std::free(sheet);

    // Without any text line the block holds empty titles.
    if (titles.empty() && performers.empty()) titles[0] = "";
    for (const auto& [kind, decoded] :
         {std::pair{&titles, &decodedTitles}, std::pair{&performers, &decodedPerformers}}) {
        if (kind->empty()) {
            Check(decoded->empty(), "a kind no line gave has no texts");
            continue;
        }
        for (std::size_t track = 0; track <= file.Tracks; ++track) {
            const auto given = kind->find(track);
            CdTextBlockTally tally;
            SjisString text = given == kind->end() ? SjisString()
                              : japanese           ? ToJapaneseBlockText(given->second, tally)
                                                   : ToEnglishBlockText(given->second, tally);
            // A text longer than every reader takes is stored cut, between
            // two characters (each two bytes in the Japanese block).
            if (text.size() > CdTextLongestText(japanese)) text.resize(CdTextLongestText(japanese));
            const auto found = decoded->find(track);
            Check(found != decoded->end() && found->second == text, "libburn gives back every text");
        }
    }
    return 0;
}

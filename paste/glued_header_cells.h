#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "paste/paste_words.h"

// A table copied from a page that sets its cells side by side without a
// blank between them: the header row's words run together ("No
// TitreParolesMusique Durée", 「タイトル原曲アーティスト」), and so do the
// cells of its rows ("Le Mardi sous la pluieJean-Paul Varenne"). The header's
// words tell that the cells ran together, and which column holds what.
namespace velkaro::paste {

// The roles of the columns of a header whose words, or some of them, run
// together; empty for anything else, and for a header with blanks between
// all its words, which ReadPastedLine reads. `disc` gets the number of a
// disc the header names (「No.Disc 2 曲名時間」), else 0.
std::vector<ColumnRole> RunTogetherHeader(std::string_view text, int& disc);

// The roles of a header's columns whether its words run together or not
// ("No. Title Writer(s) Length"); empty where a word is no header's or no
// column holds the title.
std::vector<ColumnRole> HeaderColumnRoles(std::string_view text);

// The cells of a row under such a header, cut where one cell's end meets
// the next one's start: a small letter before a capital ("soleilJean"), a
// letter before a year ("Oates1976"), a shop's button at the end.
std::vector<std::string_view> RunTogetherCells(std::string_view text);

// `cells` fitted to a header with a length column after the title's: a
// title cut in pieces where it changes script (「走れLOVE!」) or has a
// capital inside a word ("YouTube Song") holds the pieces too many before
// the length, which its shape tells. The cells point into one row, so the
// pieces join as they stand.
void JoinTitleBeforeLength(std::vector<std::string_view>& cells, std::span<const ColumnRole> roles);

// Where the one place lies at which a row's cells ran together with their
// words: a small letter, or a bracket's or a quote's end, before a capital
// that starts no name of its own ("Morning LightJane Roe"); npos for a row
// with none or with several.
std::size_t LoneCellEnd(std::string_view text);

// Where the number `expected` ends when `text` opens with its digits run on
// to the title's ("324時間の約束" as track 3 of 「1…」, 「2…」), zeros before
// it allowed ("03"); npos when the text opens otherwise. The rows' rising
// numbers, not the digits, tell where a number ends.
std::size_t RunTogetherNumber(std::string_view text, int expected);

}  // namespace velkaro::paste

#pragma once

#include <string>
#include <string_view>

// A page's wiki source, pasted from an edit box: "|1|[[Title]]|",
// "[[Target|Text]]", "'''bold'''", "{{nowrap|Text}}", "<br />", "<ref>…</ref>".
namespace velkaro::paste {

// `text` with the markup read as the page shows it: a link as its text, a
// template as its last argument, bold and italic marks, references and tags
// gone, a line break as a blank, an atwiki header cell's "~" gone. Text
// with markup on fewer than kFewestMarkupLines lines comes back as it is: a
// list typed by hand may hold "[[" in a title.
std::string WithoutWikiMarkup(std::string text);

// Whether WithoutWikiMarkup would change `text`: asked first, a paste
// without markup is never copied.
bool HoldsWikiMarkup(std::string_view text);

}  // namespace velkaro::paste

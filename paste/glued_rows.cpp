#include "paste/glued_rows.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "paste/glued_header_cells.h"
#include "paste/pasted_text.h"
#include "paste/wrapped_lines.h"

namespace velkaro::paste {
namespace {

// Rows needed before their shape counts: two may share a title's odd capital.
constexpr std::size_t kFewestRunTogetherRows = 3;
// Share of the numbered rows that must show the one place: a title's own
// capital inside a word ("FaceTime") may hide one row in four.
constexpr std::pair<std::size_t, std::size_t> kRunTogetherShare{3, 4};

bool IsNumberedRow(const PastedLine& line) {
    return line.Kind == LineKind::Content && line.Open && !line.Open->Timestamp && !line.Open->Bullet &&
           line.Cells.empty() && line.Open->End < line.Text.size();
}

// Where the row's title ends and the performer's name starts, or npos. A
// title that holds a separator of its own ("A - B") is a list of another kind.
std::size_t CellEnd(const PastedLine& line) {
    const std::string_view text = line.Text.substr(line.Open->End);
    const std::size_t end = LoneCellEnd(text);
    if (end == npos || HoldsSplitSign(text.substr(0, end))) return npos;
    return end;
}

// A header whose columns name a title, then a performer or a credit, with
// the number's own before them or not: the rows fit it.
bool FitsHeader(const PastedLine* header) {
    if (!header) return true;
    const auto title = std::find(header->Roles.begin(), header->Roles.end(), ColumnRole::Title);
    return title != header->Roles.end() && title + 1 != header->Roles.end() &&
           (title[1] == ColumnRole::Artist || title[1] == ColumnRole::Other);
}

}  // namespace

void CutRowsRunTogether(std::vector<PastedLine>& lines) {
    const auto rows = static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), IsNumberedRow));
    std::size_t cut = 0;
    std::size_t left = rows;  // numbered rows not yet read
    for (const PastedLine& line : lines) {
        if (!IsNumberedRow(line)) continue;
        --left;
        if (CellEnd(line) != npos) ++cut;
        // Out of reach even were every row left cut: the rest need no reading.
        const std::size_t most = cut + left;
        if (most < kFewestRunTogetherRows || most * kRunTogetherShare.second < rows * kRunTogetherShare.first) return;
    }
    if (cut < kFewestRunTogetherRows || cut * kRunTogetherShare.second < rows * kRunTogetherShare.first) return;
    const PastedLine* header = nullptr;
    for (PastedLine& line : lines) {
        // A header with blanks between its words ("No. Title Writer(s)
        // Length") names the columns the rows ran together.
        if (line.Kind == LineKind::Header && line.Roles.empty()) {
            if (std::vector<ColumnRole> roles = HeaderColumnRoles(line.Text); !roles.empty())
                line.Roles = std::move(roles);
        }
        if (line.Kind == LineKind::Header && line.Roles.size() >= 2) header = &line;
        if (!IsNumberedRow(line) || !FitsHeader(header)) continue;
        const std::size_t end = CellEnd(line);
        if (end == npos) continue;
        const std::string_view text = line.Text.substr(line.Open->End);
        const std::string_view rest = text.substr(end);
        const std::string_view performer = TrimBlanks(WithoutTrailingDuration(rest));
        const std::string_view length = TrimBlanks(rest.substr(performer.data() + performer.size() - rest.data()));
        std::vector<std::string_view> cells;
        // The number's own column, already read, where the header has one.
        if (!header || header->Roles.front() == ColumnRole::Number) {
            cells.emplace_back();
            line.NumberCell = 0;
        }
        cells.push_back(TrimBlanks(text.substr(0, end)));
        cells.push_back(performer);
        if (!length.empty()) cells.push_back(length);
        line.Cells = std::move(cells);
    }
}

}  // namespace velkaro::paste

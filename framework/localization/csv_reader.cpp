/*
 * Turns CSV text into rows by cutting it into lines, the lines into cells, and reading each cell
 * as a number or text. Lines are cut before quotes are considered, so a quoted cell cannot contain
 * a line break.
 */
#include "framework/localization/csv_reader.h"

#include "framework/core/text.h"

namespace Jov::Localization::CSVReader {
namespace {

using Pieces = std::vector<std::string_view>;

Pieces SplitLines(std::string_view text) {
    Pieces lines;
    for (auto end = text.find_first_of("\r\n"); end != text.npos; end = text.find_first_of("\r\n")) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        // A pair in either order is one break, while "\n\n" is two and leaves an empty line, which
        // Read skips.
        text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
    }
    lines.push_back(text);
    return lines;
}

// A comma divides when an even number of quotes follows it.
Pieces SplitCells(std::string_view line) {
    Pieces cells;
    // In a,"b,c" the first comma has two quotes ahead and divides; the second has one and stays in
    // its cell.
    auto quotes_ahead = std::ranges::count(line, '"');
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotes_ahead;
        if (line[i] != ',' || quotes_ahead % 2 != 0) continue;
        cells.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

Cell ReadCell(std::string_view written) {
    std::string text(Utils::Trimmed(written, "\""));
    std::erase(text, '\\');
    // The whole number has to be tried first, or 12 would become a float.
    if (const auto whole = Utils::ParseNumber<int>(text)) return *whole;
    if (const auto decimal = Utils::ParseNumber<float>(text)) return *decimal;
    return text;
}

}  // namespace

std::vector<Row> Read(std::string_view data) {
    const Pieces lines = SplitLines(data);
    const Pieces columns = SplitCells(lines.front());
    std::vector<Row> rows;
    for (const std::string_view line : std::span(lines).subspan(1)) {
        const Pieces cells = SplitCells(line);
        // This looks at the cell as written, so a first cell of two quotes still keeps its row.
        if (cells.front().empty()) continue;
        Row& row = rows.emplace_back();
        // Surplus cells are dropped, and a short line leaves its last columns out of the row.
        for (std::size_t i = 0; i < std::min(cells.size(), columns.size()); ++i) {
            row[std::string(columns[i])] = ReadCell(cells[i]);
        }
    }
    return rows;
}

}  // namespace Jov::Localization::CSVReader

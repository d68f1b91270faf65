#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Jov::Localization::CSVReader {

using Cell = std::variant<int, float, std::string>;
using Row = std::map<std::string, Cell>;  // by column name

// The first line names the columns. Cells lose their outer quotes and all backslashes, and become
// numbers where they can. A line whose first cell is empty is skipped.
std::vector<Row> Read(std::string_view data);

}  // namespace Jov::Localization::CSVReader

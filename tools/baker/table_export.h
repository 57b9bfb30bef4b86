#pragma once

#include <string>
#include <string_view>

// A table's source is tab-separated text. Its first row names columns of `tables.def`, in any
// order. A column that is left out, an empty cell and the missing cells of a short row are 0 or
// empty text. Blank lines and lines that begin with "#" are skipped. In a text, "\n", "\t" and "\\"
// stand for a line break, a tab and a backslash.

namespace baker {

/// The binary file of a table. Throws `std::runtime_error`, naming the file, the row and the
/// column, for an unknown table or column, a bad cell or a repeated key.
std::string ExportTable(std::string_view table, std::string_view source);

}  // namespace baker

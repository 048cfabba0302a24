/*
 * Builds the SQL for the header's record templates from cells already taken apart: columns and
 * values must run in the same order, with the key first for lookups and updates.
 */
#include "store/sql/row_mapping.h"

#include <fmt/format.h>

#include "base/strings.h"

namespace game {

// Every capital but a leading one opens a new word, so "dbName" gives "db_name" and "userID" gives
// "user_i_d".
std::string ColumnName(std::string_view fieldName) {
    std::string column;
    for (const char letter : fieldName) {
        const bool startsWord = letter >= 'A' && letter <= 'Z';
        if (startsWord && !column.empty()) column += '_';
        column += letter;
    }
    return base::ToLower(column);
}

const SqlValue* FindCell(const SqlResult& result, const SqlValues& row, std::string_view fieldName) {
    const std::string column = ColumnName(fieldName);
    for (size_t i = 0; i < result.columns.size(); ++i) {
        // The pointer leads into `row`, and holds only while that row does.
        if (base::EqualsIgnoreCase(result.columns[i], column)) return &row[i];
    }
    return nullptr;
}

SqlResult SelectByKey(SqlConnection& connection, const RowCells& cells) {
    // A NULL key finds no row, as "= NULL" is never true in SQL.
    return connection.Query(fmt::format("SELECT * FROM {} WHERE {} = ?;", cells.table, cells.columns.front()),
                            {cells.values.front()});
}

void InsertCells(SqlConnection& connection, const RowCells& cells, bool replace) {
    connection.Execute(fmt::format("{} INTO {} ({}) VALUES ({});", replace ? "INSERT OR REPLACE" : "INSERT",
                                   cells.table, base::Join(cells.columns, ", "), Placeholders(cells.values.size())),
                       cells.values);
}

// An update, unlike a replacement, leaves the row in its place in the table's order, which screens show.
void UpdateCells(SqlConnection& connection, const RowCells& cells) {
    SqlValues parameters = cells.values;
    // The key is bound twice: columns id and name give "SET id = ?, name = ? WHERE id = ?", which
    // takes three values.
    parameters.push_back(cells.values.front());
    connection.Execute(fmt::format("UPDATE {} SET {} = ? WHERE {} = ?;", cells.table,
                                   base::Join(cells.columns, " = ?, "), cells.columns.front()),
                       parameters);
}

}  // namespace game

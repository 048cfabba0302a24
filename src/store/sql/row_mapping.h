// Records to and from table rows, driven by their FIELDS lists. A row record names its table in `kTable`, its first
// field is its key, and a field's column is its name in snake case.
#pragma once

#include "base/fields.h"
#include "store/sql/sql_connection.h"

namespace game {

// A record taken apart, column by column.
struct RowCells {
    std::string table;
    std::vector<std::string> columns;
    SqlValues values;
};

std::string ColumnName(std::string_view fieldName);
// Null when the query did not select the field's column.
const SqlValue* FindCell(const SqlResult& result, const SqlValues& row, std::string_view fieldName);
SqlResult SelectByKey(SqlConnection& connection, const RowCells& cells);
void InsertCells(SqlConnection& connection, const RowCells& cells, bool replace);
void UpdateCells(SqlConnection& connection, const RowCells& cells);

inline void ReadCell(const SqlValue& cell, int& field) {
    field = cell.AsInt();
}

inline void ReadCell(const SqlValue& cell, std::int64_t& field) {
    field = cell.AsInt64();
}

inline void ReadCell(const SqlValue& cell, double& field) {
    field = cell.AsDouble();
}

inline void ReadCell(const SqlValue& cell, std::string& field) {
    field = cell.AsText();
}

template <class T>
void ReadCell(const SqlValue& cell, std::optional<T>& field) {
    field.reset();
    if (!cell.IsNull()) ReadCell(cell, field.emplace());
}

template <class Row>
SqlValues ValuesOf(const Row& row) {
    SqlValues values;
    base::ForEachField(row, [&](std::string_view, const auto& field) { values.emplace_back(field); });
    return values;
}

// An empty text is stored as NULL, except in a field that has a default text: such a column is never NULL.
template <class Row>
RowCells CellsOf(const Row& row) {
    RowCells cells{Row::kTable, {}, ValuesOf(row)};
    base::ForEachField(row, [&](std::string_view name, const auto&) { cells.columns.push_back(ColumnName(name)); });
    const SqlValues defaults = ValuesOf(Row());
    for (size_t i = 0; i < defaults.size(); ++i) {
        if (cells.values[i] == "" && defaults[i] == "") cells.values[i] = SqlValue();
    }
    return cells;
}

// A field whose column was not selected keeps its default.
template <class Row>
std::vector<Row> RowsOf(const SqlResult& result) {
    std::vector<Row> rows;
    for (const SqlValues& cells : result.rows) {
        base::ForEachField(rows.emplace_back(), [&](std::string_view name, auto& field) {
            if (const SqlValue* cell = FindCell(result, cells, name)) ReadCell(*cell, field);
        });
    }
    return rows;
}

template <class Row>
std::optional<Row> FirstRowOf(const SqlResult& result) {
    if (result.rows.empty()) return std::nullopt;
    return RowsOf<Row>(result).front();
}

template <class Row>
std::vector<Row> SelectRows(SqlConnection& connection, const std::string& sql, const SqlValues& parameters = {}) {
    return RowsOf<Row>(connection.Query(sql, parameters));
}

template <class Row>
std::optional<Row> SelectRow(SqlConnection& connection, const std::string& sql, const SqlValues& parameters = {}) {
    return FirstRowOf<Row>(connection.Query(sql, parameters));
}

template <class Row>
std::optional<Row> FindRow(SqlConnection& connection, const SqlValue& key) {
    RowCells cells = CellsOf(Row());
    cells.values.front() = key;
    return FirstRowOf<Row>(SelectByKey(connection, cells));
}

template <class Row>
void InsertRow(SqlConnection& connection, const Row& row) {
    InsertCells(connection, CellsOf(row), false);
}

template <class Row>
void InsertOrReplaceRow(SqlConnection& connection, const Row& row) {
    InsertCells(connection, CellsOf(row), true);
}

// Changes the stored row that has the key of `fresh`, or `fresh` itself when there is none, and writes it.
template <class Row>
void UpsertRow(SqlConnection& connection, Row fresh, const std::function<void(Row&)>& mutation) {
    if (std::optional<Row> stored = FindRow<Row>(connection, ValuesOf(fresh).front())) {
        mutation(*stored);
        UpdateCells(connection, CellsOf(*stored));
    } else {
        mutation(fresh);
        InsertRow(connection, fresh);
    }
}

}  // namespace game

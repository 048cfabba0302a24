// A tab-separated table of records. The first line is a header for people; cells fill the record's FIELDS by position.
// A line that does not fit is dropped with a message, and the rest loads.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/json.h"
#include "core/config/table_cells.h"

namespace game {

struct TextAsset {
    std::string name;
    std::string text;
};

// The built-in table at a path like "Configs/ConfigShop".
std::optional<TextAsset> LoadTextAsset(std::string_view path);

// The JSON in a cell; an empty T when there is none or it does not parse.
template <class T>
T ParseJsonCell(std::string_view cell) {
    try {
        return base::FromJsonText<T>(cell);
    } catch (const base::JsonError&) {
        return {};
    }
}

// The integers of "3;5;8". Pieces that are none are left out.
std::vector<int> ParseIntListCell(std::string_view cell);

// The half of a table that does not depend on its record.
class IConfigDataReader {
public:
    virtual ~IConfigDataReader() = default;

    // These two append. With `useAppDataPath`, a file at that path in the data folder replaces the built-in table.
    void LoadFromAssetPath(std::string_view path, bool useAppDataPath);
    void LoadFromTextAsset(const std::optional<TextAsset>& textAsset);
    // Replaces the records with a JSON array of them. Failures are reported, never thrown.
    void LoadFromJson(std::string_view json);
    std::string ConvertToJson() const;  // {"Data": [...]}

    bool IsLoaded() const { return _isLoaded; }
    // Runs after every load: says which fields are indexed, and derives what the table keeps beside its records.
    virtual void RebuildIndex() {}

protected:
    using Key = std::variant<int, std::string>;
    using Index = std::unordered_map<Key, std::vector<size_t>>;

    virtual size_t ColumnCount() const = 0;
    virtual bool AppendRecord(const std::vector<std::string>& cells) = 0;
    virtual void ReplaceRecords(const base::Json& json) = 0;
    virtual base::Json RecordsAsJson() const = 0;

    void FinishLoad();
    const std::vector<size_t>& RowsWith(std::string_view fieldName, const Key& key) const;

    std::map<std::string, Index, std::less<>> _indexes;

private:
    bool _isLoaded = false;
};

// A pointer to a record is good until the table is loaded again.
template <class T>
class ConfigDataReader : public IConfigDataReader {
public:
    const std::vector<T>& Records() const { return _records; }
    const std::vector<T>& GetAllData() const { return _records; }

    void LoadFromAPI(std::vector<T> records) {
        _records = std::move(records);
        FinishLoad();
    }
    void CopyFrom(const std::vector<T>& records) {
        _records = records;
        RebuildIndex();  // the old indexes would point at rows that are gone
    }
    void CopyTo(std::vector<T>& records) const { records = _records; }
    void Clear() {
        _records.clear();
        _indexes.clear();
    }

    // The earliest line with that value; null when there is none or the field is not indexed.
    const T* GetRecordByIndex(std::string_view fieldName, const Key& value) const {
        const std::vector<size_t>& rows = RowsWith(fieldName, value);
        return rows.empty() ? nullptr : &_records[rows.front()];
    }
    std::vector<T> GetRecordsByIndex(std::string_view fieldName, const Key& value) const {
        std::vector<T> records;
        for (size_t row : RowsWith(fieldName, value)) records.push_back(_records[row]);
        return records;
    }

    // Throws when the record has no integer or text field of that name.
    void RebuildIndexByField(std::string_view fieldName) {
        if (!KeyOf(T{}, fieldName)) throw std::logic_error("Field[" + std::string(fieldName) + "] Not Found");
        Index index;
        for (size_t row = 0; row < _records.size(); ++row) index[*KeyOf(_records[row], fieldName)].push_back(row);
        _indexes.insert_or_assign(std::string(fieldName), std::move(index));
    }

protected:
    std::vector<T> _records;

private:
    static std::optional<Key> KeyOf(const T& record, std::string_view fieldName) {
        std::optional<Key> key;
        base::ForEachField(record, [&]<class Field>(std::string_view name, const Field& field) {
            if constexpr (std::same_as<Field, int> || std::same_as<Field, std::string>) {
                if (name == fieldName) key = field;
            }
        });
        return key;
    }

    size_t ColumnCount() const override {
        size_t count = 0;
        T record{};
        base::ForEachField(record, [&](std::string_view, auto&) { ++count; });
        return count;
    }

    bool AppendRecord(const std::vector<std::string>& cells) override {
        T record{};
        size_t column = 0;
        bool fits = true;
        base::ForEachField(record,
                           [&](std::string_view, auto& field) { fits = fits && ReadCell(cells[column++], field); });
        if (fits) _records.push_back(std::move(record));
        return fits;
    }

    void ReplaceRecords(const base::Json& json) override { _records = base::FromJson<std::vector<T>>(json); }
    base::Json RecordsAsJson() const override { return base::ToJson(_records); }
};

}  // namespace game

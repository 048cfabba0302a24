/*
 * Reads table files and JSON into the records of a derived table, and looks up rows by an indexed
 * value. A text load cuts the text into lines and cells, passes each row to the virtual
 * AppendRecord, then rebuilds the indexes and marks the table loaded. JSON goes through
 * ReplaceRecords instead. Neither path knows the record's type.
 */
#include "core/config/config_data_reader.h"

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/assets/content.h"
#include "platform/device.h"

namespace game {
namespace {

// The header is line 0.
std::vector<std::string> LinesOf(std::string_view text) {
    // The order matters: with lone \r replaced first, each \r\n would become two line ends and put
    // a blank line after every row.
    auto lines = base::Split(base::ReplaceAll(base::ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), '\n');
    // A text that ends in a line break splits into one empty piece too many. Only that one is
    // dropped.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

std::optional<TextAsset> LoadTextAsset(std::string_view path) {
    const std::filesystem::path parts(path);
    // "Configs/ConfigShop" is looked up as "ConfigShop" in "Configs", and the last part also
    // becomes the asset's name in messages.
    const auto file = engine::FindContent(parts.parent_path().string(), parts.filename().string());
    const auto text = file ? base::ReadFile(*file) : std::nullopt;
    if (!text) return std::nullopt;
    return TextAsset{parts.filename().string(), *text};
}

std::vector<int> ParseIntListCell(std::string_view cell) {
    std::vector<int> values;
    for (const std::string& piece : base::Split(cell, ';')) {
        if (const auto value = base::ParseInt(piece)) values.push_back(*value);
    }
    return values;
}

void IConfigDataReader::LoadFromAssetPath(std::string_view path, bool useAppDataPath) {
    const size_t columns = ColumnCount();
    if (columns == 0) return;
    auto text = base::ReadFile(useAppDataPath ? platform::Device().dataFolder / path : std::filesystem::path(path));
    // The built-in table is tried only when the file could not be read. If both fail, the load
    // ends before FinishLoad, so records, indexes and IsLoaded stay as they were.
    if (const auto builtIn = text ? std::nullopt : LoadTextAsset(path)) text = builtIn->text;
    if (!text) return base::LogError("Not Found Or Not Readable");

    const auto lines = LinesOf(*text);
    for (size_t n = 1; n < lines.size(); ++n) {
        auto cells = base::Split(lines[n], '\t');
        // Semicolons are the second choice: with three columns, "3;Rose;10" is one cell when cut
        // at tabs but three at semicolons.
        if (cells.size() < columns) cells = base::Split(lines[n], ';');
        // AppendRecord takes one cell per column without checking, so a short row must stop here.
        // Extra cells at the end are ignored.
        if (cells.size() < columns) {
            base::LogError("Load config {} line {} error {};{}", path, n, cells.size(), columns);
            base::LogError("Still Failed");
        } else if (!AppendRecord(cells)) {
            base::LogError("Load config {} line {}error", path, n);
        }
    }
    FinishLoad();
}

void IConfigDataReader::LoadFromTextAsset(const std::optional<TextAsset>& textAsset) {
    if (!textAsset) return base::LogError("Not Found Or Not Readable");
    const size_t columns = ColumnCount();
    const auto lines = LinesOf(textAsset->text);
    // Unlike LoadFromAssetPath, this ends at the first blank line, so rows below one are not read.
    for (size_t n = 1; n < lines.size() && !lines[n].empty(); ++n) {
        const auto cells = base::Split(lines[n], '\t');
        if (cells.size() < columns) {
            base::LogError("Load Text Asset {} line {} error {}, {}", textAsset->name, n, cells.size(), columns);
        } else if (!AppendRecord(cells)) {
            base::LogError("Load Text Asset {} line {} Error", textAsset->name, n);
        }
    }
    FinishLoad();
}

void IConfigDataReader::LoadFromJson(std::string_view json) {
    base::Guarded("ConfigDataReader/LoadFromJson", [&] {
        const base::Json records = base::IsBlank(json) ? base::Json() : base::ParseJson(json);
        // Blank text or a JSON null keeps the present records and only rebuilds the indexes.
        // IsLoaded is not touched either way.
        if (!records.is_null()) ReplaceRecords(records);
        RebuildIndex();
    });
}

std::string IConfigDataReader::ConvertToJson() const {
    std::string text;
    base::Guarded("ConfigDataReader/ConvertToJson",
                  [&] { text = base::JsonText(base::JsonObject{{"Data", RecordsAsJson()}}); });
    return text;
}

void IConfigDataReader::FinishLoad() {
    // The flag is set last, so a RebuildIndex that throws does not mark the table as loaded.
    RebuildIndex();
    _isLoaded = true;
}

const std::vector<size_t>& IConfigDataReader::RowsWith(std::string_view fieldName, const Key& key) const {
    // The result is a reference, so a miss needs an empty list that outlives the call.
    static const std::vector<size_t> kNone;
    const auto index = _indexes.find(fieldName);
    if (index == _indexes.end()) return kNone;
    // The key's type counts as well as its value: the number 3 does not find rows indexed by the
    // text "3".
    const auto rows = index->second.find(key);
    return rows == index->second.end() ? kNone : rows->second;
}

}  // namespace game

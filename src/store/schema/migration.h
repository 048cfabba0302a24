// One step in the history of a database's layout. Players' saves were made by every one of these steps, so a
// released step never changes: a new layout is a new step with the next free version.
#pragma once

#include <span>
#include <string_view>

namespace game {

class SqlConnection;

struct Migration {
    int Version;
    std::string_view Description;
    void (*Apply)(SqlConnection& connection);  // runs inside the runner's transaction
    // A step that gives a database of an older build what that build left to be given later: one made now is given all
    // of it with its first rows, and only records the step.
    bool ForOlderDatabasesOnly = false;
};

// In ascending order. Both lists draw their versions from one counter, so each has gaps.
namespace MigrationRegistry {

std::span<const Migration> PerUser();
std::span<const Migration> AppMeta();
int PerUserMaxVersion();
int AppMetaMaxVersion();

}  // namespace MigrationRegistry

// Brings a database forward to the layout of this build.
namespace SchemaMigrations {

// Whether the database is being made now, under its draft name, or was made before, by this build or an older one.
enum class Made { Now, Before };

// Applies every step above the stored version, each in a transaction of its own. A failing step is undone and thrown.
void Run(SqlConnection& connection, std::span<const Migration> registry, std::string_view label, Made made);
void RunAppMeta(SqlConnection& connection, Made made);
void RunPerUser(SqlConnection& connection, Made made);

int MaxVersion(std::span<const Migration> registry);
bool HasColumn(SqlConnection& connection, std::string_view table, std::string_view column);
// The three texts go into the statement as they are: only the steps' own literals may be passed.
void AddColumnIfMissing(SqlConnection& connection, std::string_view table, std::string_view column,
                        std::string_view declaration);

}  // namespace SchemaMigrations

}  // namespace game

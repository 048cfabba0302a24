// How the device-wide database is opened: one that is damaged is set aside and made again.
#pragma once

#include <memory>

#include "store/sql/sql_connection.h"

namespace game::AppMetaRebuild {

// Opens the database, making it when it is missing. One that is empty or damaged, or another kind of database, is set
// aside, beside the earlier copies, and made again; a new one gives the guest's save its account again. Throws when the
// disk fails, and MadeByNewerVersion for one that a newer version of the game laid out, which is left as it is.
std::unique_ptr<SqlConnection> OpenOrRebuild();

// Throws MadeByNewerVersion when a newer version of the game laid out the database, before anything opens it to write.
void RefuseANewerLayout();

// Whether a damaged database was set aside since the last call, for the player to be told once.
bool TakeNotice();

}  // namespace game::AppMetaRebuild

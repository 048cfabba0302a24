// How the device-wide database is opened: one that is damaged is set aside and made again.
#pragma once

#include <memory>

#include "store/sql/sql_connection.h"

namespace game::AppMetaRebuild {

// Opens the database, making it when it is missing. One that is empty or damaged is set aside, beside the earlier
// copies, and made again; a new one gives the guest's save its account again. Throws only when the disk fails.
std::unique_ptr<SqlConnection> OpenOrRebuild();

// Whether a damaged database was set aside since the last call, for the player to be told once.
bool TakeNotice();

}  // namespace game::AppMetaRebuild

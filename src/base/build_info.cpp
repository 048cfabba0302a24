/*
 * Answers with two macros, which must be defined when this is compiled.
 */
#include "base/build_info.h"

namespace base {

std::string_view Version() {
    return VERDIMERE_VERSION;
}

std::string_view SourceDir() {
    return VERDIMERE_SOURCE_DIR;
}

}  // namespace base

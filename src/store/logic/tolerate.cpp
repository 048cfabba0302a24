/*
 * Puts the name of an error's actual type before its message.
 */
#include "store/logic/tolerate.h"

#include <boost/core/demangle.hpp>
#include <typeinfo>

namespace game {

std::string DescribeError(const std::exception& error) {
    const std::string type = boost::core::demangle(typeid(error).name());
    // Keeps what follows the last colon: "game::StoreError" becomes "StoreError". Without a colon,
    // npos + 1 wraps to 0 and the whole name stays.
    return type.substr(type.rfind(':') + 1) + ": " + error.what();
}

}  // namespace game

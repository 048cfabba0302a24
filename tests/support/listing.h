// What a test walks through, with the fewest entries that it may have: a loop over an empty listing would pass
// without testing anything.
//
//     for (const std::string& name : support::AtLeast(100, engine::ListContent("levels"))) ...
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

namespace support {

template <class Listing>
Listing AtLeast(std::size_t fewest, Listing listing) {
    EXPECT_GE(std::size(listing), fewest) << "the listing has fewer entries than the game ships";
    return listing;
}

}  // namespace support

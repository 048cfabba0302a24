// The refused way of a spend that a test expects to go through: a refusal fails the test, and says why.
#pragma once

#include <gtest/gtest.h>

#include "core/economy/economy_port.h"

namespace support {

inline constexpr auto kNotRefused = [](const game::EconomyRefusal& refusal) {
    ADD_FAILURE() << "refused: " << refusal.why;
};

}  // namespace support

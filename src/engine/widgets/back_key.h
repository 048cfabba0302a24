// The back key (Escape). It presses the topmost button marked `back` that a finger could reach.
#pragma once

#include "engine/types.h"

namespace engine::BackKey {

void Press();

bool IsEnabled();
void SetEnabled(bool enabled);

// Raised when there was no such button.
Event<>& OnUnanswered();

}  // namespace engine::BackKey

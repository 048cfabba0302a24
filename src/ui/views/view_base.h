// The base of a view that is handed a record of arguments, as BrekPopupBase is for popups.
#pragma once

#include "ui/popups/popup_base.h"

namespace game {

template <class T>
using BrekViewBase = PropertiesHolder<T>;

}  // namespace game

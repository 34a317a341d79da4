#pragma once

#include <functional>

#include "core/store_status.h"

namespace quinova {

// Runs a change of the history under the wait cursor: a long history takes a moment.
StoreStatus withBusyCursor(const std::function<StoreStatus()>& change);

}  // namespace quinova

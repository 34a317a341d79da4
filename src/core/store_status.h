#pragma once
// The former names of the error values, kept while the windows move over
// to core/outcome.h.

#include "core/outcome.h"

namespace quinova {

using StoreErrorKind = ErrorKind;
using StoreStatus = Outcome;
template <typename T>
using StoreResult = Result<T>;

}  // namespace quinova

#pragma once
// The text-to-text dictionary of the pair-list, key-value and JSON-like text forms: keys stay in the order
// they were first read.
#include <string>

#include "engine/core/OrderedMap.h"

namespace zumzum {

using StringDictionary = engine::OrderedMap<std::string, std::string>;

}  // namespace zumzum

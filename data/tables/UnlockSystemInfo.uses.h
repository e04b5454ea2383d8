#pragma once
// Containers the run-time fields of UnlockSystemInfo use.
#include <unordered_map>

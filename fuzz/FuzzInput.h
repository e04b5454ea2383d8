#pragma once
// What every fuzz target shares: the input as text, a quiet log (refusals are expected, not findings) and a
// scratch folder for the parsers that read files.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace zumzum::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void QuietLog() {
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
}

/// A folder of this process's own, removed at exit.
inline const test::TempDir& Scratch() {
    static const test::TempDir folder;
    return folder;
}

}  // namespace zumzum::fuzz

#pragma once
// A preference store operation that could not be carried out (disk, database or misuse of a transaction).
#include <stdexcept>
#include <string>

namespace engine {

class PreferenceError : public std::runtime_error {
  public:
    explicit PreferenceError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine

#pragma once
// A start-up step that leaves the game unable to run: one line for the player, and the exit code.
#include <stdexcept>
#include <string>

#include "startup/StartExit.h"

namespace zumzum {

class StartFailure : public std::runtime_error {
  public:
    StartFailure(StartExit exit, const std::string& line) : std::runtime_error(line), m_exit(exit) {}
    StartExit Exit() const { return m_exit; }

  private:
    StartExit m_exit;
};

}  // namespace zumzum

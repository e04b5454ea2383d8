#pragma once
// Registers the stage result, the stage tutorial and their reward cells for templates.

namespace zumzum {

void RegisterResultPanels();

}  // namespace zumzum

#pragma once
// The foundation is built below the game data and never includes it; what it needs of the game reaches it
// through the seams connected here at start-up.
namespace zumzum {

/// Lets the foundation read the player's switches and login id from LocalData, and find the persistent data
/// folder (the player's data folder); calling it again changes nothing.
void ConnectFoundationSeams();

}  // namespace zumzum

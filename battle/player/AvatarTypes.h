#pragma once
// Makes the avatar's and the aim line's components known to object templates (fields under the members'
// own names; "_animator" lists the nodes whose Animator plays).

namespace zumzum {

/// Registers PlayerCtrl, PlayerAnimCtrl and HelpLine; calling it again changes nothing.
void RegisterAvatarTypes();

}  // namespace zumzum

// Run-time field of AwardInfo, inside the generated class: neither stored nor cloned.
/// The amount of this award line.
int Count = 0;

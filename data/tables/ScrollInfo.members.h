// Run-time field of ScrollInfo, inside the generated class: neither stored nor cloned.
/// On the scroll entries of a stage's result list: how many scrolls of this kind dropped in the stage.
int StageDropCount = 0;

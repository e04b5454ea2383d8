#pragma once
// Record classes the run-time fields of BoxInfo hold.
#include "AwardInfo.gen.h"

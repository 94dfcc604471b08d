#include "engine/sekisan_bh.h"

CNVSekisanBH::CNVSekisanBH() = default;

// Not priced yet: the pile keeps an empty breakdown.
void CNVSekisanBH::Calculate() { PrepareCalculation(); }

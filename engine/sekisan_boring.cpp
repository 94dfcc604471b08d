#include "engine/sekisan_boring.h"

CNVSekisanBoring::CNVSekisanBoring() = default;

// Not priced yet: the pile keeps an empty breakdown.
void CNVSekisanBoring::Calculate() { PrepareCalculation(); }

#include "engine/sekisan_mdown.h"

CNVSekisanMDown::CNVSekisanMDown() = default;

// Not priced yet: the pile keeps an empty breakdown.
void CNVSekisanMDown::Calculate() { PrepareCalculation(); }

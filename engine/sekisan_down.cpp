#include "engine/sekisan_down.h"

CNVSekisanDown::CNVSekisanDown() = default;

// Not priced yet: the pile keeps an empty breakdown.
void CNVSekisanDown::Calculate() { PrepareCalculation(); }

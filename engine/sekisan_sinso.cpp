#include "engine/sekisan_sinso.h"

CNVSekisanSinso::CNVSekisanSinso() = default;

// Not priced yet: the pile keeps an empty breakdown.
void CNVSekisanSinso::Calculate() { PrepareCalculation(); }

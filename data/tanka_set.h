// Writing a whole unit-price set.
#pragma once

#include <string>

#include "platform/core/types.h"

// Builds the nine unit-price tables writable in the given set folder and
// destroys them again, so that every table file of the set is there with its
// full record: a missing file is written with the built-in prices, an
// existing one is read over them and written back whole. The tables are
// built in the order other-material, H-section, labour, simple-estimate,
// machine-cost, steel-pipe, liner-plate, drilling, consumables and destroyed
// in the reverse order. TRUE when all nine files are there afterwards with
// their record sizes; FALSE also for an empty folder name.
BOOL WriteTankaSet(const std::string& folder);

// TRUE when all nine table files of the set are there, each a regular file of
// exactly its record size.
BOOL IsWholeTankaSet(const std::string& folder);

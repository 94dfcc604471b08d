// Writing a whole unit-price set.
#pragma once

#include <string>
#include <vector>

#include "platform/core/types.h"

// What completing a set left undone: the files that could not be created,
// and the files that are there but are not a regular file of their record
// size (too short, too long, a pipe, a link that leads nowhere). These are
// never rewritten: a table reads the part of its file that it knows over its
// built-in values, as always.
struct TankaSetGaps {
    std::vector<std::string> notCreated;
    std::vector<std::string> notWhole;
};

// Creates the table files that the given set folder lacks, each with its
// built-in prices, whole or not at all, and never in place of anything at its
// name (a file, a link, a file another process has just made). The tables
// are built in the order other-material, H-section, labour, simple-estimate,
// machine-cost, steel-pipe, liner-plate, drilling, consumables. TRUE when all
// nine files are there afterwards with their record sizes; FALSE also for an
// empty folder name. gaps (when given) receives what is left undone.
BOOL WriteTankaSet(const std::string& folder, TankaSetGaps* gaps = nullptr);

// TRUE when all nine table files of the set are there, each a regular file of
// exactly its record size.
BOOL IsWholeTankaSet(const std::string& folder);

// TRUE when the folder holds at least one of the nine table files (a
// regular file, through a link or not, of any size).
BOOL HoldsTankaFiles(const std::string& folder);

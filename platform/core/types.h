// Basic types shared by the module and its host.
#pragma once

#include <cstdint>

// The host records and the tables keep the class library's integer truth
// values: any non-zero value is true, and a stored flag may hold other values
// than 0 and 1.
using BOOL = int;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#pragma once
// The string table of the running program. A program's resource set registers its table
// once at start-up; CString::LoadString reads from it.

#include <map>

#include "platform/core/types.h"

namespace string_resources {

using Table = std::map<UINT, const char*>;

// Makes table the program's string table; the table must outlive its use.
void Install(const Table* table);

// The text of string id, or null when the table has none.
const char* Find(UINT id);

}  // namespace string_resources

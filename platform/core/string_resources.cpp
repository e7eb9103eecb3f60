/*
 * Looks texts up in a table that stays the caller's: just its pointer is kept, the latest Install
 * winning.
 */
#include "platform/core/string_resources.h"

namespace string_resources {
namespace {
const Table* installed = nullptr;
}

void Install(const Table* table) { installed = table; }

const char* Find(UINT id)
{
    if (!installed) return nullptr;
    const auto it = installed->find(id);
    return it == installed->end() ? nullptr : it->second;
}

}  // namespace string_resources

#include "platform/ui/idle_changes.h"

namespace idle_changes {
namespace {
std::uint64_t changes = 1;  // above every update's 0, so that the first update runs
int handling = 0;
}  // namespace

Handling::Handling()
{
    ++handling;
}

Handling::~Handling()
{
    --handling;
    ++changes;
}

void Note()
{
    ++changes;
}

bool SinceLast(std::uint64_t& seen)
{
    const bool changed = seen != changes || handling > 0;
    seen = changes;
    return changed;
}

}  // namespace idle_changes

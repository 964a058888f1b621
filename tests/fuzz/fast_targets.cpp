/*
 * Joins the reader and link targets into one list on first use, and searches it by exact name.
 */
#include "fuzz/fast_targets.h"

#include <algorithm>

std::span<const FastTarget> FastTargets()
{
    static const std::vector<FastTarget> targets = []
    {
        std::vector<FastTarget> all(ReaderTargets().begin(), ReaderTargets().end());
        all.insert(all.end(), LinkTargets().begin(), LinkTargets().end());
        return all;
    }();
    return targets;
}

const FastTarget* FindFastTarget(std::string_view name)
{
    const auto targets = FastTargets();
    const auto target = std::ranges::find(targets, name, &FastTarget::name);
    // The pointer outlives this call because the list is static; an unknown name gives null.
    return target == targets.end() ? nullptr : &*target;
}

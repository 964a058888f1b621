// The monsters. They take the poses of people and make of them what their shape allows.
#pragma once

#include "sample/art/figures/people.h"

namespace sample::figures
{

Puppet Pheasant(const Pose& pose);
Puppet Rabbit(const Pose& pose);
Puppet Goblin(const Pose& pose);
Puppet Slime(const Pose& pose, const Rgba& colour);

} // namespace sample::figures

#pragma once

// Every kind of action, for code that tells them apart.

#include "bag/actions/action_damage.h"
#include "bag/actions/action_dot.h"
#include "bag/actions/action_summon.h"
#include "bag/actions/support_actions.h"

#pragma once

// What every file of the game starts from: the engine, and the common part of the standard library. It is precompiled,
// so nothing of the game belongs here.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/fault.h"
#include "engine/core/json.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/core/strings.h"
#include "engine/core/task.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/rig.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/node.h"
#include "engine/ui/scroll_view.h"

namespace zolvane {
using namespace engine;
}

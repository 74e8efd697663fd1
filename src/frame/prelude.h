#pragma once

// The engine's everyday words, which all game code uses without the namespace.

#include "engine/core/clock.h"
#include "engine/core/curve.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/waits.h"

using engine::AssetKey;
using engine::Callback;
using engine::CancellationSource;
using engine::CancellationToken;
using engine::Clock;
using engine::Color;
using engine::Component;
using engine::Curve;
using engine::Guard;
using engine::Make;
using engine::Object;
using engine::OrderedMap;
using engine::Owned;
using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Signal;
using engine::Task;
using engine::TaskScope;
using engine::Vector2;
using engine::Vector3;

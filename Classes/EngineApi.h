// The part of the engine that all of the game uses, under its short names.
#pragma once

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

using namespace engine;

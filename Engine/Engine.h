#pragma once

// Everything most game code needs from the engine layer.
#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/ContentLoader.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/Startup.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Pooling/ObjectPool.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Math.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/RandomGenerator.h"

namespace Tavrin::Core::Runtime {

// Vector helpers. Conversions to integers truncate toward zero and saturate (NaN gives 0).
struct VectorExt {
    using Opt = std::optional<float>;
    using OptInt = std::optional<int>;

    static Engine::Vector2 With(Engine::Vector2 v, Opt x = {}, Opt y = {});
    static Engine::Vector3 With(Engine::Vector3 v, Opt x = {}, Opt y = {}, Opt z = {});
    static Engine::Vector4 With(Engine::Vector4 v, Opt x = {}, Opt y = {}, Opt z = {}, Opt w = {});
    static Engine::Vector2Int With(Engine::Vector2Int v, OptInt x = {}, OptInt y = {});
    static Engine::Vector3Int With(Engine::Vector3Int v, OptInt x = {}, OptInt y = {}, OptInt z = {});

    static Engine::Vector3 ToVector3(Engine::Vector2 v, float z = 0) { return {v.x, v.y, z}; }
    // (x, y, the 2-vector's y): the 2-vector's y becomes the depth.
    static Engine::Vector3 ToVector3XZ(Engine::Vector2 v, float y = 0) { return {v.x, y, v.y}; }
    static Engine::Vector2 ToVector2XZ(Engine::Vector3 v) { return {v.x, v.z}; }
    static Engine::Vector2 ToVector2YZ(Engine::Vector3 v) { return {v.y, v.z}; }
    static Engine::Vector2Int ToInt(Engine::Vector2 v);
    static Engine::Vector3Int ToInt(Engine::Vector3 v);

    static Engine::Vector2& Clamp(Engine::Vector2& v, float min, float max);
    static Engine::Vector3& Clamp(Engine::Vector3& v, float min, float max);
    static Engine::Vector3& Clamp1(Engine::Vector3& v) { return Clamp(v, -1, 1); }
    // The limits are taken and not used: always −1..1.
    static Engine::Vector2& Clamp1(Engine::Vector2& v, float min, float max);
    static Engine::Vector2& Abs(Engine::Vector2& v);
    static Engine::Vector3& Abs(Engine::Vector3& v);
    static Engine::Vector2 AbsNoRef(Engine::Vector2 v) { return Abs(v); }
    static Engine::Vector3 AbsNoRef(Engine::Vector3 v) { return Abs(v); }

    // Every component differs by less than the tolerance.
    static bool Approximately(Engine::Vector2 a, Engine::Vector2 b, float tolerance);
    static bool Approximately(Engine::Vector3 a, Engine::Vector3 b, float tolerance);

    // (x, y) read as the range x..y: x + uniform[0, 1) × (y − x).
    static float GetRandom(Engine::Vector2 range);
    static float GetRandom(Engine::Vector2 range, RandomGenerator& random);
    // A uniform integer from x to y, both included; x above y is an error.
    static int GetRandom(Engine::Vector2Int range);
    static int GetRandom(Engine::Vector2Int range, RandomGenerator& random);

    // Quadratic Bezier with `highest` as control point; t limited to 0..1.
    static Engine::Vector3 Parabola(Engine::Vector3 start, Engine::Vector3 highest, Engine::Vector3 end,
                                    float t);
    static Engine::Vector3 ParabolaUclamped(Engine::Vector3 start, Engine::Vector3 highest,
                                            Engine::Vector3 end, float t);

    // "x y z" in fixed point with `digits` decimals.
    static std::string ToString(Engine::Vector3 v, int digits);

    // What the forms without a generator draw from: RandomGenerator::Shared, the run's seeded source.
    static RandomGenerator& SharedRandom();
};

} // namespace Tavrin::Core::Runtime

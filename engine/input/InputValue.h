#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// A rotation as a unit quaternion; the default is no rotation.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr bool operator==(const Quat&) const = default;
};

// The value of one control or action: up to four floats, read as a button, an axis, a 2D or 3D
// vector, or a rotation. Controls of a rotation are four wide and default to the identity.
struct InputValue {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr bool operator==(const InputValue&) const = default;

  static constexpr InputValue Float(float v) { return {v, 0, 0, 0}; }
  static constexpr InputValue Vector2(Vec2 v) { return {v.x, v.y, 0, 0}; }
  static constexpr InputValue Vector3(Vec3 v) { return {v.x, v.y, v.z, 0}; }
  static constexpr InputValue Rotation(Quat q) { return {q.x, q.y, q.z, q.w}; }
  // The resting value of a control `width` floats wide.
  static constexpr InputValue Default(int width) {
    return width == 4 ? InputValue{0, 0, 0, 1} : InputValue{};
  }

  constexpr float ReadFloat() const { return x; }
  constexpr Vec2 ReadVector2() const { return {x, y}; }
  constexpr Vec3 ReadVector3() const { return {x, y, z}; }
  constexpr Quat ReadRotation() const { return {x, y, z, w}; }

  // How far the control is actuated: the length for buttons, axes and vectors; 1 for any rotation
  // away from the identity.
  float Magnitude(int width) const {
    if (width == 4) return *this == Default(4) ? 0.0f : 1.0f;
    return std::sqrt(x * x + y * y + z * z);
  }
};

}  // namespace engine

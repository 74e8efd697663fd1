#include "battle/utils/second_order_dynamics.h"

namespace core {

namespace {
constexpr float MinFrequency = 0.001f;
}

SecondOrderDynamics::Data::Data(float f, float z, float r, bool precise)
    : Precise(precise),
      _w(2.f * engine::Pi * std::max(f, MinFrequency)),
      _z(z),
      _d(_w * std::sqrt(std::abs(z * z - 1.f))),
      _k1(2.f * z / _w),
      _k2(1.f / (_w * _w)),
      _k3(z * r / _w) {}

SecondOrderDynamics::Data::Constants SecondOrderDynamics::Data::GetConstants(float deltaTime) const {
    const float t = deltaTime;
    if (_w * t < _z) return {_k1, std::max({_k2, t * t / 2.f + t * _k1 / 2.f, t * _k1}), _k3};

    // A system that is fast for its step stays stable by matching the poles of the exact solution.
    const float decay = std::exp(-_z * _w * t);
    const float swing = _z <= 1.f ? std::cos(_d * t) : std::cosh(_d * t);
    const float scale = t / (decay * decay + 1.f - 2.f * decay * swing);
    return {(1.f - decay * decay) * scale, t * scale, _k3};
}

}  // namespace core

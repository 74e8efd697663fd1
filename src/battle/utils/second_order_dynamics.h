#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace core {

/// Filters that make a value follow a moving target like a damped spring.
struct SecondOrderDynamics final {
    struct Settings {
        static Settings Create(float f, float z, float r) { return {f, z, r}; }

        /// The natural frequency in hertz.
        float F = 0.f;
        /// The damping: below 1 the value swings past its target.
        float Z = 0.f;
        /// The first response: above 1 it overshoots, below 0 it winds up first.
        float R = 0.f;
        ENGINE_RECORD(Settings, F, Z, R)
    };

    class Data final {
    public:
        struct Constants {
            float K1, K2, K3;
        };

        Data() : Data(1.f, 1.f, 0.f, false) {}
        Data(float f, float z, float r, bool precise);
        Constants GetConstants(float deltaTime) const;

        /// Steps the velocity before the value. Unlike the other order, this needs four steps or more to a period.
        bool Precise;

    private:
        float _w, _z, _d, _k1, _k2, _k3;
    };

    /// Where a filter's values live: on a line...
    struct Linear {
        template <class T>
        static T Wrap(T value) {
            return value;
        }
        template <class T>
        static T Difference(T from, T to) {
            return to - from;
        }
    };
    /// ...or on a circle of degrees, where they take the short way round.
    struct Circular {
        static float Wrap(float degrees) { return engine::Repeat(degrees, 360.f); }
        static float Difference(float from, float to) { return engine::DeltaAngle(from, to); }
    };

    template <class T, class Space>
    class Filter final {
    public:
        Filter() = default;
        Filter(Settings settings, T x0, bool precise) : Filter(settings.F, settings.Z, settings.R, x0, precise) {}
        Filter(float f, float z, float r, T x0, bool precise)
            : _data(f, z, r, precise), _previousTargetPosition(Space::Wrap(x0)), _y(_previousTargetPosition) {}

        /// The motion goes on from where it is.
        void Setup(float f, float z, float r, bool precise) { _data = Data(f, z, r, precise); }
        /// Starts over, at rest.
        void Setup(float f, float z, float r, T x0, bool precise) { *this = Filter(f, z, r, x0, precise); }

        /// Estimates the target's velocity from its last place.
        T Update(T x, float deltaTime) {
            const T xd = deltaTime == 0.f ? T(0.f) : Space::Difference(_previousTargetPosition, x) / deltaTime;
            return Update(x, xd, deltaTime);
        }

        T Update(T x, T xd, float deltaTime) {
            _previousTargetPosition = Space::Wrap(x);
            if (deltaTime == 0.f) return _y;

            const auto [k1, k2, k3] = _data.GetConstants(deltaTime);
            const T coasted = Space::Wrap(_y + deltaTime * _yd);
            _yd += deltaTime * Space::Difference(coasted + k1 * _yd, _previousTargetPosition + k3 * xd) / k2;
            _y = _data.Precise ? Space::Wrap(_y + deltaTime * _yd) : coasted;
            return _y;
        }

    private:
        Data _data;
        T _previousTargetPosition{0.f};
        T _y{0.f};
        T _yd{0.f};
    };

    using S = Filter<float, Linear>;
    using A = Filter<float, Circular>;
    using V2 = Filter<engine::Vector2, Linear>;
    using V3 = Filter<engine::Vector3, Linear>;
};

}  // namespace core

#pragma once

#include "binding/core/data_source.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::binding {

// A value between two settings at a settable time, computed on every read; animations and other bindings
// drive the time. Every write announces a change, also of the same value.
template <class T>
class DataSourceLerpBase : public DataSource {
public:
    T from() const { return _from; }
    void SetFrom(T value) { Write(_from, value); }
    T to() const { return _to; }
    void SetTo(T value) { Write(_to, value); }
    float time() const { return _time; }
    void SetTime(float value) { Write(_time, value); }
    T value() const { return Lerp(_from, _to, _time); }
    T valueUnclamped() const { return LerpUnclamped(_from, _to, _time); }

protected:
    virtual T Lerp(T from, T to, float time) const = 0;
    virtual T LerpUnclamped(T from, T to, float time) const = 0;

    template <class D>
    static void DescribeLerp(engine::TypeBuilder<D>& type);

private:
    template <class V>
    void Write(V& field, V value) {
        field = value;
        OnDataChanged();
    }

    T _from{};
    T _to{};
    float _time = 0;
};

class DataSourceLerpFloat : public DataSourceLerpBase<float> {
public:
    static void Describe(engine::TypeBuilder<DataSourceLerpFloat>& type);

protected:
    float Lerp(float from, float to, float time) const override;
    float LerpUnclamped(float from, float to, float time) const override;
};

// Rounded down (toward minus infinity), within the range of int.
class DataSourceLerpInt : public DataSourceLerpBase<int> {
public:
    static void Describe(engine::TypeBuilder<DataSourceLerpInt>& type);

protected:
    int Lerp(int from, int to, float time) const override;
    int LerpUnclamped(int from, int to, float time) const override;
};

}  // namespace mv8k::binding

#pragma once
// A random source for tests: installed while it lives, it returns the values it is given in
// order, then 0.
#include "platform/Random.h"

#include <deque>
#include <utility>

namespace kit {

class ScriptedRandom : public rt::RandomSource {
public:
    explicit ScriptedRandom(std::deque<double> script = {}) : values(std::move(script)) { m_previous = rt::setRandom(this); }
    ~ScriptedRandom() override { rt::setRandom(m_previous); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;
    double next() override
    {
        if (values.empty()) return 0;
        const double v = values.front();
        values.pop_front();
        return v;
    }
    std::deque<double> values;

private:
    rt::RandomSource* m_previous;
};

} // namespace kit

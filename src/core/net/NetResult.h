#pragma once

#include "TransportFailure.h"

#include <utility>
#include <variant>

namespace hallwise {

/// Either a value or the transport failure that prevented it. The caller decides what a failure means.
template <class T> class NetResult {
public:
    NetResult(T value)
        : m_data(std::in_place_index<0>, std::move(value)) {}
    NetResult(TransportFailure failure)
        : m_data(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return m_data.index() == 0; }
    explicit operator bool() const { return ok(); }

    /// Only when ok().
    const T& value() const { return std::get<0>(m_data); }
    T& value() { return std::get<0>(m_data); }
    /// Only when !ok().
    const TransportFailure& failure() const { return std::get<1>(m_data); }

private:
    std::variant<T, TransportFailure> m_data;
};

} // namespace hallwise

#pragma once

#include <type_traits>
#include <utility>
#include <variant>

namespace marvkao {

// A value or the reason there is none. Every fallible operation of the library returns one of
// these (or Status below), so the caller decides which message, if any, the user sees.
template <typename T, typename E>
class Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : m_state(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(m_state); }
    const T& value() const& { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    E error() const { return std::get<1>(m_state); }

private:
    std::variant<T, E> m_state;
};

// Success, or the reason for a failure.
template <typename E>
class Status {
public:
    Status() = default;
    Status(E error) : m_failed(true), m_error(std::move(error)) {}
    // A failure given as something that makes an E (an error code of a failure type that
    // carries more than its code).
    template <typename C>
    requires(!std::is_same_v<std::decay_t<C>, E> && !std::is_same_v<std::decay_t<C>, Status> &&
             std::is_convertible_v<C, E>) Status(C error)
        : Status(E(error)) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    E error() const { return m_error; }

private:
    bool m_failed = false;
    E m_error{};
};

}  // namespace marvkao

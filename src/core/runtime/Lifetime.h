#pragma once

#include <memory>
#include <utility>

namespace hallwise {

/// Lets a callback that may come late (an alert answer, a server answer, a delayed call) find out whether
/// the object that asked for it is still there: the object holds a Lifetime, and a callback wrapped by
/// guard() does nothing once the Lifetime has ended or been destroyed. Use on the main thread.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// The callback, called only while this Lifetime lasts.
    template <class Callback> auto guard(Callback callback) const {
        return [alive = std::weak_ptr<const int>(m_token), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }
    /// Drops every callback guarded so far (a screen that has closed); later ones work as usual.
    void dropPending() { m_token = std::make_shared<const int>(0); }

private:
    std::shared_ptr<const int> m_token = std::make_shared<const int>(0);
};

} // namespace hallwise

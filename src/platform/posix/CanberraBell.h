#pragma once

struct ca_context;

namespace tarnwick::posix {

/// The sound theme's "bell" event through libcanberra. The context, and with it the
/// connection to the sound server, is kept between rings; one that fails is dropped so
/// that the next ring tries a server that has come back since.
class CanberraBell {
public:
    CanberraBell() = default;
    ~CanberraBell();
    CanberraBell(const CanberraBell&) = delete;
    CanberraBell& operator=(const CanberraBell&) = delete;

    /// True once the server has taken the sound; false without a theme bell or a server.
    bool ring();

private:
    bool connect();
    void disconnect();

    ca_context* m_context = nullptr;
};

} // namespace tarnwick::posix

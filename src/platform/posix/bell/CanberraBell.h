#pragma once

struct ca_context;

namespace tarnwick::posix {

/// The sound theme's "bell" event through libcanberra. The context, and with it the
/// connection to the sound server, is kept between rings; one that fails is dropped and the
/// ring tried once more on a fresh connection, so that a restarted server gets it. A call
/// may block for as long as the server takes to answer: BellWorker keeps that off the
/// caller's thread.
class CanberraBell {
public:
    CanberraBell() = default;
    ~CanberraBell();
    CanberraBell(const CanberraBell&) = delete;
    CanberraBell& operator=(const CanberraBell&) = delete;

    /// True once the server has taken the sound; false without a theme bell or a server.
    bool ring();

private:
    int play();
    bool connect();
    void disconnect();

    ca_context* m_context = nullptr;
};

} // namespace tarnwick::posix

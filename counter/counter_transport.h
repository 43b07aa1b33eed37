// The interface between the counter worker and its network module: a shared library in the
// program's module folder that links Qt Network and sends the counter's one request. The worker
// loads it on its own thread when it sends that request, so that the program's start, and its first
// frame, never wait for the network libraries to load.
#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>
#include <optional>

// How the module exports its function.
#ifdef _WIN32
#define PELMIRA_COUNTER_EXPORT extern "C" __declspec(dllexport)
#else
#define PELMIRA_COUNTER_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// The module's exported function, by name, and its version: a module built for another version
// of this interface is not used.
#define PELMIRA_COUNTER_TRANSPORT_SYMBOL "pelmira_counter_transport"
inline constexpr int kCounterTransportInterface = 1;

namespace pelmira {

// Sends one GET request. Lives on, and is used and deleted on, the thread that made it; deleting
// it aborts a request in flight.
class CounterTransport {
public:
    // The reply's body when the request succeeded with a 2xx status within the time limits and
    // the size limit; nothing on any failure.
    using Done = std::function<void(std::optional<QByteArray> body)>;

    virtual ~CounterTransport() = default;

    // Sends the request through the system's proxy settings, following redirects but never from
    // https down to http. `done` comes exactly once, from this thread's event loop, unless this
    // object is deleted first.
    virtual void get(const QUrl& url, const QByteArray& user_agent, Done done) = 0;
};

}  // namespace pelmira

extern "C" {
// A new transport of this interface version, owned by the caller; null when `version` is
// another version.
typedef pelmira::CounterTransport* (*pelmira_counter_transport_function)(int version);
}

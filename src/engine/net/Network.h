#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A host and a TCP port.
struct Endpoint {
    std::string host;
    int port = 0;

    /// Reads "HOST:PORT".
    static std::optional<Endpoint> Parse(std::string_view text);
};

/// Where this process's connections really go, and the once-a-frame delivery of what they bring.
class Network {
public:
    /// Connections go where their URLs say. This is how a process starts.
    static void UseRealAddresses();
    /// Every connection goes to this server; URLs keep their form.
    static void RedirectTo(Endpoint server);
    /// Nothing leaves the process: every request fails on the next frame and no link opens.
    static void GoOffline();

    static const std::optional<Endpoint>& Redirection();
    static bool IsOffline();

    /// Advances every request and link without waiting, and runs their callbacks.
    static void Poll();
};

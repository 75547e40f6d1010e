#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

/// A Node server on a free loopback port, to which the network is redirected for as long as it lives.
class DevServer {
public:
    /// The development server, keeping its state in that folder.
    explicit DevServer(const std::filesystem::path& stateFolder);
    /// Any script, by its path in the project, that takes `--port` and prints "listening N".
    DevServer(const std::string& script, std::vector<std::string> options);
    DevServer(const DevServer&) = delete;
    ~DevServer();

    int Port() const { return _port; }
    void Kill();
    /// Starts a killed server again on the same port.
    void Start();
    /// Stops the process with its connections left open.
    void Freeze();

private:
    std::vector<std::string> _command;
    pid_t _process = 0;
    int _port = 0;
};

/// Polls the network, with no frame passing, until the condition holds. False when the real seconds ran out first.
bool PollUntil(const std::function<bool()>& done, float seconds = 20);

/*
 * Runs a Node script as a child process and points the network at it. Start launches the process
 * and waits for the line that tells its port, Kill ends it, and the destructor also takes the
 * network offline. PollUntil lets a test wait in real time for an answer.
 */
#include "support/DevServer.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Paths.h"
#include "engine/net/Network.h"

DevServer::DevServer(const std::filesystem::path& stateFolder)
    : DevServer("devserver/server.js", {"--state", stateFolder})
{
}

DevServer::DevServer(const std::string& script, std::vector<std::string> options) : _command(std::move(options))
{
    const std::filesystem::path project = std::filesystem::canonical(Paths::Data()).parent_path();
    _command.insert(_command.begin(), {"node", project / script});
    Start();
}

DevServer::~DevServer()
{
    Kill();
    Network::GoOffline();
}

void DevServer::Start()
{
    std::vector<std::string> words = _command;
    // The port is 0 at the first start and afterwards the one the server reported, so a restart
    // asks for the same port.
    words.insert(words.end(), {"--port", std::to_string(_port)});
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (_process = fork()) < 0)
        throw std::runtime_error("Cannot start a process");
    if (_process == 0) {
        // A test that crashes must not leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copy does not inherit O_CLOEXEC, so only standard output stays open in the server.
        dup2(ends[1], STDOUT_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(1);
    }

    // With this end left open, reading from a server that died early would never reach the end of
    // the pipe.
    close(ends[1]);
    std::FILE* output = fdopen(ends[0], "r");
    const bool listening = std::fscanf(output, "listening %d", &_port) == 1;
    std::fclose(output);
    if (!listening) {
        // A constructor that throws gets no destructor call, so the child has to be ended here.
        Kill();
        throw std::runtime_error(_command[1] + " did not start");
    }
    Network::RedirectTo({"127.0.0.1", _port});
}

void DevServer::Kill()
{
    if (_process <= 0)
        return;
    kill(_process, SIGKILL);
    // Collects the dead process so that no zombie remains; the zero then makes a second Kill do
    // nothing.
    waitpid(_process, nullptr, 0);
    _process = 0;
}

void DevServer::Freeze()
{
    if (_process > 0)
        kill(_process, SIGSTOP);
}

bool PollUntil(const std::function<bool()>& done, float seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
        Network::Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return done();
}

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class HttpMethod { Get, Put };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Whole lines, such as "Pragma: no-cache".
    std::vector<std::string> headers;
    std::string body;
    float timeoutSeconds = 10;
};

struct HttpReply {
    /// 0 when no complete answer came.
    int status = 0;
    std::string body;
    /// Empty unless the network failed or the status is 400 or above.
    std::string error;

    bool Failed() const { return !error.empty(); }
};

/// HTTP and HTTPS requests that never block; certificates and host names are verified.
class Http {
public:
    using Callback = std::function<void(const HttpReply&)>;
    using StandIn = std::function<void(const HttpRequest&, Callback answer)>;

    /// Calls back exactly once, from a later `Poll`.
    static void Send(const HttpRequest& request, Callback onReply);
    static void Poll();
    /// Forgets every request under way, without calling back.
    static void AbandonAll();

    /// Hands requests to a function, which answers when it likes, in place of the network. Null undoes it.
    static void UseStandIn(StandIn standIn);

    /// Percent-encodes text so that it stays one path segment or one query value.
    static std::string Escape(std::string_view text);
};

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Http.h"

/// Takes the place of every HTTP server for as long as it lives. A request that it has no answer for fails.
class ScriptedServer {
public:
    struct Exchange {
        HttpRequest request;
        Http::Callback answer;
    };

    ScriptedServer();
    ~ScriptedServer();

    /// Answers each request whose URL holds the fragment. A later rule goes before an earlier one.
    void On(std::string fragment, std::string body, int status = 200);
    /// The requests so far whose URL holds the fragment.
    std::vector<HttpRequest> Requests(std::string_view fragment = "") const;

    /// While set, requests wait in `exchanges` for the test to answer them.
    bool holding = false;
    std::vector<Exchange> exchanges;

private:
    HttpReply ReplyTo(const HttpRequest& request) const;

    std::vector<std::pair<std::string, HttpReply>> _rules;
};

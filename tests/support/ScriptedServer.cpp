/*
 * Answers HTTP requests from a list of rules and records each with its callback. Rules are tried
 * from the front, and the first whose fragment occurs in the URL gives the reply.
 */
#include "support/ScriptedServer.h"

ScriptedServer::ScriptedServer()
{
    Http::UseStandIn([this](const HttpRequest& request, const Http::Callback& answer) {
        // Recorded before it is answered, so that a request sent from inside the callback is
        // listed after this one.
        exchanges.push_back({request, answer});
        if (!holding)
            answer(ReplyTo(request));
    });
}

ScriptedServer::~ScriptedServer()
{
    Http::UseStandIn(nullptr);
}

void ScriptedServer::On(std::string fragment, std::string body, int status)
{
    // The front place lets a test override an earlier rule.
    _rules.insert(_rules.begin(), {std::move(fragment), {status, std::move(body), status >= 400 ? "HTTP error" : ""}});
}

std::vector<HttpRequest> ScriptedServer::Requests(std::string_view fragment) const
{
    std::vector<HttpRequest> found;
    for (const Exchange& exchange : exchanges) {
        if (exchange.request.url.find(fragment) != std::string::npos)
            found.push_back(exchange.request);
    }
    return found;
}

HttpReply ScriptedServer::ReplyTo(const HttpRequest& request) const
{
    for (const auto& [fragment, reply] : _rules) {
        if (request.url.find(fragment) != std::string::npos)
            return reply;
    }
    return {.error = "No answer"};
}

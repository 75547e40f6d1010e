/*
 * Builds the server addresses and sends GET and PUT requests through Http. Queued packets enter by
 * SendRequest and get the HTTP status back, while direct file fetches use SendGET, which knows
 * only success and not found.
 */
#include "core/ZolmarDebug.h"
#include "engine/base/Format.h"
#include "engine/net/Http.h"
#include "link/ServerManager.h"
#include "link/transport/Secrets.h"

namespace {

constexpr float kRequestTimeout = 10;
constexpr float kFileTimeout = 5;
constexpr int kNotFound = 404;
constexpr std::string_view kGuildProject = "Guilds";
constexpr std::string_view kGuildService = "3100";

// The headers ask caches on the way not to answer in the server's place.
HttpRequest UncachedGet(const std::string& url, float timeout)
{
    return {.url = url,
            .headers = {"Cache-Control: max-age=0, no-cache, no-store", "Pragma: no-cache"},
            .timeoutSeconds = timeout};
}

// The address is masked before it is kept, because it ends up in error texts and logs. `kind` is a
// view that is used when the reply arrives, so it must point to lasting text such as the literals
// passed below.
void Send(std::string_view kind, const HttpRequest& request, ServerManager::ReplyCallback callback)
{
    Http::Send(request, [kind, url = MaskSecrets(request.url), callback = std::move(callback)](const HttpReply& reply) {
        try {
            callback(reply.status, reply.Failed() ? Format("{0}\nReqUrl: {1}\n", reply.error, url) : reply.body);
        } catch (const std::exception& error) {
            // Masked once more, since the exception's own text may quote an address.
            ZolmarDebug::LogError(
                MaskSecrets(Format("{0} Call Back Error : {1}\nReqUrl: {2}\n", kind, error.what(), url)));
        }
    });
}

} // namespace

void ServerManager::SendRequest(std::string_view kind, ResponsiveServer server, std::string_view path,
                                const std::optional<std::string>& extraInfo, const std::string& body,
                                ReplyCallback callback)
{
    // Url already ends in a "?p=" query, so further information is joined with "&".
    const std::string url = Url(server, path) + (extraInfo ? "&" + *extraInfo : "");
    // Any other kind sends nothing, and its callback is never called.
    if (kind == "GET")
        GET(url, std::move(callback));
    else if (kind == "PUT")
        PUT(url, body, std::move(callback));
}

void ServerManager::SendGET(const std::string& url, FileCallback callback)
{
    Http::Send(UncachedGet(url, kFileTimeout), [callback = std::move(callback)](const HttpReply& reply) {
        // Every failure is reported as 404 with the error as its text, so callers need only
        // compare with kOk.
        if (reply.Failed())
            callback(reply.error, kNotFound);
        else
            callback(reply.body, kOk);
    });
}

// The path goes in as it is, so callers must escape its variable parts first.
std::string ServerManager::Url(ResponsiveServer server, std::string_view path)
{
    const bool guilds = server == ResponsiveServer::GuildServer;
    return Format(UseHttps ? "https://{0}:81/api/{1}/{2}?p={3}" : "http://{0}:80/api/{1}/{2}?p={3}", IPAddress,
                  guilds ? kGuildProject : ProjectName, path, guilds ? kGuildService : PortNo);
}

void ServerManager::GET(const std::string& url, ReplyCallback callback)
{
    Send("GET", UncachedGet(url, kRequestTimeout), std::move(callback));
}

void ServerManager::PUT(const std::string& url, const std::string& body, ReplyCallback callback)
{
    const HttpRequest request{.method = HttpMethod::Put,
                              .url = url,
                              .headers = {"Content-Type: application/json", "Transfer-Encoding: chunked"},
                              .body = body,
                              .timeoutSeconds = kRequestTimeout};
    Send("PUT", request, std::move(callback));
}

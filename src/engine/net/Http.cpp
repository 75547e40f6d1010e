#include "engine/net/Http.h"

#include <deque>
#include <map>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/net/Network.h"

namespace {

constexpr size_t kMaxReplyBytes = 32 << 20;
constexpr int kFirstErrorStatus = 400;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

using CurlList = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

void Append(CurlList& list, const std::string& line)
{
    list.reset(curl_slist_append(list.release(), line.c_str()));
}

/// One request on its way, with everything libcurl points at while it runs.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, Http::Callback onReply)
        : _multi(multi), _onReply(std::move(onReply))
    {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up on a request waits for its name look-up to end.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, &_received);

        for (const std::string& header : request.headers)
            Append(_headers, header);
        Set(CURLOPT_HTTPHEADER, _headers.get());

        if (request.method == HttpMethod::Put) {
            Set(CURLOPT_CUSTOMREQUEST, "PUT");
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        if (const auto& server = Network::Redirection()) {
            Append(_connectTo, fmt::format("::{}:{}", server->host, server->port));
            Set(CURLOPT_CONNECT_TO, _connectTo.get());
            Set(CURLOPT_PROXY, "");
        }
        curl_multi_add_handle(_multi, Handle());
    }

    ~Transfer() { curl_multi_remove_handle(_multi, Handle()); }

    CURL* Handle() const { return _easy.get(); }

    /// The call that tells the sender how the request ended.
    std::function<void()> Finish(CURLcode result)
    {
        HttpReply reply;
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
            reply.status = static_cast<int>(status);
            reply.body = std::move(_received);
            if (status >= kFirstErrorStatus)
                reply.error = fmt::format("HTTP error {}", status);
        } else {
            reply.error = curl_easy_strerror(result);
        }
        return std::bind_front(std::move(_onReply), std::move(reply));
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }

    static size_t Receive(char* bytes, size_t, size_t count, void* destination)
    {
        auto& received = *static_cast<std::string*>(destination);
        if (received.size() + count > kMaxReplyBytes)
            return 0;
        received.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    Http::Callback _onReply;
    std::string _received;
    CurlList _headers, _connectTo;
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> _easy{curl_easy_init()};
};

struct Client {
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi{curl_multi_init()};
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    std::deque<std::function<void()>> finished;
    Http::StandIn standIn;
};

Client& TheClient()
{
    static Client client;
    return client;
}

void AdvanceTransfers(Client& client)
{
    int remaining = 0;
    curl_multi_perform(client.multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(client.multi.get(), &remaining)) {
        const auto transfer = client.running.find(message->easy_handle);
        client.finished.push_back(transfer->second->Finish(message->data.result));
        client.running.erase(transfer);
    }
}

} // namespace

void Http::Send(const HttpRequest& request, Callback onReply)
{
    Client& client = TheClient();
    const auto answer = [onReply](const HttpReply& reply) {
        TheClient().finished.push_back(std::bind_front(onReply, reply));
    };

    if (client.standIn) {
        client.standIn(request, answer);
    } else if (Network::IsOffline()) {
        answer({.status = 0, .body = {}, .error = "The network is switched off"});
    } else {
        auto transfer = std::make_unique<Transfer>(client.multi.get(), request, std::move(onReply));
        CURL* handle = transfer->Handle();
        client.running.emplace(handle, std::move(transfer));
    }
}

void Http::Poll()
{
    Client& client = TheClient();
    if (!client.running.empty())
        AdvanceTransfers(client);

    // A callback may send again; what that brings waits for the next frame.
    for (size_t due = client.finished.size(); due > 0 && !client.finished.empty(); --due) {
        const auto callBack = std::move(client.finished.front());
        client.finished.pop_front();
        callBack();
    }
}

void Http::AbandonAll()
{
    TheClient().running.clear();
    TheClient().finished.clear();
}

void Http::UseStandIn(StandIn standIn)
{
    TheClient().standIn = std::move(standIn);
}

std::string Http::Escape(std::string_view text)
{
    if (text.empty())
        return {};
    // As they stand, these two would be read as steps through the path.
    if (text == "." || text == "..")
        return text == "." ? "%2E" : "%2E%2E";
    const std::unique_ptr<char, Releaser<curl_free>> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return escaped.get();
}

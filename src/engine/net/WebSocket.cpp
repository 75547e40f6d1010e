#include "engine/net/WebSocket.h"

#include <deque>
#include <regex>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>

#include "engine/net/Network.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

/// The part of a connection that does not depend on whether it is enciphered.
class WebSocket::Connection {
public:
    virtual ~Connection() = default;
    virtual void Send(std::string frame) = 0;
    virtual void Close() = 0;

    std::deque<std::string> received;
    bool lost = false;
};

namespace {

constexpr size_t kMaxFrameBytes = 1 << 20;
constexpr std::chrono::seconds kClosingTime{2};
/// Keeps a server that floods the link from holding up a frame.
constexpr int kMaxHandlersPerPoll = 2000;

using SecureStream = beast::ssl_stream<beast::tcp_stream>;

struct Address {
    bool secure = false;
    std::string host, port, target;
};

std::optional<Address> ParseUrl(const std::string& url)
{
    static const std::regex pattern(R"(ws(s?)://([^/:]+)(?::(\d+))?(/.*))");
    std::smatch parts;
    if (!std::regex_match(url, parts, pattern))
        return std::nullopt;
    const bool secure = parts[1].length() > 0;
    return Address{secure, parts[2], parts[3].matched ? parts[3].str() : (secure ? "443" : "80"), parts[4]};
}

asio::io_context& Context()
{
    // Never destroyed: sockets may outlive it at exit, and its end would wait for a name look-up under way.
    static auto* context = new asio::io_context;
    return *context;
}

asio::ssl::context& TlsContext()
{
    static asio::ssl::context context = [] {
        asio::ssl::context tls(asio::ssl::context::tls_client);
        tls.set_default_verify_paths();
        tls.set_verify_mode(asio::ssl::verify_peer);
        return tls;
    }();
    return context;
}

/// A connection from its name look-up to its close. Each operation under way keeps it alive.
template <class Stream>
class Session final : public WebSocket::Connection, public std::enable_shared_from_this<Session<Stream>> {
public:
    explicit Session(Address address, auto&... tls) : _address(std::move(address)), _socket(Context(), tls...) {}

    void Open()
    {
        const auto& server = Network::Redirection();
        _resolver.async_resolve(server ? server->host : _address.host,
                                server ? std::to_string(server->port) : _address.port,
                                Then([this](const tcp::resolver::results_type& found) {
                                    Tcp().async_connect(found, Then([this](const tcp::endpoint&) { Secure(); }));
                                }));
    }

    void Send(std::string frame) override
    {
        if (!_open || lost)
            return;
        _outbox.push_back(std::move(frame));
        if (_outbox.size() == 1)
            WriteNext();
    }

    void Close() override
    {
        if (!_open || lost)
            return Drop();
        _closing = true;
        _closingTimer.expires_after(kClosingTime);
        _closingTimer.async_wait(Then([this] { Drop(); }));
        if (_outbox.empty())
            WriteNext();
    }

private:
    /// A completion handler that goes on with `next`, or drops the connection on an error.
    auto Then(auto next)
    {
        return [self = this->shared_from_this(), next](beast::error_code error, const auto&... results) -> void {
            if (error || self->lost)
                self->Drop();
            else
                next(results...);
        };
    }

    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(_socket); }

    void Secure()
    {
        // Small frames would otherwise wait some 40 ms for company.
        beast::error_code ignored;
        Tcp().socket().set_option(tcp::no_delay(true), ignored);

        if constexpr (std::is_same_v<Stream, SecureStream>) {
            SecureStream& tls = _socket.next_layer();
            SSL_set_tlsext_host_name(tls.native_handle(), _address.host.c_str());
            tls.set_verify_callback(asio::ssl::host_name_verification(_address.host));
            tls.async_handshake(asio::ssl::stream_base::client, Then([this] { Upgrade(); }));
        } else {
            Upgrade();
        }
    }

    void Upgrade()
    {
        _socket.read_message_max(kMaxFrameBytes);
        _socket.async_handshake(_address.host + ":" + _address.port, _address.target, Then([this] {
                                    _open = true;
                                    ReadNext();
                                }));
    }

    void ReadNext()
    {
        _socket.async_read(_incoming, Then([this](size_t size) {
                               received.push_back(beast::buffers_to_string(_incoming.data()));
                               _incoming.consume(size);
                               ReadNext();
                           }));
    }

    void WriteNext()
    {
        if (!_outbox.empty()) {
            _socket.async_write(asio::buffer(_outbox.front()), Then([this](size_t) {
                                    _outbox.pop_front();
                                    WriteNext();
                                }));
        } else if (_closing) {
            _socket.async_close(beast::websocket::close_code::normal, Then([this] { Drop(); }));
        }
    }

    void Drop()
    {
        lost = true;
        _resolver.cancel();
        _closingTimer.cancel();
        Tcp().close();
    }

    Address _address;
    tcp::resolver _resolver{Context()};
    asio::steady_timer _closingTimer{Context()};
    beast::websocket::stream<Stream, false> _socket;
    beast::flat_buffer _incoming;
    std::deque<std::string> _outbox;
    bool _open = false;
    bool _closing = false;
};

template <class Stream>
std::shared_ptr<WebSocket::Connection> OpenSession(const Address& address, auto&... tls)
{
    auto session = std::make_shared<Session<Stream>>(address, tls...);
    session->Open();
    return session;
}

} // namespace

WebSocket::WebSocket(const std::string& url)
{
    const std::optional<Address> address = ParseUrl(url);
    if (!address || Network::IsOffline())
        return;
    _connection =
        address->secure ? OpenSession<SecureStream>(*address, TlsContext()) : OpenSession<beast::tcp_stream>(*address);
}

WebSocket::~WebSocket()
{
    if (_connection)
        _connection->Close();
}

void WebSocket::Send(std::string frame)
{
    if (_connection)
        _connection->Send(std::move(frame));
}

std::optional<std::string> WebSocket::Receive()
{
    if (!_connection || _connection->received.empty())
        return std::nullopt;
    std::string frame = std::move(_connection->received.front());
    _connection->received.pop_front();
    return frame;
}

bool WebSocket::IsLost() const
{
    return !_connection || _connection->lost;
}

void WebSocket::PollAll()
{
    Context().restart();
    for (int handlers = 0; handlers < kMaxHandlersPerPoll && Context().poll_one() > 0; ++handlers) {
    }
}

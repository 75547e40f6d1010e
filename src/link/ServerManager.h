#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class Label;

enum class ResponsiveServer { Default, GuildServer };

/// The first thing to wake: it brings in the clock and the database, and afterwards carries every REST request.
class ServerManager final : public Component {
public:
    /// The status is 0 when no answer came; on a failure the body describes it.
    using ReplyCallback = std::function<void(int status, const std::string& body)>;
    using FileCallback = std::function<void(const std::string& body, int code)>;

    static constexpr int kOk = 200;
    static constexpr std::string_view kDefaultDbName = "CommonDB.info";

    /// `kind` is "GET" or "PUT"; any other does nothing. `body` is JSON text, or empty.
    static void SendRequest(std::string_view kind, ResponsiveServer server, std::string_view path,
                            const std::optional<std::string>& extraInfo, const std::string& body,
                            ReplyCallback callback);
    /// Fetches a file outside the queue. The code is 200, or 404 for any failure.
    static void SendGET(const std::string& url, FileCallback callback);

    /// Measures the game clock against a time that the server wrote. Any other text leaves the clock as it was and
    /// gives false: chest, sale and tournament timers run on it, and the device's own clock is the player's to set.
    static bool SyncClock(std::string_view serverTimeText, double roundTripMs);

    static inline Ref<ServerManager> Me;
    // From the store's configuration.
    static inline bool UseHttps = false;
    static inline std::string ProjectName, Website, IPAddress;
    static inline std::string PortNo; ///< the service number, not a TCP port
    /// Seconds since 2016-01-01, in local time, as last read from the server.
    static inline double serverTime = 0;

    /// The game must set itself up now, choosing its store and language.
    static inline Signal<> Waking;
    /// The database is in, and the rest of the game can be switched on.
    static inline Signal<> DatabaseLoaded;
    /// The built-in database text; a tool may put another in its place before the game wakes.
    static inline std::optional<std::string> CommonDBInfo;

    std::string dbName{kDefaultDbName};
    std::string DebugDBName{kDefaultDbName};

private:
    static std::string Url(ResponsiveServer server, std::string_view path);
    static void GET(const std::string& url, ReplyCallback callback);
    static void PUT(const std::string& url, const std::string& body, ReplyCallback callback);

    void Bind(Binder& layout) override;
    void Awake() override;
    void ShowBootScreen(bool shown);

    Routine StartUpChain();
    Routine GetServerTime();
    static void SetClockBy(double serverNow, double roundTripMs);
    Routine FindCountryCode();
    /// Fetches a file whose stamp changed into the data folder, under the same name.
    Routine DownloadTextFile(std::string fileName, FileCallback callback);
    /// Without a text, the stored database file is read.
    void LoadCommonDB(const std::optional<std::string>& text);
    void DisableCamera() { ShowBootScreen(false); }

    Ref<Label> lblUserId;
    Ref<SceneObject> UI;
};

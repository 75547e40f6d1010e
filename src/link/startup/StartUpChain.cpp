/*
 * Runs the start of the game as a chain of routines: the server clock, the language file, then the
 * database. The clock comes first because the same reply may also name the database to fetch. Both
 * files go through DownloadTextFile, which compares stamps, stores a newer file and reports a
 * code. LoadCommonDB then loads the fresh text or the stored copy, and falls back on the fail-safe
 * copy and finally on the built-in database.
 */
#include <memory>
#include <stdexcept>

#include "core/Game.h"
#include "core/ZolmarDebug.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "core/device/AndroidPlugin.h"
#include "core/language/GameDic.h"
#include "core/storage/Cipher.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UserFiles.h"
#include "link/ServerManager.h"
#include "link/startup/DatabaseName.h"
#include "link/startup/LocalTime.h"

namespace {

// This and kNotStored are codes that DownloadTextFile makes up itself. They must differ from kOk,
// which alone says that a fresh text is passed along.
constexpr int kNotNewer = 400;
constexpr int kNotStored = 0;
constexpr float kBootScreenLinger = 0.1f;

/// A direct GET that a routine waits for. The routine may be stopped before the reply comes.
class Fetch {
public:
    explicit Fetch(const std::string& url)
    {
        // The callback holds the shared answer and not the Fetch, so a reply that comes after the
        // routine was stopped still has somewhere to go.
        ServerManager::SendGET(url, [answer = _answer](const std::string& body, int code) { *answer = {body, code}; });
    }

    // Code 0 stands for "no reply yet", so a reply must never carry it, or the waiting loops would
    // not end.
    bool IsPending() const { return _answer->code == 0; }
    bool Succeeded() const { return Code() == ServerManager::kOk; }
    const std::string& Body() const { return _answer->body; }
    int Code() const { return _answer->code; }

private:
    struct Answer {
        std::string body;
        int code = 0;
    };

    std::shared_ptr<Answer> _answer = std::make_shared<Answer>();
};

std::string BuiltInDatabase()
{
    return ServerManager::CommonDBInfo ? *ServerManager::CommonDBInfo : DataFiles::ReadText("database.txt");
}

// Files are enciphered on disk, so they have to be read back with ReadStored. False means that the
// file could not be written.
bool Store(std::string_view fileName, std::string_view text)
{
    return UserFiles::Write(fileName, Cipher::Encrypt(text));
}

std::string ReadStored(std::string_view fileName)
{
    const std::optional<std::string> enciphered = UserFiles::Read(fileName);
    if (!enciphered)
        throw std::runtime_error(Format("Could not find file '{0}'", fileName));
    return Cipher::Decrypt(*enciphered);
}

// Without a fresh text it reads the copy stored by an earlier download. Exceptions are left to
// LoadWithFallBacks. A text becomes the new fail-safe copy only after it has loaded, so a broken
// one cannot replace the last good one.
void LoadNewest(std::optional<std::string> text, const std::string& fileName)
{
    if (!text) {
        text = ReadStored(fileName);
        ZolmarDebug::Log("Loading Database from: " + (UserFiles::Folder() / fileName).string());
    }
    // A text that asks for a newer game has been read no further than its first section.
    if (CommonDB::LoadInfo(*text))
        Store(CommonDB::FailSafeDBPath, *text);
}

// Tries three sources in turn. Only a failure of the last one leaves this function, and
// LoadCommonDB catches it.
void LoadWithFallBacks(const std::optional<std::string>& text, const std::string& fileName)
{
    try {
        return LoadNewest(text, fileName);
    } catch (const std::exception& error) {
        Log::Error(Format("Unable To load New Database: {0}; Old database will be used instead", error.what()));
    }
    try {
        CommonDB::LoadInfo(ReadStored(CommonDB::FailSafeDBPath));
        return;
    } catch (const std::exception& error) {
        Log::Error(
            Format("Unable To load Failsafe Database: {0}; Default database will be used instead", error.what()));
    }
    CommonDB::LoadInfo(BuiltInDatabase());
}

} // namespace

Routine ServerManager::StartUpChain()
{
    ZolmarDebug::Log("Getting Server Time...");
    Routine serverClock = GetServerTime();
    co_await serverClock;
    co_await NextFrame();

    ZolmarDebug::Log("Loading new Dic File...");
    // No callback is needed: a newer dictionary is simply stored, and Init runs whether or not one
    // came.
    Routine dictionary = DownloadTextFile(Format(CommonDB::LocalDicPath, EnumName(GameDic::Lang->EnumLang)), nullptr);
    co_await dictionary;

    ZolmarDebug::Log("Init Dic File...");
    GameDic::Lang->Init();
    co_await NextFrame();
    Routine country = FindCountryCode();
    co_await country;

    // Done before the download, so that the second fallback has a file to read even on a first
    // start.
    if (!UserFiles::Exists(CommonDB::FailSafeDBPath)) {
        ZolmarDebug::Log("Writing CommonDB for the first time");
        Store(CommonDB::FailSafeDBPath, BuiltInDatabase());
    }
    // Must follow GetServerTime, which may set dbName, and precede the tag and the download, which
    // use it.
    if (Game::IsDebugging() && !DebugDBName.empty())
        dbName = DebugDBName;
    ZolmarAnalytics::SetTag(TAGS::db_name, dbName);

    ZolmarDebug::Log("Loading new CommonDB File...");
    // Any code but kOk becomes "no text", which sends LoadNewest to the stored file. An error
    // message passed as text is therefore never loaded as a database.
    Routine database = DownloadTextFile(dbName, [this](const std::string& text, int code) {
        LoadCommonDB(code == kOk ? std::optional(text) : std::nullopt);
    });
    co_await database;
}

Routine ServerManager::GetServerTime()
{
    const double sent = Time::RealNow();
    const Fetch ping(Url(ResponsiveServer::Default, "ping"));
    while (ping.IsPending())
        co_await NextFrame();

    // The reply is a time, optionally followed by '#' and a database name.
    const std::vector<std::string> parts = Split(ping.Body(), '#');
    // RealNow counts in seconds, the clock wants milliseconds: 0.25 becomes 250.
    const double roundTrip = (Time::RealNow() - sent) * 1000;
    if (!SyncClock(parts[0], roundTrip)) {
        // With no word from the server the game must still have a clock before anything reads it.
        SetClockBy(LocalTime::Now(), roundTrip);
    } else if (parts.size() > 1) {
        if (const std::string_view name = Trim(parts[1]); IsSafeDatabaseName(name))
            dbName = name;
        else
            Log::Warning("The database name from the server was refused; the default name will be used instead");
    }
    ZolmarDebug::Log("Server Time : " + LocalTime::Describe(serverTime));
}

// Leaves the clock untouched and returns false if the text holds no readable time.
bool ServerManager::SyncClock(std::string_view serverTimeText, double roundTripMs)
{
    const std::optional<double> told = LocalTime::Parse(serverTimeText);
    if (told)
        SetClockBy(*told, roundTripMs);
    return told.has_value();
}

void ServerManager::SetClockBy(double serverNow, double roundTripMs)
{
    serverTime = serverNow;
    Game::SetClock(LocalTime::Now(), serverTime, roundTripMs);
}

Routine ServerManager::FindCountryCode()
{
    CommonDB::CountryCode.clear();
    co_await NextFrame();
}

// The name and the callback are taken by value because the routine keeps using them across its
// waits, when a caller's temporaries may be gone.
Routine ServerManager::DownloadTextFile(std::string fileName, FileCallback callback)
{
    const auto finish = [&callback](const std::string& text, int code) {
        if (callback)
            callback(text, code);
    };
    const std::string url = Url(ResponsiveServer::Default, "files/" + Http::Escape(fileName));

    const Fetch stamp(url + "&time=1");
    while (stamp.IsPending())
        co_await NextFrame();
    // A stamp that cannot be fetched counts as "not newer", so without a connection the game goes
    // on with what it has stored.
    if (!stamp.Succeeded() || stamp.Body() == Preferences::GetString(fileName, "0")) {
        ZolmarDebug::Log(Format("No newer file for : {0} is on the server!", fileName));
        co_return finish({}, kNotNewer);
    }

    ZolmarDebug::Log(Format("Newer file for : {0} is on the server!", fileName));
    const Fetch file(url);
    while (file.IsPending())
        co_await NextFrame();

    // After a failed transfer the old stamp stays, so the next run sees a difference and tries
    // again.
    if (!file.Succeeded()) {
        ZolmarDebug::LogError(file.Body());
        finish(file.Body(), file.Code());
    } else if (Store(fileName, file.Body())) {
        // Only now: a stamp without its file would keep the file from ever being fetched.
        Preferences::SetString(fileName, stamp.Body());
        finish(file.Body(), kOk);
    } else {
        const std::string problem = Format("Could not write file '{0}'", fileName);
        ZolmarDebug::LogError(problem);
        finish(problem, kNotStored);
    }
}

// The try block also covers the announcement of the loaded database, so an exception that comes
// out of it ends in the same exit message as a failed load.
void ServerManager::LoadCommonDB(const std::optional<std::string>& text)
{
    try {
        ZolmarDebug::Log("CommonDB Loading Info Started...");
        LoadWithFallBacks(text, dbName);
        ZolmarDebug::Log("DB Load Info Done");
        DatabaseLoaded.emit();
        Invoke(kBootScreenLinger, [this] { DisableCamera(); });
    } catch (const std::exception& error) {
        ShowBootScreen(false);
        Log::Error(error.what());
        AndroidPlugin::ShowExitMessage("Error", GameDic::Written(Dic::unexpected_error_sys));
    }
}

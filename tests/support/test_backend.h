// A scripted back end on loopback. It knows no rules: it gives the replies that it was handed, and keeps what it
// received. Time stands still for the game while a request is in flight, unless its reply is to be delayed.
//
//     support::TestBackend& backend = support::TestBackend::Attach(*this, "guest");   // before the start
//     backend.Answer("/brek/rate-reward", {{.status = 500}, {.body = R"({"success": true})"}});
//     ...
//     EXPECT_EQ(backend.Received("/brek/rate-reward").size(), 2);
//
// A fixture file is tests/support/backend/NAME.json, and every member of it is optional:
//
//     {"use": ["guest"], "settings": {"offlineMode": false},
//      "replies": {"/brek/keep-alive": [{"json": {"success": true}}, {"status": 401, "delay": 2}, {"drop": true}]}}
//
// It keeps its own clock, as a real one does: it starts from the game's calendar as it is attached, before the first
// frame, and moves on with the time that passes (frames, `clock`), never with the device's clock being set
// (`setclock`, before the first frame too); `backendclock` sets it on or back by itself. In a reply's json, the text
// "$nextMonday" becomes the week's end by that clock (Unix milliseconds of the coming Monday at midnight UTC), as a
// leaderboard's reset time, "$in.SECONDS" that long from now as ISO text, as an energy time, and "$request.NAME"
// becomes that member of the request's JSON body, as an id that the back end echoes.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/calendar.h"
#include "base/json.h"

namespace play {
class Driver;
}

namespace support {

class TestBackend {
public:
    struct Reply {
        int status = 200;
        std::string body;  // sent as it stands, broken or not
        base::Json json;   // sent when there is no body
        float delay = 0;   // seconds of the game's clock; beyond 3 the game has given up
        bool drop = false;
        FIELDS(status, body, json, delay, drop);
    };

    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> query;    // decoded
        std::map<std::string, std::string> headers;  // by lower-case name
        std::string body;

        base::Json Json() const { return base::ParseJson(body); }
    };

    // Starts one that lives as long as the driver, and points the game at it.
    static TestBackend& Attach(play::Driver& driver, std::string_view fixture = {});
    // The one of the running game.
    static TestBackend& Current();

    explicit TestBackend(play::Driver& driver);
    ~TestBackend();

    // The replies are given in turn, and the last for ever. A path without any gets a 404.
    void Answer(const std::string& path, std::vector<Reply> replies);
    void AnswerJson(const std::string& path, std::string json) { Answer(path, {{.body = std::move(json)}}); }
    void Load(std::string_view fixture);  // its settings count from the next start
    // From now on every request is also written to that file as it arrives, before its reply ("POST /brek/...", a
    // line each, and " x-req-id=ID" after it for a request that names itself so), so that what the back end granted
    // outlives a game killed in the middle of it.
    void KeepLedger(const std::filesystem::path& file);

    std::vector<Request> Received(std::string_view path = {}) const;  // all of them for an empty path

    // The back end's own calendar clock, and setting it on (or back) without the device's.
    base::DateTime Now() const;
    void SetClock(double seconds);
    std::string Decrypt(const std::string& stoken) const;

private:
    class Server;

    void WaitForReplies();

    play::Driver& _driver;
    std::unique_ptr<Server> _server;
    base::DateTime _startedAt;  // its clock less the time passed: the boot clock's 0 by its calendar
};

}  // namespace support

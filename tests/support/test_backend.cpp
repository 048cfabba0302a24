#include "support/test_backend.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <thread>

#include "base/build_info.h"
#include "base/calendar.h"
#include "base/files.h"
#include "base/strings.h"
#include "engine/time/clock.h"
#include "platform/http/curl_http.h"
#include "platform/ports.h"
#include "play/driver.h"
#include "play/script.h"

namespace support {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr char kLoopback[] = "127.0.0.1";
constexpr int kKeyBits = 2048;
constexpr int kWorkers = 16;  // a delayed reply keeps one busy
constexpr char kNextMonday[] = "$nextMonday";
constexpr std::string_view kEcho = "$request.";  // "$request.NAME": that member of the request's JSON body
constexpr std::string_view kIn = "$in.";         // "$in.SECONDS": that long from now, as ISO text

struct Fixture {
    std::vector<std::string> use;
    base::Json settings;
    std::map<std::string, std::vector<TestBackend::Reply>> replies;
    FIELDS(use, settings, replies);
};

EVP_PKEY* KeyPair() {
    static const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> kKey(EVP_RSA_gen(kKeyBits), &EVP_PKEY_free);
    return kKey.get();
}

std::string PublicKeyText() {
    Bytes der(i2d_PUBKEY(KeyPair(), nullptr));
    unsigned char* cursor = der.data();
    i2d_PUBKEY(KeyPair(), &cursor);
    Bytes text(der.size() * 2);
    return {text.begin(), text.begin() + EVP_EncodeBlock(text.data(), der.data(), static_cast<int>(der.size()))};
}

// The week's end as the real back end keeps it: Monday at midnight UTC, after `now`.
std::int64_t NextMondayMs(base::DateTime now) {
    using namespace std::chrono;
    const sys_days today = floor<days>(now);
    const days untilMonday = Monday - weekday(today);
    return base::ToUnixMs(today + (untilMonday == days(0) ? days(7) : untilMonday));
}

// What the request said, for a reply that echoes it; null when it did not say it.
base::Json Echoed(std::string_view body, std::string_view member) {
    try {
        const base::Json request = base::ParseJson(body);
        const auto* found = request.is_object() ? request.get_object().if_contains(member) : nullptr;
        return found ? *found : base::Json();
    } catch (const std::exception&) {
        return {};
    }
}

// Puts the back end's own times into a reply, as of its own clock, and what it echoes of the request.
void FillIn(base::Json& json, base::DateTime now, std::string_view requestBody) {
    if (json.is_object()) {
        for (auto& member : json.get_object()) FillIn(member.value(), now, requestBody);
    } else if (json.is_array()) {
        for (base::Json& item : json.get_array()) FillIn(item, now, requestBody);
    } else if (json.is_string() && json.get_string() == kNextMonday) {
        json = NextMondayMs(now);
    } else if (json.is_string() && std::string_view(json.get_string()).starts_with(kIn)) {
        const std::string seconds(std::string_view(json.get_string()).substr(kIn.size()));
        json = base::IsoText(now + std::chrono::seconds(std::stoll(seconds)));
    } else if (json.is_string() && std::string_view(json.get_string()).starts_with(kEcho)) {
        json = Echoed(requestBody, std::string_view(json.get_string()).substr(kEcho.size()));
    }
}

}  // namespace

// Everything that the server's threads share with the game's.
class TestBackend::Server {
public:
    Server() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        _http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        _http.Get(".*", serve).Post(".*", serve).Delete(".*", serve);
        port = _http.bind_to_any_port(kLoopback);
        _listener = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::yield();
    }

    ~Server() {
        Release(std::numeric_limits<double>::infinity(), _calendar);
        _http.stop();
        _listener.join();
    }

    // Lets the delayed replies go whose time has come.
    void Release(double seconds, base::DateTime calendar) {
        const std::lock_guard lock(mutex);
        _now += seconds;
        _calendar = calendar;
        if (std::erase_if(held, [this](auto& reply) { return reply.second <= _now; }) > 0) _released.notify_all();
    }

    int port = 0;
    std::mutex mutex;
    std::map<std::string, std::vector<Reply>> replies;
    std::vector<Request> received;
    std::map<std::string, double> held;  // request id to the time of its reply
    std::filesystem::path ledger;

private:
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        Request& kept = received.emplace_back(
            Request{request.method, request.path, {request.params.begin(), request.params.end()}, {}, request.body});
        for (const auto& [name, value] : request.headers) kept.headers[base::ToLower(name)] = value;
        if (!ledger.empty()) {
            // A request that names itself (a store order, by its transaction) is written with its name.
            const auto named = kept.headers.find("x-req-id");
            std::ofstream(ledger, std::ios::app)
                << request.method << ' ' << request.path
                << (named != kept.headers.end() ? " x-req-id=" + named->second : std::string()) << '\n';
        }

        const Reply reply = NextReply(request.path);
        if (const std::string id = request.get_header_value("urid"); reply.delay > 0 && std::isfinite(_now)) {
            held[id] = _now + reply.delay;
            _released.wait(lock, [&] { return !held.contains(id); });
        }
        response.status = reply.status;
        if (reply.drop) {
            response.set_content_provider(1, "application/json", [](size_t, size_t, auto&) { return false; });
        } else if (reply.json.is_null()) {
            response.set_content(reply.body, "application/json");
        } else {
            base::Json json = reply.json;
            FillIn(json, _calendar, request.body);
            response.set_content(base::JsonText(json), "application/json");
        }
    }

    Reply NextReply(const std::string& path) {
        std::vector<Reply>& queue = replies[path];
        if (queue.empty()) return {404, R"({"status": 404, "error": "Not Found"})"};
        Reply reply = queue.front();
        if (queue.size() > 1) queue.erase(queue.begin());
        return reply;
    }

    httplib::Server _http;
    std::thread _listener;
    std::condition_variable _released;
    double _now = 0;
    base::DateTime _calendar;  // the back end's own, as of the game's last frame
};

TestBackend& TestBackend::Attach(play::Driver& driver, std::string_view fixture) {
    auto backend = std::make_shared<TestBackend>(driver);
    if (!fixture.empty()) backend->Load(fixture);
    driver.BeforeEachStart([backend] { platform::Provide(backend); });
    return *backend;
}

TestBackend& TestBackend::Current() {
    return platform::Use<TestBackend>();
}

// Before the first frame: a device's clock that the play sets before then is set away from the back end's too.
TestBackend::TestBackend(play::Driver& driver)
    : _driver(driver), _server(std::make_unique<Server>()), _startedAt(driver.now - base::Milliseconds(driver.bootMs)) {
    setenv("no_proxy", kLoopback, 1);
    driver.options.settings.host = fmt::format("http://{}:{}", kLoopback, _server->port);
    driver.options.settings.publicKey = PublicKeyText();
    driver.onBeforeFrame.Subscribe(&driver, [this] { WaitForReplies(); });
}

TestBackend::~TestBackend() = default;

void TestBackend::Answer(const std::string& path, std::vector<Reply> replies) {
    const std::lock_guard lock(_server->mutex);
    _server->replies[path] = std::move(replies);
}

void TestBackend::Load(std::string_view name) {
    // A name, or the path of a fixture file kept elsewhere (the damage test writes damaged ones).
    const std::string file = name.ends_with(".json")
                                 ? std::string(name)
                                 : fmt::format("{}/tests/support/backend/{}.json", base::SourceDir(), name);
    const std::optional<std::string> text = base::ReadFile(file);
    if (!text) throw play::StepFailed("cannot read " + file);
    const auto fixture = base::FromJsonText<Fixture>(*text, base::JsonMode::Strict);
    for (const std::string& other : fixture.use) Load(other);
    base::ReadJson(fixture.settings, _driver.options.settings, {base::JsonMode::Strict});
    for (const auto& [path, replies] : fixture.replies) Answer(path, replies);
}

void TestBackend::KeepLedger(const std::filesystem::path& file) {
    const std::lock_guard lock(_server->mutex);
    _server->ledger = file;
}

std::vector<TestBackend::Request> TestBackend::Received(std::string_view path) const {
    const std::lock_guard lock(_server->mutex);
    std::vector<Request> requests = _server->received;
    std::erase_if(requests, [path](const Request& request) { return !path.empty() && request.path != path; });
    return requests;
}

std::string TestBackend::Decrypt(const std::string& stoken) const {
    const Bytes text(stoken.begin(), stoken.end());
    Bytes block(text.size() + kKeyBits / 8);
    EVP_DecodeBlock(block.data(), text.data(), static_cast<int>(text.size()));
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(KeyPair(), nullptr),
                                                                              &EVP_PKEY_CTX_free);
    EVP_PKEY_decrypt_init(context.get());
    Bytes plain(kKeyBits / 8);
    std::size_t length = plain.size();
    if (EVP_PKEY_decrypt(context.get(), plain.data(), &length, block.data(), kKeyBits / 8) <= 0) return {};
    return {plain.begin(), plain.begin() + static_cast<int>(length)};
}

base::DateTime TestBackend::Now() const {
    return _startedAt + base::Milliseconds(_driver.bootMs);
}

void TestBackend::SetClock(double seconds) {
    _startedAt += base::Milliseconds(std::llround(seconds * 1000));
}

void TestBackend::WaitForReplies() {
    _server->Release(engine::kFrameSeconds, Now());
    auto* http = dynamic_cast<platform::CurlHttp*>(platform::TryUse<platform::HttpPort>());
    const auto isHeld = [this](const platform::HttpRequest* request) {
        const std::lock_guard lock(_server->mutex);
        return _server->held.contains(request->headers.at("urid"));
    };
    while (http && !std::ranges::all_of(http->Unanswered(), isHeld)) http->MoveBytes(1);
}

namespace {

using Args = const play::Arguments&;

// `backend NAME [LEDGER]`: started before the first frame, or more replies for the running one; with a ledger file
// that every request is written to as it arrives.
void StartOrChangeBackend(play::Driver& driver, Args args) {
    TestBackend& backend = driver.IsRunning() ? TestBackend::Current() : TestBackend::Attach(driver, args.Text(0));
    if (driver.IsRunning()) backend.Load(args.Text(0));
    if (args.words.size() > 1) backend.KeepLedger(args.Text(1));
}

// A member's value as the request wrote it, a text without its quotes; a member that begins with "/" points into the
// body ("/sections/levelProgression/currentLevel").
std::string MemberText(const TestBackend::Request& request, std::string_view member) {
    base::Json json;
    if (!member.starts_with('/')) {
        json = Echoed(request.body, member);
    } else {
        const base::Json body = base::ParseJson(request.body);
        boost::system::error_code missing;
        if (const base::Json* found = body.find_pointer(member, missing)) json = *found;
    }
    return json.is_string() ? std::string(json.get_string()) : base::JsonText(json);
}

// Fails unless the request sent MEMBER=VALUE.
void ExpectSent(const TestBackend::Request& request, const std::string& pair) {
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos) throw play::StepFailed("expected MEMBER=VALUE, not " + pair);
    const std::string member = pair.substr(0, equals), value = pair.substr(equals + 1);
    if (const std::string sent = MemberText(request, member); sent != value)
        throw play::StepFailed(fmt::format("a request sent {}={}", member, sent));
}

// `received PATH COUNT [MEMBER=VALUE]`: so many of those, and each body with that member.
void ExpectReceived(play::Driver&, Args args) {
    const std::vector<TestBackend::Request> received = TestBackend::Current().Received(args.Text(0));
    if (received.size() != args.Number(1))
        throw play::StepFailed(fmt::format("the back end received {} of those", received.size()));
    if (args.words.size() < 3) return;
    for (const TestBackend::Request& request : received) ExpectSent(request, args.Text(2));
}

// `backendclock SECONDS`: the back end's own clock is set on (or back), the device's left as it is.
void SetBackendClock(play::Driver&, Args args) {
    TestBackend::Current().SetClock(args.Number(0));
}

// `sent PATH MEMBER=VALUE`: the last of those sent that.
void ExpectLastSent(play::Driver&, Args args) {
    const std::vector<TestBackend::Request> received = TestBackend::Current().Received(args.Text(0));
    if (received.empty()) throw play::StepFailed("the back end received none of those");
    ExpectSent(received.back(), args.Text(1));
}

const play::Step kSteps[] = {{"backend", 2, StartOrChangeBackend},
                             {"received", 3, ExpectReceived},
                             {"sent", 2, ExpectLastSent},
                             {"backendclock", 1, SetBackendClock}};

}  // namespace
}  // namespace support

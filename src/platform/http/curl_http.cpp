/*
 * Runs HTTP requests side by side on one libcurl multi handle, without threads of its own. Send
 * wraps each request in a Transfer, whose callbacks collect the reply while MoveBytes drives
 * libcurl. Pump moves the bytes, ages the transfers, takes out those that ended and only then runs
 * their completions. A transfer that ends, for whatever reason, is merely marked, so its
 * completion always waits for a Pump.
 */
#include "platform/http/curl_http.h"

#include <curl/curl.h>

#include "base/log.h"
#include "base/strings.h"

namespace platform {
namespace {

constexpr std::size_t kLongestReply = 16 << 20;  // bytes

}  // namespace

// One request, from its libcurl handle to its response. libcurl keeps the raw `this` set in
// SetOptions, so a Transfer must stay at one address: it is neither copied nor moved, only its
// unique_ptr is.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, Completion done)
        : request(std::move(request)), done(std::move(done)), _multi(multi), _easy(curl_easy_init()) {
        // A request that cannot be built is marked as ended and never joins the multi handle; the
        // next Pump reports it like any other failure.
        if (_easy == nullptr || !SetHeaders()) {
            End(HttpState::Error, "the request cannot be built");
            return;
        }
        SetOptions();
        curl_multi_add_handle(_multi, _easy);
    }

    ~Transfer() {
        // The order counts: the handle leaves the multi before it is freed, and the header list,
        // which libcurl does not copy, goes after the handle that uses it.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The result tells of transport alone: a 404 that arrives whole is Finished with status 404.
    // The status stays 0 when no reply came.
    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        result == CURLE_OK ? End(HttpState::Finished) : End(HttpState::Error, curl_easy_strerror(result));
    }

    void Age(float seconds) {
        _waited += seconds;
        // With a connectTimeout of 10 and a replyTimeout of 30, it ends after 10 seconds
        // unconnected, or 30 after connecting. A limit of 0 ends it at the first call, unless it
        // has already ended.
        if (ended || _waited < (_connected ? request.replyTimeout : request.connectTimeout)) return;
        End(_connected ? HttpState::TimedOut : HttpState::ConnectionTimedOut);
    }

    const HttpRequest request;
    const Completion done;
    HttpResponse response;
    bool ended = false;

private:
    void End(HttpState state, std::string failure = {}) {
        ended = true;
        response.state = state;
        response.failure = std::move(failure);
    }

    bool SetHeaders() {
        // A name with nothing after the colon removes a header that libcurl would add: here the
        // Expect that can hold back a large body, and below the form type it gives a POST.
        _headers = curl_slist_append(_headers, "Expect:");
        if (!request.body) _headers = curl_slist_append(_headers, "Content-Type:");
        for (const auto& [name, value] : request.headers) {
            // "Name:" would drop the header, while "Name;" is how libcurl is told to send it with
            // an empty value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            if (line.find_first_of("\r\n") != std::string::npos) return false;  // it would smuggle in more headers
            _headers = curl_slist_append(_headers, line.c_str());
        }
        return true;
    }

    void SetOptions() {
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        if (request.body || request.method == "POST") {
            // The size is given because the body may contain a zero byte. libcurl does not copy
            // the body, so it must live as long as the handle, as the const request does.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body ? request.body->size() : 0));
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, request.body ? request.body->c_str() : "");
        }
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);    // giving up does not wait for a name lookup
        curl_easy_setopt(_easy, CURLOPT_FORBID_REUSE, 1L);  // libcurl sends again when a kept connection drops
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(_easy, CURLOPT_PREREQDATA, this);
        curl_easy_setopt(_easy, CURLOPT_PREREQFUNCTION, &OnConnected);
        curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &OnText);
    }

    // libcurl calls this once the connection stands and before it sends the request, so the clock
    // starts again for the reply.
    static int OnConnected(void* self, char*, char*, int, int) {
        static_cast<Transfer*>(self)->_connected = true;
        static_cast<Transfer*>(self)->_waited = 0;
        return CURL_PREREQFUNC_OK;
    }

    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* self) {
        const std::string_view line(bytes, count);  // "HTTP/1.1 404 Not Found"
        // In the example the second space is at 12, and the rest trims to "Not Found". A status
        // line without a second space leaves the reason as it was.
        const std::size_t afterStatus = line.find(' ', line.find(' ') + 1);
        if (line.starts_with("HTTP/") && afterStatus != std::string_view::npos) {
            static_cast<Transfer*>(self)->response.reason = base::Trim(line.substr(afterStatus));
        }
        return count;
    }

    static std::size_t OnText(char* bytes, std::size_t, std::size_t count, void* self) {
        std::string& text = static_cast<Transfer*>(self)->response.text;
        // Taking fewer bytes than offered makes libcurl abort the transfer, which then ends as an
        // Error with the text so far.
        if (text.size() + count > kLongestReply) return 0;
        text.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    CURL* _easy;
    curl_slist* _headers = nullptr;
    bool _connected = false;
    float _waited = 0;  // seconds: for the connection, and then for the reply
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
    // Transfers go first, as their destructors still use the multi handle. Their completions do
    // not run.
    _transfers.clear();
    if (_multi) curl_multi_cleanup(_multi);
}

void CurlHttp::Send(HttpRequest request, Completion done) {
    [[maybe_unused]] static const CURLcode kSetUpOnce = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!_multi) _multi = curl_multi_init();
    _transfers.push_back(std::make_unique<Transfer>(_multi, std::move(request), std::move(done)));
}

void CurlHttp::Pump(float elapsedSeconds) {
    if (_transfers.empty()) return;
    MoveBytes(0);
    std::vector<std::unique_ptr<Transfer>> ended;  // set apart first, because a completion may send more
    for (std::unique_ptr<Transfer>& transfer : _transfers) {
        // Aged after the bytes have moved, so a reply that is complete in this Pump wins over its
        // time-out.
        transfer->Age(elapsedSeconds);
        if (transfer->ended) ended.push_back(std::move(transfer));
    }
    // Those moved out above left null pointers behind.
    std::erase(_transfers, nullptr);
    for (const auto& transfer : ended) base::Guarded("HttpPort", [&] { transfer->done(transfer->response); });
}

void CurlHttp::MoveBytes(int waitMilliseconds) {
    if (_transfers.empty()) return;
    if (waitMilliseconds > 0) curl_multi_poll(_multi, nullptr, 0, waitMilliseconds, nullptr);
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        // The pointer stored as CURLOPT_PRIVATE leads from libcurl's handle back to its Transfer.
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->Finish(message->data.result);
    }
}

// The pointers lead into the transfers, so they hold only until a Pump removes them.
std::vector<const HttpRequest*> CurlHttp::Unanswered() const {
    std::vector<const HttpRequest*> requests;
    for (const auto& transfer : _transfers) {
        if (!transfer->ended) requests.push_back(&transfer->request);
    }
    return requests;
}

}  // namespace platform

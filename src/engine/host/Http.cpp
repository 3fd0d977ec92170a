/*
 * Runs HTTP requests side by side on libcurl's multi interface, without threads of its own. Post
 * and Get only register a transfer and return its id; the work happens in Pump, which must be
 * called regularly. Pump moves the data, marks transfers that finished or ran out of time, then
 * removes them and calls their completions. The single client has no lock, so calls belong on one
 * thread.
 */
#include "engine/host/Http.h"

#include <curl/curl.h>

#include <chrono>
#include <csignal>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace tarnvale {

const char* NameOf(HttpState state) {
    // Indexed by the state's number, so the names must stand in the order of the enum.
    constexpr const char* kNames[] = {"Finished", "Error", "Aborted", "ConnectionTimedOut", "TimedOut"};
    return kNames[static_cast<int>(state)];
}

namespace Http {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kMaxBodyBytes = 16 << 20;

// One request on its way. It belongs to libcurl's multi handle for as long as it lives.
class Transfer {
public:
    // libcurl keeps pointers to this object and to the request's body, so a transfer must not move
    // or copy while it runs. The client holds each one through a unique_ptr for that reason.
    Transfer(CURLM* multi, HttpRequest request, Completion completion, bool download)
        : _multi(multi), _request(std::move(request)), _completion(std::move(completion)) {
        if (!download) _headers = curl_slist_append(_headers, "Content-Type: application/octet-stream");
        // A header without a value removes the one libcurl would add itself; large posts thus do
        // not wait for a "100 Continue".
        _headers = curl_slist_append(_headers, "Expect:");
        curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Passwords and payment tokens travel this way: a service must prove who it is.
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        // 2 demands that the certificate names the host of the address, beyond being validly
        // signed.
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (IsLoopback()) curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        if (download) {
            curl_easy_setopt(_easy, CURLOPT_HTTPGET, 1L);
        } else {
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.body.data());
            // The explicit size lets a body contain zero bytes, at which libcurl would otherwise
            // stop.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body.size()));
        }
        // The request gives seconds and libcurl takes milliseconds: 2.5 becomes 2500.
        curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_request.connectTimeout * 1000));
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(_easy, CURLOPT_PREREQFUNCTION, OnConnected);
        curl_easy_setopt(_easy, CURLOPT_PREREQDATA, this);
        curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        // A transfer that libcurl refuses is marked as ended at once, so the next Pump still
        // reports it to its completion.
        if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) End(HttpState::Error);
    }

    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up, and the header list must
        // last until the handle is gone.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    bool HasEnded() const { return _ended; }

    // The first end holds.
    void End(HttpState state) {
        if (!std::exchange(_ended, true)) _response.state = state;
    }

    // Finished means that a reply arrived, whatever its status: a 404 ends so too, and the caller
    // has to read statusCode. On failure libcurl's error text replaces the reason phrase. The only
    // time limit given to libcurl is the one for connecting, hence the name of the timeout state.
    // A state set earlier, such as Aborted, stays.
    void EndWith(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.statusCode = static_cast<int32_t>(status);
        if (result == CURLE_OK) return End(HttpState::Finished);
        _response.message = curl_easy_strerror(result);
        End(result == CURLE_OPERATION_TIMEDOUT ? HttpState::ConnectionTimedOut : HttpState::Error);
    }

    // libcurl's own limit would count the connecting too.
    void CheckTimeout() {
        // Until a connection stands there is no start time, and only libcurl's connect timeout
        // applies.
        if (_connected && Clock::now() - *_connected > std::chrono::duration<float>(_request.timeout))
            End(HttpState::TimedOut);
    }

    void Complete() const {
        if (_completion) Log::Guarded([this] { _completion(_request, _response); });
    }

private:
    // A proxy named by the environment cannot reach this machine's own services.
    bool IsLoopback() const {
        return _request.url.starts_with("http://127.0.0.1:") || _request.url.starts_with("http://localhost:");
    }

    // libcurl calls this once the connection is ready and before it sends the request, so the time
    // limit starts here.
    static int OnConnected(void* self, char*, char*, int, int) {
        static_cast<Transfer*>(self)->_connected = Clock::now();
        return CURL_PREREQFUNC_OK;
    }

    static size_t OnHeader(char* data, size_t, size_t size, void* self) {
        const std::string_view line(data, size);
        if (line.starts_with("HTTP/")) {  // "HTTP/1.1 404 Not Found"
            // The reason follows the second space: in the example that is at index 12, and
            // trimming leaves "Not Found". A status line without a second space gives an empty
            // message.
            const size_t reason = line.find(' ', line.find(' ') + 1);
            static_cast<Transfer*>(self)->_response.message = reason != line.npos ? Trim(line.substr(reason)) : "";
        }
        return size;
    }

    static size_t OnBody(char* data, size_t, size_t size, void* self) {
        std::string& body = static_cast<Transfer*>(self)->_response.body;
        // Returning less than was offered makes libcurl fail the transfer, which then ends as
        // Error. What arrived before stays in the body.
        if (body.size() + size > kMaxBodyBytes) return 0;
        body.append(data, size);
        return size;
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    HttpRequest _request;
    Completion _completion;
    HttpResponse _response;
    std::optional<Clock::time_point> _connected;
    bool _ended = false;
};

struct Client {
    // With CURLOPT_NOSIGNAL this is left to us: TLS writes to a closed socket would end the program.
    Client() { std::signal(SIGPIPE, SIG_IGN); }

    // Must be declared before the transfers: members are destroyed in reverse, and each transfer
    // still detaches itself from this handle.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::map<RequestId, std::unique_ptr<Transfer>> transfers;
    RequestId lastId = 0;
};

Client& TheClient() {
    static Client client;
    return client;
}

// Does what can be done without waiting, then collects the results. Ended transfers stay in the
// map, since only Pump removes them.
void AdvanceTransfers(Client& client) {
    int count = 0;
    curl_multi_perform(client.multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(client.multi.get(), &count)) {
        Transfer* transfer = nullptr;
        // Brings back the pointer that the constructor stored as CURLOPT_PRIVATE.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->EndWith(message->data.result);
    }
}

RequestId Start(HttpRequest request, Completion completion, bool download) {
    Client& client = TheClient();
    // Ids count up from 1, so an older id does not come to mean a newer request.
    client.transfers[++client.lastId] =
        std::make_unique<Transfer>(client.multi.get(), std::move(request), std::move(completion), download);
    return client.lastId;
}

}  // namespace

RequestId Post(HttpRequest request, Completion completion) {
    return Start(std::move(request), std::move(completion), false);
}

RequestId Get(std::string url, Completion completion) {
    return Start({.url = std::move(url)}, std::move(completion), true);
}

// Only marks the transfer; its completion runs with Aborted in the next Pump. An id that is
// unknown or already completed is ignored.
void Abort(RequestId id) {
    auto& transfers = TheClient().transfers;
    if (const auto found = transfers.find(id); found != transfers.end()) found->second->End(HttpState::Aborted);
}

void Pump() {
    Client& client = TheClient();
    if (client.transfers.empty()) return;
    AdvanceTransfers(client);
    std::vector<RequestId> ended;
    for (const auto& [id, transfer] : client.transfers) {
        // Runs after the advance, so a reply that arrived in this round counts as finished even if
        // its time was up.
        transfer->CheckTimeout();
        if (transfer->HasEnded()) ended.push_back(id);
    }
    // By id, since a completion may post, abort or reset.
    for (const RequestId id : ended) {
        // The entry leaves the map before its completion runs, so it no longer counts as pending,
        // yet it lives until the call returns. If a completion resets the client, the remaining
        // ids are not found and are skipped.
        if (const auto entry = client.transfers.extract(id)) entry.mapped()->Complete();
    }
}

size_t PendingCount() {
    return TheClient().transfers.size();
}

// Drops the transfers without calling their completions, unlike Abort.
void Reset() {
    TheClient().transfers.clear();
}

}  // namespace Http
}  // namespace tarnvale

/*
 * Runs web GET requests side by side on one curl multi handle without blocking the caller. Get
 * sets up a Transfer and queues it; Poll, which must be called regularly, moves the data along,
 * collects what has ended and runs the completions. While curl works, OnBody and OnHeader fill the
 * Transfer's response. A request that cannot start goes to refused_ and is answered by Poll too,
 * so a completion never runs inside Get.
 */
#include "platform/CurlWebClient.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/Log.h"
#include "platform/CurlLibrary.h"

namespace lp {

// Curl keeps raw pointers to this object and its errorBuffer, so it must not move while the
// request runs; it lives on the heap behind a unique_ptr. It owns the easy handle, which has to
// leave the multi handle before this is destroyed.
struct CurlWebClient::Transfer {
    CURL* easy = nullptr;
    Completion done;
    WebResponse response;
    bool bodyTooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy != nullptr) CurlLibrary::Get()->easy_cleanup(easy);  // made by the library
    }
};

namespace {
std::string Trim(std::string text) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

/// The scheme and host of an address, for the log: a path may carry a key.
std::string SiteOf(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return "(not a web address)";
    return url.substr(0, url.find('/', scheme + 3));
}

}  // namespace

size_t CurlWebClient::OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // Checked before appending, so the stored text never exceeds the limit. The flag lets
    // CollectFinished name the real cause instead of a general write error.
    if (transfer->response.text.size() + bytes > CurlWebClient::kMaxBodyBytes) {
        transfer->bodyTooLarge = true;
        return 0;  // makes curl stop the transfer with a write error
    }
    transfer->response.text.append(data, bytes);
    return bytes;
}

// Curl calls this once per header line and expects the full byte count back; any other value would
// abort the transfer, so ignored lines return it too.
size_t CurlWebClient::OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    std::string line(data, bytes);
    auto& headers = transfer->response.headers;
    // A status line starts a new response (after a redirect or an interim answer): only the
    // last response's headers are kept.
    if (line.rfind("HTTP/", 0) == 0) {
        headers.clear();
        return bytes;
    }
    auto colon = line.find(':');
    if (colon == std::string::npos) return bytes;
    // Names are stored in upper case, so lookups must use upper case as well. Trim also removes
    // the line end from the value.
    std::string name = UpperCase(Trim(line.substr(0, colon)));
    std::string value = Trim(line.substr(colon + 1));
    if (name.empty()) return bytes;
    auto [it, inserted] = headers.try_emplace(name, value);
    // A repeated header is joined in order of arrival: "Vary: a" and "Vary: b" become "a, b" under
    // VARY.
    if (!inserted) it->second += ", " + value;
    return bytes;
}

namespace {
WebResponse FailedResponse(const std::string& error) {
    WebResponse r;
    r.isDone = true;
    r.isNetworkError = true;
    r.error = error;
    return r;
}
}  // namespace

CurlWebClient::CurlWebClient() = default;

CurlWebClient::~CurlWebClient() {
    if (multi_ == nullptr) return;  // never started: the library was never needed
    const CurlLibrary* api = CurlLibrary::Get();
    // The order matters to curl: take the easy handles out of the multi handle, free them by
    // clearing the map, then free the multi handle. Completions of unfinished requests are not
    // called.
    for (auto& [easy, transfer] : transfers_) api->multi_remove_handle(multi_, easy);
    transfers_.clear();
    api->multi_cleanup(multi_);
}

const CurlLibrary* CurlWebClient::Start() {
    const CurlLibrary* api = CurlLibrary::Get();
    // The multi handle is made on first use and kept. If creating it failed, multi_ is still null
    // and the next Get tries again.
    if (api == nullptr || multi_ != nullptr) return api;
    multi_ = api->multi_init();
    if (multi_ == nullptr) Log::Error("网络请求队列创建失败");
    return api;
}

void CurlWebClient::SetTimeouts(long connectMs, long totalMs) {
    connectTimeoutMs_ = connectMs;
    totalTimeoutMs_ = totalMs;
}

int CurlWebClient::PendingCount() const {
    // Refused requests count as pending until the next Poll takes them for delivery.
    return static_cast<int>(transfers_.size() + refused_.size());
}

bool CurlWebClient::Configure(const CurlLibrary& api, Transfer& t, const std::string& url,
                              long timeoutMs) {
    CURL* e = t.easy;
    // The function takes variable arguments, so curl relies on the exact type: numbers need the L
    // suffix or a cast to the type the option expects.
    auto setopt = api.easy_setopt;
    bool ok = setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK;
    // Only web addresses, and a redirect never leaves https.
    ok = ok && setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK;
    // These settings feed into ok: if curl rejects a protocol or certificate option, Get refuses
    // the request instead of sending it without that check.
    ok = ok && setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok = ok && setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    if (!caFile_.empty()) ok = ok && setopt(e, CURLOPT_CAINFO, caFile_.c_str()) == CURLE_OK;
    setopt(e, CURLOPT_HTTPGET, 1L);
    setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    setopt(e, CURLOPT_MAXREDIRS, 5L);
    const long totalMs = timeoutMs > 0 ? timeoutMs : totalTimeoutMs_;
    // Connecting may not take longer than the whole request: a connect limit of 10000 with a total
    // of 3000 becomes 3000.
    setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(connectTimeoutMs_, totalMs));
    setopt(e, CURLOPT_TIMEOUT_MS, totalMs);
    setopt(e, CURLOPT_NOSIGNAL, 1L);
    setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    setopt(e, CURLOPT_USERAGENT, "Longpo/" LONGPO_VERSION);
    // Stops a body whose announced size is already too large; OnBody covers those that announce
    // none.
    setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    setopt(e, CURLOPT_WRITEDATA, &t);
    setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    setopt(e, CURLOPT_HEADERDATA, &t);
    return ok;
}

void CurlWebClient::Get(const std::string& url, Completion done, long timeoutMs) {
    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(done);
    const CurlLibrary* api = Start();
    if (api != nullptr && multi_ != nullptr) transfer->easy = api->easy_init();
    // The order of the tests protects the pointers: easy is null whenever the library or the multi
    // handle is missing, so *api is reached only when it is valid. On refusal the Transfer's
    // destructor frees the easy handle.
    if (transfer->easy == nullptr || !Configure(*api, *transfer, url, timeoutMs) ||
        api->multi_add_handle(multi_, transfer->easy) != CURLM_OK) {
        Log::Warning("网络请求无法发出：" + SiteOf(url));
        refused_.emplace_back(std::move(transfer->done), FailedResponse("request not started"));
        return;
    }
    CURL* easy = transfer->easy;
    transfers_.emplace(easy, std::move(transfer));
}

void CurlWebClient::Poll() {
    // Takes the refused requests into a local list, so completions that call Get add to the
    // members and not to the list being walked.
    std::vector<Finished> finished = std::move(refused_);
    refused_.clear();
    if (!transfers_.empty()) {
        const CurlLibrary& api = *CurlLibrary::Get();  // loaded: there are transfers
        int running = 0;
        // Does the work that is possible now and returns without waiting for the network.
        api.multi_perform(multi_, &running);
        CollectFinished(api, finished);
    }
    Deliver(finished);
}

void CurlWebClient::CollectFinished(const CurlLibrary& api, std::vector<Finished>& finished) {
    int queued = 0;
    while (CURLMsg* message = api.multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = transfers_.find(message->easy_handle);
        if (it == transfers_.end()) continue;
        Transfer& t = *it->second;
        // Copied out now because the message is no longer valid once its handle is removed below.
        CURLcode result = message->data.result;
        WebResponse& r = t.response;
        r.isDone = true;
        api.easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.responseCode);
        if (result != CURLE_OK) {
            r.isNetworkError = true;
            // The most specific text wins: our own size limit, then curl's detailed message, then
            // the general text for the code.
            r.error = t.bodyTooLarge     ? "response too large"
                      : t.errorBuffer[0] ? t.errorBuffer
                                         : api.easy_strerror(result);
        } else if (r.responseCode >= 400) {
            // The server did answer, so this is kept apart from a network error, and the body
            // received stays in the response.
            r.isHttpError = true;
            r.error = "HTTP " + std::to_string(r.responseCode);
        }
        api.multi_remove_handle(multi_, t.easy);
        // Completion and response are moved out before the erase, which destroys the Transfer that
        // t and r refer to.
        finished.emplace_back(std::move(t.done), std::move(r));
        transfers_.erase(it);
    }
}

// Completions may start new requests; those are answered at a later Poll.
void CurlWebClient::Deliver(std::vector<Finished>& finished) {
    for (auto& [done, response] : finished) {
        if (!done) continue;
        // One completion that throws is logged, and the remaining ones still get their answers.
        try {
            done(response);
        } catch (const std::exception& e) {
            Log::Error(std::string("网络请求回调出错：") + e.what());
        }
    }
}

}  // namespace lp

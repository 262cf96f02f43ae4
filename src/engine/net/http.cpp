/*
 * Runs HTTP requests through one shared libcurl multi handle, without blocking unless Poll is
 * given a wait. Send puts a transfer into a list and returns its task; each Poll lets curl move
 * data, records the results, takes the finished transfers out of the list and only then delivers
 * their answers. A request that fails while being set up takes the same path, so its error also
 * arrives in a Poll and not inside Send. Cookies live in a curl share that a jar's copies and its
 * requests hold jointly.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

#include "engine/core/strings.h"

namespace engine {
namespace {

// In bytes: 64 << 20 is 67,108,864, or 64 MiB. It bounds the body only.
constexpr std::size_t kLargestAnswer = 64 << 20;

template <auto Cleanup>
struct CleanUpWith {
    void operator()(auto* handle) const { Cleanup(handle); }
};
using EasyHandle = std::unique_ptr<CURL, CleanUpWith<curl_easy_cleanup>>;
using TextList = std::unique_ptr<curl_slist, CleanUpWith<curl_slist_free_all>>;

// The first call also initialises curl globally, so anything that creates a curl handle of another
// kind must come through here first, as Store and HttpTransfer do.
CURLM* Multi() {
    static CURLM* const multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}

std::string WireUrl(const std::string& url) {
    std::string encoded;
    for (const char byte : url) {
        // A '%' counts as plain, so a URL that is already encoded is not encoded twice. Bytes
        // beyond ASCII fail one of the two comparisons whether char is signed or not.
        const bool isPlain = byte > ' ' && byte <= '~';
        encoded += isPlain ? std::string(1, byte) : PercentEncode({&byte, 1});
    }
    return encoded;
}

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

struct CookieJar::Store {
    Store() {
        Multi();
        share.reset(curl_share_init());
        curl_share_setopt(share.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    }

    std::unique_ptr<CURLSH, CleanUpWith<curl_share_cleanup>> share;
};

CookieJar::CookieJar() : store(std::make_shared<Store>()) {}

std::vector<std::pair<std::string, std::string>> CookieJar::CookiesFor(const std::string& host) const {
    const EasyHandle easy(curl_easy_init());
    curl_easy_setopt(easy.get(), CURLOPT_SHARE, store->share.get());
    curl_slist* first = nullptr;
    // Curl hands over a newly allocated list that the caller must free, hence the owner on the
    // next line.
    curl_easy_getinfo(easy.get(), CURLINFO_COOKIELIST, &first);
    const TextList lines(first);

    enum Column { kDomain, kSubdomains, kPath, kSecure, kExpiry, kName, kValue, kColumnCount };
    std::vector<std::pair<std::string, std::string>> cookies;
    for (const curl_slist* line = first; line; line = line->next) {
        const std::vector<std::string> columns = Split(line->data, '\t');
        if (columns.size() != kColumnCount) continue;
        const std::string domain = Replace(columns[kDomain], "#HttpOnly_", "");
        // A leading dot covers the domain and its subdomains. For ".a.b", host "a.b" becomes
        // ".a.b" and "c.a.b" becomes ".c.a.b", which both match, while "xa.b" becomes ".xa.b" and
        // does not.
        if (domain.starts_with('.') ? ("." + host).ends_with(domain) : host == domain) {
            cookies.emplace_back(columns[kName], columns[kValue]);
        }
    }
    return cookies;
}

/// One request, from being sent until its answer is handed over.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest sent) : request(std::move(sent)) {
        CURLM* const multi = Multi();
        easy.reset(curl_easy_init());
        Configure();
        if (!SetHeaders()) {
            Fail("A header holds a line break");
        } else if (const CURLMcode code = curl_multi_add_handle(multi, easy.get()); code != CURLM_OK) {
            Fail(curl_multi_strerror(code));
        }
    }
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    // The handle has to leave the multi handle before the member's own cleanup frees it.
    ~HttpTransfer() { curl_multi_remove_handle(Multi(), easy.get()); }

    Task<HttpResponse> GetTask() const { return promise.GetTask(); }
    CURL* Handle() const { return easy.get(); }
    bool IsFinished() const { return finished; }

    // An HTTP status such as 404 is still CURLE_OK here and keeps its body; only a failed exchange
    // goes to Fail, which leaves the status at 0.
    void Finish(CURLcode result) {
        response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        finished = true;
    }

    void Deliver() { promise.SetValue(std::move(response)); }

private:
    void Fail(const char* error) {
        response.body.clear();
        response.error = error;
        finished = true;
    }

    // curl_easy_setopt is variadic and converts nothing, so the argument must already have the
    // exact type the option reads: hence 1L and the casts to long and curl_off_t.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void Configure() {
        Set(CURLOPT_URL, WireUrl(request.url).c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_PATH_AS_IS, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        // Names the verb outright, because setting POSTFIELDS below would otherwise turn the
        // request into a POST.
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &response.body);

        // Servers want to be told the length of these even when it is 0.
        if (!request.body && (request.method == "POST" || request.method == "PUT")) request.body = "";
        if (request.body) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            // Curl does not copy this buffer, so request.body must stay unchanged and in place
            // until the handle is gone. The size is given separately, so the body may hold zero
            // bytes.
            Set(CURLOPT_POSTFIELDS, request.body->data());
        }
        // The request's own copy of the jar keeps the share alive for as long as the handle uses
        // it, even if the caller drops theirs.
        if (request.cookies) {
            Set(CURLOPT_SHARE, request.cookies->store->share.get());
            Set(CURLOPT_COOKIEFILE, "");  // no file: it only turns cookies on
        }
    }

    bool SetHeaders() {
        // A name with nothing after its colon takes away a header that curl would add; "name;" sends an empty one.
        if (!request.headers.contains("Content-Type")) AddHeader("Content-Type:");
        AddHeader("Expect:");
        for (const auto& [name, value] : request.headers) {
            // A line break inside a name or value would end the header early and start another one
            // on the wire.
            if (HasLineBreak(name) || HasLineBreak(value)) return false;
            AddHeader(value.empty() ? name + ";" : name + ": " + value);
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
        return true;
    }

    // Appending returns the list's head, usually the same pointer. Without release(), reset would
    // free the very list it had just been given.
    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* destination) {
        std::string& body = *static_cast<std::string*>(destination);
        // Returning less than `count` makes curl abort the transfer with a write error, and Fail
        // then discards the part already received.
        if (body.size() + count > kLargestAnswer) return 0;
        body.append(bytes, count);
        return count;
    }

    // The handle points into the members above it, so it must go first.
    HttpRequest request;
    HttpResponse response;
    TextList headers;
    EasyHandle easy;
    Promise<HttpResponse> promise;
    bool finished = false;
};

namespace {

// Never destroyed: dropping the coroutines that wait is for AbandonAll, while what they refer to still exists.
std::list<HttpTransfer>& Transfers() {
    static auto* transfers = new std::list<HttpTransfer>;
    return *transfers;
}

}  // namespace

Task<HttpResponse> Http::Send(HttpRequest request) {
    return Transfers().emplace_back(std::move(request)).GetTask();
}

void Http::Poll(int waitMilliseconds) {
    std::list<HttpTransfer>& transfers = Transfers();
    if (transfers.empty()) return;
    if (waitMilliseconds > 0) curl_multi_poll(Multi(), nullptr, 0, waitMilliseconds, nullptr);
    int count = 0;
    curl_multi_perform(Multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
        // Handles match one to one with transfers, and a transfer is still in the list when its
        // completion message is read, so the search finds it.
        std::ranges::find(transfers, message->easy_handle, &HttpTransfer::Handle)->Finish(message->data.result);
    }

    // Those who are resumed may send further requests, so the finished ones leave the list first.
    std::list<HttpTransfer> finished;
    for (auto next = transfers.begin(); next != transfers.end();) {
        // Steps on before the splice, which moves this node into the other list and would take the
        // iteration along with it.
        const auto transfer = next++;
        if (transfer->IsFinished()) finished.splice(finished.end(), transfers, transfer);
    }
    for (HttpTransfer& transfer : finished) transfer.Deliver();
}

int Http::Pending() {
    return static_cast<int>(Transfers().size());
}

void Http::AbandonAll() {
    std::list<HttpTransfer> abandoned;
    // Emptying the shared list first means that code run by the destruction of these transfers
    // finds no half-destroyed entries in it.
    abandoned.swap(Transfers());
}

}  // namespace engine

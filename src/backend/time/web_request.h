#pragma once

#include "engine/net/http.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Plain web requests, without the API client's credentials. Each ends in one of its two callbacks, which may be
/// empty, or is awaited in its Async form. Bodies are JSON.
class WebRequest {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static void Get(const std::string& url, Callback onSuccess, Callback onError);
    static void Put(const std::string& url, const std::string& content, Callback onSuccess, Callback onError);
    static void Post(const std::string& url, const std::string& content, Callback onSuccess, Callback onError);

    static Task<HttpResponse> GetAsync(const std::string& url);
    static Task<HttpResponse> PutAsync(const std::string& url, const std::string& content);
    static Task<HttpResponse> PostAsync(const std::string& url, const std::string& content);

    static bool HadErrors(const HttpResponse& response) { return !response.IsSuccess(); }

    /// The name and value of one more header for every request. A value of anything but letters, digits and spaces is
    /// not sent.
    static inline std::pair<std::string, std::string> requestHeader;
};

}  // namespace zolvane

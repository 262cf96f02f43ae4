/*
 * Sends HTTP requests, either as a task to await or with callbacks for success and failure. The
 * callback forms start the matching Async form and pass its task to CallBack, which waits and
 * calls one of the two. All requests go through Send, which adds the headers.
 */
#include "backend/time/web_request.h"

#include <cctype>

namespace zolvane {
namespace {

Task<HttpResponse> Send(const std::string& method, const std::string& url, std::optional<std::string> body) {
    HttpRequest request{.method = method, .url = url, .body = std::move(body)};
    // Tests for a body, not for its length: a PUT or POST with empty content still gets the
    // header, a GET does not.
    if (request.body) request.headers["Content-Type"] = "application/json";

    const auto& [name, value] = WebRequest::requestHeader;
    const auto isPlain = [](unsigned char character) { return std::isalnum(character) || character == ' '; };
    // The shared header goes out only if its value consists of letters, digits and spaces. An
    // empty value, or one such as "a-b", leaves the header out and the request is still sent.
    if (!value.empty() && std::ranges::all_of(value, isPlain)) request.headers[name] = value;
    return Http::Send(std::move(request));
}

// The url and callbacks are taken by value because the coroutine outlives the call that started
// it.
Task<> CallBack(Task<HttpResponse> sent, std::string url, WebRequest::Callback onSuccess,
                WebRequest::Callback onError) {
    const HttpResponse response = co_await sent;
    if (!WebRequest::HadErrors(response)) {
        if (onSuccess) onSuccess(response);
        co_return;
    }
    Log::Error("Error in web request with url : {} {}\nFailed with message : \n{}", url, response.status,
               response.error.empty() ? "The request was refused" : response.error);
    // Either callback may be empty; the failure has been logged by then in any case.
    if (onError) onError(response);
}

}  // namespace

void WebRequest::Get(const std::string& url, Callback onSuccess, Callback onError) {
    CallBack(GetAsync(url), url, std::move(onSuccess), std::move(onError));
}

void WebRequest::Put(const std::string& url, const std::string& content, Callback onSuccess, Callback onError) {
    CallBack(PutAsync(url, content), url, std::move(onSuccess), std::move(onError));
}

void WebRequest::Post(const std::string& url, const std::string& content, Callback onSuccess, Callback onError) {
    CallBack(PostAsync(url, content), url, std::move(onSuccess), std::move(onError));
}

Task<HttpResponse> WebRequest::GetAsync(const std::string& url) {
    return Send("GET", url, std::nullopt);
}

Task<HttpResponse> WebRequest::PutAsync(const std::string& url, const std::string& content) {
    return Send("PUT", url, content);
}

Task<HttpResponse> WebRequest::PostAsync(const std::string& url, const std::string& content) {
    return Send("POST", url, content);
}

}  // namespace zolvane

/*
 * Runs one blocking HTTP GET on the calling thread through libcurl. Fetch prepares an easy handle
 * with Configure, points its output at a Body and lets Perform drive it until it ends or a stop is
 * requested; libcurl's code and the HTTP status then become a Web::Response. Calls share nothing
 * but libcurl's global set-up, so Start must come first.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

namespace engine::Http {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kStopCheckMilliseconds = 20;

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using Lines = Owned<curl_slist, curl_slist_free_all>;

struct Body {
    std::size_t limit;
    std::string bytes;
};

// Returning less than `count` makes libcurl end the transfer with CURLE_WRITE_ERROR, which Fetch
// reports as too large an answer. A body of exactly `limit` bytes still passes.
std::size_t Receive(char* data, std::size_t, std::size_t count, void* target) {
    Body& body = *static_cast<Body*>(target);
    if (body.bytes.size() + count > body.limit) return 0;
    body.bytes.append(data, count);
    return count;
}

void Append(Lines& lines, const std::string& line) {
    lines.reset(curl_slist_append(lines.release(), line.c_str()));
}

void Configure(CURL* curl, const std::string& url, const Web::Options& options) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    // libcurl takes 0 as no timeout at all, so 0.0004 seconds, cut to 0 ms, becomes 1 ms.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                     std::max(1L, static_cast<long>(options.timeout_seconds * 1000)));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (!options.trusted_certificate.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, options.trusted_certificate.c_str());
        // Else the system's certificate folder would be trusted as well.
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
}

CURLcode Perform(CURL* curl, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> driver(curl_multi_init());
    curl_multi_add_handle(driver.get(), curl);
    int count = 0;
    while (curl_multi_perform(driver.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested()) {
        curl_multi_poll(driver.get(), nullptr, 0, kStopCheckMilliseconds, nullptr);
    }
    // A transfer that was stopped leaves no message and counts as aborted. The code is copied
    // before the handle is removed, as the message does not outlive that.
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &count);
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), curl);
    return code;
}

}  // namespace

void Start() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

// Only the literal address counts: "localhost" gives false, and so does a URL that does not parse,
// which leaves `host` null.
bool IsLoopback(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parts(curl_url());
    char* host = nullptr;
    curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
    curl_url_get(parts.get(), CURLUPART_HOST, &host, 0);
    const Owned<char, curl_free> owned_host(host);
    return host && std::string_view(host) == "127.0.0.1";
}

Web::Response Fetch(const std::string& url, const Web::Headers& headers, const Web::Options& options,
                    const std::stop_token& stop) {
    Body body{options.max_bytes};
    // Declared before the handle and so destroyed after it: libcurl keeps pointers to these lists,
    // not copies.
    Lines header_lines, route;
    const Owned<CURL, curl_easy_cleanup> curl(curl_easy_init());
    Configure(curl.get(), url, options);
    for (const auto& [name, value] : headers) Append(header_lines, name + ": " + value);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, header_lines.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    if (options.loopback_only) {
        // Neither a redirect nor a proxy leads off this machine.
        Append(route, "::127.0.0.1:");
        // The empty host and port match every connection; the empty last field keeps the port that
        // was asked for.
        curl_easy_setopt(curl.get(), CURLOPT_CONNECT_TO, route.get());
        curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
    }

    const CURLcode code = Perform(curl.get(), stop);
    long answered = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &answered);
    const int status = static_cast<int>(answered);
    if (code == CURLE_WRITE_ERROR) return {status, "The answer is too large"};
    if (code != CURLE_OK) return {status, curl_easy_strerror(code)};
    if (status / 100 != 2) return {status, "HTTP status " + std::to_string(status)};
    return {status, "", std::move(body.bytes)};
}

}  // namespace engine::Http

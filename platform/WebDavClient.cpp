// SPDX-License-Identifier: MIT
#include "platform/WebDavClient.h"

#include <curl/curl.h>

#include <cstring>
#include <mutex>

namespace cloud {

namespace {

struct Transfer {
    std::string body;
    std::string etag;
    std::size_t maxBody = 0;
    bool overCap = false;
    const std::atomic<bool>* stopping = nullptr;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t.body.size() + n > t.maxBody) {
        t.overCap = true;
        return 0;  // libcurl ends the transfer
    }
    t.body.append(data, n);
    return n;
}

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    std::string line(data, n);
    if (line.size() > 5 && strncasecmp(line.c_str(), "etag:", 5) == 0) {
        std::string value = line.substr(5);
        const auto first = value.find_first_not_of(" \t");
        const auto last = value.find_last_not_of(" \t\r\n");
        t.etag = first == std::string::npos ? "" : value.substr(first, last - first + 1);
    }
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Failure failureOf(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return Failure::timeout;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE:
            return Failure::certificate;
        case CURLE_ABORTED_BY_CALLBACK:
            return Failure::stopped;
        case CURLE_TOO_MANY_REDIRECTS:
            return Failure::redirect;
        default:
            return Failure::network;
    }
}

Failure failureOfStatus(long status) {
    if (status == 401 || status == 403) return Failure::login;
    if (status >= 500) return Failure::server;
    if (status >= 300 && status < 400 && status != 304) return Failure::redirect;
    return Failure::none;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string percentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
            hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

/// The path part of an href that may be a whole URL.
std::string pathOf(const std::string& href) {
    const auto scheme = href.find("://");
    if (scheme == std::string::npos) return href;
    const auto slash = href.find('/', scheme + 3);
    return slash == std::string::npos ? "/" : href.substr(slash);
}

}  // namespace

const char* describe(Failure failure) {
    switch (failure) {
        case Failure::none:
            return "done";
        case Failure::network:
            return "the server cannot be reached";
        case Failure::timeout:
            return "the server did not answer in time";
        case Failure::login:
            return "the server refused the user or password";
        case Failure::server:
            return "the server failed (5xx)";
        case Failure::redirect:
            return "the server sends the address elsewhere";
        case Failure::too_large:
            return "the server's answer is too large";
        case Failure::certificate:
            return "the server's certificate cannot be trusted";
        case Failure::refused:
            return "the server refused the request";
        case Failure::stopped:
            return "stopped";
    }
    return "unknown";
}

WebDavClient::WebDavClient(Connection connection) : connection_(std::move(connection)) {
    initialiseOnce();
}

bool isWeak(const std::string& etag) {
    return etag.rfind("W/", 0) == 0;
}

Response WebDavClient::perform(const std::string& method, const std::string& path,
                               const std::vector<std::string>& headers,
                               const std::string* body) const {
    Response response;
    if (stopping_) {
        response.failure = Failure::stopped;
        return response;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.failure = Failure::network;
        response.detail = "libcurl could not start";
        return response;
    }
    Transfer transfer;
    transfer.maxBody = connection_.maxBody;
    transfer.stopping = &stopping_;
    const std::string url = connection_.url + path;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, std::min(connection_.timeoutSeconds, 10L));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, connection_.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (!connection_.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC | CURLAUTH_DIGEST);
        curl_easy_setopt(curl, CURLOPT_USERNAME, connection_.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, connection_.password.c_str());
    }
    if (method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (body) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    }
    curl_slist* list = nullptr;
    for (const std::string& h : headers) list = curl_slist_append(list, h.c_str());
    // No "Expect: 100-continue" pause before small bodies.
    list = curl_slist_append(list, "Expect:");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);

    response.etag = std::move(transfer.etag);
    if (transfer.overCap) {
        response.failure = Failure::too_large;
        response.detail = "more than " + std::to_string(connection_.maxBody) + " bytes";
        return response;
    }
    if (code != CURLE_OK) {
        response.failure = failureOf(code);
        response.detail = curl_easy_strerror(code);
        return response;
    }
    response.body = std::move(transfer.body);
    response.failure = failureOfStatus(response.status);
    if (response.failure != Failure::none)
        response.detail = "HTTP " + std::to_string(response.status);
    return response;
}

Response WebDavClient::get(const std::string& path, const std::string& ifNoneMatch) const {
    std::vector<std::string> headers;
    if (!ifNoneMatch.empty()) headers.push_back("If-None-Match: " + ifNoneMatch);
    return perform("GET", path, headers, nullptr);
}

Response WebDavClient::put(const std::string& path, const std::string& body,
                           const Condition& when) const {
    std::vector<std::string> headers{"Content-Type: application/json"};
    if (when.kind == Condition::create_only) headers.push_back("If-None-Match: *");
    if (when.kind == Condition::if_match) headers.push_back("If-Match: " + when.etag);
    return perform("PUT", path, headers, &body);
}

Response WebDavClient::makeFolder(const std::string& path) const {
    return perform("MKCOL", path, {}, nullptr);
}

Response WebDavClient::list(const std::string& path, std::vector<std::string>& names) const {
    static const std::string kAsk =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<D:propfind xmlns:D=\"DAV:\"><D:prop><D:resourcetype/></D:prop></D:propfind>";
    Response r = perform("PROPFIND", path,
                         {"Depth: 1", "Content-Type: application/xml; charset=utf-8"}, &kAsk);
    if (r.failure == Failure::none && r.status != 207) {
        r.failure = r.status == 404 ? Failure::none : Failure::refused;
        if (r.status != 404) r.detail = "HTTP " + std::to_string(r.status);
    }
    if (r.failure == Failure::none && r.status == 207)
        names = namesInListing(r.body, pathOf(connection_.url + path));
    return r;
}

std::vector<std::string> namesInListing(const std::string& body, const std::string& folderPath) {
    std::vector<std::string> names;
    std::string folder = percentDecoded(folderPath);
    if (folder.empty() || folder.back() != '/') folder += '/';
    std::size_t at = 0;
    while ((at = body.find("href>", at)) != std::string::npos) {
        // An opening tag: "<href>" or "<X:href>", not "</X:href>".
        const std::size_t lt = body.rfind('<', at);
        at += 5;
        if (lt == std::string::npos || (lt + 1 < body.size() && body[lt + 1] == '/')) continue;
        const std::size_t end = body.find('<', at);
        if (end == std::string::npos) break;
        const std::string path = percentDecoded(pathOf(body.substr(at, end - at)));
        if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) continue;
        const std::string name = path.substr(folder.size());
        // A folder, something deeper, or a dot segment that names a folder above.
        if (name.find('/') != std::string::npos || name == "." || name == "..") continue;
        names.push_back(name);
    }
    return names;
}

}  // namespace cloud

// SPDX-License-Identifier: MIT
// The requests themselves, through libcurl.
#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/WebDavClient.h"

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

}  // namespace

WebDavClient::WebDavClient(Connection connection) : connection_(std::move(connection)) {
    initialiseOnce();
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

}  // namespace cloud

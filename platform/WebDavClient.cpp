// SPDX-License-Identifier: MIT
#include "platform/WebDavClient.h"

#include <cstring>

namespace cloud {

namespace {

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

Failure failureOfStatus(long status) {
    if (status == 401 || status == 403) return Failure::login;
    if (status >= 500) return Failure::server;
    if (status >= 300 && status < 400 && status != 304) return Failure::redirect;
    return Failure::none;
}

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

bool isWeak(const std::string& etag) {
    return etag.rfind("W/", 0) == 0;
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

// SPDX-License-Identifier: MIT
#pragma once
// Plain WebDAV requests over libcurl, one at a time and blocking: the game runs them on a worker
// thread, the `yarvel cloud` commands directly. Every answer is outside input: bodies are capped,
// redirects are not followed, HTTPS is checked against the system's certificates.

#include <atomic>
#include <string>
#include <vector>

namespace cloud {

/// Why a request brought no usable answer.
enum class Failure {
    none,
    network,      // no connection, name not found, connection cut
    timeout,      // the server took too long
    login,        // 401 or 403: the user or password is wrong, or the folder is not theirs
    server,       // 5xx
    redirect,     // 3xx other than 304: the address is not the folder itself
    too_large,    // the body is over the cap
    certificate,  // HTTPS could not be checked
    refused,      // another status the request did not expect
    stopped,      // the client was asked to stop
};

/// A short text a player can read, for the failure kind.
const char* describe(Failure failure);
/// The failure an HTTP status means for a request that expected success (none for 2xx and 304).
Failure failureOfStatus(long status);

struct Response {
    long status = 0;
    std::string etag;  // as the server sent it, weak prefix included
    std::string body;
    Failure failure = Failure::none;
    std::string detail;  // what libcurl or the server said, for the log
};

struct Connection {
    std::string url;  // the folder, ending in '/'
    std::string user;
    std::string password;
    bool insecure = false;  // plain http to a host other than this machine was allowed
    long timeoutSeconds = 20;
    std::size_t maxBody = 4u << 20;
};

/// The condition of a PUT.
struct Condition {
    enum Kind { none, create_only, if_match } kind = none;
    std::string etag;
};

class WebDavClient {
  public:
    /// Made on the thread that owns the process (libcurl and OpenSSL start there: state they
    /// tie to the starting thread then lives as long as the process).
    explicit WebDavClient(Connection connection);

    /// GET of `path` under the folder; with `ifNoneMatch` set, a 304 means unchanged.
    Response get(const std::string& path, const std::string& ifNoneMatch = {}) const;
    /// PUT of `body`; 412 when the condition does not hold.
    Response put(const std::string& path, const std::string& body, const Condition& when) const;
    /// MKCOL of a folder under the folder; 201 made, 405 there already.
    Response makeFolder(const std::string& path) const;
    /// The file names directly in a folder under the folder (PROPFIND, depth 1).
    Response list(const std::string& path, std::vector<std::string>& names) const;

    /// Ends a request in flight and refuses later ones (from another thread).
    void stop() { stopping_ = true; }
    const Connection& connection() const { return connection_; }

  private:
    Response perform(const std::string& method, const std::string& path,
                     const std::vector<std::string>& headers, const std::string* body) const;

    Connection connection_;
    std::atomic<bool> stopping_{false};
};

/// Whether `etag` is weak (W/"..."): a weak tag never matches in If-Match.
bool isWeak(const std::string& etag);

/// The names of the resources in a PROPFIND multistatus body directly under `folderPath` (the
/// URL path of the folder), decoded from their hrefs; folders and the folder itself are left out.
std::vector<std::string> namesInListing(const std::string& body, const std::string& folderPath);

}  // namespace cloud

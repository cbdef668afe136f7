// SPDX-License-Identifier: MIT
// A web page has no WebDAV client of its own: its saves stay in the browser. A data folder there
// is never connected, so nothing asks; if something did, it would hear that the network failed.
#include "platform/WebDavClient.h"

namespace cloud {

WebDavClient::WebDavClient(Connection connection) : connection_(std::move(connection)) {}

Response WebDavClient::perform(const std::string&, const std::string&,
                               const std::vector<std::string>&, const std::string*) const {
    Response response;
    response.failure = Failure::network;
    response.detail = "a web page sends no WebDAV requests";
    return response;
}

}  // namespace cloud

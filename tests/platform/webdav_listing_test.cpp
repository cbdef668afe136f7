// SPDX-License-Identifier: MIT
// A folder listing is outside input: only the files directly in the listed folder are named,
// whatever prefix, URL form or escaping the server uses, and nothing that reaches above it.
#include <gtest/gtest.h>

#include "platform/WebDavClient.h"

namespace {

std::string response(const std::string& href) {
    return "<d:response><d:href>" + href + "</d:href></d:response>";
}

TEST(WebDavListing, NamesOnlyTheFilesDirectlyInTheFolder) {
    const std::string body = "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\">" +
                             response("/dav/board/") + response("/dav/board/ada.json") +
                             response("https://cloud.example.org/dav/board/b%C3%B6.json") +
                             response("/dav/board/sub/") + response("/dav/board/sub/x.json") +
                             response("/dav/board/..") + response("/dav/other/eve.json") +
                             "<href>/dav/board/plain.json</href></d:multistatus>";
    const std::vector<std::string> expected{"ada.json", "b\xC3\xB6.json", "plain.json"};
    EXPECT_EQ(cloud::namesInListing(body, "/dav/board/"), expected);
    EXPECT_EQ(cloud::namesInListing(body, "/dav/board"), expected) << "with or without the slash";
    EXPECT_TRUE(cloud::namesInListing("<d:href>/dav/board/a.json", "/dav/board/").empty())
        << "an href cut short names nothing";
}

TEST(WebDavListing, WeakTagsAreToldFromStrongOnes) {
    EXPECT_TRUE(cloud::isWeak("W/\"abc\""));
    EXPECT_FALSE(cloud::isWeak("\"abc\""));
    EXPECT_FALSE(cloud::isWeak(""));
}

}  // namespace

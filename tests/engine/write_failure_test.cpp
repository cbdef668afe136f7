// SPDX-License-Identifier: MIT
// A write the system refuses is reported with the system's reason. The refusal is injected with a
// file size limit (RLIMIT_FSIZE, EFBIG), which fails the same write calls a full disk does
// (ENOSPC) and needs no privileges; the reason shown is whichever the system gave.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/AtomicWrite.h"
#include "engine/store/SettingsStore.h"
#include "tests/engine/TempFolder.h"

namespace {

/// No file of this process may grow past `bytes` while it lives.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

// Before, the store said only "disk I/O error" and a full disk could not be told from a broken one.
TEST(WriteFailure, TheStoreAndFileWritesSayTheSystemsReason) {
    TempFolder dir;
    eng::SettingsStore store(dir / "settings.db");
    store.setInt("kept", 1);
    ASSERT_TRUE(store.flush());
    std::vector<std::string> warnings;
    eng::setLogSink(
        [&](eng::LogLevel, std::string_view, std::string_view m) { warnings.emplace_back(m); });
    const std::vector<std::uint8_t> big(1 << 20, 7);
    bool flushed = true;
    bool written = true;
    {
        FileSizeLimit limit(256 * 1024);
        store.setBytes("big", big);
        flushed = store.flush();
        written = eng::writeFileAtomically(dir / "slot.json", big);
    }
    eng::setLogSink({});
    EXPECT_FALSE(flushed);
    EXPECT_FALSE(written);
    ASSERT_GE(warnings.size(), 2u);
    int withReason = 0;
    for (const std::string& w : warnings)
        if (w.find("File too large") != std::string::npos) ++withReason;
    EXPECT_GE(withReason, 2) << testing::PrintToString(warnings);
    EXPECT_EQ(store.getInt("kept"), 1);
}

}  // namespace

// The order an engine comes down in: the platform services stop while what they post to
// still exists.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/services/main_thread_queue.h"
#include "engine/services/rewarded_video.h"

using namespace engine;

namespace {

/// Sets its flag when it is let go of: work that reached a live queue is freed with it.
struct Sentinel {
    explicit Sentinel(std::shared_ptr<bool> flag) : released(std::move(flag)) {}
    ~Sentinel() { *released = true; }
    Sentinel(const Sentinel&) = delete;
    Sentinel& operator=(const Sentinel&) = delete;
    std::shared_ptr<bool> released;
};

/// An advertising service that, as a real SDK may, calls back while it shuts down: its
/// listener's last callback is posted to the main thread.
class PostingOnShutdown final : public RewardedVideo {
public:
    PostingOnShutdown(Engine& engine, std::shared_ptr<bool> released)
        : engine_(engine), released_(std::move(released)) {}
    ~PostingOnShutdown() override {
        engine_.mainThread().post([sentinel = std::make_shared<Sentinel>(released_)] {});
    }
    void start(const std::string&, const std::string&, StartListener) override {}
    void load(const std::string&, const Extras&) override {}
    bool isReady(const std::string&) const override { return false; }
    void setListener(std::shared_ptr<RewardedVideoListener>) override {}
    void show(const std::string&) override {}

private:
    Engine& engine_;
    std::shared_ptr<bool> released_;
};

}  // namespace

TEST(EngineTeardown, AServiceThatPostsWhileItStopsFindsTheQueueStillThere) {
    auto released = std::make_shared<bool>(false);
    {
        Engine e;
        e.create("Room");
        e.setRewardedVideo(std::make_shared<PostingOnShutdown>(e, released));
        e.step(1.0f / 60);
    }
    // The queue took the post and let it go with itself; posted into a freed queue, the
    // work would never be released (or the post would crash).
    EXPECT_TRUE(*released);
}

/*
 * Simulates rewarded adverts inside the engine by splitting the work between callers and a
 * per-frame component. The public methods change only a shared Core under its mutex: they record
 * state and queue callbacks, and draw nothing. The Driver, which holds the same Core, reads that
 * state in its late update, settles loads that are due, puts an accepted advert on screen and
 * advances it, then hands the queued callbacks to a worker thread and waits for them. An advert
 * goes through start, load and show in that order, and a step taken too early is answered with a
 * failure callback.
 */
#include "engine/services/desktop_rewarded_video.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/services/debug_log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// Float sums of frame times fall a hair short of round delays; this absorbs it.
constexpr double kTimeEpsilon = 1e-5;

// Upper and lower case both pass, and so does an empty text, so callers test the length as well.
// The cast is needed because isxdigit is undefined for negative char values.
bool allHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

/// One thread that runs batches of work handed to it, the caller waiting for each to end.
class CallbackThread {
public:
    CallbackThread() = default;
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;
    // The flag is set under the mutex so that a worker about to sleep cannot miss it. A thread
    // that was never started is not joinable and is skipped.
    ~CallbackThread() {
        {
            const std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    /// Runs the batch on the worker and returns once it has run, with the messages of the
    /// exceptions the work threw (each piece of work is contained on its own).
    std::vector<std::string> run(std::vector<std::function<void()>> batch) {
#ifdef __EMSCRIPTEN__
        // A page has one thread: the batch runs here, contained the same way.
        return runContained(batch);
#endif
        std::unique_lock lock(mutex_);
        // The thread is made with the first batch, so a service that never calls back has none. It
        // blocks on the mutex until the wait below releases it, and by then the batch and busy_
        // are set.
        if (!thread_.joinable()) thread_ = std::thread([this] { loop(); });
        batch_ = std::move(batch);
        busy_ = true;
        wake_.notify_all();
        // Caller and worker sleep on the same condition variable, so each waits with a predicate
        // of its own. Since this blocks until the worker is done, work inside a batch must never
        // call run itself: it would wait for its own end.
        wake_.wait(lock, [this] { return !busy_; });
        return std::exchange(errors_, {});
    }

private:
    static std::vector<std::string> runContained(std::vector<std::function<void()>>& batch) {
        std::vector<std::string> errors;
        for (auto& work : batch) {
            try {
                work();
            } catch (const std::exception& e) {
                errors.emplace_back(e.what());
            } catch (...) {
                errors.emplace_back("unknown exception");
            }
        }
        batch.clear();  // what the work captured goes here, on the worker, before the caller resumes
        return errors;
    }

    void loop() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return quit_ || busy_; });
            if (quit_) return;
            std::vector<std::function<void()>> batch = std::exchange(batch_, {});
            // The work runs with the mutex released; it is taken again to store the errors before
            // busy_ falls, so the caller wakes to a complete result.
            lock.unlock();
            std::vector<std::string> errors = runContained(batch);
            lock.lock();
            errors_ = std::move(errors);
            busy_ = false;
            wake_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::function<void()>> batch_;
    std::vector<std::string> errors_;
    bool busy_ = false;
    bool quit_ = false;
    std::thread thread_;
};

}  // namespace

// What the service and its component share. Everything but the worker is guarded by the mutex.
struct DesktopRewardedVideo::Core {
    mutable std::mutex mutex;
    Config config;
    // Once true it stays true: a later start with malformed parameters reports failure but does
    // not undo it.
    bool started = false;
    bool retired = false;  // the service is gone; its component removes itself
    double now = 0;        // real time since start-up, as of the last late update
    std::shared_ptr<RewardedVideoListener> listener;
    std::map<std::string, double> loading;  // placement → real time its outcome is due
    // Placements with an advert waiting, each used up by one show. A placement is never in loading
    // and ready at once: load checks ready first, and an outcome leaves loading before it enters
    // ready.
    std::set<std::string> ready;
    std::optional<std::string> toShow;  // accepted by show, put on screen at the next late update
    // True from the moment show accepts, before anything is drawn, until the Driver closes the
    // advert.
    bool showing = false;
    std::vector<std::function<void()>> outbox;  // the next batch of callbacks
    CallbackThread worker;                      // last member: joined before the rest goes

    /// Queues a listener callback; the mutex must be held. The listener is the one set when
    /// the batch is delivered, as with a real SDK's single listener.
    void notify(std::function<void(RewardedVideoListener&)> call) {
        // Capturing the bare pointer is enough, as the Core owns both the outbox and the worker
        // that runs it. The listener is copied under the lock but called outside it, so a callback
        // may call load, show or setListener without deadlock, and the copy keeps the listener
        // alive if it is replaced meanwhile.
        outbox.push_back([this, call = std::move(call)] {
            std::shared_ptr<RewardedVideoListener> current;
            {
                const std::lock_guard lock(mutex);
                current = listener;
            }
            if (current) call(*current);
        });
    }
};

// Ticks the service each frame on the main thread: load delays, the advert on screen, and
// the delivery of the frame's callbacks.
class DesktopRewardedVideo::Driver : public Component {
public:
    explicit Driver(std::shared_ptr<Core> core) : core_(std::move(core)) {}

    // Runs in a fixed order: settle due loads, take the accepted show, update the advert, deliver.
    // Callbacks queued by the earlier steps therefore go out in the same frame.
    void lateUpdate() override {
        const double now = engine().time().realtimeSinceStartup;
        std::optional<std::string> toShow;
        {
            const std::lock_guard lock(core_->mutex);
            if (core_->retired) {
                core_->outbox.clear();
                engine().destroy(object());
                return;
            }
            core_->now = now;
            for (auto it = core_->loading.begin(); it != core_->loading.end();) {
                // With a load due at 11.5, a frame at 11.499995 counts as due, because adding
                // 0.00001 gives 11.500005.
                if (now + kTimeEpsilon < it->second) {
                    ++it;
                    continue;
                }
                // Copied before the erase, which destroys the key the iterator refers to.
                const std::string placement = it->first;
                it = core_->loading.erase(it);
                // The behaviour is read when the load falls due, not when it was asked for.
                // Anything but NoFill makes the advert ready here.
                if (core_->config.behaviour == Behaviour::NoFill) {
                    core_->notify([placement](RewardedVideoListener& l) {
                        l.onAdLoadFailed(placement, kNoFill, "no advert to fill the request");
                    });
                } else {
                    core_->ready.insert(placement);
                    core_->notify([placement](RewardedVideoListener& l) { l.onAdLoaded(placement); });
                }
            }
            toShow = std::exchange(core_->toShow, std::nullopt);
        }
        // From here the mutex is free, which the helpers below need: they lock it themselves and
        // it is not recursive.
        if (toShow) {
            putOnScreen(*toShow, now);
        } else if (!placement_.empty()) {
            if (!advert_)
                close(false);  // someone took the advert off the screen: it was not watched
            else
                play(now);
        }
        deliver();
    }

private:
    void putOnScreen(const std::string& placement, double now) {
        placement_ = placement;
        shownAt_ = now;
        watched_ = false;
        // Must come before the widgets are built, since countdownText and the labels read texts_.
        // The copy keeps the wording steady if the config changes during the advert.
        texts_ = texts();
        Engine& e = engine();
        e.build([&] {
            SceneObject& root = e.create(kAdvertObject, &object());
            root.add<Canvas>().sortingOrder = kSortingOrder;
            advert_ = &root;
            // The panel takes every pointer, so nothing under the advert can be pressed.
            Image& panel =
                widget("RewardedVideoPanel", root, {0, 0}, {Canvas::kReferenceWidth, Canvas::kReferenceHeight})
                    .add<Image>();
            panel.color = Color{0.09f, 0.3f, 0.42f, 1};
            label(widget("RewardedVideoTitle", root, {0, 260}, {1400, 140}), texts_.title, 80);
            countdown_ = &label(widget(kCountdownText, root, {0, 60}, {1000, 100}), countdownText(advertSeconds()), 56);
            // The handlers passed to button capture nothing, as it takes plain function pointers;
            // they reach the advert's state through the Driver argument.
            button(root, kClickButton, {0, -240}, {460, 120}, texts_.learnMore, Color{0.95f, 0.7f, 0.2f, 1}, [](Driver& d) {
                if (!d.placement_.empty())
                    d.notify([placement = d.placement_](RewardedVideoListener& l) { l.onAdClicked(placement); });
            });
            // Skip and close occupy the same spot, so only one may be active at a time; play swaps
            // them when the advert has been watched.
            skip_ = &button(root, kSkipButton, {790, 450}, {260, 100}, texts_.skip, Color{0.3f, 0.3f, 0.3f, 0.85f},
                            [](Driver& d) { d.close(false); })
                         .object();
            close_ =
                &button(root, kCloseButton, {790, 450}, {260, 100}, texts_.close, Color{0.2f, 0.6f, 0.3f, 1}, [](Driver& d) {
                     d.close(d.watched_);
                 }).object();
            close_->setActive(false);
            // On the desktop, Enter closes a watched advert and Backspace skips it.
            if (Button* b = close_->get<Button>()) addKeyShortcut(*b, {Key::Enter, Key::J});
            if (Button* b = skip_->get<Button>()) addKeyShortcut(*b, {Key::Backspace, Key::K});
        });
        notify([placement](RewardedVideoListener& l) { l.onAdPlayStarted(placement); });
    }

    // Time left is worked out from the moment of showing, not counted down. With 5 seconds and an
    // advert shown at 20.0, a frame at 22.3 leaves 2.7 and displays 3; the frame at 25.0 earns the
    // reward. The length is read from the config each frame, so setConfig can change it midway.
    void play(double now) {
        const double left = advertSeconds() - (now - shownAt_);
        if (Text* t = countdown_.get())
            t->text = watched_ || left <= kTimeEpsilon ? texts_.rewardEarned : countdownText(left);
        if (watched_ || left > kTimeEpsilon) return;
        // Set once per advert, so the reward is queued once even if the configured length grows
        // afterwards.
        watched_ = true;
        if (SceneObject* s = skip_.get()) s->setActive(false);
        if (SceneObject* c = close_.get()) c->setActive(true);
        // Both calls travel as one piece of work, so the end of play comes directly before the
        // reward.
        notify([placement = placement_](RewardedVideoListener& l) {
            l.onAdPlayEnded(placement);
            l.onReward(placement);
        });
    }

    void close(bool rewarded) {
        // A second press, or a press after the advert has gone, ends here, so closed is reported
        // once per advert.
        if (placement_.empty()) return;
        notify([placement = placement_, rewarded](RewardedVideoListener& l) { l.onAdClosed(placement, rewarded); });
        placement_.clear();
        if (SceneObject* a = advert_.get()) engine().destroy(*a);
        advert_.reset();
        // Locked only now because notify above takes the same mutex. Until showing falls, show
        // keeps refusing, so a new advert cannot arrive while this one is being taken down.
        const std::lock_guard lock(core_->mutex);
        core_->showing = false;
    }

    void deliver() {
        std::vector<std::function<void()>> batch;
        {
            const std::lock_guard lock(core_->mutex);
            // Swapping leaves an empty outbox, so callbacks queued by the batch itself wait for
            // the next late update. The lock must be released before run, because the work takes
            // it on the worker while this thread waits.
            batch.swap(core_->outbox);
        }
        if (batch.empty()) return;
        for (const std::string& error : core_->worker.run(std::move(batch)))
            engine().log().write("Exception in a rewarded video callback: " + error);
    }

    void notify(std::function<void(RewardedVideoListener&)> call) {
        const std::lock_guard lock(core_->mutex);
        core_->notify(std::move(call));
    }

    double advertSeconds() const {
        const std::lock_guard lock(core_->mutex);
        return core_->config.advertSeconds;
    }

    Texts texts() const {
        const std::lock_guard lock(core_->mutex);
        return core_->config.texts;
    }

    std::string countdownText(double secondsLeft) const {
        // Rounds up, so the last second reads 1 rather than 0. The epsilon keeps 3.000004 seconds
        // at 3 instead of jumping to 4.
        const std::string seconds = std::to_string(static_cast<int>(std::ceil(secondsLeft - kTimeEpsilon)));
        std::string text = texts_.countdown;
        // Only the first "{}" is replaced; a text without one is shown unchanged.
        if (const std::size_t at = text.find("{}"); at != std::string::npos) text.replace(at, 2, seconds);
        return text;
    }

    SceneObject& widget(const std::string& name, SceneObject& parent, Vec2 centre, Vec2 size) {
        SceneObject& o = engine().create(name, &parent);
        RectTransform::of(o).size = size;
        o.transform().setLocalPosition({centre.x, centre.y, 0});
        return o;
    }

    static Text& label(SceneObject& o, std::string text, int size) {
        Text& t = o.add<Text>();
        t.text = std::move(text);
        t.fontSize = size;
        t.alignment = TextAlignment::MiddleCenter;
        t.raycastTarget = false;  // a button's label lets the tap through to the button
        return t;
    }

    Button& button(SceneObject& root, const char* name, Vec2 centre, Vec2 size, const std::string& text, Color color,
                   void (*onPress)(Driver&)) {
        SceneObject& o = widget(name, root, centre, size);
        Image& face = o.add<Image>();
        face.color = color;
        Button& b = o.add<Button>();
        b.targetGraphic = &face;
        // The weak-style Ref is checked at each press, so a button that outlives the Driver does
        // nothing.
        b.onClick.addListener([self = Ref<Driver>(this), onPress] {
            if (Driver* d = self.get()) onPress(*d);
        });
        label(widget(std::string(name) + "Label", o, {0, 0}, size), text, 44);
        return b;
    }

    std::shared_ptr<Core> core_;
    std::string placement_;  // the advert on screen, empty when none
    double shownAt_ = 0;
    bool watched_ = false;
    Texts texts_;  // as of the advert going on screen
    Ref<SceneObject> advert_;
    Ref<Text> countdown_;
    Ref<SceneObject> skip_;
    Ref<SceneObject> close_;
};

// ---------------------------------------------------------------- the service

std::vector<std::string> DesktopRewardedVideo::behaviourNames() {
    return {"fill", "no_fill", "load_failure", "play_failure"};
}

// Accepts exactly the spellings of behaviourNames, case included; anything else gives nullopt. A
// new behaviour must be added to all three functions to keep names and values convertible both
// ways.
std::optional<DesktopRewardedVideo::Behaviour> DesktopRewardedVideo::behaviourFromName(std::string_view name) {
    if (name == "fill") return Behaviour::Fill;
    if (name == "no_fill") return Behaviour::NoFill;
    if (name == "load_failure") return Behaviour::LoadFailure;
    if (name == "play_failure") return Behaviour::PlayFailure;
    return std::nullopt;
}

std::string DesktopRewardedVideo::behaviourName(Behaviour behaviour) {
    switch (behaviour) {
        case Behaviour::Fill:
            return "fill";
        case Behaviour::NoFill:
            return "no_fill";
        case Behaviour::LoadFailure:
            return "load_failure";
        case Behaviour::PlayFailure:
            return "play_failure";
    }
    // Reached only by a value outside the enumerators.
    return "fill";
}

bool DesktopRewardedVideo::isIdForm(std::string_view text) {
    // The length is tested first, so text[0] is never read from an empty text. The first letter
    // may be any from a to z, not just a hexadecimal one: "z0123456789abc" passes.
    return text.size() == 14 && text[0] >= 'a' && text[0] <= 'z' && allHex(text.substr(1));
}

bool DesktopRewardedVideo::isKeyForm(std::string_view text) { return text.size() == 32 && allHex(text); }

DesktopRewardedVideo::DesktopRewardedVideo(Engine& engine, Config config) : core_(std::make_shared<Core>()) {
    core_->config = config;
    // Gives loads requested before the first late update a proper starting time; from zero they
    // could fall due at once.
    core_->now = engine.time().realtimeSinceStartup;
    SceneObject& o = engine.create(kServiceObject);
    engine.keepAcrossLoads(o);
    o.add<Driver>(core_);
}

DesktopRewardedVideo::DesktopRewardedVideo(Engine& engine) : DesktopRewardedVideo(engine, Config{}) {}

DesktopRewardedVideo::~DesktopRewardedVideo() {
    // The engine may be on its way out (it owns the service): only the shared part is touched.
    std::shared_ptr<RewardedVideoListener> listener;
    const std::lock_guard lock(core_->mutex);
    // The Driver still shares the Core, so it sees this flag at its next late update and destroys
    // its object itself.
    core_->retired = true;
    core_->outbox.clear();
    listener = std::exchange(core_->listener, nullptr);
}

// Checks the id before the key and reports only the first problem. The started flag is set
// immediately, so a load may follow without waiting for the callback, and it is set even when no
// listener is given.
void DesktopRewardedVideo::start(const std::string& appId, const std::string& appKey, StartListener listener) {
    std::string problem;
    if (!isIdForm(appId))
        problem = "the application id must be a lowercase letter and 13 hexadecimal digits";
    else if (!isKeyForm(appKey))
        problem = "the application key must be 32 hexadecimal digits";
    const std::lock_guard lock(core_->mutex);
    if (problem.empty()) core_->started = true;
    if (!listener) return;
    // Queued directly rather than through notify, because this one-off listener is separate from
    // the advert listener and is called even when none of those is set.
    core_->outbox.push_back([listener = std::move(listener), problem] {
        listener(problem.empty(), problem.empty() ? "started" : problem);
    });
}

void DesktopRewardedVideo::load(const std::string& placement, const Extras& /*extras*/) {
    const std::lock_guard lock(core_->mutex);
    auto fail = [&](int code, std::string message) {
        core_->notify([placement, code, message = std::move(message)](RewardedVideoListener& l) {
            l.onAdLoadFailed(placement, code, message);
        });
    };
    if (!core_->started) return fail(kNotStarted, "the advertising service has not been started");
    if (!isIdForm(placement)) return fail(kUnknownPlacement, "unknown placement");
    // Tested before ready, so under LoadFailure even a placement with a waiting advert reports
    // failure, though that advert stays ready.
    if (core_->config.behaviour == Behaviour::LoadFailure) return fail(kLoadFailure, "the advert could not be loaded");
    if (core_->ready.count(placement)) {
        core_->notify([placement](RewardedVideoListener& l) { l.onAdLoaded(placement); });
        return;
    }
    // Measured from the last late update, as this may run on any thread: with now at 10.0 and a
    // delay of 1.5 the outcome is due at 11.5. A repeated request keeps the first due time and
    // gets no callback of its own.
    if (!core_->loading.count(placement)) core_->loading[placement] = core_->now + core_->config.loadDelaySeconds;
}

bool DesktopRewardedVideo::isReady(const std::string& placement) const {
    const std::lock_guard lock(core_->mutex);
    return core_->ready.count(placement) != 0;
}

void DesktopRewardedVideo::setListener(std::shared_ptr<RewardedVideoListener> listener) {
    // Declared before the lock so that it is destroyed after the unlock; a listener whose
    // destructor calls the service would otherwise deadlock.
    std::shared_ptr<RewardedVideoListener> replaced;  // let go of outside the lock
    const std::lock_guard lock(core_->mutex);
    replaced = std::exchange(core_->listener, std::move(listener));
}

void DesktopRewardedVideo::show(const std::string& placement) {
    const std::lock_guard lock(core_->mutex);
    auto fail = [&](int code, std::string message) {
        core_->notify([placement, code, message = std::move(message)](RewardedVideoListener& l) {
            l.onAdPlayFailed(placement, code, message);
        });
    };
    if (!core_->started) return fail(kNotStarted, "the advertising service has not been started");
    if (core_->showing) return fail(kAlreadyShowing, "another advert is on the screen");
    // Erasing both tests for the advert and uses it up. The checks above come first so that a
    // refused show keeps the advert, whereas a PlayFailure below has already spent it.
    if (!core_->ready.erase(placement)) return fail(kNotReady, "no advert is ready for this placement");
    if (core_->config.behaviour == Behaviour::PlayFailure) return fail(kPlayFailure, "the advert could not be played");
    core_->showing = true;
    core_->toShow = placement;
}

void DesktopRewardedVideo::setConfig(const Config& config) {
    const std::lock_guard lock(core_->mutex);
    // Loads under way keep the due time already stored, while an advert on screen follows a new
    // length but keeps its texts.
    core_->config = config;
}

DesktopRewardedVideo::Config DesktopRewardedVideo::config() const {
    const std::lock_guard lock(core_->mutex);
    return core_->config;
}

bool DesktopRewardedVideo::started() const {
    const std::lock_guard lock(core_->mutex);
    return core_->started;
}

bool DesktopRewardedVideo::showing() const {
    const std::lock_guard lock(core_->mutex);
    return core_->showing;
}

}  // namespace engine

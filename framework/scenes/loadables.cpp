/*
 * Runs loadables as coroutines and hands them to the scene loader, either for a transition's list
 * or as offers that join one later. GetEnumerator ties the ways of loading together: the first run
 * executes the instruction, and while loadPrepared is set a further request only waits for done_.
 * Methods that register the object call shared_from_this, so a shared_ptr must own it already.
 */
#include "framework/scenes/loadables.h"

#include "framework/core/coroutine_handler.h"
#include "framework/core/utils.h"
#include "framework/scenes/scene_loader_base.h"

namespace Jov {
namespace {

using Loader = SceneManagement::SceneLoaderBase;
using Operation = LoadableAsyncOperation::Operation;
using Completion = LoadableAsyncOperation::Completion;

constexpr double kSawtoothPerSecond = 0.3;

Routine RunSteps(std::shared_ptr<ILoadable> loadable) {
    try {
        // No steps means nothing to await, and the done state is left as it is.
        const auto steps = loadable->GetEnumerator();
        if (steps) co_await *steps;
    } catch (const std::exception& e) {
        Utils::LogException(e, Loader::logTag() + "Loadable");
        // Dispose marks a LoadableObject done, so whoever polls isDone() is released after a
        // failure too.
        loadable->Dispose();
    }
}

// Polls the operation itself, not its wrapper, so disposing the wrapper does not hold back the
// callback.
Routine CallWhenDone(Operation operation, Completion callback) {
    while (!operation->done) co_await Wait::NextFrame();
    callback(operation);
}

bool Needs(const SceneSet& scenes, const std::string& scene) {
    return scenes.empty() || scenes.contains(scene);
}

// Bytes above 0x7F pass, so UTF-8 letters are accepted. As a signed char they would be negative
// and fail the first comparison.
bool IsAddressLetter(unsigned char letter) {
    return letter > ' ' && letter != 0x7F &&
           std::string_view("\"<>\\^`{|}").find(letter) == std::string::npos;
}

// To two decimals, ties to the even digit.
double InUnits(std::int64_t bytes, int power) {
    return std::nearbyint(static_cast<double>(bytes) / std::pow(1024.0, power) * 100) / 100;
}

}  // namespace

RoutineHandle StartLoading(std::shared_ptr<ILoadable> loadable) {
    return CoroutineHandler::Start(RunSteps(std::move(loadable)));
}

LoadableObject& LoadableObject::LoadForNextScene() {
    if (done_) Log::Error("LoadableObject already loaded, but you try call LoadForNextScene().");
    Loader::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
    if (done_ || loadPrepared) return *this;
    const auto self = shared_from_this();
    StartLoading(self);
    // Set after StartLoading because GetEnumerator writes modeLoadForNextScene, which would
    // replace this value if the routine runs at once.
    load_mode_ = LoadMode::modeLoadAsync;
    return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
    if (done_) Log::Error("LoadableObject already loaded, but you try call LoadOnZeroScene().");
    // Once the early start has set loadPrepared, a transition that asks for the steps gets a wait
    // instead of a second run.
    if (Loader::GetCurrentSceneName() != Loader::zero_scene) LoadAsync();
    Loader::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneSet necessary_for_scenes) {
    if (done_) return *this;
    // During a transition to "Menu", a set with "Menu" in it joins that transition at once and
    // stops being an offer. In the other cases the object becomes an offer, unless an earlier set
    // shows that it was made one before.
    if (Loader::IsLoadingLevel() && Needs(necessary_for_scenes, Loader::GetTargetSceneName())) {
        Loader::AddLoadable(shared_from_this());
        if (dependent_scenes) Loader::RemoveOffer(this);
    } else if (!dependent_scenes) {
        Loader::AddOffer(shared_from_this());
    }
    dependent_scenes = std::move(necessary_for_scenes);
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
    if (done_) return *this;
    // The loader may hold the last references. Without this one, the removals could destroy the
    // object before reset() runs.
    const auto self = shared_from_this();
    Loader::RemoveOffer(this);
    Loader::RemoveLoadable(this);
    dependent_scenes.reset();
    return *this;
}

// Reloading the same scene adds nothing. The reply is Skipped even after joining, so the loadable
// never redirects a transition and the offers after it are still asked.
OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (current_scene != target_scene && Needs(ScenesList(), target_scene)) {
        Loader::AddLoadable(shared_from_this());
    }
    return OfferReply::Skipped;
}

bool LoadableObject::IsValidURL() const {
    constexpr std::string_view kScheme = "https://";
    if (!Utils::ToLower(identifier_).starts_with(kScheme)) return false;
    // A slash, question mark, hash or colon directly after the scheme means that the host is
    // empty.
    const bool has_host = identifier_.size() > kScheme.size() &&
                          identifier_.find_first_of("/?#:", kScheme.size()) != kScheme.size();
    return has_host && std::ranges::all_of(identifier_, IsAddressLetter);
}

std::string LoadableObject::GetProgressBytesString() const {
    // With an unknown length there is nothing to count against, so the text is empty.
    if (content_length == 0) return {};
    return BytesToString(static_cast<std::int64_t>(progress() * static_cast<float>(content_length)),
                         content_length);
}

std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
    constexpr std::array kUnits{"b", "Kb", "Mb", "Gb"};
    // The total picks the unit for both numbers: 1572864 has the binary exponent 20, so the power
    // is 2, and 524288 of it reads "0.5/1.5 Mb". A total of zero has no usable exponent and is
    // shown in bytes.
    const int power = total > 0 ? std::ilogb(static_cast<float>(total)) / 10 : 0;
    return fmt::format("{}/{} {}", InUnits(current, power), InUnits(total, power),
                       kUnits[power < std::ssize(kUnits) ? power : 0]);
}

std::optional<Routine> LoadableObject::GetEnumerator() {
    load_mode_ = LoadMode::modeLoadForNextScene;
    return loadPrepared ? WaitUntilDone(*this) : DefaultLoader();
}

Routine LoadableObject::DefaultLoader() {
    loadPrepared = true;
    done_ = false;
    co_await GetInstruction();
    // An instruction that clears loadPrepared leaves the object undone, and the next GetEnumerator
    // runs the instruction again.
    if (loadPrepared) done_ = true;
}

Routine LoadableObject::WaitUntilDone(const ILoadable& loadable) {
    while (!loadable.isDone()) co_await Wait::NextFrame();
}

float LoadableObject::LoadableEnumerator::progress() const {
    // At 5 seconds the product is 1.5, which gives 0.5; one round takes about 3.3 seconds.
    return static_cast<float>(std::fmod(Time::Now() * kSawtoothPerSecond, 1.0));
}

LoadableAsyncOperation::LoadableAsyncOperation(Operation load)
    : operation(std::move(load)), disposed(!operation) {
    // The hash comes from the pointer, so wrappers of the same operation share one identifier.
    if (operation) hashCode = std::to_string(std::hash<Operation>{}(operation));
}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(Completion onComplete) {
    if (onComplete == Completion{}) throw ArgumentNullException("onComplete");
    // A disposed wrapper counts as done, so the callback may run before this returns and may
    // receive a null or unfinished operation.
    if (isDone()) {
        onComplete(operation);
    } else {
        CoroutineHandler::Start(CallWhenDone(operation, std::move(onComplete)));
    }
    return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
    Loader::AddLoadable(shared_from_this());
    return *this;
}

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(Operation operation,
                                                                       Completion callback) {
    if (callback == Completion{}) throw ArgumentNullException("callback");
    auto wrapper = std::make_shared<LoadableAsyncOperation>(operation);
    wrapper->OnComplete(std::move(callback));
    // The caller gets a wrapper in either case. For finished work it is an empty one, which is
    // done and has an empty identifier.
    return wrapper->isDone() ? std::make_shared<LoadableAsyncOperation>(nullptr) : wrapper;
}

}  // namespace Jov

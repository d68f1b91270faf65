#pragma once

#include <cstdint>

#include "engine/scene/stage.h"
#include "framework/scenes/contracts.h"

namespace Jov {

// Runs a loadable's steps, scene or no scene, and keeps it alive meanwhile. One that throws is logged
// and counts as done.
RoutineHandle StartLoading(std::shared_ptr<ILoadable> loadable);

// Base of loadables: a subclass gives `GetInstruction` and `progress`. Make it with std::make_shared.
// As an offer it joins the waiting list of a transition to one of the scenes that need it.
class LoadableObject : public ILoadable,
                       public ISceneOffer,
                       public Tracked,
                       public std::enable_shared_from_this<LoadableObject> {
public:
    enum class LoadMode { modeNotLoad, modeLoadAsync, modeLoadForNextScene };
    class LoadableEnumerator;

    explicit LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

    LoadableObject& LoadForNextScene();
    LoadableObject& Preload() { return LoadForNextScene(); }
    LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    // Starts now; no transition waits for it.
    LoadableObject& LoadAsync();
    // In the zero scene the first transition loads it. Elsewhere it also starts now.
    LoadableObject& LoadOnZeroScene();
    // An empty set means every scene.
    LoadableObject& SetNecessaryFor(SceneSet necessary_for_scenes);
    LoadableObject& ClearNecessaryAll();

    // Whether the identifier is a well-formed https address.
    bool IsValidURL() const;
    static std::string BytesToString(std::int64_t current, std::int64_t total);
    static Routine WaitUntilDone(const ILoadable& loadable);
    LoadMode loadMode() const { return load_mode_; }

    const std::string& identifier() const override { return identifier_; }
    bool isDone() const override { return done_; }
    std::string GetProgressBytesString() const override;
    std::optional<Routine> GetEnumerator() override;
    void Dispose() override { done_ = true; }

    bool IsEmpty() override { return false; }
    bool IsValid() override { return !done_ && dependent_scenes; }
    int priority() const override { return 40; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    SceneSet ScenesList() const override { return dependent_scenes.value_or(SceneSet{}); }
    std::string OfferScene() const override { return {}; }

protected:
    virtual Routine GetInstruction() = 0;

    std::string identifier_;
    bool done_ = false;
    bool loadPrepared = false;        // cleared during the instruction, its end does not mean done
    std::int64_t content_length = 0;  // bytes; 0 when unknown

private:
    Routine DefaultLoader();

    LoadMode load_mode_ = LoadMode::modeNotLoad;
    std::optional<SceneSet> dependent_scenes;
};

// Any routine as a loadable. Its progress only goes round and round.
class LoadableObject::LoadableEnumerator final : public LoadableObject {
public:
    LoadableEnumerator(std::string identifier, Routine instruction)
        : LoadableObject(std::move(identifier)), instruction(std::move(instruction)) {}

    float progress() const override;

private:
    Routine GetInstruction() override { return std::move(instruction); }

    Routine instruction;
};

// One of the engine's loads as a loadable. Make it with std::make_shared.
class LoadableAsyncOperation final : public ILoadable,
                                     public std::enable_shared_from_this<LoadableAsyncOperation> {
public:
    using Operation = std::shared_ptr<SceneLoad>;
    using Completion = Callback<const Operation&>;

    // Without an operation it is done.
    explicit LoadableAsyncOperation(Operation operation);

    LoadableAsyncOperation& OnComplete(Completion onComplete);
    LoadableAsyncOperation& LoadForNextScene();
    void Reset() { disposed = false; }

    const std::string& identifier() const override { return hashCode; }
    bool isDone() const override { return disposed || !operation || operation->done; }
    float progress() const override { return operation ? operation->progress : 1; }
    std::string GetProgressBytesString() const override { return {}; }
    std::optional<Routine> GetEnumerator() override { return LoadableObject::WaitUntilDone(*this); }
    void Dispose() override { disposed = true; }

private:
    Operation operation;
    bool disposed;
    std::string hashCode;
};

namespace LoadableExtensions {

std::shared_ptr<LoadableAsyncOperation> OnComplete(LoadableAsyncOperation::Operation operation,
                                                   LoadableAsyncOperation::Completion callback);

}  // namespace LoadableExtensions
}  // namespace Jov

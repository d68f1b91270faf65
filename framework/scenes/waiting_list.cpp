// The scene loader's loadables, and the routine that works through them.
#include "framework/localization/localization_manager.h"
#include "framework/scenes/loadables.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/service_message.h"

namespace Jov::SceneManagement {
namespace {

using Loader = SceneLoaderBase;

std::vector<std::shared_ptr<ILoadable>> loaddable_list;

// The please-wait toast of a download. It goes with this object, even if the loading is stopped.
class DownloadToast {
public:
    DownloadToast() = default;
    DownloadToast(const DownloadToast&) = delete;
    ~DownloadToast() { Hide(); }

    void Follow(const std::string& bytes) {
        if (bytes.empty()) return Hide();
        if (!service_mes) {
            service_mes = &ServiceMessage::Show(loading_message);
            service_mes->SetPosition(TextAnchor::LowerCenter).SetAlligment(TextAnchor::UpperRight);
        }
        service_mes->SetMessage(bytes + loading_message);
    }

private:
    void Hide() {
        if (const auto shown = std::exchange(service_mes, nullptr)) shown->HideMessage();
    }

    std::string loading_message = LocalizationManager::GetLanguage() == Languages::Language::Russian
                                      ? " Пожалуйста, подождите, скачивается обновление."
                                      : " Please wait, the update is downloading.";
    Handle<ServiceMessage> service_mes;
};

// Each loadable gets an equal share of the bar, which moves by at most its length a second.
class LoadingBar {
public:
    void BeginShare(std::size_t position) { done_percent = position / Count(); }
    void Follow(float progress) {
        load_percent = MoveTowards(load_percent, done_percent + progress / Count(), Time::Delta());
        Loader::ChangeLoadProgress(load_percent);
    }

private:
    static float Count() { return static_cast<float>(std::max<std::size_t>(loaddable_list.size(), 1)); }

    float load_percent = 0;
    float done_percent = 0;
};

// The loadable's steps run beside this routine, so a stopped transition leaves none half loaded.
Routine HandleLoadable(std::shared_ptr<ILoadable> loadable, LoadingBar& bar, DownloadToast& toast) {
    Loader::LogMessage("Load resources for scene: " + loadable->identifier());
    const RoutineHandle loading = StartLoading(loadable);
    while (loading) {
        bar.Follow(loadable->progress());
        co_await Wait::NextFrame();
        toast.Follow(loadable->GetProgressBytesString());
    }
    co_await Wait::EndOfFrame();
}

// The list may grow and shrink meanwhile, so every turn starts from its head.
Routine LoadResources() {
    LoadingBar bar;
    DownloadToast toast;
    while (true) {
        const auto next = std::ranges::find(loaddable_list, false, &ILoadable::isDone);
        if (next == loaddable_list.end()) break;
        bar.BeginShare(next - loaddable_list.begin());
        const Routine handling = HandleLoadable(*next, bar, toast);
        co_await handling;
    }
    loaddable_list.clear();
    Loader::LogMessage("Load resources for scene done!");
}

}  // namespace

const std::vector<std::shared_ptr<ILoadable>>& SceneLoaderBase::Loadables() {
    return loaddable_list;
}

void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable) {
    if (loadable && !loadable->isDone()) loaddable_list.push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const ILoadable* loadable) {
    if (loadable && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
    if (identifier.empty()) return;
    for (const auto& loadable : std::vector(loaddable_list)) {
        if (loadable->identifier() != identifier) continue;
        Utils::Try(logTag() + "Loadable", [&] { loadable->Dispose(); });
        std::erase(loaddable_list, loadable);
    }
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
    if (std::ranges::all_of(loaddable_list, &ILoadable::isDone)) loaddable_list.clear();
    return !loaddable_list.empty();
}

std::optional<Routine> SceneLoaderBase::LoadResourcesAction() {
    if (!IsResourcesAreWaiting()) {
        LogMessage("Not found waiting respurces for target scene");
        return std::nullopt;
    }
    LogMessage(fmt::format("Load resources for scene count: {}", loaddable_list.size()));
    return LoadResources();
}

}  // namespace Jov::SceneManagement

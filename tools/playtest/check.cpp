#include "engine/animation/skeleton_data.h"
#include "engine/scene/assets.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "tools/playtest/commands.h"

namespace playtest {

int Check(Session& session) {
    for (const std::string& name : Assets::List("skeletons", ".yaml")) CheckSkeleton(name);
    for (const std::string& scene : Assets::List("scenes", ".yaml")) Stage::Check(scene);
    for (const std::string& path : Assets::List("templates", ".yaml")) Template::Find(path).Check();
    return session.Finish(true);
}

}  // namespace playtest

/*
 * Fills the map of services on waking and takes the screen settings the scene asks for, then gives
 * them back when it is destroyed. Lookups go through the global slot, which the latest instance to
 * wake holds. The map's pointers do not own the services.
 */
#include "minigames/hub/framework/global_service.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/global.h"
#include "base/log.h"
#include "core/screen_shape.h"
#include "engine/render/screen.h"
#include "engine/scene/register.h"

namespace game::minigame {

REGISTER_COMPONENT(GlobalService);

namespace {

struct Current {
    Ref<GlobalService> instance;
};

std::string ReadableName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw type name is logged instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && name ? name.get() : type.name();
}

}  // namespace

GlobalService* GlobalService::Instance() {
    return base::Global<Current>().instance.Get();
}

void GlobalService::ReportMissing(const std::type_info& type) {
    base::LogError("Service [{}] not available in scene [{}]", ReadableName(type), engine::ActiveScene());
}

void GlobalService::OnCreate() {
    base::Global<Current>().instance = this;
    if (portrait) BrekUtils::EnablePortraitLock();
    if (!letterbox.empty()) engine::Screen::SetLetterbox(letterbox);
    for (BaseService* service : GetNode()->GetAllInChildren<BaseService>()) {
        // The key is the object's dynamic type, so asking for a base class of a registered service
        // finds nothing.
        if (service->IsEnabled()) _services[typeid(*service)] = service;
    }
}

void GlobalService::OnDestroy() {
    if (portrait) BrekUtils::EnableLandscapeAutoRotation();
    if (!letterbox.empty()) engine::Screen::SetLetterbox("");
    _services.clear();
    // If another instance has woken in the meantime, the slot is already its own and stays
    // untouched.
    if (Instance() == this) base::Global<Current>().instance = nullptr;
}

void GlobalService::OnApplicationPause(bool paused) {
    if (!paused) LockPortraitInItsScene();
}

void GlobalService::OnApplicationFocus(bool focused) {
    if (focused) LockPortraitInItsScene();
}

void GlobalService::LockPortraitInItsScene() {
    if (portrait && engine::ActiveScene() == portraitScene) BrekUtils::EnablePortraitLock();
}

}  // namespace game::minigame

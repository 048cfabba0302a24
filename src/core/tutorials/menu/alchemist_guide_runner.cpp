/*
 * Holds one process-wide function pointer, null until SetFactory is called, and makes guides
 * through it; setting it again replaces the former one for later calls.
 */
#include "core/tutorials/menu/alchemist_guide_runner.h"

namespace game {
namespace {

AlchemistGuideRunner::Factory& FactorySlot() {
    static AlchemistGuideRunner::Factory factory = nullptr;
    return factory;
}

}  // namespace

void AlchemistGuideRunner::SetFactory(Factory factory) {
    FactorySlot() = factory;
}

std::unique_ptr<AlchemistGuideRunner> AlchemistGuideRunner::Create(AlchemistView& view, const std::string& stepsAsset) {
    return FactorySlot() ? FactorySlot()(view, stepsAsset) : nullptr;
}

}  // namespace game

/*
 * Ties a view's mediator to the life of its node. On creation or enabling, the marked component is
 * found, its attribute builds the mediator and the facade registers it; destruction, or disabling
 * if so set, removes it again.
 */
#include "foundation/app/register_mediator.h"

#include "engine/core.h"
#include "foundation/app/app.h"

namespace game {

std::shared_ptr<engine::Mediator> RegisterAttribute::Create(engine::Component* target) {
    const auto* attribute = dynamic_cast<RegisterAttribute*>(target);
    return attribute ? attribute->MediatorType(target) : nullptr;
}

void RegisterMediator::Describe(engine::Fields& field) {
    field("IsDestroyOnDisable", IsDestroyOnDisable);
}

void RegisterMediator::RegistTarget() {
    // Creation and enabling both come here, so a target already found must not be registered
    // twice.
    if (target) return;
    target = FindScriptWithRegisterAttr();
    mediator = RegisterAttribute::Create(target);
    if (mediator) AppFacade::Instance()->RegisterMediator(mediator);
}

engine::Component* RegisterMediator::FindScriptWithRegisterAttr() const {
    engine::Component* last = nullptr;
    for (const auto& component : node().components()) {
        if (dynamic_cast<RegisterAttribute*>(component.get())) last = component.get();
    }
    return last;
}

void RegisterMediator::Disabled() {
    if (IsDestroyOnDisable) Destroyed();
}

void RegisterMediator::Destroyed() {
    if (!mediator) return;
    AppFacade::Instance()->RemoveMediator(mediator->name());
    // Clearing the target lets the next enabling register a new mediator.
    target = nullptr;
    mediator.reset();
}

}  // namespace game

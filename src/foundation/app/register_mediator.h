#pragma once

#include <memory>
#include <type_traits>

#include "engine/mvc/facade.h"

namespace game {

/// A second base for a view's class, which names the mediator that speaks for it.
class RegisterAttribute {
public:
    /// A new mediator for `target`; none when that is none or does not bear the attribute.
    static std::shared_ptr<engine::Mediator> Create(engine::Component* target);

protected:
    template <class Mediator>
    explicit RegisterAttribute(std::type_identity<Mediator>)
        : MediatorType([](engine::Component* view) -> std::shared_ptr<engine::Mediator> {
              return std::make_shared<Mediator>(view);
          }) {}

private:
    std::shared_ptr<engine::Mediator> (*MediatorType)(engine::Component* view);
};

/// Keeps the mediator of the view on its node registered with the facade.
class RegisterMediator final : public engine::Component {
public:
    bool IsDestroyOnDisable = false;  ///< Has a mediator only while it is enabled.

    void Describe(engine::Fields& field) override;
    void RegistTarget();
    /// The last component of the node that bears a `RegisterAttribute`.
    engine::Component* FindScriptWithRegisterAttr() const;

private:
    void Created() override { RegistTarget(); }
    void Enabled() override { RegistTarget(); }
    void Disabled() override;
    void Destroyed() override;

    engine::Ref<engine::Component> target;
    std::shared_ptr<engine::Mediator> mediator;
};

}  // namespace game

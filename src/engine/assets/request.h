#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/template.h"
#include "engine/scene/routine.h"

namespace engine {

/// Asks for a template without waiting for it. It is loaded in the next frame, also during a pause
/// and even if the request is dropped meanwhile. A routine can `co_await` the request.
class TemplateRequest {
public:
    explicit TemplateRequest(std::string path);

    bool done() const { return result_->has_value(); }
    /// None until it is done, and for a template that is missing or faulty.
    Template* asset() const { return result_->value_or(nullptr); }

    operator Until() const;

private:
    std::shared_ptr<std::optional<Template*>> result_;
};

}  // namespace engine

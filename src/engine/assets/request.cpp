/*
 * Delays `LoadTemplate` with a callback that shares the result with the request's copies, so
 * either may outlive the other.
 */
#include "engine/assets/request.h"

namespace engine {

TemplateRequest::TemplateRequest(std::string path)
    : result_(std::make_shared<std::optional<Template*>>()) {
    After(kNextFrame, [result = result_, path = std::move(path)] { *result = LoadTemplate(path); });
}

TemplateRequest::operator Until() const {
    return Until([request = *this] { return request.done(); });
}

}  // namespace engine

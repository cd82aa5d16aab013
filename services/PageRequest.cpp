#include "PageRequest.h"

#include <algorithm>

namespace hallwise::services {

const FormPart* PageRequest::field(std::string_view name) const {
    const auto found =
        std::find_if(fields.begin(), fields.end(), [&](const FormPart& part) { return part.name == name; });
    return found == fields.end() ? nullptr : &*found;
}

std::optional<std::string> PageRequest::text(std::string_view name) const {
    const FormPart* part = field(name);
    return part ? std::optional<std::string>(part->content) : std::nullopt;
}

} // namespace hallwise::services

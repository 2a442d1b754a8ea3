/*
 * Builds node trees from stored recipes and keeps the templates in a map by name.
 */
#include "engine/scene/node_template.h"

#include <stdexcept>

#include "engine/scene/node.h"

namespace engine {

Node& NodeTemplate::Instantiate(Node& parent) const {
    if (!build_) {
        throw std::logic_error("template '" + name_ + "' has no recipe");
    }
    Node& root = parent.CreateChild(name_);
    // The root is already attached, with the parent's layer and active state, when the recipe
    // runs.
    build_(root);
    return root;
}

void TemplateLibrary::Add(NodeTemplate nodeTemplate) {
    std::string name = nodeTemplate.Name();
    // An existing name has its template replaced, so references from Get see the new one.
    templates_.insert_or_assign(std::move(name), std::move(nodeTemplate));
}

const NodeTemplate& TemplateLibrary::Get(const std::string& name) const {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        std::string known;
        for (const auto& [key, value] : templates_) {
            known += (known.empty() ? "" : ", ") + key;
        }
        throw std::out_of_range("no template named '" + name +
                                "' (templates: " + (known.empty() ? "none" : known) + ")");
    }
    return it->second;
}

}  // namespace engine

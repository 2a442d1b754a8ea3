#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace engine {

class Node;

// A named recipe that builds a node tree: the builder makes templates from the scene data,
// and the game instantiates fresh copies of them under a parent.
class NodeTemplate {
public:
    using Builder = std::function<void(Node& root)>;

    NodeTemplate() = default;
    NodeTemplate(std::string name, Builder build)
        : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& Name() const { return name_; }
    bool Empty() const { return !build_; }

    // A new child of `parent` named after the template, built by the recipe.
    Node& Instantiate(Node& parent) const;

private:
    std::string name_;
    Builder build_;
};

// The templates of a scene, by name.
class TemplateLibrary {
public:
    void Add(NodeTemplate nodeTemplate);
    bool Has(const std::string& name) const { return templates_.count(name) != 0; }
    // Throws std::out_of_range naming the template and listing the known ones.
    const NodeTemplate& Get(const std::string& name) const;

private:
    std::map<std::string, NodeTemplate> templates_;
};

}  // namespace engine

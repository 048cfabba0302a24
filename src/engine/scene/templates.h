// Node trees from data (content/templates/, described in docs/templates.md), and copies of live ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

bool HasTemplate(std::string_view name);

// A new tree named "<template>(Clone)" under `parent`, or at the top of the active scene. Its components have been
// created and enabled when this returns. Throws ContentError for a missing or faulty template.
Node* Instantiate(std::string_view name, Node* parent = nullptr);

// The same, with `prepare` run on the finished tree before any of its callbacks.
Node* Instantiate(std::string_view name, Node* parent, const std::function<void(Node&)>& prepare);

// The same, giving the root's T.
template <class T>
T* Instantiate(std::string_view name, Node* parent = nullptr) {
    return Instantiate(name, parent)->Get<T>();
}

// A copy named "<name>(Clone)" with the same FIELDS. References inside the tree point into the copy.
Node* Clone(const Node& original, Node* parent = nullptr);

// Every text value in the template and those it uses: the pictures, rigs, sounds and templates to load ahead.
std::vector<std::string> NamesMentionedByTemplate(std::string_view name);
std::vector<std::string> NamesMentionedByScene(std::string_view name);

// Builds a template or scene without running any callback, and throws ContentError for what is wrong with it.
void CheckTemplate(std::string_view name);
void CheckScene(std::string_view name);

}  // namespace engine

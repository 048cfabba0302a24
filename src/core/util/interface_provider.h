// A field that names a node and stands for that node's component with the interface T.
#pragma once

#include "engine/scene/component.h"

namespace game {

template <class T>
class InterfaceProvider {
public:
    FIELDS(_interfaceObject);

    InterfaceProvider() = default;
    explicit InterfaceProvider(Node* node) : _interfaceObject(node) {}

    // Null when the node has no such component; the next call looks again.
    T* Value() {
        if (!_interface && _interfaceObject) _interface = _interfaceObject->Get<T>();
        return _interface.Get();
    }

private:
    Ref<Node> _interfaceObject;
    Ref<T> _interface;
};

class IDamagable;
using IDamagableProvider = InterfaceProvider<IDamagable>;

}  // namespace game

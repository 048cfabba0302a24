// Where the game finds its outside services. A port is an interface; app/ports.cpp provides each with its desktop
// form, and a test may provide another in its place.
//
//     platform::Use<HttpPort>().Send(request);
//     auto& http = platform::Provide<HttpPort, FakeHttp>();
#pragma once

#include <boost/core/demangle.hpp>
#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "base/global.h"

namespace platform {
namespace detail {

template <class Port>
struct PortSlot {
    std::shared_ptr<Port> port;
};

}  // namespace detail

// Shares the port with the caller, so that a test can keep one fake across restarts of the game.
template <class Port>
void Provide(std::shared_ptr<Port> port) {
    base::Global<detail::PortSlot<Port>>().port = std::move(port);
}

// Makes a `Form` the game's `Port` until the game stops or another is provided.
template <class Port, std::derived_from<Port> Form, class... Args>
Form& Provide(Args&&... args) {
    auto form = std::make_shared<Form>(std::forward<Args>(args)...);
    Provide<Port>(form);
    return *form;
}

// Null when nothing provides the port.
template <class Port>
Port* TryUse() {
    return base::Global<detail::PortSlot<Port>>().port.get();
}

// Throws when nothing provides the port. Ask each time rather than keeping the reference.
template <class Port>
Port& Use() {
    if (Port* port = TryUse<Port>()) return *port;
    throw std::logic_error("nothing provides the port " + boost::core::demangle(typeid(Port).name()));
}

}  // namespace platform

#pragma once

#include <functional>

#include <sigc++/sigc++.h>

/// Something that happened, for whoever cares: `Changed.connect(...)`, `Changed.emit(...)`.
/// A component listens with Component::Listen, which lets go when the component is destroyed.
template <class... Arguments>
using Signal = sigc::signal<void(Arguments...)>;

using Action = std::function<void()>;

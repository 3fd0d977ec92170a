#pragma once

namespace tarnvale {

// Base of the interfaces through which the game calls a window. An object that derives from such an interface is the
// one the game reaches for as long as it lives; without one, calls go to the interface's own do-nothing bodies.
template <class Interface>
class Screen {
public:
    Screen() { _sBound = this; }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() {
        if (_sBound == this) _sBound = nullptr;
    }

    static bool IsScreenBound() { return _sBound != nullptr; }
    static Interface& CurrentScreen() { return _sBound ? static_cast<Interface&>(*_sBound) : Inert(); }

private:
    static Interface& Inert() {
        static Interface inert;
        _sBound = nullptr;  // it bound itself when it was made
        return inert;
    }

    static inline Screen* _sBound = nullptr;
};

}  // namespace tarnvale

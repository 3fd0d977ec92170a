#pragma once

#include <stdexcept>
#include <string>

namespace tarnvale::sandbox {

// Ends a request and undoes all it did. The client applies any reply as a success, so a refusal is silence, or at most
// a text shown to the player.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& reason, bool shown = false) : std::runtime_error(reason), shown(shown) {}
    bool shown;
};

// The reason goes to the log.
inline void Require(bool condition, const char* reason) {
    if (!condition) throw Refusal(reason);
}

// The text is shown to the player.
inline void RequireOrTell(bool condition, const char* text) {
    if (!condition) throw Refusal(text, true);
}

// What a look-up found, such as a table row.
template <class T>
T& Found(T* found, const char* reason) {
    Require(found != nullptr, reason);
    return *found;
}

// The element at an index that came from the client.
template <class List>
auto& At(List& list, size_t index) {
    Require(index < list.size(), "index out of range");
    return list[index];
}

// For price lists whose last entry holds from there on.
template <class List>
auto& AtOrLast(List& list, size_t index) {
    return At(list, std::min(index, list.size() - 1));
}

}  // namespace tarnvale::sandbox

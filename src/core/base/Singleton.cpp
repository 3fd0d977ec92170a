/*
 * Demangles a type's name and keeps the part after the last colon, so that "tarnvale::OutLog"
 * gives "OutLog".
 */
#include "core/base/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tarnvale {

std::string ClassNameOf(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `std::free`; on failure it returns
    // null and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Without a colon `rfind` gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace tarnvale

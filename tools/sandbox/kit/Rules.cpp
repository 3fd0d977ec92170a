/*
 * Reads as many numbers from a request's tail as data word 1 says.
 */
#include "sandbox/kit/Rules.h"

namespace tarnvale::sandbox {

std::vector<uint32_t> Request::ReadList() {
    std::vector<uint32_t> values;
    for (uint32_t i = 0; i < d1; ++i) values.push_back(tail.Read_uInt());
    return values;
}

}  // namespace tarnvale::sandbox

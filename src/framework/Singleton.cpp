/*
 * Creates the node that carries a singleton component made on demand.
 */
#include "framework/Singleton.h"

#include <cstdlib>

#include <cxxabi.h>

namespace confetti {

Node* detail::CreateSingletonNode(const std::type_info& type)
{
    // The demangled name is allocated with malloc, hence free; on failure it is null and the raw
    // name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return Node::Create(std::string("Singleton of ") + (name ? name.get() : type.name()));
}

}

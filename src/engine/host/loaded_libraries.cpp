#include "engine/host/loaded_libraries.h"

#include <dlfcn.h>
#include <link.h>

namespace engine {

void KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (library->dlpi_name == nullptr || *library->dlpi_name == '\0') return 0;
            // Opening it again only marks it; closing that handle leaves it loaded for good.
            if (void* handle = dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
            return 0;
        },
        nullptr);
}

}  // namespace engine

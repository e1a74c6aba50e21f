#include "platform/GraphicsDriverPin.h"

#include <dlfcn.h>
#include <link.h>

#include <string>

namespace Platform {

void PinGraphicsDriverUnderSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    // The vendor libraries of the EGL and GLX dispatchers; the software
    // rasteriser sits in the driver folder beside them.
    std::string libraryFolder;
    for (const char* name : {"libEGL_mesa.so.0", "libGLX_mesa.so.0"}) {
        void* library = dlopen(name, RTLD_LAZY | RTLD_NODELETE);
        link_map* map = nullptr;
        if (library && dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 && map && libraryFolder.empty()) {
            const std::string path = map->l_name;
            libraryFolder = path.substr(0, path.find_last_of('/'));
        }
    }
    if (!libraryFolder.empty()) dlopen((libraryFolder + "/dri/swrast_dri.so").c_str(), RTLD_LAZY | RTLD_NODELETE);
#endif
}

}  // namespace Platform
